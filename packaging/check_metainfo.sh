#!/bin/sh
# Validates the AppStream record and checks that it carries the project's version. The project
# has no homepage, and AppStream 1.0 warns where none is given; that one finding is shown as a
# note there (AppStream 0.16 does not know it).
#   check_metainfo.sh APPSTREAMCLI METAINFO VERSION
set -eu
appstreamcli=$1
metainfo=$2
version=$3
override=""
case "$("$appstreamcli" --version)" in
  *" 0."*) ;;
  *) override="--override=url-homepage-missing=info" ;;
esac
# shellcheck disable=SC2086
"$appstreamcli" validate --no-net $override "$metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || {
  printf '%s\n' "FAIL: the record's release is not $version"
  exit 1
}
