#!/bin/sh
# The Windows installer, read with msiinfo and run under Wine in a fresh prefix, on the X display
# in DISPLAY: its tables; the codes that its files give it; for the user alone and for the
# machine, a silent install, a start of the installed program (the user's), the same package
# again, a package of other files of the same version, a later version, and an uninstall that
# leaves nothing behind; and an install into another folder that uninstalls clean.
#   check_installer.sh MSIINFO PACKAGE.msi STAGE VERSION MANUFACTURER LIST_BUTTONS.exe CMAKE
#     [-D NAME=VALUE ...]
# STAGE is the folder the package was made in: its description and the files it takes. CMAKE and
# what follows it make a package with make_package.cmake, given the stage, version and package.
#
# Wine decides an install's context as Windows did before Windows 7: ALLUSERS=2, the package's
# own, installs for the machine, whatever MSIINSTALLPERUSER says; Windows installs for the user.
# The user's install is therefore asked for with ALLUSERS empty (last on the command line, where
# Wine's msiexec does not take the next word for its value). Wine writes no EstimatedSize from
# ARPSIZE either; the package's ARPSIZE is read instead.
set -eu
msiinfo=$1
msi=$2
stage=$3
version=$4
manufacturer=$5
list_buttons=$6
shift 6
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
# The upgrade code stays the same for the life of the program: with another, a new version would
# be installed beside the old one instead of replacing it.
upgrade_code="{D35683A3-17E2-4EEC-921C-2A65EA840519}"

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

property() { "$msiinfo" export "$2" Property | tr -d '\r' | awk -F'\t' -v name="$1" '$1 == name { print $2 }'; }

# The package's tables.
[ "$(property ProductVersion "$msi")" = "$version" ] || fail "ProductVersion is $(property ProductVersion "$msi"), not $version"
[ "$(property UpgradeCode "$msi")" = "$upgrade_code" ] || fail "UpgradeCode is $(property UpgradeCode "$msi"), not $upgrade_code"
# One package for both contexts (single package authoring): for the user unless asked otherwise.
[ "$(property ALLUSERS "$msi")" = 2 ] && [ "$(property MSIINSTALLPERUSER "$msi")" = 1 ] ||
  fail "not for the user by default and the machine on request: ALLUSERS $(property ALLUSERS "$msi"), MSIINSTALLPERUSER $(property MSIINSTALLPERUSER "$msi")"
summary=$("$msiinfo" suminfo "$msi")
# Word count: 8 is "no administrator rights needed", 2 "compressed".
printf '%s\n' "$summary" | grep -qx 'Source: 10 (a)' || fail "the package asks for administrator rights: $summary"
# The platform, and the language of the product (1028, Chinese as written in Taiwan).
printf '%s\n' "$summary" | grep -qx 'Template: x64;1028' || fail "not a 64-bit Chinese package: $summary"
# A custom action that runs code (a DLL, an executable, a script) is of another type than setting
# a property (51), a directory (35) or ending with an error (19).
actions=$("$msiinfo" export "$msi" CustomAction | tr -d '\r' | tail -n +4 |
  awk -F'\t' '{ type = $2 % 64; if (type != 19 && type != 35 && type != 51) print $1, $2 }')
[ -z "$actions" ] || fail "custom actions that run code: $actions"
# Apps & features's size, in kilobytes: the program, its licence and its read-me.
bytes=$(cat "$stage/quelvar.exe" "$stage/LICENSE" "$stage/README.txt" | wc -c)
[ "$(property ARPSIZE "$msi")" = $(((bytes + 1023) / 1024)) ] ||
  fail "ARPSIZE is $(property ARPSIZE "$msi"), not the files' $(((bytes + 1023) / 1024)) KB"

WINEPREFIX=$(mktemp -d)
export WINEPREFIX
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$work"' EXIT

# A package made from a folder of files, as each build makes one.
make_package() {
  version_made=$1
  folder=$2
  made=$3
  shift 3
  "$@" -D STAGE="$folder" -D VERSION="$version_made" -D PACKAGE="$made" \
    -P "$(dirname "$0")/make_package.cmake" >/dev/null
}
codes() { printf '%s\n' "$(property ProductCode "$1") $("$msiinfo" suminfo "$1" | sed -n 's/^Revision number (UUID): //p')"; }

# The same files make the same package; other files another product.
cp -r "$stage" "$work/same"
make_package "$version" "$work/same" "$work/same.msi" "$@"
cmp -s "$msi" "$work/same.msi" || fail "the same files made another package"
cp -r "$stage" "$work/rebuilt"
printf '%s\n' "Rebuilt." >>"$work/rebuilt/README.txt"
make_package "$version" "$work/rebuilt" "$work/rebuilt.msi" "$@"
[ "$(codes "$work/rebuilt.msi")" != "$(codes "$msi")" ] || fail "other files have the codes $(codes "$msi")"
next=$(printf '%s\n' "$version" | awk -F. '{ print $1 "." $2 "." $3 + 1 ".0" }')
cp -r "$stage" "$work/next"
make_package "$next" "$work/next" "$work/next.msi" "$@"

users="$WINEPREFIX/drive_c/users"
programs="$WINEPREFIX/drive_c/Program Files"
installed() { find "$users" "$programs" "$WINEPREFIX/drive_c/Apps" -name quelvar.exe 2>/dev/null; }
shortcuts() { find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/Quelvar.lnk'; }
registry() { "$scripts/with-wine.sh" reg query "$@" 2>/dev/null | tr -d '\r'; }
# The product's entries in Apps & features, as "name|publisher|version|location".
entries() {
  for root in HKCU HKLM; do
    registry "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s || true
  done | awk '
    function show() { if (name == "Quelvar") print name "|" publisher "|" shown "|" place }
    /^HKEY/ { show(); name = publisher = shown = place = "" }
    $1 == "DisplayName" { name = $3 }
    $1 == "Publisher" { publisher = substr($0, index($0, $3)) }
    $1 == "DisplayVersion" { shown = $3 }
    $1 == "InstallLocation" { place = substr($0, index($0, $3)) }
    END { show() }'
}
count() { if [ -z "$1" ]; then echo 0; else printf '%s\n' "$1" | wc -l; fi; }
# The icons kept for Apps & features and the shortcut, one folder per installed product.
kept_icons() { find "$WINEPREFIX/drive_c" -path '*/Installer/{*}/quelvar.ico'; }
# A folder of the prefix's drive C, as Windows names it.
windows_path() { printf 'C:%s' "${1#"$WINEPREFIX/drive_c"}" | tr / '\\'; }

# Installs and uninstalls with msiexec, silently, with the context's own arguments last.
context=""
msiexec() {
  # shellcheck disable=SC2086
  "$scripts/with-wine.sh" msiexec "$@" $context /qn || fail "msiexec $* $context failed with code $?"
}
# For the user, or for the machine: the folder, the registry and one of each thing installed.
expect_installed() {
  place=$1
  shown=$2
  [ "$(installed)" = "$place/quelvar.exe" ] || fail "$what: quelvar.exe is at $(installed), not in $place"
  [ "$(count "$(shortcuts)")" -eq 1 ] || fail "$what: $(count "$(shortcuts)") shortcuts, not one: $(shortcuts)"
  expected="Quelvar|$manufacturer|$shown|$(windows_path "$place")\\"
  found=$(entries)
  [ "$found" = "$expected" ] ||
    fail "$what: Apps & features shows \"$found\", not \"$expected\""
  [ "$(count "$(kept_icons)")" -eq 1 ] || fail "$what: $(count "$(kept_icons)") icons kept, not one: $(kept_icons)"
  registry "$hive\\Software\\Quelvar" | grep -q Folder || fail "$what: nothing in $hive\\Software\\Quelvar"
}
expect_nothing_left() {
  left=$(find "$WINEPREFIX/drive_c" -iname '*quelvar*')
  [ -z "$left" ] || fail "$what: left after uninstalling: $left"
  [ "$(count "$(entries)")" -eq 0 ] || fail "$what: Apps & features still shows $(entries), where it should show nothing"
  for root in HKCU HKLM; do
    if "$scripts/with-wine.sh" reg query "$root\\Software\\Quelvar" >/dev/null 2>&1; then
      fail "$what: $root\\Software\\Quelvar is left"
    fi
  done
}

for what in "for the user" "for the machine"; do
  case $what in
    "for the user") context="ALLUSERS=" hive=HKCU place="$users/$(id -un)/AppData/Local/Programs/Quelvar" ;;
    *) context="ALLUSERS=1" hive=HKLM place="$programs/Quelvar" ;;
  esac
  msiexec /i "$msi"
  expect_installed "$place" "$version"
  if [ "$hive" = HKCU ]; then
    # The installed program starts from its place, shows its window and ends with code 0.
    "$scripts/show-windows-program.sh" "$(installed)" "$list_buttons" >/dev/null
  fi
  # The same package again, another package of the version, then a later version: each time one
  # program, one entry, one shortcut and one kept icon stay, the last installed's.
  msiexec /i "$msi"
  expect_installed "$place" "$version"
  msiexec /i "$work/rebuilt.msi"
  expect_installed "$place" "$version"
  case "$(kept_icons)" in
    *"/$(property ProductCode "$work/rebuilt.msi")/quelvar.ico") ;;
    *) fail "$what: the rebuild's icon is not kept: $(kept_icons)" ;;
  esac
  msiexec /i "$work/next.msi"
  expect_installed "$place" "$next"
  msiexec /x "$work/next.msi"
  expect_nothing_left
done

# Into another folder, which the uninstall finds again.
what="into another folder"
context="INSTALLDIR=C:\\Apps\\Quelvar ALLUSERS="
msiexec /i "$msi"
[ "$(installed)" = "$WINEPREFIX/drive_c/Apps/Quelvar/quelvar.exe" ] || fail "$what: quelvar.exe is at $(installed), not in $WINEPREFIX/drive_c/Apps/Quelvar"
context="ALLUSERS="
msiexec /x "$msi"
expect_nothing_left
printf '%s\n' "For the user and for the machine: installed, started, reinstalled, upgraded to $next and uninstalled without a trace; into another folder and out of it."
