#!/bin/sh
# Installs the Debian packages the build, the program and its tests need; only those missing.
set -eu

packages="
  cmake ninja-build g++ pkg-config git
  libgtest-dev libbenchmark-dev
  clang clang-format clang-tidy
  qt6-base-dev qt6-wayland
  fonts-arphic-uming fonts-dejavu-core fonts-liberation fontconfig
  xvfb xauth x11-utils x11-apps netpbm weston
  dpkg-dev file desktop-file-utils appstream binutils-mingw-w64-x86-64 lintian groff-base
"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
updated=""

install_missing() {
  missing=""
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing="$missing $package"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  if [ -z "$updated" ]; then
    $sudo apt-get update -q
    updated=yes
  fi
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

# shellcheck disable=SC2086
install_missing $packages
# The sanitizers' runtime is packaged under clang's own major version (14 on Debian 12, 19 on 13).
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev"
