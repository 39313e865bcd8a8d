#!/bin/sh
# Installs the Debian packages the build, the program and its tests need; only those missing.
set -eu

packages="
  cmake ninja-build g++ pkg-config git
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  qt6-base-dev
  fonts-arphic-uming fonts-dejavu-core fonts-liberation fontconfig
  xvfb xauth x11-utils x11-apps netpbm
  dpkg-dev file desktop-file-utils appstream binutils-mingw-w64-x86-64
"

missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing="$missing $package"
done
[ -z "$missing" ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing:$missing"
$sudo apt-get update -q
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
