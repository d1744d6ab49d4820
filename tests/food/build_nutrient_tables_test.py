#!/usr/bin/env python3
"""Tests of tools/build_food_table.py's tables of every nutrient, the reference intakes and
the food pattern, and of their --check."""

import sys
import tempfile
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))

import build_food_table as b  # noqa: E402

NUTRIENTS = [
    {"food_code": "11000000", "description": "Milk, human", "wweia_category_number": "9602",
     "wweia_category": "Human milk", "energy_kcal": "70", "vitamin_c_mg": "5.0",
     "retinol_mcg": "60", "folic_acid_mcg": "0", "vitamin_e_added_mg": "0.000"},
    {"food_code": "11100000", "description": "Milk, NFS", "wweia_category_number": "1004",
     "wweia_category": "Milk", "energy_kcal": "51", "vitamin_c_mg": "0.1",
     "retinol_mcg": "58", "folic_acid_mcg": "0", "vitamin_e_added_mg": "0"},
]
FPED = [
    {"food_code": "11000000", "description": "Milk, human", "d_total_cup_eq": "0",
     "add_sugars_tsp_eq": "0"},
    {"food_code": "11100000", "description": "Milk, NFS", "d_total_cup_eq": "0.41",
     "add_sugars_tsp_eq": "0.10"},
]


class NutrientTable(unittest.TestCase):
    def test_rows_hold_every_value_without_trailing_zeros_under_the_data_names(self):
        header, rows = b.nutrient_rows(NUTRIENTS, FPED)
        self.assertEqual(header, ["food_code", "energy_kcal", "vitamin_c_mg", "retinol_mcg",
                                  "folic_acid_mcg", "vitamin_e_added_mg", "d_total_cup_eq",
                                  "add_sugars_tsp_eq"])
        self.assertEqual(rows, [["11000000", "70", "5", "60", "0", "0", "0", "0"],
                                ["11100000", "51", "0.1", "58", "0", "0", "0.41", "0.1"]])

    def test_data_the_program_cannot_trust_is_refused(self):
        bad_value = [dict(NUTRIENTS[0], vitamin_c_mg="n/a"), NUTRIENTS[1]]
        negative = [dict(NUTRIENTS[0], vitamin_c_mg="-1"), NUTRIENTS[1]]
        for nutrients, fped, why in [(bad_value, FPED, "not a number"),
                                     (negative, FPED, "not an amount"),
                                     (NUTRIENTS, FPED[:1], "only one of"),
                                     (NUTRIENTS[::-1], FPED, "out of order")]:
            with self.subTest(why=why):
                with self.assertRaisesRegex(b.TableError, why):
                    b.nutrient_rows(nutrients, fped)

    def check(self, text, built_in=()):
        header, rows = b.nutrient_rows(NUTRIENTS, FPED)
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "usda_nutrients.tsv"
            path.write_text(text if text is not None else b.table_text(rows, header),
                            encoding="utf-8")
            return b.check_values(path, header, rows, built_in)

    def test_check_compares_every_value_and_finds_each_built_in_food(self):
        header, rows = b.nutrient_rows(NUTRIENTS, FPED)
        good = b.table_text(rows, header)
        self.assertEqual(self.check(None, [("0", "11000000")]), [])
        # The same number written otherwise is the same value.
        self.assertEqual(self.check(good.replace("\t0.41\t", "\t0.410\t")), [])
        self.assertEqual(self.check(good.replace("\t0.41\t", "\t0.42\t")),
                         ["usda_nutrients.tsv: food 11100000 d_total_cup_eq is 0.42,"
                          " the data's 0.41"])
        self.assertEqual(self.check(good.replace("\t5\t", "\tfive\t")),
                         ["usda_nutrients.tsv: food 11000000 vitamin_c_mg is five,"
                          " the data's 5"])
        without_second = good.split("11100000")[0].rstrip("\n") + "\n"
        self.assertEqual(self.check(without_second, [("7", "11100000")]),
                         ["usda_nutrients.tsv: 1 foods missing, first 11100000",
                          "usda_nutrients.tsv: built-in food 7's code 11100000 has no row"])
        self.assertEqual(self.check(good.replace("vitamin_c_mg", "vitamin_c")),
                         ["usda_nutrients.tsv: header differs from the data's columns"])


class ReferenceIntakes(unittest.TestCase):
    COLUMNS = ["food_code", "protein_g", "vitamin_a_rae_mcg", "retinol_mcg", "niacin_mg",
               "vitamin_e_alpha_tocopherol_mg", "vitamin_e_added_mg", "folate_dfe_mcg",
               "folic_acid_mcg", "magnesium_mg", "sodium_mg", "iron_mg"]

    def row(self, nutrient, unit, value, limit="-", note=""):
        return {"nutrient": nutrient, "unit": unit, "kind": "RDA", "sex": "any",
                "age_from": "19", "age_to": "200", "value": value, "upper_limit": limit,
                "upper_limit_note": note}

    def test_what_each_upper_limit_is_compared_with(self):
        # (nutrient, unit, note of its UL, what a day's food is held against)
        cases = [
            ("vitamin_a_rae", "mcg", "UL is for preformed vitamin A (retinol) only", "retinol"),
            ("niacin", "mg", "UL applies to supplements and fortified foods", "-"),
            ("vitamin_e_alpha_tocopherol", "mg",
             "UL applies to supplements and fortified foods (vitamin_e_added)", "vitamin_e_added"),
            ("folate_dfe", "mcg",
             "UL is for folic acid from supplements and fortified foods (folic_acid)",
             "folic_acid"),
            ("magnesium", "mg", "UL applies to supplements only, not to food", "-"),
            ("sodium", "mg", "2300 is the Chronic Disease Risk Reduction intake (CDRR)", "sodium"),
            ("iron", "mg", "", "iron"),
        ]
        for nutrient, unit, note, expected in cases:
            with self.subTest(nutrient=nutrient):
                rows = b.dri_rows([self.row(nutrient, unit, "8", "45", note)], self.COLUMNS)
                self.assertEqual(rows[0][9], expected)
                self.assertEqual(rows[0][10], note)

    def test_protein_per_kilogram_and_names_without_their_gloss(self):
        rows = b.dri_rows([self.row("protein", "g", "0.8 per kg"),
                           self.row("iron (heme and non-heme)", "mg", "18.0")], self.COLUMNS)
        self.assertEqual(rows[0][:10], ["protein", "g", "RDA", "any", "19", "200", "0.8", "1",
                                        "-", "-"])
        self.assertEqual(rows[1][0], "iron")
        self.assertEqual(rows[1][6:8], ["18", "0"])

    def test_a_nutrient_the_table_does_not_have_is_refused(self):
        with self.assertRaisesRegex(b.TableError, "dri-adults.tsv:2: vitamin_z"):
            b.dri_rows([self.row("vitamin_z", "mg", "1")], self.COLUMNS)
        with self.assertRaisesRegex(b.TableError, "kind"):
            b.dri_rows([dict(self.row("iron", "mg", "8"), kind="EAR")], self.COLUMNS)


class FoodPattern(unittest.TestCase):
    def test_rows_and_a_changed_layout(self):
        row = dict(zip(b.PATTERN_COLUMNS, ["2000", "2.5", "2", "6", "3", "3", "5.5", "27.0"]))
        self.assertEqual(b.pattern_rows([row]), [["2000", "2.5", "2", "6", "3", "3", "5.5", "27"]])
        with self.assertRaises(b.TableError):
            b.pattern_rows([{k: v for k, v in row.items() if k != "oils_g"}])


@unittest.skipUnless(b.DEFAULT_DATA.is_dir(), "the FNDDS extract is not beside the repository")
class TablesOverTheData(unittest.TestCase):
    """The shipped tables against the data, and a copy with one value changed."""

    def test_the_shipped_table_matches_and_one_changed_value_is_named(self):
        nutrients, fped, _, _ = b.load_tables(b.DEFAULT_DATA)
        header, rows = b.nutrient_rows(nutrients, fped)
        self.assertEqual(len(rows), 7083)
        self.assertEqual(len(header), 1 + 65 + 37)
        self.assertEqual(b.check_values(b.NUTRIENTS_OUTPUT, header, rows), [])
        lines = b.NUTRIENTS_OUTPUT.read_text(encoding="utf-8").split("\n")
        column = header.index("vitamin_c_mg")
        fields = lines[500].split("\t")
        fields[column] = str(float(fields[column]) + 0.1)
        lines[500] = "\t".join(fields)
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "usda_nutrients.tsv"
            path.write_text("\n".join(lines), encoding="utf-8")
            problems = b.check_values(path, header, rows)
        self.assertEqual(len(problems), 1)
        self.assertIn(f"food {fields[0]} vitamin_c_mg is {fields[column]}", problems[0])


if __name__ == "__main__":
    unittest.main()
