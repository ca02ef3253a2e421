#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages, when it is missing, and
# builds into build/. Sourced by ./run and ./test.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev libxdo-dev libx11-dev libpng-dev
          googletest libgtest-dev fonts-ipafont-gothic fonts-dejavu-core qt6-base-private-dev)
# python3-gi and gir1.2-gtk-3.0: the program of another toolkit that the drag and drop test uses.
test_packages=(xvfb xdotool xclip imagemagick x11-utils openbox wmctrl python3-gi gir1.2-gtk-3.0)
# The Debian package (dpkg-buildflags, dpkg-shlibdeps) and its checks.
package_packages=(dpkg-dev lintian appstream desktop-file-utils file libglib2.0-bin)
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

# The Debian package build-release/varnelo_0.6c_amd64.deb, from a release build with Debian's
# hardening flags; cpack strips the program.
build_package() {
  CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S "$top" -B "$top/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DVARNELO_PACKAGE_TESTS=ON >/dev/null
  cmake --build "$top/build-release" -j "$(nproc)" --target varnelo varnelo-script varnelo-thumbnailer \
    varnelo_desktop_files
  (cd "$top/build-release" && cpack -G DEB)
}

# The package's contents and lints, and a per-user install of the release build that starts.
package_tests() {
  build_package
  (cd "$top/build-release" && ctest -L package --output-on-failure --timeout 300)
}
