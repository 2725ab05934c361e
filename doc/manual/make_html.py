#!/usr/bin/env python3
"""Makes the manual's one HTML page from its Markdown chapters with cmark.

Every chapter and section heading names its anchor, as in "## Live Weight {#live-weight}":
the program opens the manual at these anchors, so they are written once and never derived
from a title that may be reworded. A heading without one, an anchor given twice and a link
to an anchor that does not exist stop the build.
"""
import html
import re
import subprocess
import sys

HEADING = re.compile(r'<h([23])>(.*) \{#([a-z0-9-]+)\}</h\1>')
BARE_HEADING = re.compile(r'<h[23]>(.*)</h[23]>')
LINK = re.compile(r'href="#([^"]*)"')

STYLE = """
body { font-family: sans-serif; max-width: 50em; margin: 1em auto; padding: 0 1em;
       line-height: 1.45; color: #202020; }
h1 { border-bottom: 2px solid #2a5d8f; }
h2 { border-bottom: 1px solid #c0c8d0; margin-top: 2em; }
code, pre { font-family: monospace; background: #f2f4f6; }
pre { padding: 0.5em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #c0c8d0; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
nav ul { list-style: none; padding-left: 1.2em; }
nav > ul { padding-left: 0; }
"""


def fail(message):
    sys.exit(f"make_html.py: {message}")


def main():
    if len(sys.argv) < 4:
        fail("usage: make_html.py CMARK OUTPUT CHAPTER.md...")
    cmark, output, chapters = sys.argv[1], sys.argv[2], sys.argv[3:]
    markdown = "\n\n".join(open(c, encoding="utf-8").read() for c in chapters)
    body = subprocess.run([cmark, "--to", "html"], input=markdown, capture_output=True,
                          text=True, check=True).stdout

    sections = []  # (level, anchor, title html)
    seen = set()

    def anchor(match):
        level, title, name = match.group(1), match.group(2), match.group(3)
        if name in seen:
            fail(f"the anchor #{name} is given twice")
        seen.add(name)
        sections.append((int(level), name, title))
        return f'<h{level} id="{name}">{title}</h{level}>'

    body = HEADING.sub(anchor, body)
    for bare in BARE_HEADING.finditer(body):
        if 'id="' not in bare.group(0):
            fail(f"the heading \"{bare.group(1)}\" names no anchor {{#...}}")
    for target in LINK.findall(body):
        if target not in seen:
            fail(f"a link goes to #{target}, which no heading names")

    toc = ["<nav id=\"contents\"><h2>Contents</h2><ul>"]
    open_sub = False
    for level, name, title in sections:
        if level == 2:
            if open_sub:
                toc.append("</ul></li>")
                open_sub = False
            elif len(toc) > 1:
                toc.append("</li>")
            toc.append(f'<li><a href="#{name}">{title}</a>')
        else:
            if not open_sub:
                toc.append("<ul>")
                open_sub = True
            toc.append(f'<li><a href="#{name}">{title}</a></li>')
    toc.append("</ul></li>" if open_sub else "</li>")
    toc.append("</ul></nav>")

    # The page's title is its first heading, the h1 before the contents.
    title_match = re.search(r"<h1>(.*?)</h1>", body)
    if not title_match:
        fail("the first chapter has no title (# ...)")
    head_end = title_match.end()
    page_title = html.unescape(re.sub(r"<[^>]+>", "", title_match.group(1)))
    page = ("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            f"<title>{html.escape(page_title)}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
            + body[:head_end] + "\n" + "\n".join(toc) + "\n" + body[head_end:]
            + "</body>\n</html>\n")
    with open(output, "w", encoding="utf-8") as out:
        out.write(page)


main()
