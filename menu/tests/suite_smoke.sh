#!/usr/bin/env bash
# End to end on a real X display (run it under tests/xvfb-run.sh): the built MATHDESK, started
# from another directory out of a copy of the suite's folder, unrolls to its full size, shows
# the layout's colours, and a click on "Gauss Elimination by Pivoting" starts Support/PIVOTSOL
# (here a stand-in that writes its working directory to a mark file); a double click starts one
# more, not two; a click on the bare strip ends the menu.
#   suite_smoke.sh MATHDESK-EXECUTABLE PROBE-EXECUTABLE
set -euo pipefail
menu=$1
probe=$2
work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    grep -v '^ALSA lib' "$work/stderr" | tail -20 >&2 || true
    exit 1
}

mkdir -p "$work/suite/Support"
cp "$menu" "$work/suite/MATHDESK"
cp "$probe" "$work/suite/Support/PIVOTSOL"
wav=$(dirname "$menu")/Support/Welcome.wav
[ -f "$wav" ] && cp "$wav" "$work/suite/Support/"
export MENU_PROBE_MARK=$work/mark
cd /
"$work/suite/MATHDESK" 2>"$work/stderr" &
pid=$!

# The window unrolls to 5065 twips: 338 pixels. It is looked up afresh until then, since the
# toolkit may replace the first native window it made.
wid=""
h=""
geometry() { xwininfo -id "$wid" 2>/dev/null; }
for _ in $(seq 200); do
    wid=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | tail -1) || true
    if [ -n "$wid" ]; then
        h=$(geometry | awk '/Height:/ {print $2}') || true
        [ "$h" = 338 ] && break
    fi
    sleep 0.1
done
[ -n "$wid" ] || fail "no window"
[ "$h" = 338 ] || fail "window height $h, not 338"
x0=$(geometry | awk '/Absolute upper-left X:/ {print $4}')
y0=$(geometry | awk '/Absolute upper-left Y:/ {print $4}')
w=$(geometry | awk '/Width:/ {print $2}')
[ "$w" = 448 ] || fail "window width $w, not 448"
sleep 0.3
import -window root "$work/shot.png"
# Colour of the pixel at (x, y) pixels of the window's client area.
pixel() { convert "$work/shot.png" -format "%[pixel:p{$((x0 + $1)),$((y0 + $2))}]" info:; }
rgbOf() { pixel "$1" "$2" | sed 's/^s\?rgba\?(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/'; }
expect() {
    local what=$1 got
    got=$(rgbOf "$2" "$3")
    [ "$got" = "$4" ] || fail "$what at ($2, $3): $got, expected $4"
}
# Points in pixels: the panel starts at (8, 8); twips / 15.
expect "entry back colour (leading blank of the bottom entry)" 17 304 "255 192 192"
expect "date entry" 361 64 "192 255 255"
expect "panel" 208 321 "230 240 250"
read -r r g b <<<"$(rgbOf 3 3)"
[ "$r" = "$g" ] && [ "$g" = "$b" ] || fail "bare strip is not grey: $r $g $b"
[ "$(rgbOf 3 334)" = "$r $g $b" ] || fail "bare strip differs at the bottom"

click() { xdotool mousemove --window "$wid" "$1" "$2" click "${3:-1}"; }
marks() { [ -f "$MENU_PROBE_MARK" ] && wc -l <"$MENU_PROBE_MARK" || echo 0; }
waitMarks() {
    for _ in $(seq 100); do
        [ "$(marks)" -ge "$1" ] && return 0
        sleep 0.1
    done
    fail "$(marks) starts of Support/PIVOTSOL, expected $1"
}
# "Gauss Elimination by Pivoting" at (3720, 1800) twips of the panel.
click 265 135
waitMarks 1
[ "$(head -1 "$MENU_PROBE_MARK")" = "$work/suite" ] ||
    fail "PIVOTSOL ran in $(head -1 "$MENU_PROBE_MARK"), not the suite's folder"
kill -0 "$pid" 2>/dev/null || fail "the menu ended after starting a program"
sleep 0.6 # longer than the double-click interval, so the next press begins afresh
kill -0 "$pid" 2>/dev/null || fail "the menu ended after starting a program"
xdotool mousemove --window "$wid" 265 135 click --repeat 2 --delay 80 1 || fail "double click"
waitMarks 2
sleep 0.5
[ "$(marks)" = 2 ] || fail "a double click started $(($(marks) - 1)) programs"
kill -0 "$pid" 2>/dev/null || fail "the menu ended after a double click"

# The bare strip ends the menu.
click 3 3
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the menu still runs after a click on the bare strip"
wait "$pid" || fail "the menu exited with status $?"
pid=""
echo "ok"
