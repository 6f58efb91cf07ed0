#!/usr/bin/env python3
"""Fails when a translation file has an unfinished, obsolete or vanished entry, or a translated
text that drops or adds a placeholder (%1..%99, %n, %L1) of its source. With --lupdate and
--sources, the files must also be up to date with the code: a copy brought up to date by lupdate
(as `make translations` does) must have the same entries, none new and none gone.

usage: translations_complete.py [--lupdate LUPDATE --sources DIR] FILE.ts...
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import re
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


def entries(path):
    root = ET.parse(path).getroot()
    return {(context.findtext("name"), message.findtext("source"), message.findtext("comment"))
            for context in root.iter("context") for message in context.iter("message")}


def check_current(paths, lupdate, sources):
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for path in paths:
            copies.append(os.path.join(folder, os.path.basename(path)))
            shutil.copyfile(path, copies[-1])
        subprocess.run([lupdate, sources, "-no-obsolete", "-locations", "none", "-silent", "-ts", *copies],
                       check=True, stdout=subprocess.DEVNULL)
        for path, copy in zip(paths, copies):
            kept, current = entries(path), entries(copy)
            for context, source, _ in sorted(current - kept, key=str):
                problems.append(f"{path}: {context}: {source[:60]!r}: a text of the code without an entry "
                                "(run `make translations` and translate it)")
            for context, source, _ in sorted(kept - current, key=str):
                problems.append(f"{path}: {context}: {source[:60]!r}: no longer a text of the code "
                                "(run `make translations`)")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--sources")
    parser.add_argument("files", nargs="+")
    arguments = parser.parse_args()
    problems = []
    for path in arguments.files:
        problems += check(path)
    if arguments.lupdate:
        problems += check_current(arguments.files, arguments.lupdate, arguments.sources)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
