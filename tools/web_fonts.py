#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the style sheet that gives the web page the banners' fonts, cut down to what they draw.

    python3 tools/web_fonts.py LABELS.tsv FONT_DIR OUT.css

LABELS.tsv has one banner label a line: face, weight, italic (0 or 1) and text, tab-separated, as
the build's banner_fonts program prints them from the designs. Every face the designs ask for is
drawn with Liberation Serif, as on Linux, which is metric-compatible with Times New Roman: its
bold, italic or regular file from FONT_DIR, cut by pyftsubset (fonttools) to the characters of
that face's labels, goes into the sheet as a WOFF2 data: URL, which a page opened from disk may
load as well as a served one.
"""

import base64
import os
import subprocess
import sys
import tempfile


def liberation_file(weight, italic):
    style = ("Bold" if weight >= 600 else "") + ("Italic" if italic else "")
    return f"LiberationSerif-{style or 'Regular'}.ttf"


def css_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    labels, font_dir, out = argv[1:]
    faces = {}
    with open(labels, encoding="utf-8") as file:
        for line in file.read().splitlines():
            if not line:
                continue
            face, weight, italic, text = line.split("\t", 3)
            key = (face, int(weight), italic == "1")
            # With a space, the face is the first available font of its label: without one the
            # browser would look up the next family for the line's height.
            faces.setdefault(key, {" "}).update(text)
    if not faces:
        print(f"web_fonts: {labels} lists no label", file=sys.stderr)
        return 1
    rules = []
    with tempfile.TemporaryDirectory() as scratch:
        for (face, weight, italic), characters in sorted(faces.items()):
            source = os.path.join(font_dir, liberation_file(weight, italic))
            cut = os.path.join(scratch, "cut.woff2")
            with open(os.path.join(scratch, "text"), "w", encoding="utf-8") as text:
                text.write("".join(sorted(characters)))
            try:
                subprocess.run(["pyftsubset", source, f"--text-file={text.name}",
                                "--flavor=woff2", "--no-hinting", "--drop-tables+=FFTM",
                                f"--output-file={cut}"],
                               check=True)
            except (OSError, subprocess.CalledProcessError) as error:
                print(f"web_fonts: pyftsubset on {source}: {error}", file=sys.stderr)
                return 1
            with open(cut, "rb") as font:
                data = base64.b64encode(font.read()).decode("ascii")
            rules.append(
                "@font-face {\n"
                f"    font-family: {css_string(face)};\n"
                f"    font-weight: {weight};\n"
                f"    font-style: {'italic' if italic else 'normal'};\n"
                f"    src: url(data:font/woff2;base64,{data}) format(\"woff2\");\n"
                "}\n")
    with open(out, "w", encoding="utf-8") as sheet:
        sheet.write("/* The banners' faces, drawn with Liberation Serif (SIL Open Font License"
                    " 1.1), cut to the banners' characters. */\n")
        sheet.write("".join(rules))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
