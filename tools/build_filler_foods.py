#!/usr/bin/env python3
"""Builds res/filler_foods.tsv: the survey foods the food suggestions never propose.

    tools/build_filler_foods.py [DATA_DIR]           write res/filler_foods.tsv
    tools/build_filler_foods.py --check [DATA_DIR]   verify it against the data

A suggestion fills a gap with food, not with what a diet wants less of. A food is left out
as alcohol when it holds alcohol (0.5 g per 100 g or more); as a sugary food when a quarter
of its energy or more is added sugar (the food pattern equivalents' teaspoons, 4.2 g and
16.8 kcal each) or its "What We Eat in America" category is candy, sugars, jams and
toppings, sweet drinks, desserts or sweet bakery; as a fat when its category is a fat, an
oil or a dressing; as a condiment when its category is a sauce, a dip or a condiment. Every
food not listed may be proposed. DATA_DIR defaults to ../shared/data/fndds-2017-2018 beside
the repository. Standard library only.
"""

import csv
import sys
from pathlib import Path

from survey_table import DEFAULT_DATA, REPO, main as table_main

OUTPUT = REPO / "res" / "filler_foods.tsv"
HEADER = ["food_code", "reason"]

SUGARY_CATEGORIES = {
    "Candy containing chocolate", "Candy not containing chocolate", "Sugars and honey",
    "Jams, syrups, toppings", "Soft drinks", "Fruit drinks", "Sport and energy drinks",
    "Cakes and pies", "Cookies and brownies", "Doughnuts, sweet rolls, pastries",
    "Ice cream and frozen dairy desserts", "Pudding", "Gelatins, ices, sorbets",
}
FAT_CATEGORIES = {"Butter and animal fats", "Margarine", "Salad dressings and vegetable oils",
                  "Cream cheese, sour cream, whipped cream", "Mayonnaise",
                  "Cream and cream substitutes"}
CONDIMENT_CATEGORIES = {"Dips, gravies, other sauces", "Mustard and other condiments",
                        "Tomato-based condiments", "Soy-based condiments",
                        "Olives, pickles, pickled vegetables"}
KCAL_PER_SUGAR_TSP = 4.2 * 4


def read_rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        return {row["food_code"]: row
                for row in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)}


def reason_of(food, fped):
    category = food["wweia_category"]
    if float(food["alcohol_g"] or 0) >= 0.5:
        return "alcohol"
    energy = float(food["energy_kcal"] or 0)
    sugar_kcal = float(fped["add_sugars_tsp_eq"] or 0) * KCAL_PER_SUGAR_TSP if fped else 0
    if category in SUGARY_CATEGORIES or (energy > 0 and sugar_kcal >= 0.25 * energy):
        return "sugary"
    if category in FAT_CATEGORIES:
        return "fat"
    if category in CONDIMENT_CATEGORIES:
        return "condiment"
    return None


def filler_foods(data_dir):
    foods = read_rows(Path(data_dir) / "foods.tsv")
    fped = read_rows(Path(data_dir) / "fped.tsv")
    categories = {row["wweia_category"] for row in foods.values()}
    missing = (SUGARY_CATEGORIES | FAT_CATEGORIES | CONDIMENT_CATEGORIES) - categories
    if missing:
        sys.exit(f"{data_dir}/foods.tsv: no category {', '.join(sorted(missing))}")
    rows = ((int(code), reason_of(food, fped.get(code))) for code, food in foods.items())
    return sorted((code, reason) for code, reason in rows if reason)


def table_text(rows):
    return "\t".join(HEADER) + "\n" + "".join(f"{c}\t{r}\n" for c, r in rows)


def main():
    table_main(__doc__, OUTPUT, lambda data_dir: table_text(filler_foods(data_dir)), __file__)


if __name__ == "__main__":
    main()
