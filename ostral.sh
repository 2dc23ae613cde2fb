#!/usr/bin/env bash
# Set-up, build, run and test of the Ostral5 suite on Debian 12.
#   bash ostral.sh run    installs what is missing, builds, starts the launcher
#   bash ostral.sh test   installs what is missing, builds, runs every test
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)
build="$here/build"

packages=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  libsqlite3-dev sqlite3 mdbtools mdbtools-dev libglib2.0-dev liblz4-dev zlib1g-dev
  fonts-comic-neue fonts-liberation2 fonts-liberation fonts-dejavu-core fontconfig
  poppler-utils libcups2-dev cups-daemon cups-server-common cups-client
  xvfb openbox x11-utils xdotool wmctrl)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

build_all() {
  # A warning stops the build in CI only (CI=true), not on a school's machine.
  local werror=OFF
  [ "${CI:-}" = true ] && werror=ON
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTRAL_WARNINGS_AS_ERRORS=$werror
  cmake --build "$build" --parallel "$(nproc)"
}

case "${1:-run}" in
  run)
    install_missing
    build_all
    cd "$build/suite"
    exec ./Ostral5
    ;;
  test)
    install_missing
    build_all
    export QT_QPA_PLATFORM=offscreen
    cd "$build"
    ctest --output-on-failure --parallel "$(nproc)" --timeout 900
    ;;
  *)
    echo "usage: bash ostral.sh run|test" >&2; exit 2 ;;
esac
