# The Debian packages of each purpose, their installer, and the scripts' stage timer and exit trap.
# Sourced by run.sh, test.sh, .ci/run, scripts/build-qt-windows.sh and scripts/test-in-debian.sh,
# which choose the lists they need, and by tests/e2e/x_session.sh for its exit trap. It sets no
# shell option, no trap and nothing read-only, so the caller's shell stays as it was and a second
# source does no harm.
# Only names that Debian 12 and Debian 13 both have; a fresh minimal system lacks everything not listed.
# shellcheck shell=bash disable=SC2034  # run.sh and test.sh read the lists

# Building and running the program; Qt's own texts in Russian come from the translations.
TRIANGLE_BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  qt6-translations-l10n
)
# The model suites and the benchmarks; GEOS is the triangulation's peer there, never the program's.
# CGAL (header-only; it brings GMP and MPFR) is a peer for the benchmarks only.
TRIANGLE_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libgeos-dev
  libcgal-dev
)
# The libFuzzer build; libclang-rt-dev follows the release's default clang.
TRIANGLE_FUZZ_PACKAGES=(
  clang libclang-rt-dev
)
# The real program under a virtual X server with a window manager.
TRIANGLE_X_PACKAGES=(
  xvfb xauth xdotool xclip x11-utils openbox
  fonts-dejavu-core
  dbus at-spi2-core python3-pyatspi
)
# Building and checking the Debian package; dpkg-shlibdeps runs `file` on the program.
TRIANGLE_PACKAGING_PACKAGES=(
  dpkg-dev file desktop-file-utils appstream
)
# The model cross-built with MinGW-w64, so that it stays free of glibc-only interfaces.
TRIANGLE_CROSS_PACKAGES=(
  g++-mingw-w64-x86-64-posix
)
# Everything Qt for Windows' build reaches (only scripts/build-qt-windows.sh installs it): CMake
# and Ninja, the MinGW-w64 compilers, the host Qt of the same version (its tools, and the CMake
# packages of qt6-base-dev that a cross-build of Qt finds them through), dpkg-dev to unpack
# Debian's source and python3 to write the notices.
TRIANGLE_QT_WINDOWS_PACKAGES=(
  cmake ninja-build gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
  qt6-base-dev qt6-base-dev-tools dpkg-dev python3
)
# The Windows program, its tests under wine and its packages (./test.sh --windows, with the lists
# above): GoogleTest's source, wine (its 64-bit part comes with it), NSIS for the installer and
# unzip to look into the zip.
TRIANGLE_WINDOWS_PACKAGES=(
  googletest wine nsis unzip
)

# missing_packages PACKAGE...: prints those not installed, one a line.
missing_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      printf '%s\n' "$package"
  done
}

# install_packages PACKAGE...: installs those that are missing (as root), or says what to install.
install_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}. Run as root, or install them with apt-get." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# timed NAME COMMAND...: runs the command as a stage of its own and says how long it took. Meant for
# callers under set -e, where a failing command ends the caller before the time is said.
timed() {
  local name=$1 start=$SECONDS
  shift
  echo "== stage $name"
  "$@"
  echo "== stage $name took $((SECONDS - start)) s"
}

# chain_exit_trap [--exit-on-signals] COMMAND: sets the EXIT trap to COMMAND followed by the EXIT
# trap already set, if any, so that neither the caller's clean-up nor this one is lost. With
# --exit-on-signals, INT and TERM that nothing traps yet become exits with the status a shell gives
# them (130, 143): the clean-up then runs as after any exit, once the command in the foreground has
# returned (a `wait` returns at once), not from inside bash's handling of a fatal signal, and ends
# with that status. A COMMAND that ends with exit skips the EXIT trap set before it.
chain_exit_trap() {
  local signals=false command listed
  if [ "$1" = --exit-on-signals ]; then
    signals=true
    shift
  fi
  command=$1
  listed=$(trap -p EXIT)  # trap -- 'COMMAND' EXIT, quoted as the shell reads it
  [ -z "$listed" ] || {
    eval "set -- $listed"
    command+="; $3"
  }
  # shellcheck disable=SC2064  # the trap is this text, set now
  trap "$command" EXIT
  $signals || return 0
  [ -n "$(trap -p INT)" ] || trap 'exit 130' INT
  [ -n "$(trap -p TERM)" ] || trap 'exit 143' TERM
}
