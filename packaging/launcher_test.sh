#!/usr/bin/env bash
# The launcher /usr/bin/mathdesk on its own, with a stand-in MATHDESK that reports where it was
# started: the working folder below XDG_STATE_HOME (or ~/.local/state) is made the user's alone
# and becomes the current one, its links lead into the suite beside the launcher, a link of an
# earlier place is replaced, and what stands wrongly in the way is reported and left untouched.
#   launcher_test.sh CONFIGURED-LAUNCHER
set -euo pipefail
launcher=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
passed=0

# A package root with blanks in its path: the launcher, and a suite whose MATHDESK is a stand-in.
root="$tmp/a root"
suite="$root/usr/lib/mathdesk"
mkdir -p "$root/usr/bin" "$suite/Support"
cp "$launcher" "$root/usr/bin/mathdesk"
cat >"$suite/MATHDESK" <<'EOF'
#!/bin/sh
printf '%s\n%s\n%s\n' "$#" "$(pwd -P)" "$MATHDESK_FOLDER" >"$MARK"
EOF
printf '#!/bin/sh\n' >"$suite/DAYBOARD"
chmod +x "$suite/MATHDESK" "$suite/DAYBOARD"
suite=$(cd "$suite" && pwd -P)
export MARK="$tmp/mark"

# Runs the launcher with a home and a state folder of the test's; its status and message.
run() {
    rm -f "$MARK"
    status=0
    (cd / && env HOME="$tmp/home" XDG_STATE_HOME="$1" "${2:-$root/usr/bin/mathdesk}") \
        >"$tmp/out" 2>&1 || status=$?
}
started_in() {
    [ "$status" = 0 ] || fail "the launcher said ($status): $(cat "$tmp/out")"
    [ -f "$MARK" ] || fail "MATHDESK was not started"
    mapfile -t got <"$MARK"
    [ "${got[0]}" = 0 ] || fail "MATHDESK got ${got[0]} arguments"
    [ "${got[1]}" = "$1" ] || fail "MATHDESK ran in ${got[1]}, not $1"
    [ "${got[2]}" = "$1" ] || fail "MATHDESK_FOLDER is '${got[2]}', not $1"
    for name in Support DAYBOARD; do
        [ "$(readlink "$1/$name")" = "$suite/$name" ] || fail "$1/$name leads to $(readlink "$1/$name")"
    done
}
refused() {
    [ "$status" != 0 ] || fail "the launcher started MATHDESK with $1"
    [ ! -f "$MARK" ] || fail "MATHDESK was started with $1"
    grep -q -- "$2" "$tmp/out" || fail "with $1 the launcher said: $(cat "$tmp/out")"
}
ok() { passed=$((passed + 1)); }

mkdir -m 700 "$tmp/home"
# No XDG_STATE_HOME (and a relative one, which XDG says to ignore): below ~/.local/state,
# made the user's alone.
run ""
started_in "$tmp/home/.local/state/mathdesk"
[ "$(stat -c %a "$tmp/home/.local/state/mathdesk")" = 700 ] || fail "the working folder's mode"
[ "$(stat -c %a "$tmp/home/.local/state")" = 700 ] || fail "the state folder's mode"
run "relative/state"
started_in "$tmp/home/.local/state/mathdesk"
[ ! -e "/relative" ] || fail "a relative XDG_STATE_HOME was used"
ok

# An XDG_STATE_HOME with blanks, started through a link to the launcher.
state="$tmp/my state"
ln -s "$root/usr/bin/mathdesk" "$tmp/linked launcher"
run "$state" "$tmp/linked launcher"
started_in "$state/mathdesk"
ok

# A link of an earlier place of the suite is replaced, and a hostile one is never written
# through: the file it leads to keeps its contents.
echo "keep me" >"$tmp/outside"
rm "$state/mathdesk/Support"
ln -s "$tmp/outside" "$state/mathdesk/Support"
ln -sfn "/old/place/DAYBOARD" "$state/mathdesk/DAYBOARD"
run "$state"
started_in "$state/mathdesk"
[ "$(cat "$tmp/outside")" = "keep me" ] || fail "the file behind the link changed"
ok

# What the launcher will not use: a link where the working folder goes (never followed), a
# folder others can write, a real folder or file where a link goes.
mkdir "$tmp/elsewhere"
bad="$tmp/bad state"
mkdir -p "$bad"
ln -s "$tmp/elsewhere" "$bad/mathdesk"
run "$bad"
refused "a link as the working folder" "is a link"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "the launcher wrote through the link: $(ls -A "$tmp/elsewhere")"
rm "$bad/mathdesk"
mkdir -m 777 "$bad/mathdesk"
chmod 777 "$bad/mathdesk"
run "$bad"
refused "a folder others can write" "can be written by others"
chmod 700 "$bad/mathdesk"
mkdir "$bad/mathdesk/Support"
run "$bad"
refused "a folder named Support" "is not the link"
[ -d "$bad/mathdesk/Support" ] && [ ! -L "$bad/mathdesk/Support" ] || fail "the folder was replaced"
rmdir "$bad/mathdesk/Support"
echo "mine" >"$bad/mathdesk/DAYBOARD"
run "$bad"
refused "a file named DAYBOARD" "is not the link"
[ "$(cat "$bad/mathdesk/DAYBOARD")" = mine ] || fail "the file was replaced"
rm -rf "$bad"
echo "not a folder" >"$bad"
run "$bad"
refused "a file as the state folder" "cannot make\|is not a folder"
ok

# Arguments: --help and --version answer, anything else is refused.
"$root/usr/bin/mathdesk" --help | grep -q "^usage: mathdesk" || fail "--help"
"$root/usr/bin/mathdesk" --version | grep -q "^mathdesk [0-9]" || fail "--version"
if "$root/usr/bin/mathdesk" extra >/dev/null 2>&1; then fail "an argument was taken"; fi
ok

echo "$passed passed, 0 failed"
