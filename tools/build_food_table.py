#!/usr/bin/env python3
"""Builds res/foods.tsv, the built-in food table, from the USDA FNDDS 2017-2018 extract.

    tools/build_food_table.py [DATA_DIR]           write res/foods.tsv
    tools/build_food_table.py --check [DATA_DIR]   verify res/foods.tsv against the data

DATA_DIR defaults to ../shared/data/fndds-2017-2018 beside the repository. The foods,
their names and servings come from tools/food_selection.tsv (the curated list); every
value comes from the data. Standard library only.
"""

import argparse
import csv
import sys
from decimal import Decimal, ROUND_HALF_UP
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
DATA_SUBDIR = Path("shared") / "data" / "fndds-2017-2018"
# ../shared beside the repository; a git worktree one level further down finds it too.
DEFAULT_DATA = next((p / DATA_SUBDIR for p in (REPO.parent, REPO.parent.parent)
                     if (p / DATA_SUBDIR).is_dir()), REPO.parent / DATA_SUBDIR)
SELECTION = REPO / "tools" / "food_selection.tsv"
OUTPUT = REPO / "res" / "foods.tsv"

FOOD_COUNT = 691
MAX_SERVING_G = 1536
MAX_WORD = 32767

HEADER = ["index", "name", "serving_g", "energy", "protein", "carbohydrate", "total_fat",
          "cholesterol", "sodium", "fiber", "potassium", "calcium", "food_code"]

# Data column and storage scale of nutrients 1-9, in table order.
NUTRIENTS = [("energy_kcal", 10), ("protein_g", 100), ("carbohydrate_g", 100),
             ("total_fat_g", 100), ("cholesterol_mg", 10), ("sodium_mg", 1),
             ("fiber_g", 10), ("potassium_mg", 1), ("calcium_mg", 1)]

# Food groups: (first index, count, food-code prefixes the group's foods come from).
GROUPS = [
    (0, 7, "11"), (7, 3, "12"), (10, 8, "13"), (18, 9, "14"), (27, 5, "21"),
    (32, 7, "22"), (39, 13, "23"), (52, 13, "24"), (65, 10, "251"), (75, 5, "252"),
    (80, 14, "26"), (94, 22, "271"), (116, 8, "272"), (124, 9, "273"), (133, 12, "274"),
    (145, 18, "275"), (163, 3, "281"), (166, 14, "3"), (180, 26, "41"), (206, 17, "42 43"),
    (223, 26, "51"), (249, 7, "52"), (256, 10, "531"), (266, 8, "532"),
    (274, 26, "533 534 535"), (300, 4, "54"), (304, 5, "55"), (309, 4, "56"),
    (313, 23, "57"), (336, 64, "581"), (400, 0, "583"), (400, 5, "584"), (405, 12, "61"),
    (417, 5, "62"), (422, 31, "63"), (453, 13, "64"), (466, 18, "71"), (484, 15, "72"),
    (499, 0, "73"), (499, 6, "74"), (505, 17, "751"), (522, 25, "752 753 754"),
    (547, 10, "755"), (557, 5, "756"), (562, 3, "77"), (565, 14, "81"), (579, 8, "82"),
    (587, 11, "83"), (598, 42, "91"), (640, 30, "92"), (670, 21, "93"),
]

# Household measures are shown in their short form.
SHORT_MEASURES = [("tablespoon", "tbsp"), ("teaspoon", "tsp")]


class TableError(Exception):
    pass


def group_prefixes(index):
    for first, count, prefixes in GROUPS:
        if first <= index < first + count:
            return prefixes.split()
    raise TableError(f"food {index} lies in no group")


def scaled(text, scale):
    return int((Decimal(text) * scale).quantize(Decimal(1), rounding=ROUND_HALF_UP))


def read_tsv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def load_data(data_dir):
    data_dir = Path(data_dir)
    foods = {r["food_code"]: r for r in read_tsv(data_dir / "foods.tsv")}
    portions = {}
    for r in read_tsv(data_dir / "portions.tsv"):
        portions.setdefault(r["food_code"], {})[r["portion"]] = r["grams"]
    return foods, portions


def nutrient_words(food):
    return [scaled(food[column], scale) for column, scale in NUTRIENTS]


def serving_grams(code, portion, portions):
    """Grams of the portion "TEXT" or "N*TEXT" (N of that portion) of food `code`."""
    factor = 1
    head, star, rest = portion.partition("*")
    if star and head.isdigit():
        factor, portion = int(head), rest
    if portion == "Quantity not specified":
        raise TableError(f"{code}: '{portion}' is no household measure")
    grams = portions.get(code, {}).get(portion)
    if grams is None:
        raise TableError(f"{code}: no portion '{portion}'")
    return scaled(grams, factor)


def read_selection(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith("index\t"):
                continue
            fields = line.split("\t")
            if len(fields) < 4 or len(fields) > 6:
                raise TableError(f"{path.name}:{number}: expected 4 to 6 fields")
            fields += [""] * (6 - len(fields))
            rows.append((number, fields))
    return rows


def build_rows(selection, foods, portions):
    rows = []
    for number, (index, code, name, portion, serving, fixed) in selection:
        where = f"food_selection.tsv:{number}"
        if index != str(len(rows)):
            raise TableError(f"{where}: index {index} out of order, expected {len(rows)}")
        if not name or "[" in name or ";" in name:
            raise TableError(f"{where}: the name must be non-empty, without '[' or ';'")
        food = foods.get(code)
        if food is None:
            raise TableError(f"{where}: unknown food code {code}")
        if not any(code.startswith(p) for p in group_prefixes(len(rows))):
            raise TableError(f"{where}: food code {code} does not belong to the group of {index}")
        if fixed:
            words = [int(w) for w in fixed.split()]
            if len(words) != 10:
                raise TableError(f"{where}: fixed words need ten numbers")
        else:
            words = [serving_grams(code, portion, portions)] + nutrient_words(food)
        if not serving:
            serving = portion
            for long, short in SHORT_MEASURES:
                serving = serving.replace(long, short)
        if "*" in serving or "[" in serving:
            raise TableError(f"{where}: serving text '{serving}' needs its own column")
        if not 1 <= words[0] <= MAX_SERVING_G:
            raise TableError(f"{where}: serving of {words[0]} g is out of range")
        if any(not 0 <= w <= MAX_WORD for w in words):
            raise TableError(f"{where}: a word exceeds {MAX_WORD}: {words}")
        rows.append([index, f"{index};{name}[{serving}"] + [str(w) for w in words] + [code])
    if len(rows) != FOOD_COUNT:
        raise TableError(f"selection holds {len(rows)} foods, expected {FOOD_COUNT}")
    return rows


def table_text(rows):
    return "".join("\t".join(r) + "\n" for r in [HEADER] + rows)


def check(selection, rows, foods):
    """Verifies res/foods.tsv row by row against the data; returns the problems."""
    problems = []
    fixed = {fields[0] for _, fields in selection if fields[5]}
    expected = {r[0]: r for r in rows}
    with open(OUTPUT, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines[0].split("\t") != HEADER:
        problems.append("header differs")
    seen = set()
    for line in lines[1:]:
        if not line:
            continue
        row = line.split("\t")
        index = row[0]
        seen.add(index)
        if len(row) != len(HEADER):
            problems.append(f"row {index}: {len(row)} fields")
            continue
        food = foods.get(row[-1])
        if food is None:
            problems.append(f"row {index}: food code {row[-1]} not in the data")
        elif index not in fixed and [int(w) for w in row[3:12]] != nutrient_words(food):
            problems.append(f"row {index}: values differ from food {row[-1]}")
        if row != expected.get(index):
            problems.append(f"row {index}: differs from what the selection builds")
    missing = set(expected) - seen
    if missing:
        problems.append(f"{len(missing)} rows missing, first {min(missing, key=int)}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir", nargs="?", default=str(DEFAULT_DATA))
    parser.add_argument("--check", action="store_true",
                        help="verify res/foods.tsv against the data instead of writing it")
    args = parser.parse_args()
    try:
        foods, portions = load_data(args.data_dir)
        selection = read_selection(SELECTION)
        rows = build_rows(selection, foods, portions)
    except (OSError, TableError) as e:
        print(f"build_food_table: {e}", file=sys.stderr)
        return 1
    if args.check:
        try:
            problems = check(selection, rows, foods)
        except OSError as e:
            print(f"build_food_table: {e}", file=sys.stderr)
            return 1
        for p in problems:
            print(f"build_food_table: {p}", file=sys.stderr)
        if problems:
            return 1
        print(f"res/foods.tsv: {len(rows)} foods match the data")
        return 0
    OUTPUT.write_text(table_text(rows), encoding="utf-8")
    print(f"wrote {OUTPUT.relative_to(REPO)} ({len(rows)} foods)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
