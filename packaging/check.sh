#!/usr/bin/env bash
# The Debian package's checks, run by ./test after CTest: the package is built from the Release
# tree (packaging/build-deb.sh), then
#   lintian        reports no error (its warnings and notes are shown)
#   metainfo       appstreamcli validates the metainfo, and the installed tree with its desktop
#                  entry and icon (--no-net: the machines that run this reach no web address,
#                  so the screenshot's address is not fetched)
#   desktop entry  desktop-file-validate passes it
#   screenshot     the menu's grab is there, named as the metainfo's address names it
#   contents       /usr/lib/mathdesk holds what build/suite/ holds (its programs and Support/)
#   installed      packaging/installed_road.sh: the unpacked package used on a private X server
set -uo pipefail
cd "$(dirname "$0")/.."
passed=0
failed=0
step() {
    local name=$1
    shift
    echo "== package: $name"
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: package: $name"
    fi
}

deb=$(packaging/build-deb.sh | tail -1)
[ -f "$deb" ] || { echo "FAIL: package: no package built"; echo "package: 0 passed, 1 failed"; exit 1; }
echo "built $deb"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg -x "$deb" "$tree"
metainfo=$(echo "$tree"/usr/share/metainfo/*.metainfo.xml)
entry=$(echo "$tree"/usr/share/applications/*.desktop)

lintian_check() {
    # Root is warned against; the checks are the same for any user.
    local out status=0
    out=$(lintian --fail-on error "$deb" 2>&1) || status=$?
    out=$(grep -v '^running with root privileges' <<<"$out" || true)
    [ -z "$out" ] && echo "no error, no warning" || echo "$out"
    return "$status"
}
metainfo_check() {
    appstreamcli validate --no-net --pedantic "$metainfo" && appstreamcli validate-tree --no-net "$tree"
}
screenshot_check() {
    local url name shot
    url=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
    name=${url##*/}
    shot=build/screenshots/$name
    [ -n "$name" ] && [ -f "$shot" ] || { echo "the metainfo's screenshot $url is not in build/screenshots/"; return 1; }
    [ "$(identify -format '%m %wx%h' "$shot")" = "PNG 448x338" ] || { echo "$shot: $(identify "$shot")"; return 1; }
    echo "$shot, to be published at $url"
}
contents_check() {
    diff <(cd build/suite && { find Support ! -type d; find . -maxdepth 1 -type f -perm -u+x -printf '%P\n'; } | LC_ALL=C sort) \
         <(cd "$tree/usr/lib/mathdesk" && find . ! -type d -printf '%P\n' | LC_ALL=C sort) &&
        echo "$(find "$tree/usr/lib/mathdesk" ! -type d | wc -l) files, as in build/suite/"
}

step lintian lintian_check
step metainfo metainfo_check
step "desktop entry" desktop-file-validate "$entry"
step screenshot screenshot_check
step contents contents_check
step installed tests/xvfb-run.sh --wm packaging/installed_road.sh "$deb"
echo "package: $passed passed, $failed failed"
[ "$failed" = 0 ]
