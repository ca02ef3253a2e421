#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages, when it is missing, and
# builds into build/. Sourced by ./run and ./test.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev libxdo-dev libx11-dev libpng-dev
          libtumbler-1-dev libgdk-pixbuf-2.0-dev libgif-dev
          googletest libgtest-dev fonts-ipafont-gothic fonts-dejavu-core qt6-base-private-dev)
# python3-gi and gir1.2-gtk-3.0: the programs of another toolkit that the drag and drop and send
# tests use;
# dbus-daemon, at-spi2-core and python3-pyatspi: the accessibility bus the screen reader test reads;
# tumbler, gir1.2-gnomedesktop-3.0 and bubblewrap: the desktops' thumbnail services the
# thumbnailer test calls, in a sandbox of their own;
# xdg-utils and shared-mime-info: the file opener and the file types it goes by;
# universal-ctags: the naming rule's check reads the code's names with it.
test_packages=(xvfb xdotool xclip imagemagick x11-utils openbox wmctrl python3-gi gir1.2-gtk-3.0
               dbus-daemon at-spi2-core python3-pyatspi locales xdg-utils shared-mime-info tumbler
               gir1.2-gnomedesktop-3.0 bubblewrap universal-ctags)
# The user languages that the tests run the program under (generate_locales).
test_locales=(tr_TR.UTF-8 en_US.UTF-8)
# The Debian package (dpkg-buildflags, dpkg-shlibdeps) and its checks.
package_packages=(dpkg-dev lintian appstream desktop-file-utils file libglib2.0-bin)
# The fuzz harnesses (fuzz/run): clang, then the libFuzzer and sanitizer runtimes of its own
# version (fuzz_runtime_package).
fuzz_packages=(clang)

# A package is installed when its files are there: dpkg's state is "ok" (no error) and the
# package unpacked, configured or on its way between the two ("install ok installed",
# "install ok triggers-pending", "hold ok half-configured"...). A package that apt is busy
# configuring for another run is there already.
missing_packages() {
  local package
  local present='^[a-z]+ ok (installed|triggers-pending|triggers-awaited|half-configured|unpacked)$'
  for package in "$@"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -qE "$present" ||
      printf '%s\n' "$package"
  done
}

# As root, or through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  # Another apt run on a shared machine holds dpkg's lock for a while: wait for it.
  local wait_for_lock=(-o DPkg::Lock::Timeout=900)
  as_root apt-get "${wait_for_lock[@]}" update -qq
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get "${wait_for_lock[@]}" install -y -qq "${missing[@]}" >/dev/null
}

# Debian packs clang's runtimes by its major version (libclang-rt-14-dev, libclang-rt-19-dev):
# the one that goes with the clang installed.
fuzz_runtime_package() {
  local version
  version=$(clang -dumpversion)
  printf 'libclang-rt-%s-dev\n' "${version%%.*}"
}

# Makes the test_locales that the system does not have yet (Debian's locales package holds
# their sources). Where they cannot be made, the tests that need them say so and skip.
generate_locales() {
  local name
  for name in "${test_locales[@]}"; do
    # locale -a spells UTF-8 as utf8.
    locale -a 2>/dev/null | grep -qix "${name%.UTF-8}.utf8" && continue
    echo "Generating the locale $name"
    as_root localedef -i "${name%.UTF-8}" -f UTF-8 "$name" ||
      echo "Could not generate the locale $name: the tests that need it will skip"
  done
}

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Every build of ./run, ./test and ./package makes a warning of the project's code an error,
# the same setting for all three, so that a switch between them rebuilds nothing.
werror=-DVARNELO_WERROR=${VARNELO_WERROR:-ON}

# Builds the targets named, or every target when none is named.
build() {
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$werror" >/dev/null
  cmake --build "$top/build" -j "$(nproc)" ${1:+--target "$@"}
}

# The unit tests and the scenarios again under AddressSanitizer, LeakSanitizer and UBSan, in
# build-asan/: the icon reader, the settings file and the windows meet damaged input and every
# mouse sequence.
sanitized_tests() {
  cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNELO_SANITIZE=ON \
    "$werror" >/dev/null
  # unit_tests: the unit test programs of all the floors.
  cmake --build "$top/build-asan" -j "$(nproc)" --target unit_tests varnelo-script varnelo
  # Any report fails the test: the build stops at the first one, leaks included, apart from the
  # libraries' own that tests/sanitizers/leaks.supp lists.
  (cd "$top/build-asan" &&
    LSAN_OPTIONS="suppressions=$top/tests/sanitizers/leaks.supp" \
      ctest -L 'unit|scenario' -j "$(nproc)" --output-on-failure --timeout 600)
}

# The Debian package build-release/varnelo_0.6c_amd64.deb, from a release build with Debian's
# hardening flags; cpack strips the program.
build_package() {
  CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S "$top" -B "$top/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DVARNELO_PACKAGE_TESTS=ON "$werror" >/dev/null
  cmake --build "$top/build-release" -j "$(nproc)" --target varnelo varnelo-script varnelo-thumbnailer \
    tumbler-varnelo-thumbnailer varnelo_desktop_files
  (cd "$top/build-release" && cpack -G DEB)
}

# The package's contents and lints, and a per-user install of the release build that starts.
package_tests() {
  build_package
  (cd "$top/build-release" && ctest -L package --output-on-failure --timeout 300)
}
