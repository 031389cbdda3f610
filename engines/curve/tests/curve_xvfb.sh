#!/usr/bin/env bash
# Starts CURVE in a folder holding an lsqpoly.txt and waits for its window to be mapped.
set -euo pipefail
curve=$1
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
printf '3\r\n1\r\n1\r\n2\r\n4\r\n3\r\n9\r\n2\r\n' >"$dir/lsqpoly.txt"
cd "$dir"
"$curve" &
pid=$!
for _ in $(seq 100); do
    if xdotool search --onlyvisible --name '^Curve Fit$' >/dev/null 2>&1; then
        exit 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "CURVE ended before showing a window" >&2; exit 1; }
    sleep 0.1
done
echo "no window named 'Curve Fit' appeared" >&2
exit 1
