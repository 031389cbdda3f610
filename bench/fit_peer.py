"""numpy as the polynomial fit's peer for bench/fit_bench: reads the curve-fit exchange file
(the count, then x and y on lines of their own, then the order) with numpy.loadtxt and fits it
with numpy.polyfit, timed here so that the interpreter's start is not counted.

    fit_peer.py FILE ORDER     then one command a line on standard input:
    read | fit | both          answers the milliseconds of that work
    coef                       answers numpy.polyfit's coefficients, highest power first
"""
import sys
import time

import numpy as np


def read(path):
    v = np.loadtxt(path)
    return v[1:-1:2], v[2:-1:2]


def main():
    path, order = sys.argv[1], int(sys.argv[2])
    x, y = read(path)
    print("ready", flush=True)
    for line in sys.stdin:
        command = line.strip()
        start = time.perf_counter()
        if command == "read":
            read(path)
        elif command == "fit":
            np.polyfit(x, y, order)
        elif command == "both":
            a, b = read(path)
            np.polyfit(a, b, order)
        elif command == "coef":
            print(" ".join(repr(float(c)) for c in np.polyfit(x, y, order)), flush=True)
            continue
        else:
            break
        print(f"{(time.perf_counter() - start) * 1e3:.3f}", flush=True)


main()
