#!/usr/bin/env python3
"""Plays each manual page's worked example through its window and checks the answer the page
states. A page's example is a scenario kept in the page source inside an HTML comment that opens
with "<!-- example" (cmark leaves it out of the HTML); the page states its answers in lines that
begin with "**Answer:**", each answer in a code span. The scenario must pass formscript --check,
and every stated answer must appear in what the scenario's window showed."""
import os
import re
import subprocess
import sys
import tempfile


def examples(text):
    return re.findall(r"<!-- example\n(.*?)\n-->", text, re.S)


def stated_answers(text):
    answers = []
    for line in text.splitlines():
        if line.startswith("**Answer:**"):
            answers += re.findall(r"`([^`]+)`", line)
    return answers


def main(formscript, folder):
    faults = []
    checked = 0
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".md"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read()
        scenarios = examples(text)
        answers = stated_answers(text)
        if answers and not scenarios:
            faults.append(f"{name}: states an answer but has no example to check it")
            continue
        shown = []
        for i, sc in enumerate(scenarios):
            with tempfile.NamedTemporaryFile("w", suffix=".fs", delete=False) as t:
                t.write(sc + "\n")
                path = t.name
            try:
                r = subprocess.run([formscript, "--check", path], capture_output=True, text=True)
            finally:
                os.unlink(path)
            if r.returncode != 0:
                faults.append(f"{name}: example {i + 1} does not play as written:\n{r.stdout}{r.stderr}")
            shown += [l[2:] for l in sc.splitlines() if l.startswith("> ")]
            checked += 1
        for a in answers:
            if not any(a in l for l in shown):
                faults.append(f"{name}: the stated answer `{a}` is not what the window shows")
    for f in faults:
        print(f)
    print(f"{checked} examples played, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
