#!/usr/bin/env bash
# The suite as the package installs it, used as a user would (run it under tests/xvfb-run.sh
# --wm): the package is unpacked into a temporary root that stands for /, the launcher
# <root>/usr/bin/mathdesk starts the menu from another folder with a home and XDG_STATE_HOME of
# the test's (paths with blanks), as the user nobody when the test runs as root (so /usr is
# not the user's to write), and then:
#   - the menu unrolls, its window class is the desktop entry's StartupWMClass, and the working
#     folder $XDG_STATE_HOME/mathdesk is the user's alone, with the links Support and DAYBOARD;
#   - BISECTION with its engine BISECT finds the root of x^2 - 2 on [1, 2], its exchange files
#     in the working folder and gone after Show Result;
#   - LSQPOLY fits three points and CURVE draws the curve (the plot chart module as packaged);
#   - the date window starts through the DAYBOARD link;
#   - nothing below the unpacked root changed, and every file the suite wrote lies in the
#     working folder (the desktop libraries' own caches aside, listed).
#   installed_road.sh PACKAGE.deb
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"
[ $# -eq 1 ] || fail "usage: installed_road.sh PACKAGE.deb"
deb=$(readlink -f "$1")
# A failure shows what the programs said too.
fail() {
    echo "FAIL: $*" >&2
    [ -f "${tmp:-}/stderr" ] && grep -v '^ALSA lib' "$tmp/stderr" | tail -20 >&2
    exit 1
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/mathdesk-installed-XXXXXX")
root=$tmp/root
cleanup() {
    # What the test started runs from the unpacked root (the menu, the programs, the engines).
    pkill -KILL -f "^$root/" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
chmod 755 "$tmp"
dpkg -x "$deb" "$root"

# The user: nobody when the test can change to it, else the one running the test.
as=()
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null; then
    as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
fi
home="$tmp/home of a student"
mkdir -m 700 "$home" "$home/run"
[ ${#as[@]} -eq 0 ] || chown -R nobody:"$(id -g nobody)" "$home"
state="$home/state of mine"        # not there yet: the launcher makes it
work=$state/mathdesk
if [ ${#as[@]} -gt 0 ]; then
    "${as[@]}" touch "$root/usr/lib/mathdesk/probe" 2>/dev/null &&
        fail "the user can write the unpacked /usr"
    echo "as the user nobody, who cannot write the unpacked /usr"
fi

listing() { (cd "$1" && find . -printf '%M %s %T@ %p -> %l\n' | LC_ALL=C sort); }
listing "$root" >"$tmp/before"
touch "$tmp/start"
sleep 1

# The launcher as a desktop starts it: from another folder, in a session's environment.
(cd / && exec "${as[@]}" env -i DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb PATH=/usr/bin:/bin \
    HOME="$home" XDG_STATE_HOME="$state" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 \
    "$root/usr/bin/mathdesk") 2>"$tmp/stderr" &
menu_pid=$!
disown "$menu_pid"
menu=$(wait_window '^Form1$' 20)
for _ in $(seq 50); do
    h=$(xwininfo -id "$menu" | sed -n 's/.*Height: *//p')
    [ "${h:-0}" -ge 330 ] && break
    sleep 0.1
done
[ "${h:-0}" -ge 330 ] || fail "the menu did not unroll (height $h)"
pgrep -f -x "$root/usr/lib/mathdesk/MATHDESK" >/dev/null || fail "the menu runs from elsewhere"

entry=$(echo "$root"/usr/share/applications/*.desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$menu" WM_CLASS | grep -q "\"$wm_class\"\$" ||
    fail "the menu's window class is $(xprop -id "$menu" WM_CLASS), the entry says $wm_class"

# The working folder: a real folder, the user's alone, with the two links into the package.
[ -d "$work" ] && [ ! -L "$work" ] || fail "no working folder $work"
[ "$(stat -c %a "$work")" = 700 ] || fail "$work has mode $(stat -c %a "$work")"
[ "$(stat -c %a "$state")" = 700 ] || fail "$state has mode $(stat -c %a "$state")"
for name in Support DAYBOARD; do
    [ "$(readlink "$work/$name")" = "$root/usr/lib/mathdesk/$name" ] ||
        fail "$work/$name leads to '$(readlink "$work/$name")'"
done

# An entry of the menu by its place inside the panel (the panel stands at 120, 120), with the
# menu raised over the program windows that earlier entries opened.
click_entry() {
    xdotool windowactivate --sync "$menu" 2>/dev/null || true
    sleep 0.2
    click_twips "$menu" $((120 + $1 + 60)) $((120 + $2 + 120))
}
answer() {
    local title=$1 text=$2 win
    win=$(wait_window "^$title\$")
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    [ -n "$text" ] && xdotool type --delay 20 -- "$text"
    key Return
    wait_gone "^$title\$"
}

# The engine road: BISECTION writes BISEC.txt in the working folder, BISECT answers there.
click_entry 4800 1080
win=$(wait_window '^Bisection Method$')
click_twips "$win" 1500 380            # the function's box
type_into "$win" 'x^2-a'
click_twips "$win" 5900 900            # Next
answer "Give Input" 2
answer "Left Bracket" 1
answer "Right Bracket" 2
wait_file "$work/BISEC.txt"
wait_file "$work/BISECres.txt" 30
click_twips "$win" 5900 900            # Show Result, where Next stood
text=$(dialog_text '^Result$')
case "$text" in
*"Root = 1.4142135623731"*) ;;
*) fail "the Result box says: $text" ;;
esac
[ ! -e "$work/BISEC.txt" ] && [ ! -e "$work/BISECres.txt" ] || fail "the exchange files are still there"
running "$work/Support/BISECTION" || fail "BISECTION does not run from the working folder"
echo "BISECTION and BISECT: $text"

# A method program with a plot: LSQPOLY fits, CURVE draws through the packaged plotchart.so.
click_entry 5160 2160
win=$(wait_window '^Curve Fitting$')
"$here/../tests/e2e/curve_road.sh" "$work" "$win"
rm -f "$work/curve.png"                # the road's own screenshot of the curve
echo "LSQPOLY and CURVE: the curve is drawn"

# The date window, through the DAYBOARD link: its window shows beside the menu's.
click_entry 5280 720
for _ in $(seq 100); do running "$work/DAYBOARD" && break; sleep 0.1; done
running "$work/DAYBOARD" || fail "DAYBOARD did not start from the working folder"
for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --name '^Form1$' | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --name '^Form1$' | wc -l)" -ge 2 ] || fail "no date window"
echo "DAYBOARD: the date window shows"

# The menu ends on its bare strip; the programs are closed with it.
xdotool windowactivate --sync "$menu" 2>/dev/null || true
sleep 0.2
click_twips "$menu" 45 45
for _ in $(seq 50); do
    kill -0 "$menu_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$menu_pid" 2>/dev/null && fail "the menu still runs after a click on the bare strip"
pkill -f "^$root/" 2>/dev/null || true
sleep 0.5

# Nothing below the unpacked root changed.
listing "$root" >"$tmp/after"
diff "$tmp/before" "$tmp/after" >&2 || fail "the suite changed the unpacked root"
# What the user's programs wrote: in the working folder, and nowhere else but the desktop
# libraries' caches below the home folder.
wrote() { find "$@" -newer "$tmp/start" ! -type d -print 2>/dev/null | LC_ALL=C sort; }
echo "written in the working folder:"
wrote "$work" | sed "s|^$work/|    |"
others=$(wrote "$home" | grep -v -F "$work/" | grep -v -F "$home/.cache/" | grep -v -F "$home/run/" || true)
[ -z "$others" ] || fail "written outside the working folder: $others"
caches=$(wrote "$home/.cache" "$home/run" | sed "s|^$home/|    ~/|")
[ -z "$caches" ] || printf 'the desktop libraries wrote:\n%s\n' "$caches"
if [ ${#as[@]} -gt 0 ]; then
    strays=$(find /tmp /var/tmp /dev/shm -xdev -user nobody -newer "$tmp/start" 2>/dev/null | grep -v -F "$tmp/" || true)
    [ -z "$strays" ] || fail "the user's programs wrote outside the home folder: $strays"
fi
echo "1 passed, 0 failed"
