#!/usr/bin/env bash
# The medium end to end on a real X server: AUTOGO in a copy of the medium starts PLACER in
# KITFOLDER; a drive without a Startup folder leads to Install Minimum; setup installs the suite
# for a temporary user with its desktop entry and says where; setup again keeps the user's own
# files; the entry starts MATHDESK.
#   e2e_install.sh MEDIUM_DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/e2e/lib.sh"
medium=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/medium-e2e-XXXXXX")
menu_pid=""
trap '[ -n "$menu_pid" ] && kill "$menu_pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -a "$medium" "$work/medium"
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME"

cd "$work/medium"
./AUTOGO
placer=$(wait_window '^Install MATHDESK$')
# A drive letter that maps to no folder on this host.
click_twips "$placer" 5200 260
key ctrl+a
type_into "$placer" "Q:"
click_twips "$placer" 3900 1020 # OK
text=$(dialog_text '^Try Another Drive$')
[ "$text" = "Path not found! Try another drive." ] || fail "unexpected message: $text"
inform=$(wait_window '^Form1$')
click_twips "$inform" 200 200 # closes the information window
wait_gone '^Form1$'
click_twips "$placer" 2580 1020 # Install Minimum
text=$(dialog_text '^Setup$' 30)
case "$text" in
"MATHDESK has been installed in $XDG_DATA_HOME/MATHDESK."*) ;;
*) fail "unexpected setup message: $text" ;;
esac
wait_gone '^Install MATHDESK$'

installed="$XDG_DATA_HOME/MATHDESK"
entry="$XDG_DATA_HOME/applications/mathdesk.desktop"
[ -x "$installed/MATHDESK" ] || fail "no MATHDESK in $installed"
[ -x "$installed/DAYBOARD" ] || fail "no DAYBOARD in $installed"
[ -f "$installed/Support/HNY.wav" ] || fail "no Support/HNY.wav in $installed"
[ -f "$entry" ] || fail "no desktop entry $entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
path_line=$(sed -n 's/^Path=//p' "$entry")
icon_line=$(sed -n 's/^Icon=//p' "$entry")
[ "$exec_line" = "$installed/MATHDESK" ] || fail "Exec is '$exec_line'"
[ "$path_line" = "$installed" ] || fail "Path is '$path_line'"
grep -q '<svg' "$icon_line" || fail "no icon at '$icon_line'"
# The date program was not placed anywhere: the minimum installation copies nothing else.
[ -z "$(find "$work/medium" -newer "$work/medium/AUTOGO" -name 'DAYBOARD*' -path '*Startup*')" ] ||
    fail "a Startup copy was made"

# The entry is clean by the desktop entry rules, hints included: one main category.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate says: $report"

# Reinstalling keeps what setup does not install, and replaces a planted link without
# writing through it.
echo "the user's picture" > "$installed/curve.png"
outside="$work/outside.wav"
echo "keep me" > "$outside"
rm "$installed/Support/HNY.wav"
ln -s "$outside" "$installed/Support/HNY.wav"
(cd "$work/medium/KITFOLDER" && exec ./setup) &
text=$(dialog_text '^Setup$' 30)
case "$text" in
*"1 file in that folder that setup does not install was kept: curve.png."*) ;;
*) fail "unexpected message on reinstalling: $text" ;;
esac
[ "$(cat "$installed/curve.png")" = "the user's picture" ] || fail "the user's picture is gone"
[ "$(cat "$outside")" = "keep me" ] || fail "setup wrote through the planted link"
[ ! -L "$installed/Support/HNY.wav" ] && [ -f "$installed/Support/HNY.wav" ] ||
    fail "the planted link is still there"

# The installed plot programs draw with the plot chart module installed beside them.
[ -f "$installed/Support/plotchart.so" ] || fail "no Support/plotchart.so in $installed"
"$here/../../fit/tests/curve_xvfb.sh" "$installed/Support/CURVE" ||
    fail "the installed CURVE did not draw its fit"

# The menu starts from the entry, in its folder, and its window has the entry's class, so the
# desktop groups the two.
(cd "$path_line" && exec "$exec_line") &
menu_pid=$!
menu=$(wait_window '^Form1$' 15)
kill -0 "$menu_pid" 2>/dev/null || fail "MATHDESK did not stay up"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the entry names no StartupWMClass"
xprop -id "$menu" WM_CLASS | grep -q "\"$wm_class\"\$" ||
    fail "the menu's window class is $(xprop -id "$menu" WM_CLASS), the entry says $wm_class"
echo "1 passed, 0 failed"
