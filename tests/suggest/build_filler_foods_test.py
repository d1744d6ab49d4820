#!/usr/bin/env python3
"""Tests of tools/build_filler_foods.py: the rule that keeps a survey food out of the food
suggestions, and the --check of the table."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))

import build_filler_foods as b  # noqa: E402


def food(category, energy="100", alcohol="0"):
    return {"wweia_category": category, "energy_kcal": energy, "alcohol_g": alcohol}


class FillerRule(unittest.TestCase):
    # (food, food pattern row, reason, why)
    CASES = [
        (food("Wine", alcohol="10.6"), None, "alcohol", "a wine"),
        (food("Meat mixed dishes", alcohol="0.6"), None, "alcohol", "a dish cooked in wine"),
        (food("Soft drinks"), None, "sugary", "a soft drink by its category"),
        (food("Other fruits and fruit salads", "150"), {"add_sugars_tsp_eq": "2.3"}, "sugary",
         "a quarter of the energy from added sugar (2.3 x 16.8 = 38.6 of 150 kcal)"),
        (food("Other fruits and fruit salads", "150"), {"add_sugars_tsp_eq": "2.2"}, None,
         "just under a quarter (37.0 of 150 kcal)"),
        (food("Salad dressings and vegetable oils", "884"), None, "fat", "an oil"),
        (food("Mayonnaise", "680"), None, "fat", "mayonnaise"),
        (food("Mustard and other condiments", "60"), None, "condiment", "mustard"),
        (food("Olives, pickles, pickled vegetables", "116"), None, "condiment", "olives"),
        (food("Nuts and seeds", "600"), {"add_sugars_tsp_eq": "0"}, None, "nuts are food"),
        (food("Coffee", "1"), {"add_sugars_tsp_eq": "0"}, None, "brewed coffee"),
    ]

    def test_each_case(self):
        for row, fped, reason, why in self.CASES:
            with self.subTest(why):
                self.assertEqual(b.reason_of(row, fped), reason)


@unittest.skipUnless(b.DEFAULT_DATA.is_dir(), "the FNDDS extract is not beside the repository")
class CheckAgainstTheData(unittest.TestCase):
    def run_check(self, *args):
        return subprocess.run([sys.executable, str(REPO / "tools" / "build_filler_foods.py"),
                               "--check", *args], capture_output=True, text=True)

    def test_the_committed_table_is_the_data_s(self):
        ok = self.run_check()
        self.assertEqual(ok.returncode, 0, ok.stderr)

    def test_a_changed_table_fails(self):
        text = (REPO / "res" / "filler_foods.tsv").read_text(encoding="utf-8")
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "filler_foods.tsv")
            Path(path).write_text(text.replace("\talcohol\n", "\tfat\n", 1), encoding="utf-8")
            bad = self.run_check("--table", path)
            self.assertNotEqual(bad.returncode, 0)
            self.assertIn("differs from the data", bad.stderr)


if __name__ == "__main__":
    unittest.main()
