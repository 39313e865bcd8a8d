#!/bin/sh
# The Windows installer, read with msiinfo and run under Wine in a fresh prefix, on the X display
# in DISPLAY: its tables, a silent install, a start of the installed program, the same version
# again, a later version made here, and an uninstall that leaves nothing behind.
#   check_installer.sh WIXL MSIINFO PACKAGE.msi STAGE VERSION LIST_BUTTONS.exe
# STAGE is the folder the package was made in: its description and the files it takes.
set -eu
wixl=$1
msiinfo=$2
msi=$3
stage=$4
version=$5
list_buttons=$6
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
echo "$summary" | grep -qx 'Template: x64;1033' || fail "not a 64-bit package: $summary"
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

# A silent install for this user.
msiexec /i "$msi"
[ "$(count "$(installed)")" -eq 1 ] || fail "quelvar.exe is not under AppData/Local/Programs/Quelvar"
[ "$(count "$(shortcuts)")" -eq 1 ] || fail "no Start-menu shortcut"
[ "$(entries)" = "Quelvar|Quelvar developers|$version" ] || fail "Apps & features shows: $(entries)"
find "$users" -path '*/Microsoft/Installer/*/quelvar.ico' | grep -q . ||
  fail "no icon kept for Apps & features"

# The installed program starts from its place, shows its window and ends with code 0.
"$scripts/show-windows-program.sh" "$(installed)" "$list_buttons" >/dev/null

# The same version again, then a later one: one copy stays, the later one.
msiexec /i "$msi"
[ "$(count "$(entries)")" -eq 1 ] || fail "installed twice: $(entries)"
next=$(echo "$version" | awk -F. '{ print $1 "." $2 "." $3 + 1 ".0" }')
cp -r "$stage" "$work/next"
"$wixl" --arch x64 -D Version="$next" -o "$work/next.msi" "$work/next/quelvar.wxs"
msiexec /i "$work/next.msi"
[ "$(entries)" = "Quelvar|Quelvar developers|$next" ] || fail "after the upgrade: $(entries)"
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
