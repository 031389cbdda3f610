#!/usr/bin/env bash
# Runs a command under a private Xvfb display that is started on a free display number and
# stopped afterwards:  tests/xvfb-run.sh [--size WxHxD] COMMAND [ARGS...]
# The display's number reaches the command in DISPLAY. Exits with the command's status.
set -euo pipefail
size=1280x1024x24
if [ "${1:-}" = "--size" ]; then
    size=$2
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--size WxHxD] COMMAND [ARGS...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 2; }

fifo=$(mktemp -u)
mkfifo "$fifo"
# -displayfd makes Xvfb pick a free display itself and tell us which.
Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$fifo"; }
trap cleanup EXIT
display=""
if ! read -r -t 20 display <"$fifo" || [ -z "$display" ]; then
    echo "Xvfb did not start" >&2
    exit 2
fi
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit $status
