#!/usr/bin/env python3
"""The manual's link check on small fixtures of two pages: each row is a pair of pages and the
faults the check must report (none for a sound pair). It fails when the check passes a fault,
such as an anchor looked up in the page that links instead of the page linked to."""
import contextlib
import io
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_links  # noqa: E402

ROWS = [
    ("a sound pair",
     '<a href="other.html#x">on</a>', '<h2 id="x">X</h2><a href="index.html">back</a>', []),
    ("an anchor of the linking page, not of the page linked to",
     '<h2 id="steps">S</h2><a href="other.html#steps">on</a>', '<a href="index.html">back</a>',
     ["index.html: other.html#steps names no anchor of other.html"]),
    ("an anchor of the page itself",
     '<a href="#top">top</a><a href="other.html">on</a>', '<p id="top">x</p><a href="index.html">b</a>',
     ["index.html: #top names no anchor of index.html"]),
    ("a link written with a backslash",
     '<a href="help\\other.html">on</a><a href="other.html">on</a>', '<a href="index.html">b</a>',
     ["index.html: help\\other.html leaves the manual"]),
    ("a link with a folder or a scheme",
     '<a href="../other.html">up</a><a href="http://x/other.html">web</a><a href="other.html">o</a>',
     '<a href="index.html">b</a>',
     ["index.html: ../other.html leaves the manual",
      "index.html: http://x/other.html leaves the manual"]),
    ("a page that does not exist",
     '<a href="missing.html">m</a><a href="other.html">o</a>', '<a href="index.html">b</a>',
     ["index.html: missing.html names no page"]),
    ("a page no link reaches",
     '<p>alone</p>', '<a href="index.html">b</a>',
     ["other.html: no page links to it"]),
]


def faults_of(index, other):
    with tempfile.TemporaryDirectory() as folder:
        for name, body in (("index.html", index), ("other.html", other)):
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write(f"<html><body>{body}</body></html>")
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = check_links.main(folder)
    lines = out.getvalue().splitlines()
    return code, [l for l in lines if not l.endswith("faults")]


def main():
    failed = 0
    for label, index, other, want in ROWS:
        code, got = faults_of(index, other)
        if got != want or code != (1 if want else 0):
            failed += 1
            print(f"FAIL {label}: got {got} (exit {code}), want {want}")
        else:
            print(f"ok   {label}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
