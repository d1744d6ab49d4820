#!/usr/bin/env python3
"""Tests of tools/build_food_table.py: the serving rule and the --check of the table."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))

import build_food_table as b  # noqa: E402


def portions(*pairs):
    return {"1": {text: str(grams) for text, grams in pairs}}


class ServingRule(unittest.TestCase):
    # (name, food code, its FNDDS portions, the portion the rule must pick, why)
    CASES = [
        ("Orange juice", "61210000",
         [("1 fl oz (no ice)", 31), ("1 fl oz (with ice)", 23), ("1 fl oz (NFS)", 31)],
         "8*1 fl oz (no ice)", "a drink without a cup is served eight fluid ounces"),
        ("Milk, whole", "11111000",
         [("1 cup", 244), ("1 fl oz", 30.5), ("1 individual school container", 244)],
         "1 cup", "a drink's cup comes before its containers"),
        ("Cola", "92410310",
         [("1 fl oz (no ice)", 31), ("1 can (12 fl oz)", 372), ("1 medium drink", 512)],
         "1 can (12 fl oz)", "a drink that comes in a can is drunk by the can"),
        ("Burrito with meat and beans", "58100100",
         [("1 small burrito", 166), ("1 medium burrito", 278), ("1 large burrito", 451),
          ("1 cup", 175)],
         "1 medium burrito", "the piece the name says, medium size, before the cup"),
        ("Milk chocolate candy bar", "91705010",
         [("1 piece", 8), ("1 miniature/bite size", 8), ("1 bar", 44), ("1 king size", 73)],
         "1 bar", "a candy bar by the bar, not a bite"),
        ("Carrot cake with icing", "53105270",
         [("1 regular cupcake", 75), ("1 2-layer cake (8\" or 9\" dia, 4\" high)", 1600),
          ("1 piece (1/12 of 2-layer, 8\" or 9\" dia)", 133), ("1 cup", 138)],
         "1 piece (1/12 of 2-layer, 8\" or 9\" dia)", "a slice of the cake, not the whole"),
        ("Butter, stick", "81100500",
         [("1 cup", 224), ("1 tablespoon", 14), ("1 stick", 113), ("1 pat", 7)],
         "1 tablespoon", "a fat is taken by the spoon"),
        ("Ravioli, meat-filled", "58146310", [("1 piece", 35), ("1 cup", 250)],
         "1 cup", "one ravioli is a bit of a helping"),
        ("Chicken noodle soup", "58403050",
         [("1 cup", 241), ("1 can (10.5 oz), prepared to directions", 586)],
         "1 cup", "a can of soup is several servings"),
        ("Cookie, chocolate chip", "53206000",
         [("1 mini or bite size cookie", 5), ("1 medium cookie", 30),
          ("1 Nabisco Chips Ahoy!", 10.5)],
         "1 medium cookie", "brand portions and bites never count"),
        ("Pasta, cooked", "56112000", [("1 cup, cooked", 140), ("1 oz, dry, yields", 80)],
         "1 cup, cooked", "a dish without pieces by the cup"),
    ]

    def test_picks_the_household_portion(self):
        for name, code, pairs, expected, why in self.CASES:
            with self.subTest(name=name, why=why):
                data = portions(*pairs)
                data[code] = data.pop("1")
                self.assertEqual(b.rule_portion(code, name, data)[0], expected)

    def test_a_food_without_a_household_portion_is_an_error(self):
        data = {"1": {"Quantity not specified": "0", "Guideline amount per cup": "61"}}
        with self.assertRaises(b.TableError):
            b.rule_portion("1", "Nothing", data)

    def test_serving_texts(self):
        for portion, text in [("1 piece (1/8 of 9\" dia)", "1 piece"),
                              ("1 can (12 fl oz)", "1 can (12 fl oz)"),
                              ("1 patty (4 oz, raw) (yield after cooking)", "1 patty"),
                              ("8*1 fl oz (no ice)", "1 cup"),
                              ("1 slice, NFS", "1 slice"), ("1 tablespoon", "1 tbsp")]:
            with self.subTest(portion=portion):
                self.assertEqual(b.serving_text(portion), text)
        with self.assertRaises(b.TableError):
            b.serving_text("2*1 4 oz container")


class Check(unittest.TestCase):
    """--check over a small table: one fixed record and one row from the data."""

    FOOD = {"energy_kcal": "70", "protein_g": "1.03", "carbohydrate_g": "6.89",
            "total_fat_g": "4.38", "cholesterol_mg": "14", "sodium_mg": "17",
            "fiber_g": "0", "potassium_mg": "51", "calcium_mg": "32"}

    def setUp(self):
        fixed_name, fixed_words = b.FIXED_RECORDS["0"]
        self.foods = {"11000000": self.FOOD, "11111000": self.FOOD}
        self.rows = [
            ["0", fixed_name] + [str(w) for w in fixed_words] + ["11000000"],
            ["1", "1;Milk, whole[1 cup", "244"] + [str(w) for w in b.nutrient_words(self.FOOD)]
            + ["11111000"],
        ]
        self.dir = tempfile.TemporaryDirectory()
        self.table = Path(self.dir.name) / "foods.tsv"

    def tearDown(self):
        self.dir.cleanup()

    def check(self, rows):
        self.table.write_text(b.table_text(rows), encoding="utf-8")
        return b.check(self.rows, self.foods, self.table)

    def test_every_row_is_checked_and_the_fixed_one_is_named(self):
        problems, notes = self.check(self.rows)
        self.assertEqual(problems, [])
        self.assertEqual(notes, ["row 0: fixed record, compared with its fixed words"])

    def test_a_changed_row_fails(self):
        changed = [list(r) for r in self.rows]
        changed[1][3] = str(int(changed[1][3]) + 1)  # energy of food 1
        problems, _ = self.check(changed)
        self.assertIn("row 1: values differ from food 11111000", problems)

    def test_a_changed_fixed_record_fails_even_when_the_selection_agrees(self):
        changed = [list(r) for r in self.rows]
        changed[0][2] = "247"
        self.rows = changed  # the selection was edited the same way
        problems, _ = self.check(changed)
        self.assertTrue(any("fixed record's words" in p for p in problems), problems)
        changed[0][2] = "246"
        changed[0][1] = "0;Milk, human[1 glass"
        problems, _ = self.check(changed)
        self.assertTrue(any("fixed record's name" in p for p in problems), problems)

    def test_generated_tables_are_compared_line_by_line(self):
        rows = b.usda_rows({"11000000": dict(self.FOOD, description="Milk, human")},
                           {"11000000": {"1 cup": "246", "Quantity not specified": "0"}})
        self.assertEqual(rows[0][:3], ["11000000", "Milk, human", "1 cup=246"])
        path = Path(self.dir.name) / "usda_foods.tsv"
        path.write_text(b.table_text(rows, b.USDA_HEADER), encoding="utf-8")
        self.assertEqual(b.check_generated(path, b.USDA_HEADER, rows), [])
        path.write_text(b.table_text(rows, b.USDA_HEADER).replace("=246", "=247"),
                        encoding="utf-8")
        self.assertEqual(b.check_generated(path, b.USDA_HEADER, rows),
                         ["usda_foods.tsv line 2: differs from what the data builds"])

    def test_a_missing_or_doubled_row_fails(self):
        problems, _ = self.check(self.rows[:1])
        self.assertIn("1 rows missing, first 1", problems)
        problems, _ = self.check(self.rows + self.rows[1:])
        self.assertIn("row 1: appears twice", problems)


@unittest.skipUnless(b.DEFAULT_DATA.is_dir(), "the FNDDS extract is not beside the repository")
class CheckOverTheData(unittest.TestCase):
    """The script itself over the shipped table and over a modified copy of it."""

    def run_check(self, *args):
        return subprocess.run([sys.executable, str(REPO / "tools" / "build_food_table.py"),
                               "--check", *args], capture_output=True, text=True)

    def test_the_shipped_table_passes_and_a_modified_copy_fails(self):
        ok = self.run_check()
        self.assertEqual(ok.returncode, 0, ok.stderr)
        self.assertIn("all 691 rows checked", ok.stdout)
        lines = (REPO / "res" / "foods.tsv").read_text(encoding="utf-8").split("\n")
        with tempfile.TemporaryDirectory() as d:
            for row, column, why in [(101, 3, "row 100: fixed record"),
                                     (51, 4, "row 50: values differ")]:
                copy = list(lines)
                fields = copy[row].split("\t")
                fields[column] = str(int(fields[column]) + 1)
                copy[row] = "\t".join(fields)
                path = os.path.join(d, "foods.tsv")
                Path(path).write_text("\n".join(copy), encoding="utf-8")
                bad = self.run_check("--table", path)
                self.assertEqual(bad.returncode, 1)
                self.assertIn(why, bad.stderr)


if __name__ == "__main__":
    unittest.main()
