#!/usr/bin/env python3
"""Every link of the built manual resolves: the page exists in the manual's folder and, where the
link names an anchor, the page has an element with that id or name. Links out of the folder or
with a scheme are faults too: the help window follows none of them. Every picture a page shows
is a PNG of the manual's pictures/ folder."""
import html.parser
import os
import sys


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.hrefs, self.ids, self.images = [], set(), []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "a" and "href" in a:
            self.hrefs.append(a["href"])
        if tag == "img":
            self.images.append(a.get("src", ""))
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
        for src in p.images:
            folder_, _, file = src.partition("/")
            path = os.path.join(folder, "pictures", file)
            if folder_ != "pictures" or "/" in file or not file.endswith(".png"):
                faults.append(f"{name}: the picture {src} is not one of the manual's pictures")
            elif not os.path.isfile(path):
                faults.append(f"{name}: the picture {src} is missing")
            else:
                with open(path, "rb") as f:
                    if f.read(8) != b"\x89PNG\r\n\x1a\n":
                        faults.append(f"{name}: the picture {src} is not a PNG")
    for name in pages:
        if name not in reached:
            faults.append(f"{name}: no page links to it")
    for f in faults:
        print(f)
    print(f"{len(pages)} pages checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
