#!/usr/bin/env bash
# Sets the machine up, builds the game and then starts it or runs the tests.
#
#   ./game.sh run [game options]   install what is missing, build, start the game
#   ./game.sh test                 install what is missing, build, run every test headless
#
# Works on Debian 12 as root, or as a user who may use sudo. The build goes
# to build/ beside this script; the game starts in its data folder build/play/data.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build"

# The Debian packages the build, the game and the tests need (clang and its
# runtime for the sanitized build and the fuzz targets that CI runs).
packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-mixer-dev libfreetype-dev libpng-dev zlib1g-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfluidsynth-dev libsndfile1-dev timgm6mb-soundfont
  fonts-ipafont-mincho
  xvfb xauth xdotool xfonts-base libx11-dev ffmpeg
  clang libclang-rt-14-dev
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

build_all() {
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j"$(nproc)"
}

command="${1:-}"
case "$command" in
  run)
    shift
    install_missing
    build_all
    exec "$build/play/oskavel" "$@"
    ;;
  test)
    install_missing
    build_all
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: $0 run [game options] | $0 test" >&2
    exit 64
    ;;
esac
