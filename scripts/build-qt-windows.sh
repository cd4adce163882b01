#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (MinGW-w64, posix threads) from Debian's own qt6-base source,
# the version of the installed Qt host tools, into a cache folder named by that version and a hash of
# the options; a later run with the same inputs reuses it. Prints the folder as its last line.
# Usage: scripts/build-qt-windows.sh                    builds when missing, then prints the folder
#        scripts/build-qt-windows.sh --prefix           only prints the folder the build goes to
#        scripts/build-qt-windows.sh --configure-only   fetches and configures in a scratch folder,
#                                                        then removes it (CI's check of the list)
#        scripts/build-qt-windows.sh --install-only     only installs what it needs
# It installs what it needs itself (TRIANGLE_QT_WINDOWS_PACKAGES in scripts/setup.sh), except with
# --prefix, which CMake asks while configuring the Windows build; it is the one place that installs
# that list, and CI and ./test.sh --windows-setup install it through --install-only.
# The source comes through apt-get source with a private apt configuration made from this machine's
# own apt sources (deb-src added in the copy only); apt checks its signature as for any package.
set -euo pipefail

CHECKOUT=$(cd "$(dirname "$0")/.." && pwd)
readonly CHECKOUT
readonly CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/triangle-area
readonly TOOLCHAIN=$CHECKOUT/cmake/mingw-w64-x86_64.cmake
readonly HOST_TOOLS_PACKAGE=qt6-base-dev-tools

# A static Release build optimised for size, as static Qt programs usually are: the executable is
# smaller and the build shorter than with Qt's -O3 for Core and Gui. OpenGL goes through
# INPUT_opengl, since FEATURE_opengl alone leaves dynamic OpenGL on, which the Windows plugin does not
# compile with. The host tools' paths are recorded in the installed Qt, which the program's Windows
# build then finds them through.
readonly QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_static_runtime=ON
  -DFEATURE_optimize_size=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DINPUT_opengl=no
)

# Every feature switched off, each set on its own line:
# - the system's copies of the libraries, so that the executable needs no DLL beside it (Qt links
#   its bundled copies instead);
# - the tablet events, whose header is missing from Debian's source;
# - modules and formats nothing in the program reaches: networking, SQL, D-Bus, XML, concurrency,
#   printing, Vulkan and the image formats it never reads;
# - HarfBuzz's shaping of complex scripts (the texts are Russian, English and numbers, which Windows'
#   own font engine lays out), and the Direct2D platform plugin (a second copy of the Windows one;
#   left out through Direct2D 1.1, as Qt 6.8's font database needs Direct2D itself);
# - file watching, shared memory and time zones, documents and images the program never reads or
#   writes, and the widgets and dialogs it does not show. (The main window, tool bar, tree view, tab
#   widget and input dialog stay: Qt Widgets' compatibility file and the Windows styles need them.)
readonly SWITCHED_OFF_FEATURES=(
  system_zlib system_pcre2 system_freetype system_png system_doubleconversion
  tabletevent
  network sql dbus xml concurrent printsupport vulkan jpeg gif ico
  harfbuzz direct2d1_1
  mimetype timezone sharedmemory systemsemaphore filesystemwatcher filesystemmodel
  hijricalendar islamiccivilcalendar jalalicalendar
  pdf textodfwriter textmarkdownreader textmarkdownwriter syntaxhighlighter movie
  imageformat_ppm imageformat_xbm sessionmanager systemtrayicon
  undocommand undogroup undostack undoview style_stylesheet gestures scroller
  graphicsview graphicseffect dockwidget statusbar mdiarea wizard
  calendarwidget datetimeedit dial lcdnumber keysequenceedit splashscreen toolbox textbrowser
  columnview treewidget listwidget datawidgetmapper fontcombobox
  colordialog filedialog fontdialog fscompleter errormessage progressdialog
)

# The bundled libraries in qtbase/src/3rdparty that Core, Gui, Widgets and the Windows plugins use;
# a version without a library's folder (Qt 6.4 has none for SipHash, Core's hashing, nor for the
# Direct3D 12 memory allocator) simply has no notice for it.
readonly BUNDLED_LIBRARIES=(
  zlib pcre2 double-conversion freetype libpng md4c blake2 easing icc rfc6234
  sha1 sha3 md4 md5 tinycbor siphash D3D12MemoryAllocator
)

# The Debian version of the host Qt tools, for example 6.4.2+dfsg-10.
debian_version() {
  dpkg-query -W -f='${Version}' "$HOST_TOOLS_PACKAGE" 2>/dev/null ||
    { echo "$HOST_TOOLS_PACKAGE is not installed; ./test.sh --windows installs it." >&2; exit 1; }
}

# Qt's upstream version in a Debian VERSION, for example 6.4.2 in 6.4.2+dfsg-10.
upstream_version() {
  local upstream=${1#*:}
  echo "${upstream%%[+-]*}"
}

# The features that Qt VERSION switches off, one a line: the list above, less what the Windows 11
# style of Qt 6.7 and later, built into the Windows styles, uses without asking: the graphics view
# with its effects, and style sheets.
switched_off_features() {
  local feature windows11_style=false
  dpkg --compare-versions "$(upstream_version "$1")" ge 6.7 && windows11_style=true
  for feature in "${SWITCHED_OFF_FEATURES[@]}"; do
    case $feature in
      graphicsview | graphicseffect | style_stylesheet) $windows11_style && continue ;;
    esac
    echo "$feature"
  done
}

# The cache folder: Qt's upstream version, then a hash of everything that shapes the build.
qt_prefix() {
  local version=$1 hash
  hash=$({
    printf '%s\n' "$version" "${QT_OPTIONS[@]}"
    switched_off_features "$version"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    cat "$TOOLCHAIN"
    # The notices are part of the installed tree, so what writes them is part of the key.
    printf '%s\n' "${BUNDLED_LIBRARIES[@]}"
    declare -f save_licenses
  } | sha256sum | cut -c1-12)
  printf '%s/qt-%s-mingw64-static-%s\n' "$CACHE" "$(upstream_version "$version")" "$hash"
}

# Writes an apt configuration under DIR that reads only the source indexes of this machine's own
# sources: the deb lines and stanzas gain deb-src in the copy, the keys stay as configured.
private_apt() {
  local dir=$1 file
  mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/cache/archives/partial"
  : >"$dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$dir/sources.list"
  fi
  for file in /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$dir/sources.list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types:.*$/Types: deb-src/' "$file" >"$dir/sources.list.d/${file##*/}"
  done
  APT_OPTIONS=(
    -o "Dir::Etc::SourceList=$dir/sources.list"
    -o "Dir::Etc::SourceParts=$dir/sources.list.d"
    -o "Dir::State::Lists=$dir/lists"
    -o "Dir::Cache=$dir/cache"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
    -o "APT::Sandbox::User=root"
  )
}

# Fetches and unpacks qt6-base VERSION into DIR/qtbase (apt verifies the signed indexes and the
# source's checksums; dpkg-source applies Debian's patches).
fetch_source() {
  local version=$1 dir=$2
  private_apt "$dir/apt"
  apt-get "${APT_OPTIONS[@]}" -qq update
  (cd "$dir" && apt-get "${APT_OPTIONS[@]}" -qq source "qt6-base=$version" >/dev/null)
  mv "$dir"/qt6-base-*/ "$dir/qtbase"
}

# Copies Qt's licence texts and writes the notices of the bundled libraries that a static program
# links (their names, versions, copyrights and licence texts, from Qt's attribution files).
save_licenses() {
  local source=$1 target=$2
  mkdir -p "$target"
  cp "$source/LICENSES/LGPL-3.0-only.txt" "$source/LICENSES/GPL-3.0-only.txt" "$target/"
  cp "$source/debian/copyright" "$target/qt6-base-debian-copyright.txt"
  python3 - "$source/src/3rdparty" "${BUNDLED_LIBRARIES[@]}" >"$target/qt-third-party-notices.txt" <<'PYTHON'
import json, os, sys
root = sys.argv[1]
for name in sys.argv[2:]:
    folder = os.path.join(root, name)
    if not os.path.isfile(os.path.join(folder, "qt_attribution.json")):
        continue  # not bundled by this Qt version
    with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as file:
        entries = json.loads(file.read(), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        print("=" * 78)
        print(f"{entry['Name']} {entry.get('Version', '')}".rstrip())
        print(f"License: {entry['License']}")
        copyright = entry.get("Copyright", "")
        if isinstance(copyright, list):  # Qt 6.8 gives a list of lines
            copyright = "\n".join(copyright)
        print(copyright.strip())
        files = entry.get("LicenseFiles") or [entry[key] for key in ("LicenseFile",) if key in entry]
        for license_file in files:
            with open(os.path.join(folder, license_file), encoding="utf-8", errors="replace") as text:
                print()
                print(text.read().strip())
        print()
PYTHON
}

# configure DIR VERSION PREFIX: fetches qt6-base VERSION into DIR and configures it to install
# into PREFIX; its output goes to DIR/build.log, whose end is shown when it fails.
configure() {
  local dir=$1 version=$2 prefix=$3 feature features=()
  echo "Fetching the source of qt6-base $version"
  fetch_source "$version" "$dir"
  echo "Configuring Qt for MinGW-w64 (log: $dir/build.log)"
  cp "$TOOLCHAIN" "$dir/toolchain.cmake"
  for feature in $(switched_off_features "$version"); do
    features+=("-DFEATURE_$feature=OFF")
  done
  cmake -S "$dir/qtbase" -B "$dir/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$dir/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${QT_OPTIONS[@]}" "${features[@]}" >"$dir/build.log" 2>&1 ||
    { tail -n 40 "$dir/build.log" >&2; exit 1; }
}

# build DIR PREFIX: builds the configured Qt in DIR and moves it into PREFIX with its notices.
build() {
  local dir=$1 prefix=$2
  echo "Building Qt ($(nproc) jobs)"
  # Ninja goes on past a failing file, so that one failed build names every file that fails.
  cmake --build "$dir/build" -- -k 0 >>"$dir/build.log" 2>&1 ||
    { grep -A 12 '^FAILED: ' "$dir/build.log" | head -n 200 >&2; exit 1; }
  # Installed under a staging root, then moved into place in one rename: the prefix exists only
  # when complete.
  DESTDIR=$dir/stage cmake --install "$dir/build" >>"$dir/build.log" 2>&1 ||
    { tail -n 40 "$dir/build.log" >&2; exit 1; }
  save_licenses "$dir/qtbase" "$dir/stage$prefix/licenses"
  mv -T "$dir/stage$prefix" "$prefix"
}

# The clean-up of the work folder WORK, on any exit.
remove_work() { rm -rf "$WORK"; }

main() {
  local mode=${1:-build} version prefix start=$SECONDS
  case $mode in
    build | --configure-only | --install-only) ;;
    --prefix)
      version=$(debian_version)
      qt_prefix "$version"
      return
      ;;
    *)
      echo "usage: $0 [--prefix | --configure-only | --install-only]" >&2
      exit 2
      ;;
  esac
  # shellcheck source=setup.sh
  source "$CHECKOUT/scripts/setup.sh"
  install_packages "${TRIANGLE_QT_WINDOWS_PACKAGES[@]}"
  [ "$mode" != --install-only ] || return 0
  version=$(debian_version)
  prefix=$(qt_prefix "$version")
  if [ "$mode" = --configure-only ]; then
    WORK=$(mktemp -d "${TMPDIR:-/var/tmp}/qt-windows-configure.XXXXXX")
    chain_exit_trap --exit-on-signals remove_work
    configure "$WORK" "$version" "$prefix"
    echo "Qt for Windows configures: $prefix"
    return
  fi
  mkdir -p "$CACHE"
  # One build at a time per cache; a second run waits and then finds the folder made.
  exec 9>"$CACHE/.lock"
  flock 9
  if [ -d "$prefix" ]; then
    echo "$prefix"
    return
  fi
  # Builds that were killed leave their work folders, never a finished-looking prefix.
  rm -rf "$CACHE"/.work-*
  WORK=$(mktemp -d "$CACHE/.work-XXXXXX")
  chain_exit_trap --exit-on-signals remove_work
  configure "$WORK" "$version" "$prefix"
  build "$WORK" "$prefix"
  echo "Qt built in $((SECONDS - start)) s"
  echo "$prefix"
}

main "$@"
