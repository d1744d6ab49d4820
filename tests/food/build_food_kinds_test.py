#!/usr/bin/env python3
"""Tests of tools/build_food_kinds.py: the rule that makes a survey food a dish or a food
for infants, and the --check of the table."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))

import build_food_kinds as b  # noqa: E402


class KindRule(unittest.TestCase):
    # (food code, WWEIA category, kind, why)
    CASES = [
        ("27311310", "Meat mixed dishes", "dish", "a mixed-dish category"),
        ("14620300", "Cheese sandwiches (single code)", "dish", "a sandwich"),
        ("32105000", "Eggs and omelets", "dish", "the coding scheme's egg mixtures"),
        ("31101010", "Eggs and omelets", None, "a plain egg of the same category"),
        ("11000000", "Human milk", "infant", "human milk"),
        ("11710000", "Formula, ready-to-feed", "infant", "formula"),
        ("67100100", "Baby food: fruit", "infant", "baby food, before the dish rule"),
        ("27640000", "Baby food: meat and dinners", "infant", "a baby dinner in a mixture group"),
        ("63101000", "Apples", None, "a plain fruit"),
    ]

    def test_each_case(self):
        for code, category, kind, why in self.CASES:
            with self.subTest(why):
                self.assertEqual(b.kind_of({"food_code": code, "wweia_category": category}), kind)


@unittest.skipUnless(b.DEFAULT_DATA.is_dir(), "the FNDDS extract is not beside the repository")
class CheckAgainstTheData(unittest.TestCase):
    def run_check(self, *args):
        return subprocess.run([sys.executable, str(REPO / "tools" / "build_food_kinds.py"),
                               "--check", *args], capture_output=True, text=True)

    def test_the_committed_table_is_the_data_s(self):
        ok = self.run_check()
        self.assertEqual(ok.returncode, 0, ok.stderr)

    def test_a_changed_table_fails(self):
        text = (REPO / "res" / "food_kinds.tsv").read_text(encoding="utf-8")
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "food_kinds.tsv")
            Path(path).write_text(text.replace("\tinfant\n", "\tdish\n", 1), encoding="utf-8")
            bad = self.run_check("--table", path)
            self.assertNotEqual(bad.returncode, 0)
            self.assertIn("differs from the data", bad.stderr)


if __name__ == "__main__":
    unittest.main()
