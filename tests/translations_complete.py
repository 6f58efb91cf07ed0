#!/usr/bin/env python3
"""Fails when a translation file has an unfinished, obsolete or vanished entry, or a translated
text that drops or adds a placeholder (%1..%99, %n, %L1) of its source.

usage: translations_complete.py FILE.ts...
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d{1,2}|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def check(path):
    problems = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{path}: {name}: {source[:60]!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                problems.append(f"{where}: {kind}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")]
            texts = forms if message.get("numerus") == "yes" else [translation.text or ""]
            for text in texts:
                if not text.strip():
                    problems.append(f"{where}: empty translation")
                    continue
                wanted = placeholders(source)
                got = placeholders(text)
                # A plural form may leave the number out (one form for "one" in some languages),
                # but never lose another placeholder nor invent one.
                if message.get("numerus") == "yes":
                    wanted = [p for p in wanted if p != "n"]
                    got = [p for p in got if p != "n"]
                if wanted != got:
                    problems.append(f"{where}: placeholders {wanted} became {got}")
    return problems


def main():
    problems = []
    for path in sys.argv[1:]:
        problems += check(path)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
