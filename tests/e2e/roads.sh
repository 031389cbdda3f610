#!/usr/bin/env bash
# The roads through the suite, driven on a real X server as a user would: the menu starts a
# program, the user types and clicks, the engine runs, the answer shows.
#   roads.sh SUITE_DIR ROAD      (run under tests/xvfb-run.sh; ROAD: bisection, simpson,
#                                 linear, curve, date, quit, ended, unwritable,
#                                 links, busy)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
[ $# -eq 2 ] || fail "usage: roads.sh SUITE_DIR ROAD"
suite=$(fresh_suite "$1")
road=$2
pids=()
cleanup() {
    pkill -f "^$suite/" 2>/dev/null || true
    rm -rf "$suite"
}
trap cleanup EXIT

# The menu, started from another folder: it works from its own folder all the same.
start_menu() {
    (cd / && exec "$suite/MATHDESK") &
    menu_pid=$!
    menu=$(wait_window '^Form1$')
    # The window unrolls to its full height in about 31 timer ticks.
    for _ in $(seq 50); do
        h=$(xwininfo -id "$menu" | sed -n 's/.*Height: *//p')
        [ "${h:-0}" -ge 330 ] && break
        sleep 0.1
    done
    [ "${h:-0}" -ge 330 ] || fail "the menu did not unroll (height $h)"
}

# An entry of the menu by its place inside the panel (the panel stands at 120, 120).
click_entry() { click_twips "$menu" $((120 + $1 + 60)) $((120 + $2 + 120)); }

answer() {
    local title=$1 text=$2 win
    win=$(wait_window "^$title\$")
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    [ -n "$text" ] && xdotool type --delay 20 -- "$text"
    key Return
    wait_gone "^$title\$"
}

expression_road() {
    local entry_x=$1 entry_y=$2 caption=$3 file=$4 result=$5 expr=$6 expected_lines=$7 expected=$8
    shift 8
    start_menu
    click_entry "$entry_x" "$entry_y"
    win=$(wait_window "^$caption\$")
    click_twips "$win" 1500 380            # Textfx
    type_into "$win" "$expr"
    click_twips "$win" 5900 900            # Next
    for a in "$@"; do
        IFS='|' read -r title text <<<"$a"
        answer "$title" "$text"
    done
    wait_file "$suite/$file"
    got=$(cat "$suite/$file")
    [ "$got" = "$expected_lines" ] || fail "$file holds: $(od -c "$suite/$file" | head -5)"
    wait_file "$suite/$result" 30
    click_twips "$win" 5900 900            # Show Result, where Next stood
    text=$(dialog_text '^Result$')
    case "$text" in
    *"$expected"*) ;;
    *) fail "the Result box says: $text" ;;
    esac
    [ ! -e "$suite/$file" ] && [ ! -e "$suite/$result" ] || fail "the exchange files are still there"
}

crlf() { printf '%s\r\n' "$@"; }

# Show Result as a user presses it: again, a moment later, while the note says "not ready".
result_when_ready() {
    local win=$1 text
    for _ in $(seq 60); do
        click_twips "$win" 5900 900
        text=$(dialog_text '^Result$')
        case "$text" in *"not ready yet"*) sleep 0.5 ;; *) break ;; esac
    done
    echo "$text"
}

# The front end at its entry state again: Next stands where Show Result stood and asks anew.
next_is_back() {
    local win=$1 first_prompt=$2
    click_twips "$win" 5900 900            # Next
    local prompt
    prompt=$(wait_window "^$first_prompt\$")
    xdotool windowfocus --sync "$prompt" 2>/dev/null || true
    key Escape
}

case "$road" in
bisection)
    expression_road 4800 1080 "Bisection Method" BISEC.txt BISECres.txt 'x^2-a' \
        "$(crlf 'x^2-a' 2 1 2)" "Root = 1.4142135623731" \
        "Give Input|2" "Left Bracket| 1 " "Right Bracket|2"
    ;;
simpson)
    expression_road 1800 3240 "Simpson's 1/3 rd Rule" AREATHIRD.txt AREATHIRDres.txt 'a*x^2' \
        "$(crlf 'a*x^2' 3 0 1 4)" "Integral = 1 " \
        "Give Input|3" "Lower Limit|0" "Upper Limit|1" "Number Of Interval|4"
    ;;
linear)
    start_menu
    click_entry 3720 1800
    win=$(wait_window '^Gauss Elimination$')
    click_twips "$win" 2950 260            # the order box
    type_into "$win" 2
    click_twips "$win" 4250 300            # Take Input
    sleep 0.5
    click_twips "$win" 500 1140            # the first coefficient box
    # (1 + 0i) x1 + (1 + 0i) x2 = 3 and x1 - x2 = 1: x1 = 2, x2 = 1.
    for v in 1 0 1 0 3 0 1 0 -1 0 1 0; do
        xdotool type --delay 20 -- "$v"
        key Tab
    done
    click_twips "$win" 4250 300            # Find, where Take Input stood
    text=$(dialog_text '^Solution$')
    case "$text" in
    *"x1 = ( 2 ) + i( 0 )"*"x2 = ( 1 ) + i( 0 )"*) ;;
    *) fail "the Solution box says: $text" ;;
    esac
    ;;
curve)
    start_menu
    click_entry 5160 2160
    win=$(wait_window '^Curve Fitting$')
    [ -n "$win" ] || fail "no Curve Fitting window"
    "$here/curve_road.sh" "$suite" "$win"
    ;;
date)
    start_menu
    click_entry 5280 720
    for _ in $(seq 100); do
        pgrep -f -x "$suite/DAYBOARD" >/dev/null && break
        sleep 0.1
    done
    pgrep -f -x "$suite/DAYBOARD" >/dev/null || fail "DAYBOARD did not start"
    # Its own window shows beside the menu's.
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --name '^Form1$' | wc -l)" -ge 2 ] && break
        sleep 0.1
    done
    [ "$(xdotool search --onlyvisible --name '^Form1$' | wc -l)" -ge 2 ] || fail "no date window"
    ;;
quit)
    start_menu
    click_entry 4800 1080                  # Bisection Method
    wait_window '^Bisection Method$' >/dev/null
    click_twips "$menu" $((120 + 5640 + 300)) $((120 + 4200 + 180))   # Quit
    for _ in $(seq 50); do
        kill -0 "$menu_pid" 2>/dev/null || break
        sleep 0.1
    done
    ! kill -0 "$menu_pid" 2>/dev/null || fail "Quit did not end the menu"
    pgrep -f -x "$suite/Support/BISECTION" >/dev/null || fail "BISECTION ended with the menu"
    wait_window '^Bisection Method$' >/dev/null
    ;;
ended)
    # The engine is killed while it works: Show Result says so at once and Next comes back,
    # where it used to say "not ready" for ever. A billion intervals keep AREACORE busy.
    start_menu
    click_entry 1800 3240
    win=$(wait_window "^Simpson's 1/3 rd Rule\$")
    click_twips "$win" 1500 380
    type_into "$win" 'x'
    click_twips "$win" 5900 900
    for a in "Lower Limit|0" "Upper Limit|1" "Number Of Interval|1000000000"; do
        IFS='|' read -r title text <<<"$a"
        answer "$title" "$text"
    done
    for _ in $(seq 100); do running "$suite/Support/AREACORE" && break; sleep 0.1; done
    running "$suite/Support/AREACORE" || fail "AREACORE did not start"
    click_twips "$win" 5900 900            # Show Result while it works
    text=$(dialog_text '^Result$')
    case "$text" in *"not ready yet"*) ;; *) fail "while running, the Result box says: $text" ;; esac
    engine_pid=$(pgrep -f -x "$suite/Support/AREACORE")
    kill -KILL $engine_pid
    for _ in $(seq 50); do running "$suite/Support/AREACORE" || break; sleep 0.1; done
    click_twips "$win" 5900 900
    text=$(dialog_text '^Result$')
    [ "$text" = "The engine ended without an answer." ] || fail "after the kill: $text"
    [ ! -e "$suite/AREATHIRD.txt" ] || fail "the exchange file is still there"
    next_is_back "$win" "Lower Limit"
    ;;
unwritable)
    # A result left from earlier is never the answer, and an engine that cannot write its answer
    # (a folder stands where it goes) leaves a way on instead of "not ready" for ever.
    crlf '"Root = 99 (left over)"' > "$suite/BISECres.txt"
    start_menu
    click_entry 4800 1080
    win=$(wait_window '^Bisection Method$')
    click_twips "$win" 1500 380
    type_into "$win" 'x^2-a'
    click_twips "$win" 5900 900
    for a in "Give Input|2" "Left Bracket|1" "Right Bracket|2"; do
        IFS='|' read -r title text <<<"$a"
        answer "$title" "$text"
    done
    text=$(result_when_ready "$win")
    case "$text" in "Root = 1.4142135623731 "*) ;; *) fail "the Result box says: $text" ;; esac
    rm -f "$suite/BISECres.txt"
    mkdir "$suite/BISECres.txt"
    click_twips "$win" 5900 900            # Next again
    for a in "Give Input|2" "Left Bracket|1" "Right Bracket|2"; do
        IFS='|' read -r title text <<<"$a"
        answer "$title" "$text"
    done
    text=$(result_when_ready "$win")
    [ "$text" = "The engine ended without an answer." ] || fail "the Result box says: $text"
    [ ! -e "$suite/BISEC.txt" ] || fail "the exchange file is still there"
    [ -z "$(find "$suite" -maxdepth 1 -name '.BISECres.txt.*')" ] || fail "a temporary file is left"
    next_is_back "$win" "Give Input"
    ;;
links)
    # BISEC.txt planted as a link to a file outside the suite: Next refuses to write through it
    # (the file stays as it was) and the window keeps its expression with Next in place.
    outside=$(mktemp "${TMPDIR:-/tmp}/outside-XXXXXX")
    echo "keep me" > "$outside"
    ln -s "$outside" "$suite/BISEC.txt"
    start_menu
    click_entry 4800 1080
    win=$(wait_window '^Bisection Method$')
    click_twips "$win" 1500 380
    type_into "$win" 'x^2-a'
    click_twips "$win" 5900 900
    for a in "Give Input|2" "Left Bracket|1" "Right Bracket|2"; do
        IFS='|' read -r title text <<<"$a"
        answer "$title" "$text"
    done
    text=$(dialog_text '^BISECTION$')
    content=$(cat "$outside")
    rm -f "$outside"
    case "$text" in *"Path/File access error"*) ;; *) fail "the failure box says: $text" ;; esac
    [ "$content" = "keep me" ] || fail "the file behind the link was overwritten: $content"
    next_is_back "$win" "Give Input"
    ;;
busy)
    # Two BISECTION windows in one folder: while A's request is pending, B's Next says Busy and
    # keeps its expression; A shows its own root; then B's request goes through with its own.
    (cd "$suite" && exec "$suite/Support/BISECTION") &
    wa=$(wait_window '^Bisection Method$')
    (cd "$suite" && exec "$suite/Support/BISECTION") &
    for _ in $(seq 100); do
        wb=$(xdotool search --onlyvisible --name '^Bisection Method$' | grep -vx "$wa" | tail -1 || true)
        [ -n "$wb" ] && break
        sleep 0.1
    done
    [ -n "$wb" ] || fail "no second window"
    xdotool windowmove "$wa" 40 40
    xdotool windowmove "$wb" 40 400
    sleep 0.3
    click_twips "$wa" 1500 380
    type_into "$wa" 'x^2-a'
    click_twips "$wa" 5900 900
    for a in "Give Input|2" "Left Bracket|1" "Right Bracket|2"; do
        IFS='|' read -r title text <<<"$a"
        answer "$title" "$text"
    done
    click_twips "$wb" 1500 380
    type_into "$wb" 'x^2-a'
    click_twips "$wb" 5900 900
    text=$(dialog_text '^Busy$')
    [ "$text" = "Another calculation of this kind is running in this folder. Please wait for it to finish." ] ||
        fail "B's Next says: $text"
    text=$(result_when_ready "$wa")
    case "$text" in "Root = 1.4142135623731 "*) ;; *) fail "A's Result box says: $text" ;; esac
    click_twips "$wb" 5900 900
    for a in "Give Input|3" "Left Bracket|1" "Right Bracket|2"; do
        IFS='|' read -r title text <<<"$a"
        answer "$title" "$text"
    done
    text=$(result_when_ready "$wb")
    case "$text" in "Root = 1.73205080756888 "*) ;; *) fail "B's Result box says: $text" ;; esac
    ;;
*) fail "no road $road" ;;
esac
echo "1 passed, 0 failed"
