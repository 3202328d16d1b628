#!/usr/bin/env python3
"""Checks the interface catalogs against the English one.

Usage: check-catalogs.py ENGLISH.ts CATALOG.ts...

Every key of the English catalog (its text: <source>, or <translation> where
<source> is empty) must appear in every other catalog with a finished,
non-empty translation that carries the same placeholders (%1, %L2, %n) as
the English text, each as often. Each catalog, the English one too, also
keeps its language's typography: one kind of apostrophe throughout; in
French a no-break space before ":", ";", "!", "?" and "»" and after "«";
in Japanese and Chinese no ASCII space after a full-width stop or between
two CJK characters (where two sentences meet), nor between CJK text and a
placeholder, which may stand for a word of the same script, and no single
em dash; in Japanese no space between Latin and Japanese words either; and
where a language had two words for one idea, only the catalog's term. Prints one line
per problem, as "FILE: KEY: problem", and exits 1 when there is any.
"""
import collections
import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")
GONE = {"vanished", "obsolete"}

APOSTROPHE = re.compile(r"(?<=\w)['\u2019](?=\w)")
# French puts a no-break space (U+00A0) before these and after the opening
# guillemet; any other space there breaks the line before the sign.
FRENCH_SPACE = re.compile(r"(?:[^\S\u00a0](?=[:;!?\u00bb])|(?<=\u00ab)[^\S\u00a0])")
_CJK = "\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff"
_CJK_STOPS = "\u3000-\u303f\uff01-\uff0f\uff1a-\uff20\uff3b-\uff40\uff5b-\uff65"
_PH = PLACEHOLDER.pattern
CJK_SPACES = [
    (re.compile("[%s%s]\u2026? (?=[%s%s])" % (_CJK, _CJK_STOPS, _CJK, _CJK_STOPS)), "a space between CJK characters"),
    (re.compile("[%s%s] (?=%s)" % (_CJK, _CJK_STOPS, _PH)), "a space between CJK text and a placeholder"),
    (re.compile("(?:^|(?<=[%s%s]))%s (?=[%s])" % (_CJK, _CJK_STOPS, _PH, _CJK)),
     "a space between a placeholder and CJK text"),
    # A dash is two em dashes long here ("——"); Japanese uses none.
    (re.compile("(?<!\u2014)\u2014(?!\u2014)"), "a single em dash"),
]
# Japanese sets Latin words into its text without spaces ("Orvintaを"), as
# Chinese, by its own custom, does not.
JAPANESE_SPACE = re.compile("(?:[A-Za-z)]|(?<!%%)(?<!%%L)[0-9]) (?=[%s])|[%s] (?=[A-Za-z0-9(])" % (_CJK, _CJK))


# One word per idea where a language had two in use: the word on the left
# crept in beside the catalog's own term on the right, and a native reader
# stops at the change of word between two screens.
TERMS = {
    "es": [("ordenador", "equipo")],
    "fr": [("sur l\u2019appareil", "en local")],
    "pt_BR": [("\u00e1rea de trabalho", "desktop")],
    "uk": [("\u0437\u0430 \u0437\u0430\u043c\u043e\u0432\u0447\u0443\u0432\u0430\u043d\u043d\u044f\u043c",
            "\u0442\u0438\u043f\u043e\u0432\u0456"),
           ("\u0432\u0456\u0434\u043a\u043b\u044e\u0447", "\u0432\u0456\u0434\u2019\u0454\u0434\u043d")],
}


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


def language(path):
    return ET.parse(path).getroot().get("language", "")


def typography(path, texts_by_key, problems):
    """The language's typography in every text of one catalog."""
    name = os.path.basename(path)
    lang = language(path)
    marks = collections.Counter()
    for key, forms in texts_by_key.items():
        for form in forms:
            marks.update(APOSTROPHE.findall(form))
    usual = marks.most_common(1)[0][0] if marks else None
    for key, forms in texts_by_key.items():
        for form in forms:
            if usual and any(mark != usual for mark in APOSTROPHE.findall(form)):
                problems.append(f"{name}: {key}: an apostrophe unlike the catalog's {usual} in \"{form}\"")
            if lang.startswith("fr") and FRENCH_SPACE.search(form):
                problems.append(f"{name}: {key}: a breaking space where French keeps a no-break one in \"{form}\"")
            if lang.startswith(("ja", "zh")):
                for pattern, what in CJK_SPACES:
                    if pattern.search(form):
                        problems.append(f"{name}: {key}: {what} in \"{form}\"")
            if lang.startswith("ja") and JAPANESE_SPACE.search(form):
                problems.append(f"{name}: {key}: a space between Latin and Japanese text in \"{form}\"")
            for word, term in TERMS.get(lang, []):
                if word in form.lower():
                    problems.append(f"{name}: {key}: \"{word}\" where the catalog says \"{term}\" in \"{form}\"")


def check(path, english, problems):
    name = os.path.basename(path)
    entries = messages(path)
    shown = {}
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
        shown[key] = forms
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
    typography(path, shown, problems)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = []
    try:
        english = english_texts(argv[1], problems)
        typography(argv[1], {key: [text] for key, text in english.items()}, problems)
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
