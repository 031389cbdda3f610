#!/usr/bin/env bash
# PLACER on this host, end to end on a real X server: drive C holds the Startup folder, which is
# the user's autostart here. OK copies DAYBOARD into the user's data folder, writes an autostart
# entry that the desktop entry rules find clean, and starts setup; the entry's Exec line, run as
# the session would at log-on, shows the date window.
#   e2e_autostart.sh MEDIUM_DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/e2e/lib.sh"
medium=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/autostart-e2e-XXXXXX")
day_pid=""
trap '[ -n "$day_pid" ] && kill "$day_pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -a "$medium" "$work/medium"
# A home with a blank in its name: the entry must quote what it runs.
export HOME="$work/my home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"

cd "$work/medium"
./AUTOGO
placer=$(wait_window '^Install MATHDESK$')
click_twips "$placer" 3900 1020 # OK, with the drive "C:" as it stands
text=$(dialog_text '^Setup$' 30)
case "$text" in
"MATHDESK has been installed in $HOME/.local/share/MATHDESK."*) ;;
*) fail "unexpected setup message: $text" ;;
esac
wait_gone '^Install MATHDESK$'

copy="$HOME/.local/share/MATHDESK-Startup/DAYBOARD"
entry="$HOME/.config/autostart/mathdesk-dayboard.desktop"
[ -x "$copy" ] || fail "no DAYBOARD copy at $copy"
cmp -s "$copy" "$work/medium/KITFOLDER/DAYBOARD" || fail "the copy is not the kit's DAYBOARD"
[ -f "$entry" ] || fail "no autostart entry $entry"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate says: $report"

# Run the Exec line as a session does: its one argument, quoted by the entry rules, in the
# entry's Path. The entry is our own test's output, so reading it with the shell's quoting is
# safe here; backslash escapes of string values are undone first.
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/\\\\/\\/g')
path_line=$(sed -n 's/^Path=//p' "$entry")
eval "set -- $exec_line"
[ $# -eq 1 ] && [ "$1" = "$copy" ] || fail "Exec runs '$*', not the copy"
(cd "$path_line" && exec "$@") &
day_pid=$!
wait_window '^Form1$' 15 >/dev/null
kill -0 "$day_pid" 2>/dev/null || fail "DAYBOARD did not stay up"
echo "1 passed, 0 failed"
