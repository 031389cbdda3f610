#!/usr/bin/env bash
# Runs a command under a private Xvfb display that is started on a free display number and
# stopped afterwards:  tests/xvfb-run.sh [--size WxHxD] [--wm] COMMAND [ARGS...]
# With --wm a window manager (openbox) runs on the display too, for what only a desktop does:
# minimizing, activation, frames. The display's number reaches the command in DISPLAY. Exits
# with the command's status.
set -euo pipefail
size=1280x1024x24
wm=no
while [ $# -gt 0 ]; do
    case "$1" in
    --size) size=$2; shift 2 ;;
    --wm) wm=yes; shift ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--size WxHxD] [--wm] COMMAND [ARGS...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 2; }

fifo=$(mktemp -u)
mkfifo "$fifo"
# -displayfd makes Xvfb pick a free display itself and tell us which.
Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
wmpid=""
wmhome=""
cleanup() {
    [ -n "$wmpid" ] && { kill "$wmpid" 2>/dev/null || true; wait "$wmpid" 2>/dev/null || true; }
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -f "$fifo"
    [ -n "$wmhome" ] && rm -rf "$wmhome"
    return 0
}
trap cleanup EXIT
display=""
if ! read -r -t 20 display <"$fifo" || [ -z "$display" ]; then
    echo "Xvfb did not start" >&2
    exit 2
fi
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
if [ "$wm" = yes ]; then
    command -v openbox >/dev/null || { echo "openbox is not installed (scripts/install-deps.sh)" >&2; exit 2; }
    # A configuration of its own: the user's settings must not change what the tests see.
    wmhome=$(mktemp -d)
    HOME=$wmhome XDG_CONFIG_HOME=$wmhome openbox --sm-disable >/dev/null 2>&1 &
    wmpid=$!
    # It is ready once it has claimed the screen.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        { echo "openbox did not start" >&2; exit 2; }
fi
status=0
"$@" || status=$?
exit $status
