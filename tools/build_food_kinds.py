#!/usr/bin/env python3
"""Builds res/food_kinds.tsv: the survey foods that are dishes or foods for infants.

    tools/build_food_kinds.py [DATA_DIR]           write res/food_kinds.tsv
    tools/build_food_kinds.py --check [DATA_DIR]   verify it against the data

A food is a dish when its "What We Eat in America" category is one of the survey's mixed
dishes, sandwiches or soups (DISH_CATEGORIES) or its code lies in one of the food-coding
scheme's mixture groups (MIXTURE_PREFIXES); it is for infants when its category is human
milk, formula or baby food. The food search ranks plain foods first, then dishes, then
foods for infants; the built-in foods find their kind by their food codes. Every food not
listed is plain. DATA_DIR defaults to ../shared/data/fndds-2017-2018 beside the repository.
Standard library only.
"""

import csv
import sys
from pathlib import Path

from survey_table import DEFAULT_DATA, REPO, main as table_main

OUTPUT = REPO / "res" / "food_kinds.tsv"
HEADER = ["food_code", "kind"]

# The categories WWEIA files under "Mixed Dishes" and "Sandwiches", with the legume and
# vegetable dishes and the baby food dinners, which are mixtures as well.
DISH_CATEGORIES = {
    "Meat mixed dishes", "Poultry mixed dishes", "Seafood mixed dishes", "Rice mixed dishes",
    "Pasta mixed dishes, excludes macaroni and cheese", "Macaroni and cheese", "Pizza",
    "Burritos and tacos", "Nachos", "Other Mexican mixed dishes", "Egg rolls, dumplings, sushi",
    "Fried rice and lo/chow mein", "Stir-fry and soy-based sauce mixtures", "Soups",
    "Burgers (single code)", "Cheese sandwiches (single code)",
    "Chicken/turkey sandwiches (single code)", "Egg/breakfast sandwiches (single code)",
    "Frankfurter sandwiches (single code)", "Other sandwiches (single code)",
    "Peanut butter and jelly sandwiches (single code)", "Seafood sandwiches (single code)",
    "Vegetables on a sandwich", "Bean, pea, legume dishes", "Vegetable dishes",
    "Baby food: meat and dinners",
}
# Meat, poultry and fish mixtures; plate meals; egg mixtures; grain mixtures; vegetables
# with meat, poultry or fish.
MIXTURE_PREFIXES = ("27", "28", "32", "58", "77")
INFANT_CATEGORIES = {"Human milk", "Baby juice", "Baby water"}
INFANT_PREFIXES = ("Baby food:", "Formula,")


def kind_of(row):
    category = row["wweia_category"]
    if category in INFANT_CATEGORIES or category.startswith(INFANT_PREFIXES):
        return "infant"
    if category in DISH_CATEGORIES or row["food_code"].startswith(MIXTURE_PREFIXES):
        return "dish"
    return None


def food_kinds(data_dir):
    path = Path(data_dir) / "foods.tsv"
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    categories = {row["wweia_category"] for row in rows}
    missing = (DISH_CATEGORIES | INFANT_CATEGORIES) - categories
    if missing:
        sys.exit(f"{path}: no category {', '.join(sorted(missing))}")
    kinds = ((int(row["food_code"]), kind_of(row)) for row in rows)
    return sorted((code, kind) for code, kind in kinds if kind)


def table_text(kinds):
    return "\t".join(HEADER) + "\n" + "".join(f"{c}\t{k}\n" for c, k in kinds)


def main():
    table_main(__doc__, OUTPUT, lambda data_dir: table_text(food_kinds(data_dir)), __file__)


if __name__ == "__main__":
    main()
