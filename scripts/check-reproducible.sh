#!/bin/sh
# Builds the packages twice from the last commit, in two clones at other paths, under other
# umasks, time zones and locales, and compares them byte for byte: the Debian package, quelvar.exe,
# the zip and the installer. Where two differ, diffoscope shows how. The package made under umask
# 002 must please lintian too.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh all
source=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build NAME UMASK TZ LANG
build() {
  (
    umask "$2"
    export TZ="$3" LANG="$4" LC_ALL="$4"
    unset SOURCE_DATE_EPOCH
    git clone --quiet --no-hardlinks "$source" "$work/$1"
    cd "$work/$1"
    {
      cmake --preset program
      cmake --build build/program
      cpack --config build/program/CPackConfig.cmake -B build/program/package
      cmake --preset windows-program
      cmake --build --preset windows-program
    } >"$work/$1.log" 2>&1 || {
      cat "$work/$1.log"
      exit 1
    }
  )
}
build first 022 UTC0 C.UTF-8
build second 002 CST-8 POSIX

failed=0
for artefact in 'build/program/package/quelvar_*.deb' build/windows-program/app/quelvar.exe \
  'build/windows-program/quelvar-*-windows-x86_64.zip' \
  'build/windows-program/quelvar-*-windows-x86_64.msi'; do
  # shellcheck disable=SC2086
  first=$(ls "$work"/first/$artefact)
  # shellcheck disable=SC2086
  second=$(ls "$work"/second/$artefact)
  if cmp -s "$first" "$second"; then
    printf '%s\n' "the same: $(basename "$first") ($(wc -c <"$first") bytes)"
  else
    printf '%s\n' "FAIL: $(basename "$first") differs between the two builds:"
    diffoscope --text - "$first" "$second" || true
    failed=1
  fi
done
if ! lintian --fail-on error,warning "$work"/second/build/program/package/quelvar_*.deb; then
  printf '%s\n' "FAIL: lintian rejects the package made under umask 002"
  failed=1
fi
exit "$failed"
