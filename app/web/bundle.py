#!/usr/bin/env python3
"""Packs what the browser build carries: the game's content (JSON written compactly, the language
files compiled to XML node tables by liftwell-xml-tables, the notes for maintainers left out) and
the game's fonts, subset with fonttools to the glyphs the content and the code can show.

  bundle.py --content DIR --sources DIR... --xml-tables TOOL --out DIR
"""
import argparse
import json
import pathlib
import re
import shutil
import subprocess
import sys

FONTS = {
    "Quicksand-Bold.ttf": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "Quicksand-Medium.ttf": "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
    "DejaVuSans-Bold.ttf": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "fontawesome-webfont.ttf": "/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf",
}
# Font Awesome 4 keeps its icons in the private-use range from U+F000; the code names them as
# 0xF0xx or \uF0xx, the content as "U+F0xx" (and other symbols as "U+XXXX").
ICON_LITERAL = re.compile(r"(?:0x|\\u|U\+)([Ff][0-9A-Fa-f]{3})\b")
CONTENT_CODEPOINT = re.compile(r"U\+([0-9A-Fa-f]{4,6})\b")


def strings_in(value, out):
    if isinstance(value, str):
        out.update(value)
        out.update(chr(int(m.group(1), 16)) for m in CONTENT_CODEPOINT.finditer(value))
    elif isinstance(value, list):
        for item in value:
            strings_in(item, out)
    elif isinstance(value, dict):
        for key, item in value.items():
            out.update(key)
            strings_in(item, out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", required=True, type=pathlib.Path)
    parser.add_argument("--sources", nargs="+", default=[], type=pathlib.Path)
    parser.add_argument("--xml-tables", required=True)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()

    content_out = args.out / "content"
    fonts_out = args.out / "fonts"
    for folder in (content_out, fonts_out):
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)

    chars = set(chr(c) for c in range(0x20, 0x7F)) | {"\uFFFD", "\u2026", "\u00A0"}
    xml_pairs = []
    for source in sorted(args.content.rglob("*")):
        if source.is_dir() or source.name == "README.md":
            continue
        target = content_out / source.relative_to(args.content)
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.suffix == ".json":
            text = source.read_text(encoding="utf-8")
            try:
                value = json.loads(text)
            except json.JSONDecodeError as e:
                sys.exit(f"bundle.py: {source}: {e}")
            strings_in(value, chars)
            target.write_text(json.dumps(value, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
        elif source.suffix == ".xml":
            chars.update(source.read_text(encoding="utf-8"))
            xml_pairs += [str(source), str(target)]
        else:
            shutil.copyfile(source, target)
    if xml_pairs:
        subprocess.run([args.xml_tables, *xml_pairs], check=True)

    for folder in args.sources:
        for source in folder.rglob("*"):
            if source.suffix not in (".cpp", ".h"):
                continue
            text = source.read_text(encoding="utf-8", errors="replace")
            chars.update(chr(int(m.group(1), 16)) for m in ICON_LITERAL.finditer(text))
            chars.update(c for c in text if ord(c) > 0x7F and c != "\uFFFD")

    codepoints = ",".join(f"U+{ord(c):04X}" for c in sorted(chars) if ord(c) >= 0x20)
    for name, source in FONTS.items():
        if not pathlib.Path(source).exists():
            sys.exit(f"bundle.py: the font {source} is missing: run scripts/setup-deps")
        subprocess.run(["pyftsubset", source, f"--unicodes={codepoints}", f"--output-file={fonts_out / name}",
                        "--no-hinting", "--layout-features=*", "--notdef-outline", "--ignore-missing-unicodes"],
                       check=True, stderr=subprocess.DEVNULL)
    (args.out / "stamp").write_text("packed\n")


if __name__ == "__main__":
    main()
