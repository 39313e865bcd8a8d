#!/bin/sh
# The Windows installer, read with msiinfo and run under Wine in a fresh prefix, on the X display
# in DISPLAY: its tables, a silent install, a start of the installed program, the same package
# again, another build of the same version, a later version made here, and an uninstall that
# leaves nothing behind.
#   check_installer.sh WIXL MSIBUILD MSIINFO PACKAGE.msi STAGE VERSION MANUFACTURER LIST_BUTTONS.exe
# STAGE is the folder the package was made in: its description and the files it takes.
set -eu
wixl=$1
msibuild=$2
msiinfo=$3
msi=$4
stage=$5
version=$6
manufacturer=$7
list_buttons=$8
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
# The upgrade code stays the same for the life of the program: with another, a new version would
# be installed beside the old one instead of replacing it.
upgrade_code="{D35683A3-17E2-4EEC-921C-2A65EA840519}"

fail() {
  echo "$*" >&2
  exit 1
}

property() { "$msiinfo" export "$msi" Property | tr -d '\r' | awk -F'\t' -v name="$1" '$1 == name { print $2 }'; }

# The package's tables.
[ "$(property ProductVersion)" = "$version" ] || fail "ProductVersion is $(property ProductVersion), not $version"
[ "$(property UpgradeCode)" = "$upgrade_code" ] || fail "UpgradeCode is $(property UpgradeCode)"
[ -z "$(property ALLUSERS)" ] || fail "ALLUSERS is set: the package would install for all users"
summary=$("$msiinfo" suminfo "$msi")
# Word count: 8 is "no administrator rights needed", 2 "compressed".
echo "$summary" | grep -qx 'Source: 10 (a)' || fail "the package asks for administrator rights: $summary"
# The platform, and the language of the product (1028, Chinese as written in Taiwan).
echo "$summary" | grep -qx 'Template: x64;1028' || fail "not a 64-bit Chinese package: $summary"
# A custom action that runs code (a DLL, an executable, a script) is of another type than setting
# a property (51), a directory (35) or ending with an error (19).
actions=$("$msiinfo" export "$msi" CustomAction | tr -d '\r' | tail -n +4 |
  awk -F'\t' '{ type = $2 % 64; if (type != 19 && type != 35 && type != 51) print $1, $2 }')
[ -z "$actions" ] || fail "custom actions that run code: $actions"

WINEPREFIX=$(mktemp -d)
export WINEPREFIX
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$work"' EXIT

msiexec() { "$scripts/with-wine.sh" msiexec "$@" /qn || fail "msiexec $* failed with code $?"; }
users="$WINEPREFIX/drive_c/users"
installed() { find "$users" -path '*/AppData/Local/Programs/Quelvar/quelvar.exe'; }
shortcuts() { find "$users" -path '*/Start Menu/Programs/Quelvar.lnk'; }
# The product's entries in Apps & features, as "name|publisher|version".
entries() {
  for root in HKCU HKLM; do
    "$scripts/with-wine.sh" reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null || true
  done | tr -d '\r' | awk '
    /^HKEY/ { if (name == "Quelvar") print name "|" publisher "|" shown; name = publisher = shown = "" }
    $1 == "DisplayName" { name = $3 }
    $1 == "Publisher" { publisher = substr($0, index($0, $3)) }
    $1 == "DisplayVersion" { shown = $3 }
    END { if (name == "Quelvar") print name "|" publisher "|" shown }'
}
count() { if [ -z "$1" ]; then echo 0; else echo "$1" | wc -l; fi; }
# The icons kept for Apps & features and the shortcut, one folder per installed product.
kept_icons() { find "$users" -path '*/Microsoft/Installer/*/quelvar.ico'; }
# A package made from the staged files, as each build makes one, and its product code.
package() {
  "$wixl" --arch x64 -D Version="$1" -D Manufacturer="$manufacturer" -o "$2" "$3"
  "$(dirname "$0")/mend_package.sh" "$msibuild" "$msiinfo" "$2"
}
product() { "$msiinfo" export "$1" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }'; }

# A silent install for this user.
msiexec /i "$msi"
[ "$(count "$(installed)")" -eq 1 ] || fail "quelvar.exe is not under AppData/Local/Programs/Quelvar"
[ "$(count "$(shortcuts)")" -eq 1 ] || fail "no Start-menu shortcut"
[ "$(entries)" = "Quelvar|$manufacturer|$version" ] || fail "Apps & features shows: $(entries)"
[ "$(count "$(kept_icons)")" -eq 1 ] || fail "no icon kept for Apps & features"

# The installed program starts from its place, shows its window and ends with code 0.
"$scripts/show-windows-program.sh" "$(installed)" "$list_buttons" >/dev/null

# The same package again, then another build of the same version, then a later version: each
# time one program, one entry, one shortcut and one kept icon stay, the last installed's.
msiexec /i "$msi"
[ "$(count "$(entries)")" -eq 1 ] || fail "installed twice: $(entries)"
cp -r "$stage" "$work/rebuilt"
package "$version" "$work/rebuilt.msi" "$work/rebuilt/quelvar.wxs"
rebuilt=$(product "$work/rebuilt.msi")
[ "$rebuilt" != "$(product "$msi")" ] || fail "two builds have the one product code $rebuilt"
msiexec /i "$work/rebuilt.msi"
[ "$(entries)" = "Quelvar|$manufacturer|$version" ] || fail "after a rebuild: $(entries)"
[ "$(count "$(installed)")" -eq 1 ] || fail "more than one quelvar.exe after a rebuild"
[ "$(count "$(shortcuts)")" -eq 1 ] || fail "more than one shortcut after a rebuild"
case "$(kept_icons)" in
  *"/$rebuilt/quelvar.ico") [ "$(count "$(kept_icons)")" -eq 1 ] ||
    fail "icons kept after a rebuild: $(kept_icons)" ;;
  *) fail "the rebuild's icon is not kept: $(kept_icons)" ;;
esac

next=$(echo "$version" | awk -F. '{ print $1 "." $2 "." $3 + 1 ".0" }')
cp -r "$stage" "$work/next"
package "$next" "$work/next.msi" "$work/next/quelvar.wxs"
msiexec /i "$work/next.msi"
[ "$(entries)" = "Quelvar|$manufacturer|$next" ] || fail "after the upgrade: $(entries)"
[ "$(count "$(installed)")" -eq 1 ] || fail "more than one quelvar.exe after the upgrade"

# Uninstalled, nothing is left: no file, no shortcut, no registry value, no entry.
msiexec /x "$work/next.msi"
left=$(find "$users" -iname '*quelvar*')
[ -z "$left" ] || fail "left after uninstalling: $left"
[ "$(count "$(entries)")" -eq 0 ] || fail "Apps & features still shows: $(entries)"
if "$scripts/with-wine.sh" reg query 'HKCU\Software\Quelvar' >/dev/null 2>&1; then
  fail "HKCU\\Software\\Quelvar is left"
fi
echo "Installed, started, reinstalled, upgraded to $next and uninstalled without a trace."
