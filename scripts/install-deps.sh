#!/bin/sh
# Installs the Debian packages that are missing for building and running the program; with
# "all", for everything the tests, the fuzzing and the benchmarks use as well; with "windows",
# only for cross-building the Windows program.
#   install-deps.sh [all | windows]
set -eu

program="
  cmake ninja-build g++ pkg-config qt6-base-dev qt6-wayland libwayland-dev qt6-translations-l10n
  fonts-arphic-uming fonts-dejavu-core fonts-liberation fontconfig
  xvfb xauth x11-utils x11-apps netpbm
"
checks="
  git libgtest-dev libbenchmark-dev clang clang-format clang-tidy
  weston dpkg-dev file lintian groff-base desktop-file-utils appstream appstream-compose
  binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine fonts-wqy-microhei xdotool
  wixl msitools faketime diffoscope-minimal qt6-gtk-platformtheme librsvg2-common
  orca speech-dispatcher dbus openbox yad x11-xserver-utils locales
  ibus ibus-chewing fcitx5 fcitx5-chewing fcitx5-frontend-qt6
"
windows="cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wixl msitools faketime"

if ! command -v apt-get >/dev/null 2>&1; then
  case ${1:-} in
    windows) packages=$windows ;;
    all) packages="$program $checks clang-rt" ;;
    *) packages=$program ;;
  esac
  # shellcheck disable=SC2086
  printf '%s\n' "Not Debian: install these Debian packages' counterparts yourself:" $packages >&2
  exit 0
fi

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
  printf '%s\n' "Installing:$missing"
  if [ -z "$updated" ]; then
    $sudo apt-get update -q
    updated=yes
  fi
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

if [ "${1:-}" = windows ]; then
  # shellcheck disable=SC2086
  install_missing $windows
  exit 0
fi
if [ "${1:-}" != all ]; then
  # shellcheck disable=SC2086
  install_missing $program
  exit 0
fi
# One install for both lists: dpkg's triggers (fonts, manuals, menus) run once.
# shellcheck disable=SC2086
install_missing $program $checks
# The sanitizers' runtime is packaged under clang's own major version (14 on Debian 12, 19 on 13).
install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
