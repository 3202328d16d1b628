#!/usr/bin/env python3
"""The catalog check passes complete catalogs and names every fault of a broken one."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check-catalogs.py")
ENGLISH = os.path.join(HERE, "orvinta_en.ts")


def run(*catalogs):
    paths = [os.path.join(HERE, name) for name in catalogs]
    result = subprocess.run([sys.executable, CHECK, ENGLISH, *paths], capture_output=True, text=True)
    return result.returncode, result.stderr.splitlines()


class CatalogCheck(unittest.TestCase):
    def test_complete_catalog_passes(self):
        # Reordered placeholders, %L kept, a plural form without %n and a
        # removed key left empty are all fine.
        code, errors = run("orvinta_de.ts")
        self.assertEqual((code, errors), (0, []))

    def test_broken_catalog_names_file_key_and_fault(self):
        code, errors = run("orvinta_de.ts", "orvinta_broken.ts")
        self.assertEqual(code, 1)
        problems = [line for line in errors if not line.startswith("catalog check:")]
        self.assertEqual(problems, [
            'orvinta_broken.ts: fixture.plain: missing (the English text is "Release to transcribe")',
            "orvinta_broken.ts: fixture.catalogOnly: unfinished translation",
            'orvinta_broken.ts: fixture.two: placeholders %1 differ from the English %1 %2 '
            'in "%1 fermé — appuyez pour coller."',
            'orvinta_broken.ts: fixture.number: placeholders %1 differ from the English %L1 '
            'in "%1 mots cette semaine"',
            "orvinta_broken.ts: fixture.count: empty translation",
        ])
        self.assertEqual(errors[-1], "catalog check: 5 problem(s) in 2 catalog(s)")

    def test_typography_of_each_language(self):
        code, errors = run("orvinta_fr_typography.ts", "orvinta_ja_typography.ts")
        self.assertEqual(code, 1)
        self.assertEqual(errors[:-1], [
            'orvinta_fr_typography.ts: fixture.plain: "sur l\u2019appareil" where the catalog says "en local" '
            'in "Relâchez pour transcrire sur l\u2019appareil"',
            'orvinta_fr_typography.ts: fixture.two: a breaking space where French keeps a no-break one '
            'in "%1 fermé : appuyez sur %2 pour coller."',
            "orvinta_fr_typography.ts: fixture.number: an apostrophe unlike the catalog's \u2019 "
            "in \"%L1 mots aujourd'hui et cette semaine\"",
            'orvinta_ja_typography.ts: fixture.plain: a space between CJK characters in "離してください。 文字起こしします"',
            'orvinta_ja_typography.ts: fixture.catalogOnly: a space between Latin and Japanese text in "Orvinta の設定を開く"',
            'orvinta_ja_typography.ts: fixture.two: a space between a placeholder and CJK text '
            'in "%1 が終了しました。%2で貼り付けます。"',
            'orvinta_ja_typography.ts: fixture.number: a space between CJK text and a placeholder in "今週の単語数 %L1"',
            'orvinta_ja_typography.ts: fixture.count: a single em dash in "%n回の音声入力 — 今週"',
        ])

    def test_unreadable_catalog_fails(self):
        code, errors = run("no-such-catalog.ts")
        self.assertEqual(code, 1)
        self.assertIn("no-such-catalog.ts", errors[0])


if __name__ == "__main__":
    unittest.main()
