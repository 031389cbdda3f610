#!/usr/bin/env bash
# bench/startup.sh [RUNS]: start-up of MATHDESK against a minimal Qt 6 window, in one run on a
# private Xvfb display: median time from exec to the first frame, the ratio, and resident
# memory. Builds Release into build-bench. bench/startup-all.sh does the same for every program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=${1:-21}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=ON -DSUITE_TESTS=OFF >/dev/null
cmake --build "$build" --target MATHDESK menu_welcome_sound minimal_window firstframe >/dev/null
# Qt wants a private runtime folder; without one it warns on every start.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# The minimal window first: it is the baseline of the ratio.
"$root/tests/xvfb-run.sh" "$build/bench/firstframe" "$runs" "$build/bench/minimal_window" \
    "$build/suite/MATHDESK"
