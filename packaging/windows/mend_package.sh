#!/bin/sh
# Writes into an installer what wixl cannot: its summary's language, which wixl leaves at 1033
# (English) whatever the product's is, and its package code, which wixl makes at random; that it
# replaces an installed build of its own version as it replaces an earlier version (WiX's
# AllowSameVersionUpgrades: the upgrade's highest version included), since other files make
# another product code, and without that a rebuilt package installed over the same version would
# stand beside it, with a second entry in Apps & features; and the root of its registry values
# in the user's or the machine's registry as the install is (HKMU), which Windows Installer
# writes -1 and wixl 4.
#   mend_package.sh MSIBUILD MSIINFO PACKAGE.msi PACKAGE_CODE
set -eu
msibuild=$1
msiinfo=$2
msi=$3
code=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

language=$("$msiinfo" export "$msi" Property | tr -d '\r' |
  awk -F'\t' '$1 == "ProductLanguage" { print $2 }')
summary=$("$msiinfo" suminfo "$msi" | tr -d '\r')
field() { printf '%s\n' "$summary" | sed -n "s/^$1: //p"; }
platform=$(field Template | cut -d';' -f1)
"$msibuild" "$msi" -s "$(field Subject)" "$(field Author)" "$platform;$language" "$code"

# 512 is msidbUpgradeAttributesVersionMaxInclusive. The attributes are part of the table's key,
# so the table is written anew rather than updated.
"$msiinfo" export "$msi" Upgrade | tr -d '\r' |
  awk -F'\t' 'BEGIN { OFS = "\t" } NR > 3 && $7 == "WIX_UPGRADE_DETECTED" { $5 = $5 + 512 } 1' \
    >"$work/Upgrade.idt"
"$msibuild" "$msi" -i "$work/Upgrade.idt"

"$msiinfo" export "$msi" Registry | tr -d '\r' |
  awk -F'\t' 'BEGIN { OFS = "\t" } NR > 3 && $2 == 4 { $2 = -1 } 1' >"$work/Registry.idt"
"$msibuild" "$msi" -i "$work/Registry.idt"
