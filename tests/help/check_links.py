#!/usr/bin/env python3
"""Every link of the built manual resolves: the page exists in the manual's folder and, where the
link names an anchor, the page has an element with that id or name. Links out of the folder or
with a scheme are faults too: the help window follows none of them."""
import html.parser
import os
import sys


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.hrefs, self.ids = [], set()

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "a" and "href" in a:
            self.hrefs.append(a["href"])
        for key in ("id", "name"):
            if key in a and (key == "id" or tag == "a"):
                self.ids.add(a[key])


def parse(path):
    p = Links()
    with open(path, encoding="utf-8") as f:
        p.feed(f.read())
    return p


def main(folder):
    pages = sorted(n for n in os.listdir(folder) if n.endswith(".html"))
    if "index.html" not in pages:
        print("no index.html in", folder)
        return 1
    parsed = {n: parse(os.path.join(folder, n)) for n in pages}
    faults = []
    reached = {"index.html"}
    for name, p in parsed.items():
        for href in p.hrefs:
            target, _, anchor = href.partition("#")
            target = target or name
            if ":" in target or "/" in target or "\\" in target or target.startswith("."):
                faults.append(f"{name}: {href} leaves the manual")
                continue
            if target not in parsed:
                faults.append(f"{name}: {href} names no page")
                continue
            reached.add(target)
            if anchor and anchor not in parsed[target].ids:
                faults.append(f"{name}: {href} names no anchor of {target}")
    for name in pages:
        if name not in reached:
            faults.append(f"{name}: no page links to it")
    for f in faults:
        print(f)
    print(f"{len(pages)} pages checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
