#!/usr/bin/env bash
# Fresh Debian roots of a release, made with debootstrap, for trying the project on a release
# other than the machine's own and on a machine that has nothing installed. Sourced by
# tools/try-release and .ci/run; needs root.
set -euo pipefail

# Pristine roots are kept here between runs on one machine, only to save their download: each
# use works in a copy, and a root older than a week is made again.
root_cache=${VARNELO_ROOT_CACHE:-/var/cache/varnelo-roots}

# The Debian mirror that this machine's own apt sources name (deb822 or one-line form).
debian_mirror() {
  local mirror
  mirror=$(grep -hs -E '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null |
             awk '{print $2}' | grep -E '/debian/?$' | head -n 1 || true)
  [ -n "$mirror" ] ||
    mirror=$(grep -hs -E '^deb +(\[[^]]*\] +)?[a-z]+://' /etc/apt/sources.list \
               /etc/apt/sources.list.d/*.list 2>/dev/null |
             sed -E 's/^deb +(\[[^]]*\] +)?//' | awk '{print $1}' | grep -E '/debian/?$' |
             head -n 1 || true)
  [ -n "$mirror" ] || { echo "no Debian mirror in this machine's apt sources" >&2; return 1; }
  printf '%s\n' "${mirror%/}"
}

# debootstrap knows a release by its script; one it has no script for is made as unstable is.
debootstrap_script() {
  local suite=$1
  if [ -e "/usr/share/debootstrap/scripts/$suite" ]; then echo "$suite"; else echo sid; fi
}

# The apt sources of a root: the release, and its updates where it is a stable one.
write_sources() {
  local root=$1 suite=$2 mirror=$3
  echo "deb $mirror $suite main" >"$root/etc/apt/sources.list"
  if is_stable "$suite"; then
    echo "deb $mirror $suite-updates main" >>"$root/etc/apt/sources.list"
  else
    # The release under work signs its index for a week only, and a mirror that is a snapshot
    # serves one that has run out: for a root that only tries the project, that is no reason to
    # stop.
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99try-release"
  fi
}

# Whether the release is a stable one (released, with updates), not testing or unstable.
is_stable() {
  case "$1" in
    sid | unstable | testing | forky) return 1 ;;
    *) return 0 ;;
  esac
}

# Prints the folder of a pristine minimal root of the release, made now when there is none
# (or only an old or unfinished one).
pristine_root() {
  local suite=$1 root="$root_cache/$1"
  if [ ! -e "$root/.complete" ] || [ -n "$(find "$root/.complete" -mtime +7)" ]; then
    command -v debootstrap >/dev/null || install_packages debootstrap >&2
    local mirror
    mirror=$(debian_mirror)
    rm -rf "$root" "$root.new"
    mkdir -p "$root_cache"
    echo "Making a minimal Debian $suite root from $mirror" >&2
    debootstrap --variant=minbase "$suite" "$root.new" "$mirror" \
      "/usr/share/debootstrap/scripts/$(debootstrap_script "$suite")" >"$root_cache/$suite.log" 2>&1 ||
      { tail -n 20 "$root_cache/$suite.log" >&2; return 1; }
    write_sources "$root.new" "$suite" "$mirror"
    # No service starts inside the root when a package is installed there.
    printf '#!/bin/sh\nexit 101\n' >"$root.new/usr/sbin/policy-rc.d"
    chmod 755 "$root.new/usr/sbin/policy-rc.d"
    touch "$root.new/.complete"
    mv "$root.new" "$root"
  fi
  printf '%s\n' "$root"
}

# Copies the pristine root of the release to FOLDER, which must not exist.
fresh_root() {
  local suite=$1 folder=$2 pristine
  pristine=$(pristine_root "$suite")
  cp -a "$pristine" "$folder"
  rm -f "$folder/.complete"
  cp /etc/resolv.conf "$folder/etc/resolv.conf"
}

# Runs a command as root inside the root FOLDER, in the language of this session (a fresh
# Debian's is C.UTF-8). The folder is the root of a mount namespace of its own, as a machine's
# root is (in a chroot no sandbox can be made), with the kernel's file systems; whatever the
# command left running there is ended after it.
in_root() {
  local folder=$1 info status=0 sandbox namespace
  shift
  command -v bwrap >/dev/null || install_packages bubblewrap >&2
  info=$(mktemp)
  bwrap --info-fd 3 --bind "$folder" / --dev-bind /dev /dev --bind /proc /proc --bind /sys /sys \
    --perms 1777 --tmpfs /dev/shm --die-with-parent --cap-add ALL \
    /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" CI="${CI:-}" LANG="${LANG:-C.UTF-8}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" 3>"$info" &
  sandbox=$!
  namespace=$(mount_namespace_of_sandbox "$info" "$sandbox")
  wait "$sandbox" || status=$?
  rm -f "$info"
  [ -z "$namespace" ] || end_processes_in "$namespace"
  return "$status"
}

# The mount namespace of the sandbox that bwrap started as process SANDBOX, from what it wrote
# to the file INFO; nothing when it ended first.
mount_namespace_of_sandbox() {
  local info=$1 sandbox=$2 child
  while kill -0 "$sandbox" 2>/dev/null; do
    child=$(grep -o '"child-pid": *[0-9]*' "$info" | grep -o '[0-9]*$' || true)
    [ -z "$child" ] || { readlink "/proc/$child/ns/mnt" 2>/dev/null; return 0; }
    sleep 0.05
  done
}

# Ends every process of the mount namespace NAMESPACE (a display server, a bus, a program left
# behind).
end_processes_in() {
  local namespace=$1 pid
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(readlink "/proc/$pid/ns/mnt" 2>/dev/null)" = "$namespace" ] && kill -9 "$pid" 2>/dev/null
  done
  return 0
}

# Removes a root that in_root has left.
remove_root() {
  rm -rf --one-file-system "$1"
}
