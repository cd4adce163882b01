#!/usr/bin/env bash
# Runs the project's checks on a clean clone of the committed checkout (git HEAD; uncommitted
# changes stay out) inside a fresh minimal Debian root made with mmdebstrap, then unmounts and
# removes that root, also when a step fails. A fresh root has nothing installed and an empty
# cache, so it shows any install step a used machine hides.
# Usage, as root: scripts/test-in-debian.sh [SUITE [OPTION...]]    SUITE: trixie (Debian 13, the
# default) or bookworm (Debian 12); the OPTIONs choose what runs there:
#   (none), or --windows, --no-fuzz, --no-asan   ./test.sh with these options
#   --ci                                         the whole CI (.ci/run), as on a new machine
#   --qt-configure                               Qt for Windows' install and configure step alone
# TRIANGLE_DEBIAN_MIRROR chooses the mirror. TRIANGLE_DEBIAN_CACHE=DIR lends DIR to the root as its
# ~/.cache, so that what the run builds there once (Qt for Windows) outlives the root.
set -euo pipefail

readonly SUITE=${1:-trixie}
case ${2:-} in
  --ci) TEST_COMMAND="CI=true bash .ci/run </dev/null" ;;
  --qt-configure) TEST_COMMAND="scripts/build-qt-windows.sh --configure-only" ;;
  *)
    TEST_COMMAND=./test.sh
    for option in "${@:2}"; do TEST_COMMAND+=" $(printf '%q' "$option")"; done
    ;;
esac
readonly TEST_COMMAND
readonly MIRROR=${TRIANGLE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
CHECKOUT=$(cd "$(dirname "$0")/.." && pwd)
readonly CHECKOUT
readonly INNER_DIR=/root/triangle-area

if [ "$(id -u)" -ne 0 ]; then
  echo "Run as root: making the root, mounting in it and chroot need it." >&2
  exit 1
fi
# The script goes on in a private mount namespace of its own, as the same process, so that the
# root's mounts never enter the machine's namespace and vanish with the last process in it,
# whatever ends it: a SIGKILL, such as a CI time-out, skips the clean-up below but not this.
if [ "${TRIANGLE_MOUNT_NAMESPACE:-}" != private ]; then
  TRIANGLE_MOUNT_NAMESPACE=private exec unshare --mount --propagation private -- "$BASH" "$0" "$@"
fi
# shellcheck source=setup.sh
source "$CHECKOUT/scripts/setup.sh"
install_packages mmdebstrap git
git -C "$CHECKOUT" rev-parse --verify -q HEAD >/dev/null ||
  { echo "$CHECKOUT is no git checkout with a commit; it copies the commit." >&2; exit 1; }

# The canonical path, as findmnt and /proc/PID/root give it.
ROOT=$(realpath "$(mktemp -d "${TMPDIR:-/var/tmp}/triangle-$SUITE.XXXXXX")")
readonly ROOT
MOUNTED=()  # mount points inside ROOT, in the order they were mounted

# Mount points at or under ROOT, deepest first; fails when findmnt does.
mounts_in_root() {
  findmnt -rn -o TARGET | awk -v root="$ROOT" '$0 == root || index($0, root "/") == 1' | sort -r
}

# Ends the processes whose root directory is ROOT (servers the tests left behind), by their ids.
stop_processes_in_root() {
  local signal link pid
  for signal in TERM KILL; do
    for link in /proc/[0-9]*/root; do
      [ "$(readlink "$link" 2>/dev/null)" = "$ROOT" ] || continue
      pid=${link#/proc/}
      kill -s "$signal" "${pid%/root}" 2>/dev/null || true
    done
    sleep 1
  done
}

# Unmounts innermost first, then removes ROOT without leaving its file system; refuses to remove
# anything while a mount remains, since a remove through a bound /dev deletes the machine's devices.
# The namespace already keeps the mounts from outliving the script; this guards the remove.
remove_root() {
  local status=$? index target remaining start=$SECONDS
  trap - EXIT INT TERM
  stop_processes_in_root
  for ((index = ${#MOUNTED[@]} - 1; index >= 0; index--)); do
    umount "${MOUNTED[index]}" || true
  done
  while read -r target; do
    [ -n "$target" ] && { umount "$target" || true; }
  done < <(mounts_in_root)
  if ! remaining=$(mounts_in_root) || [ -n "$remaining" ]; then
    echo "Mounts remain or cannot be listed, so $ROOT is left in place; unmount these, then" \
      "remove it with rm -rf --one-file-system: ${remaining:-findmnt failed}" >&2
    exit 1
  fi
  rm -rf --one-file-system "$ROOT"
  echo "== stage clean-up took $((SECONDS - start)) s"
  exit "$status"
}
chain_exit_trap --exit-on-signals remove_root

# mount_in_root TARGET MOUNT-ARGUMENTS...: mounts at ROOT/TARGET, in the script's own namespace.
mount_in_root() {
  local target=$ROOT/$1
  shift
  mount "$@" "$target"
  MOUNTED+=("$target")
}

timed "root ($SUITE)" mmdebstrap --variant=minbase "$SUITE" "$ROOT" "$MIRROR"

# A clone, as CI's own checkout is one: the CI run inside makes its Debian 13 root from it in turn.
git clone --quiet --no-hardlinks "$CHECKOUT" "$ROOT$INNER_DIR"
git -C "$ROOT$INNER_DIR" checkout --quiet --detach "$(git -C "$CHECKOUT" rev-parse HEAD)"
echo "== cloned commit $(git -C "$CHECKOUT" rev-parse --short HEAD) to $INNER_DIR"
cp --remove-destination -L /etc/resolv.conf "$ROOT/etc/resolv.conf"

# The root as a mount point of its own, as a machine's root is: a script in it that makes a private
# mount namespace (this one, when CI runs in the root) has to change the propagation of its "/".
mount_in_root . --bind "$ROOT"
mount_in_root proc -t proc proc
mount_in_root dev --bind /dev
mount_in_root dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
if [ -n "${TRIANGLE_DEBIAN_CACHE:-}" ]; then
  mkdir -p "$TRIANGLE_DEBIAN_CACHE" "$ROOT/root/.cache"
  mount_in_root root/.cache --bind "$TRIANGLE_DEBIAN_CACHE"
fi

# A login's environment, nothing of this machine's. Run in the background and waited for, so that
# a TERM or INT ends the wait at once and the clean-up stops what runs in the root.
chroot "$ROOT" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c "cd $INNER_DIR && $TEST_COMMAND" &
wait $!
