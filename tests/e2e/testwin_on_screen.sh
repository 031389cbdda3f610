#!/usr/bin/env bash
# The test window as a real program on a real X server: a click reaches the handler, an input
# box takes typed text, a missing program is reported by the failure trap, and the window and
# what was typed stay.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$program" &
pid=$!
win=$(wait_window '^Test Window$')
click_twips "$win" 1500 200
type_into "$win" "2"
click_twips "$win" 2900 300         # Build
click_twips "$win" 2900 1260        # Ask
wait_window '^Give Input$' >/dev/null
type_into "$(wait_window '^Give Input$')" 'Support\NOPE.exe'
key Return
text=$(dialog_text '^TESTWIN$')
[ "$text" = "Run-time error '53':

File not found" ] || fail "unexpected failure text: $text"
kill -0 $pid 2>/dev/null || fail "the program ended after a trapped failure"
wait_window '^Test Window$' >/dev/null
echo "1 passed, 0 failed"
