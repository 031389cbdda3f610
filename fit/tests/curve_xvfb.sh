#!/usr/bin/env bash
# Starts CURVE in a folder holding an lsqpoly.txt, waits for its window and for the fitted
# curve to be drawn on screen (its red, across the plot), then zooms in with the keyboard and
# sees the picture change. CURVE draws its plots with the plot chart module beside it, so this
# also shows that the module was found and opened where CURVE lies (the built suite folder, or
# an installed one when e2e_install.sh passes that copy).
#   curve_xvfb.sh PATH_TO_CURVE
set -euo pipefail
curve=$1
dir=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
printf '3\r\n1\r\n1\r\n2\r\n4\r\n3\r\n9\r\n2\r\n' >"$dir/lsqpoly.txt"
cd "$dir"
"$curve" &
pid=$!
win=""
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Curve Fit$' 2>/dev/null | tail -1 || true)
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "CURVE ended before showing a window" >&2; exit 1; }
    sleep 0.1
done
[ -n "$win" ] || { echo "no window named 'Curve Fit' appeared" >&2; exit 1; }

# The pixels of the window that are the fit's red: their count, and the width they span.
red() {
    import -window "$win" "$dir/shot.png"
    convert "$dir/shot.png" -fx 'r > 0.78 && g < 0.31 && b < 0.31 ? 1 : 0' -trim \
        -format '%[fx:round(mean*w*h)] %w\n' info: 2>/dev/null || echo "0 0"
}
width=$(xwininfo -id "$win" | sed -n 's/^ *Width: //p')
seen=""
for _ in $(seq 50); do
    read -r count span < <(red)
    [ "$count" -gt 100 ] && [ "$span" -gt $((width / 3)) ] && { seen=yes; break; }
    sleep 0.1
done
[ -n "$seen" ] || { echo "the fitted curve was not drawn (red pixels: $count over $span)" >&2; exit 1; }
before=$(md5sum <"$dir/shot.png")

# Zoom in on the fit plot: a click gives it the keyboard, '+' zooms in.
xdotool mousemove --window "$win" $((width / 2)) 150 click 1
sleep 0.2
xdotool key --window "$win" plus
for _ in $(seq 30); do
    sleep 0.1
    read -r count span < <(red)
    [ "$(md5sum <"$dir/shot.png")" != "$before" ] && [ "$count" -gt 100 ] && exit 0
done
echo "zooming in did not change the drawn fit" >&2
exit 1
