#!/usr/bin/env python3
"""The fit checks find texts that do not fit: German with a few texts three
times as long (fixtures/longer_de.ts, laid over the German catalog) fails the
settings, guide, HUD and tray panel checks, each naming the text and what is
wrong with it, and nothing else."""
import argparse
import os
import re
import subprocess
import sys
import unittest

ARGS = None


def check(tool):
    """The fault lines of one fit check run in German with the longer texts."""
    env = dict(os.environ, ORVINTA_FIT_LANGUAGES="de", ORVINTA_FIT_CATALOG=ARGS.catalog)
    result = subprocess.run([tool, "--fit"], capture_output=True, text=True, env=env, timeout=550)
    faults = [line for line in result.stderr.splitlines() if line.startswith("FAIL ")]
    return result.returncode, faults


class FitCheckFindsFaults(unittest.TestCase):
    # Each check with the faults it must report, as (scene, text, fault)
    # patterns; every fault it reports is one of an enlarged text.
    CASES = {
        "settings": [
            (r"general", r"KI-Bereinigung KI-Bereinigung KI-Bereinigung",
             r"runs out of SettingsWindowView\.qml:sidebar"),
            (r"language-menu-1", r"Portugiesisch \(Brasilien\) Portugiesisch", r"is cut \(elided to \d+ px"),
        ],
        "guide": [
            (r"4-hotkey", r"Push-to-Talk-Taste wählen Push-to-Talk",
             r"is cut by HotkeyStep\.qml:scroller at its left and right edges"),
        ],
        "hud": [
            (r"notice-hud\.ai\.failedTextCopied", r"KI-Anfragelimit erreicht", r"is cut \(elided to 380 px"),
            (r"notice-hud\.notice\.nothingRecognized", r"Spracherkennungsergebnis",
             r"is narrower than its word \"Spracherkennungsergebnis\w+\" \(380 px for \d+(\.\d+)? px\): it breaks inside it"),
        ],
        "panel": [
            (r"ready-idle", r"Orvinta beenden Orvinta beenden", r"is cut \(elided to \d+(\.\d+)? px"),
        ],
    }

    def run_case(self, kind, tool):
        code, faults = check(tool)
        self.assertEqual(code, 1, "the check passed:\n" + "\n".join(faults))
        for scene, text, fault in self.CASES[kind]:
            pattern = re.compile(r"FAIL %s %s \[de, (light|dark), \d+x\d+\]: .*\"%s.*\" .*%s"
                                 % (kind, scene, text, fault))
            self.assertTrue(any(pattern.match(line) for line in faults),
                            "no fault matches %s:\n%s" % (pattern.pattern, "\n".join(faults)))
        enlarged = [re.compile(text) for _, text, _ in self.CASES[kind]]
        stray = [line for line in faults if not any(e.search(line) for e in enlarged)]
        self.assertEqual(stray, [], "faults of texts that were not made longer")

    def test_settings(self):
        self.run_case("settings", ARGS.settings)

    def test_guide(self):
        self.run_case("guide", ARGS.guide)

    def test_hud(self):
        self.run_case("hud", ARGS.hud)

    def test_panel(self):
        self.run_case("panel", ARGS.panel)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    for name in ("catalog", "settings", "guide", "hud", "panel"):
        parser.add_argument("--" + name, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
