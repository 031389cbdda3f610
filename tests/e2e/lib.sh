# Shared steps of the end-to-end tests: they run under tests/xvfb-run.sh and drive real programs
# with xdotool the way a user would. Source this file; every step fails the test on a time-out.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# A fresh copy of the built suite folder in a temporary place; prints its path.
fresh_suite() {
    local src=$1 dst
    dst=$(mktemp -d "${TMPDIR:-/tmp}/suite-XXXXXX")
    cp -a "$src/." "$dst/"
    echo "$dst"
}

# The id of the first window whose title matches the regular expression, waiting up to $2 s.
wait_window() {
    local pattern=$1 timeout=${2:-10} id=""
    for _ in $(seq $((timeout * 10))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window titled /$pattern/ within ${timeout}s"
}

# Waits until no visible window's title matches.
wait_gone() {
    local pattern=$1 timeout=${2:-10}
    for _ in $(seq $((timeout * 10))); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window /$pattern/ still there after ${timeout}s"
}

# Clicks at a point given in twips of the window's client area (15 twips a pixel).
click_twips() {
    local win=$1 x=$2 y=$3
    xdotool mousemove --window "$win" $((x / 15)) $((y / 15)) click 1
    sleep 0.2
}

# Types text into whatever has the keyboard focus of a window.
type_into() {
    local win=$1 text=$2
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool type --delay 20 -- "$text"
}

key() { xdotool key --delay 30 "$@"; sleep 0.1; }

# The text of the message box titled $1: Ctrl+C copies it, the clipboard is read, Return closes.
dialog_text() {
    local win
    win=$(wait_window "$1" "${2:-10}")
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    sleep 0.2
    xdotool key ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
    xdotool key Return
    sleep 0.2
}

# Waits until a file exists (up to $2 s).
wait_file() {
    local f=$1 timeout=${2:-10}
    for _ in $(seq $((timeout * 10))); do
        [ -e "$f" ] && return 0
        sleep 0.1
    done
    fail "no file $f within ${timeout}s"
}

# Whether a process runs the executable at the given path.
running() { pgrep -f -x "$1" >/dev/null 2>&1; }
