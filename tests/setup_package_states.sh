#!/usr/bin/env bash
# setup_package_states.sh
#
# tools/setup.sh takes a package for installed in every state of dpkg in which its files are
# there, and for missing in every other; when apt must run, both of its runs wait for dpkg's
# lock. dpkg-query, apt-get and sudo are stand-ins on the search path: nothing is installed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"

# Each package of the table and the states dpkg-query reports for it (one a line: a package
# of two architectures has two).
declare -A states=(
  [installed]='install ok installed'
  [held]='hold ok installed'
  [triggers-pending]='install ok triggers-pending'
  [triggers-awaited]='install ok triggers-awaited'
  [half-configured]='install ok half-configured'
  [unpacked]='install ok unpacked'
  [two-architectures]=$'install ok installed\ninstall ok installed'
  [config-files]='deinstall ok config-files'
  [not-installed]='unknown ok not-installed'
  [half-installed]='install ok half-installed'
  [reinstall-required]='install reinstreq half-installed'
)
expected_missing=(config-files not-installed half-installed reinstall-required unknown)
for package in "${!states[@]}"; do printf '%s\n' "${states[$package]}" >"$tmp/$package.state"; done
cat >"$tmp/bin/dpkg-query" <<SCRIPT
#!/usr/bin/env bash
# dpkg-query -W -f=FORMAT PACKAGE
[[ -f "$tmp/\${@: -1}.state" ]] || { echo "no packages found matching \${@: -1}" >&2; exit 1; }
cat "$tmp/\${@: -1}.state"
SCRIPT
printf '#!/usr/bin/env bash\nprintf "%%s\\n" "$*" >>"%s/apt-get.runs"\n' "$tmp" >"$tmp/bin/apt-get"
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin"/*

failed=0
# shellcheck source=../tools/setup.sh
source "$top/tools/setup.sh"
PATH="$tmp/bin:$PATH"
set +e
mapfile -t missing < <(missing_packages "${!states[@]}" unknown)
sorted() { printf '%s\n' "$@" | sort; }
if [[ $(sorted "${missing[@]}") != $(sorted "${expected_missing[@]}") ]]; then
  echo "FAIL: taken for missing: ${missing[*]} (expected ${expected_missing[*]})"
  failed=1
fi

install_packages installed triggers-pending
if [[ -e $tmp/apt-get.runs ]]; then
  echo "FAIL: apt ran for packages that are there:"
  cat "$tmp/apt-get.runs"
  failed=1
fi
install_packages installed config-files >/dev/null
runs=$(grep -c -- '-o DPkg::Lock::Timeout=' "$tmp/apt-get.runs")
if [[ $(wc -l <"$tmp/apt-get.runs") -ne 2 || $runs -ne 2 ]] ||
   ! grep -q ' install .*config-files$' "$tmp/apt-get.runs"; then
  echo "FAIL: apt's update and install did not both wait for the lock, for config-files only:"
  cat "$tmp/apt-get.runs"
  failed=1
fi
[[ $failed -eq 0 ]] && echo "every state was read as it should be, and apt waited for the lock"
exit "$failed"
