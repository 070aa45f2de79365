#!/usr/bin/env python3
"""Writes the page's copy of the texts the game window shows, from the one
place they are stored (src/ui/game_texts.h and the maker's addresses), as an
ES module: each `kName` becomes `name`, a string or a list of strings.

Usage: web_texts.py GAME_TEXTS_H VERSION WEB_ADDRESS MAIL_ADDRESS OUT_JS
"""
import json
import re
import sys

# A name the header defines for its texts to share, such as the caption's start.
MACRO = re.compile(r"^#define\s+(\w+)\s+(.+)$", re.M)
DEFINITION = re.compile(r"inline constexpr const char\*\s+k(\w+)(\[\])?\s*=\s*(.*?);", re.S)
TOKEN = re.compile(r'"((?:[^"\\]|\\.)*)"|(\w+)|([{},])|(\s+)', re.S)
ESCAPES = {"r": "\r", "n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def literal(body):
    return re.sub(r"\\(.)", lambda match: ESCAPES[match.group(1)], body)


def value(text, names):
    """The strings of a definition: literals and names put together, split at commas."""
    strings, current, at = [], "", 0
    while at < len(text):
        match = TOKEN.match(text, at)
        if not match:
            raise SystemExit(f"web_texts.py: cannot read {text[at:at + 40]!r}")
        quoted, name, punctuation, _ = match.groups()
        if quoted is not None:
            current += literal(quoted)
        elif name is not None:
            if name not in names:
                raise SystemExit(f"web_texts.py: unknown name {name}")
            current += names[name]
        elif punctuation == ",":
            strings.append(current)
            current = ""
        at = match.end()
    strings.append(current)
    return strings


def main(header, version, web_address, mail_address, out):
    with open(header, encoding="utf-8") as f:
        source = f.read()
    names = {"ZIDOLOM_VERSION": version}
    for name, text in MACRO.findall(source):
        names[name] = value(text, names)[0]
    texts = {"webAddress": web_address, "mailAddress": mail_address}
    for name, is_list, text in DEFINITION.findall(source):
        strings = value(text, names)
        texts[name[0].lower() + name[1:]] = strings if is_list else strings[0]
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Written by tools/web_texts.py from src/ui/game_texts.h: the texts the game\n"
                "// window shows, stored there once.\n")
        f.write("export const gameTexts = " + json.dumps(texts, ensure_ascii=False, indent=2) +
                ";\n")


if __name__ == "__main__":
    main(*sys.argv[1:6])
