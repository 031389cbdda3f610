#!/usr/bin/env python3
"""Formats bench/expr_bench's JSON: every figure beside its floor, with the ratio and its goal."""
import json
import sys

data = json.load(open(sys.argv[1]))
ns = {}
extra = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median" or b.get("error_occurred"):
        continue
    name = b["run_name"]
    if "per_eval" in b:
        ns[name] = b["per_eval"] * 1e9
    extra[name] = b

exprs = ["sin(x)*exp(x)", "x^2-a", "a*x^2+3*x-5", "ln(x)+cos(x)/x"]
widths = [(2, "sse2"), (4, "avx2"), (8, "avx512")]
best = max((w for w, _ in widths if any(k.startswith("Batch/") and k.endswith(f"/{w}") for k in ns)),
           default=2)

print(f"{'expression':<16} {'width':<7} {'floor':>7} {'batch':>7} {'ratio':>6}   (goal <= 1.2 at the machine's width)")
for i, e in enumerate(exprs):
    for w, wname in widths:
        f, o = ns.get(f"Floor/{i}/{w}"), ns.get(f"Batch/{i}/{w}")
        if f is None or o is None:
            continue
        mark = "  <- machine's width" if w == best else ""
        print(f"{e:<16} {wname:<7} {f:7.2f} {o:7.2f} {o / f:6.2f}{mark}")
print()
print(f"{'expression':<16} {'floor 1':>8} {'one':>7} {'ratio':>6} {'muparser':>9} {'mu/one':>7} {'mu/batch':>9} {'deriv':>7} {'d/one':>6}   (goals: one <= 1.2, muparser/batch >= 3, deriv/one <= 2)")
for i, e in enumerate(exprs):
    f, o, m, b = (ns.get(f"FloorOne/{i}"), ns.get(f"One/{i}"), ns.get(f"Muparser/{i}"),
                  ns.get(f"Batch/{i}/{best}"))
    if None in (f, o, m, b):
        continue
    d = ns.get(f"Derivative/{i}")
    deriv = f" {d:7.2f} {d / o:6.2f}" if d is not None else ""
    print(f"{e:<16} {f:8.2f} {o:7.2f} {o / f:6.2f} {m:9.2f} {m / o:7.2f} {m / b:9.2f}{deriv}")
for name, b in extra.items():
    if name.startswith("Simpson"):
        ms = b["real_time"] if b.get("time_unit") == "ms" else b["real_time"] / 1e6
        line = f"{name}: {ms:.1f} ms, error {b.get('error_ulps', float('nan')):.0f} ulps"
        if "floor_ms" in b:
            line += f", floor {b['floor_ms']:.1f} ms, ratio {ms / b['floor_ms']:.2f}"
        print(line)
