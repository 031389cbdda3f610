#!/usr/bin/env bash
# The curve-fitting road after the menu has opened LSQPOLY: three points, order 2, Draw Curve;
# "lsqpoly.txt" is written and CURVE shows the fitted curve in its own window, un-minimized and
# active; a second Draw Curve brings a second CURVE window to the front.
#   curve_road.sh SUITE_DIR LSQPOLY_WINDOW
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
suite=$1
win=$2
click_twips "$win" 3000 260            # the count box
type_into "$win" 3
click_twips "$win" 4100 300            # Take Input
sleep 0.3
click_twips "$win" 400 860             # x1
# x: 1 2 3, y: 2 5 10 (y = x^2 + 1), then the order.
for v in 1 2 3 2 5 10 2; do
    xdotool type --delay 20 -- "$v"
    key Tab
done
click_twips "$win" 4100 300            # Draw Curve, where Take Input stood
wait_file "$suite/lsqpoly.txt"
expected=$(printf '%s\r\n' 3 1 2 2 5 3 10 2)   # the count, the pairs, the order
got=$(cat "$suite/lsqpoly.txt")
[ "$got" = "$expected" ] || fail "lsqpoly.txt holds: $(tr "\r\n" "  " <"$suite/lsqpoly.txt")"
curve=$(wait_window '^Curve Fit$' 20)
pgrep -f -x "$suite/Support/CURVE" >/dev/null || fail "CURVE is not running"
# The window draws something other than its background where the curve runs.
sleep 1
import -window "$curve" "$suite/curve.png"
colours=$(convert "$suite/curve.png" -format %k info:)
[ "${colours:-0}" -gt 20 ] || fail "the CURVE window looks empty ($colours colours)"
# The fitted curve is drawn in red: enough red pixels to make a line across the plot.
red=$(convert "$suite/curve.png" -fuzz 25% -fill black +opaque red -fill white -opaque red \
    -format '%[fx:round(mean*w*h)]' info:)
[ "${red:-0}" -gt 150 ] || fail "no red curve in the CURVE window ($red red pixels)"
# It is started minimized; once it has its result it shows itself normal, in front, active.
shown_normal() {
    local id=$1 state=""
    for _ in $(seq 50); do
        state=$(xprop -id "$id" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p')
        [ "$state" = Normal ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] && return 0
        sleep 0.1
    done
    fail "the CURVE window $id is not shown normal and active (state ${state:-none}," \
        "active $(xdotool getactivewindow 2>/dev/null))"
}
shown_normal "$curve"
# A second Draw Curve brings a new CURVE window to the front.
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.3
click_twips "$win" 4100 300
second=""
for _ in $(seq 100); do
    second=$(xdotool search --onlyvisible --name '^Curve Fit$' 2>/dev/null | grep -vx "$curve" | tail -1 || true)
    [ -n "$second" ] && break
    sleep 0.1
done
[ -n "$second" ] || fail "a second Draw Curve showed no second CURVE window"
shown_normal "$second"
