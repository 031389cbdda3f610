#!/usr/bin/env bash
# bench/startup-all.sh [RUNS]: start-up of every windowed program of the suite and of the medium,
# each paired with the minimal Qt 6 window in one run on a private Xvfb display (bench/firstframe):
# median time from exec to the first frame, the ratio, and resident memory. Builds Release into
# build-bench; the programs run from a scratch copy of the suite and the medium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=${1:-21}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=ON -DSUITE_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
cmake --build "$build" --target minimal_window firstframe >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$build/suite" "$build/medium" "$scratch/"
suite="$scratch/suite"
kit="$scratch/medium/KITFOLDER"
# CURVE opens on the fit of a file that LSQPOLY would have left for it: four points, order 2.
printf '3\r\n1\r\n1\r\n2\r\n4\r\n3\r\n9\r\n2\r\n' >"$suite/Support/lsqpoly.txt"
# setup installs for the current user; here that user's data lies in the scratch folder.
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
mkdir -p "$XDG_DATA_HOME"
# Qt wants a private runtime folder; without one it warns on every start.
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Every program in Support that shows a window, so programs added to the suite are timed too;
# the engines that only turn an exchange file into a result file show none.
windowless=" AREACORE BISECT "
programs=("$suite/MATHDESK" "$suite/DAYBOARD")
for p in "$suite"/Support/*; do
    name=$(basename "$p")
    [ -f "$p" ] && [ -x "$p" ] || continue
    # The plot chart module (plotchart.so) is opened by the plot programs, not run.
    case "$name" in *.so) continue ;; esac
    case "$windowless" in *" $name "*) continue ;; esac
    programs+=("$p")
done
# AUTOGO shows no window of its own (it starts PLACER and ends), so it is not timed.
programs+=("$kit/PLACER" "$kit/setup")
"$root/tests/xvfb-run.sh" "$build/bench/firstframe" "$runs" "$build/bench/minimal_window" "${programs[@]}"
