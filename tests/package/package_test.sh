#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root, checks and validates its files,
# and starts the installed program under Xvfb until its window shows.
# Usage: package_test.sh CPACK CPACK_CONFIG APP_ID
set -euo pipefail
source "$(dirname "$0")/../e2e/x_session.sh"
cpack=$1 config=$2 app_id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack" -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
packages=("$work"/out/*.deb)
[[ ${#packages[@]} = 1 && -f ${packages[0]} ]] || fail "expected one .deb, got: ${packages[*]}"
deb=${packages[0]}

# Depends: the Qt libraries found by dpkg-shlibdeps, and the platform plugins and translations Qt
# loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks libqt6widgets6: $depends"
grep -q 'qt6-qpa-plugins' <<<"$depends" || fail "Depends lacks qt6-qpa-plugins: $depends"
grep -q 'qt6-translations-l10n' <<<"$depends" || fail "Depends lacks qt6-translations-l10n: $depends"

root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
expected=(
  "$root/usr/bin/triangle-area" "$desktop" "$metainfo" "$share/doc/triangle-area/copyright"
  "$share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 24 32 48 64 256; do
  expected+=("$share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [ -f "$file" ] || fail "missing from the package: ${file#"$root"}"
done
[ -x "$root/usr/bin/triangle-area" ] || fail "the program is not executable"

# Nothing else: no test or benchmark programs, libraries or headers.
extra=$(cd "$root" && find . -type f | sort | comm -23 - <(printf '%s\n' "${expected[@]/#"$root"/.}" | sort))
[ -z "$extra" ] || fail "unexpected files in the package: $extra"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects ${desktop#"$root"}"
# The project has no public homepage yet, and AppStream 1.0 warns of a missing one
# (url-homepage-missing); that one warning is accepted, any other error or warning fails.
readonly ACCEPTED_APPSTREAM_ISSUE=url-homepage-missing
appstream_accepts() {  # appstream_accepts validate|validate-tree PATH
  local report rejected
  report=$(appstreamcli "$1" --no-net "$2" 2>&1) && return 0
  echo "$report" >&2
  rejected=$(grep -E '^ *[EW]: ' <<<"$report" | grep -v ": $ACCEPTED_APPSTREAM_ISSUE\$") || true
  [ -z "$rejected" ] && grep -qE "^ *W: .*: $ACCEPTED_APPSTREAM_ISSUE\$" <<<"$report"
}
appstream_accepts validate "$metainfo" || fail "appstreamcli rejects ${metainfo#"$root"}"
# The tree as a whole: the metainfo's launchable names a desktop file that is there.
appstream_accepts validate-tree "$root" || fail "appstreamcli rejects the installed tree"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

start_x_session
start_program "$root/usr/bin/triangle-area"
xdotool key --clearmodifiers alt+F4
expect_clean_exit
