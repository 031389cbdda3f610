#!/usr/bin/env bash
# The AppStream screenshot: the real menu, started from the built suite folder on a private X
# server (run it under tests/xvfb-run.sh), grabbed once it has unrolled to its full size.
#   screenshot.sh SUITE_DIR OUTPUT.png
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SUITE_DIR OUTPUT.png" >&2; exit 2; }
suite=$1
out=$2
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null || true; }
trap cleanup EXIT
fail() { echo "screenshot: $*" >&2; exit 1; }

"$suite/MATHDESK" >/dev/null 2>&1 &
pid=$!
wid=""
h=""
for _ in $(seq 200); do
    wid=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | tail -1) || true
    if [ -n "$wid" ]; then
        h=$(xwininfo -id "$wid" 2>/dev/null | awk '/Height:/ {print $2}') || true
        [ "$h" = 338 ] && break
    fi
    sleep 0.1
done
[ "$h" = 338 ] || fail "the menu did not unroll (height ${h:-none})"
# The pointer away from the entries, so none is highlighted; a moment for the last paint.
xdotool mousemove 0 0
sleep 0.5
mkdir -p "$(dirname "$out")"
import -window "$wid" "$out.new.png"
size=$(identify -format '%wx%h' "$out.new.png")
[ "$size" = 448x338 ] || fail "the grab is $size, not the menu's 448x338"
mv -f "$out.new.png" "$out"
echo "$out"
