#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages, when it is missing, and
# builds into build/. Sourced by ./run and ./test.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev libxdo-dev libx11-dev
          googletest libgtest-dev fonts-ipafont-gothic fonts-dejavu-core)
test_packages=(xvfb xdotool xclip imagemagick x11-utils openbox wmctrl)
# The fuzz harnesses (fuzz/run): clang and its libFuzzer and sanitizer runtimes.
fuzz_packages=(clang libclang-rt-14-dev)

missing_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      printf '%s\n' "$package"
  done
}

install_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build() {
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$top/build" -j "$(nproc)"
}

# The unit tests and the scenarios again under AddressSanitizer and UBSan, in build-asan/: the
# icon reader, the settings file and the windows meet damaged input and every mouse sequence.
sanitized_tests() {
  cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNELO_SANITIZE=ON \
    >/dev/null
  cmake --build "$top/build-asan" -j "$(nproc)" --target unit_tests varnelo-script varnelo
  (cd "$top/build-asan" &&
    ASAN_OPTIONS=detect_leaks=0 ctest -L 'unit|scenario' -j "$(nproc)" --output-on-failure \
      --timeout 600)
}
