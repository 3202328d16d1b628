#!/usr/bin/env python3
"""Checks the interface catalogs against the English one.

Usage: check-catalogs.py ENGLISH.ts CATALOG.ts...

Every key of the English catalog (its text: <source>, or <translation> where
<source> is empty) must appear in every other catalog with a finished,
non-empty translation that carries the same placeholders (%1, %L2, %n) as
the English text, each as often. Prints one line per problem, as
"FILE: KEY: problem", and exits 1 when there is any.
"""
import collections
import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")
GONE = {"vanished", "obsolete"}


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text or ""))


def describe(counter):
    return " ".join(sorted(counter.elements())) or "none"


def messages(path):
    """id -> (message element) for the live entries of one catalog."""
    entries = {}
    for message in ET.parse(path).getroot().iter("message"):
        key = message.get("id")
        translation = message.find("translation")
        if key is None or (translation is not None and translation.get("type") in GONE):
            continue
        entries[key] = message
    return entries


def texts(message):
    """The translation's texts: one, or one per plural form."""
    translation = message.find("translation")
    if translation is None:
        return []
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.findall("numerusform")]
    return [translation.text or ""]


def english_texts(path, problems):
    english = {}
    name = os.path.basename(path)
    for key, message in messages(path).items():
        source = message.findtext("source") or ""
        text = source if source.strip() else next(iter(texts(message)), "")
        if not text.strip():
            problems.append(f"{name}: {key}: no English text")
        english[key] = text
    return english


def check(path, english, problems):
    name = os.path.basename(path)
    entries = messages(path)
    for key, text in english.items():
        message = entries.get(key)
        if message is None:
            problems.append(f"{name}: {key}: missing (the English text is \"{text}\")")
            continue
        translation = message.find("translation")
        if translation is not None and translation.get("type") == "unfinished":
            problems.append(f"{name}: {key}: unfinished translation")
            continue
        forms = texts(message)
        if not forms or any(not form.strip() for form in forms):
            problems.append(f"{name}: {key}: empty translation")
            continue
        wanted = placeholders(text)
        for form in forms:
            found = placeholders(form)
            # A plural form may leave the count out ("one file"); the others stay.
            if message.get("numerus") == "yes":
                found["%n"] = wanted["%n"]
            if found != wanted:
                problems.append(f"{name}: {key}: placeholders {describe(found)} differ from the English "
                                f"{describe(wanted)} in \"{form}\"")


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = []
    try:
        english = english_texts(argv[1], problems)
        for path in argv[2:]:
            check(path, english, problems)
    except (OSError, ET.ParseError) as error:
        print(f"catalog check: {error}", file=sys.stderr)
        return 1
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"catalog check: {len(problems)} problem(s) in {len(argv) - 2} catalog(s)", file=sys.stderr)
        return 1
    print(f"catalog check: {len(argv) - 2} catalog(s) complete, {len(english)} keys each")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
