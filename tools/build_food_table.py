#!/usr/bin/env python3
"""Builds res/foods.tsv, the built-in food table, from the USDA FNDDS 2017-2018 extract.

    tools/build_food_table.py [DATA_DIR]           write res/foods.tsv, res/food_portions.tsv,
                                                   res/usda_foods.tsv, res/usda_nutrients.tsv,
                                                   res/dri_targets.tsv and res/dga_pattern.tsv
    tools/build_food_table.py --check [DATA_DIR]   verify them all against the data

DATA_DIR defaults to ../shared/data/fndds-2017-2018 beside the repository; the reference
intakes and the food pattern come from its sibling folders dri/ and dga/. The foods and
their names come from tools/food_selection.tsv (the curated list); each serving is the
portion the rule below picks from the food's FNDDS portions unless the list names one;
every value comes from the data, except the fixed records' ten. Every other nutrient of a
built-in food is the row of its food code in res/usda_nutrients.tsv. Standard library only.
"""

import argparse
import csv
import re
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
PORTIONS_OUTPUT = REPO / "res" / "food_portions.tsv"
USDA_OUTPUT = REPO / "res" / "usda_foods.tsv"
NUTRIENTS_OUTPUT = REPO / "res" / "usda_nutrients.tsv"
DRI_OUTPUT = REPO / "res" / "dri_targets.tsv"
PATTERN_OUTPUT = REPO / "res" / "dga_pattern.tsv"

FOOD_COUNT = 691
MAX_SERVING_G = 1536
MAX_WORD = 32767

PORTIONS_HEADER = ["index", "portions"]
USDA_HEADER = ["food_code", "name", "portions", "energy", "protein", "carbohydrate",
               "total_fat", "cholesterol", "sodium", "fiber", "potassium", "calcium"]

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
NO_SERVING_TAILS = (", NFS", ", any size", ", NS as to size", ", NS size")

# The records the program's own examples fix: their name text and ten words stay as
# they are, whatever the data says. --check compares them with these values.
FIXED_RECORDS = {
    "0": ("0;Milk, human[1 cup", [246, 696, 103, 689, 438, 139, 17, 0, 51, 32]),
    "2": ("2;Yogurt, plain, whole milk[1 8 oz container", None),
    "100": ("100;Beef stroganoff[1 cup", [256, 1578, 989, 594, 1048, 328, 476, 0, 215, 36]),
    "300": ("300;Popcorn, air-popped (no butter or no oil added)[1 cup, popped",
            [8, 3860, 1270, 7670, 500, 0, 3, 150, 256, 11]),
    "567": ("567;Bacon grease or meat drippings (incl ham, sausage, lamb, chicken)[1 cup",
            [205, 9020, 0, 0, 10000, 1020, 545, 0, 0, 0]),
    "690": ("690;Vodka[1 jigger", [42, 2310, 0, 0, 0, 0, 1, 0, 2, 0]),
}


class TableError(Exception):
    pass

# The rule that picks a food's serving from its FNDDS portions (listed most common
# first): the household portion a person eats at once. The curated list overrides it
# where it picks badly.
NOT_HOUSEHOLD = ("quantity not specified", "guideline amount")
# Too small to be eaten alone, or a measure rather than a portion.
SMALL = ("1 fl oz", "1 oz", "1 cubic inch", "1 surface inch", "1 teaspoon", "1 drop",
         "1 morsel", "1 kernel", "1 chip", "1 crumb", "juice of")
SMALL_WORDS = ("mini", "miniature", "bite", "snack-size", "crust")
# Many servings at once: whole cakes, pies, pots, packages.
WHOLE_WORDS = ("pie (", "cake (", "loaf", "layer", "bundt", "tube cake", "pot ", "package",
               "box", "jar", "head", "family", "quiche (", "pizza (", "bottle (40", "1/2 bottle",
               "yields", "stick (", "1 stick", "can (", "1 can", "sleeve", "hen (", "pair",
               "cupcake", "microwave bowl")
MEASURES = ("cup", "tablespoon", "teaspoon", "fl oz", "oz", "cubic", "surface", "pound",
            "quart", "pint", "liter", "gram")
SIZE_WORDS = ("small", "large", "extra", "jumbo", "king", "thin", "thick", "child")
# Words before a portion's noun: "1 medium burrito", "1 individual quiche".
NOUN_PREFIX_WORDS = SIZE_WORDS + ("medium", "regular", "individual", "or", "single")
# Drinks come in their vessel, else a cup (8 fl oz).
DRINK_VESSELS = ("1 jigger", "1 glass", "1 drink", "1 espresso cup (2 fl oz)",
                 "1 can or bottle (12 fl oz)", "1 can (12 fl oz)", "1 cup (8 fl oz)", "1 cup")
DRINK_OUNCES = ("1 fl oz (no ice)", "1 fl oz (NFS)", "1 fl oz")
# Spread, poured or stirred in by the spoon.
SPOON_PREFIXES = ("12", "81", "82", "83", "91")
# Above this a "single" portion feeds several people; a piece above MAX_PIECE_G is a
# whole fish, a can or a family dish.
MAX_PORTION_G = 700
MAX_PIECE_G = 450
# Below this, or below a quarter of the food's cup, a piece is a bit of the food (one
# ravioli, one broccoli spear), not a helping.
MIN_PIECE_G = 20
MIN_PIECE_OF_CUP = 0.25
# Foods that are drunk: milk, juices, tomato juice, beverages.
DRINK_PREFIXES = ("11", "61", "64", "74", "92", "93")


def household_portions(code, portions):
    """(text, grams) of the food's portions that are household measures, FNDDS order."""
    out = []
    for text, grams in portions.get(code, {}).items():
        low = text.lower()
        if float(grams) <= 0 or low.startswith(NOT_HOUSEHOLD):
            continue
        # A brand's own portion ("1 Oreo sandwich") names a brand.
        if any(w[:1].isupper() and w not in ("NFS", "NS", "FO") for w in text.split()[1:]):
            continue
        out.append((text, float(grams)))
    return out


def words_of(text):
    return [w for w in re.split(r"[^a-z]+", text.lower()) if w]


def stem(word):
    for end in ("oes", "es", "s"):
        if word.endswith(end) and len(word) - len(end) >= 3:
            return word[: -len(end)]
    return word


def head_noun(low):
    """The thing a portion counts: "1 medium burrito" counts burritos."""
    for w in words_of(low):
        if w not in NOUN_PREFIX_WORDS:
            return stem(w)
    return ""


def is_small(low, grams):
    return low.startswith(SMALL) or any(w in SMALL_WORDS for w in words_of(low))


def is_whole(low, grams):
    # "1 piece (1/12 of 2-layer cake)" is a share of a whole, not the whole.
    share = "1/" in low[2:]
    return grams > MAX_PORTION_G or (not share and any(w in low for w in WHOLE_WORDS))


def is_measure(low):
    return any(low[2:].startswith(m) for m in MEASURES) or not low.startswith("1 ")


def size_rank(low):
    ws = words_of(low)
    if "medium" in ws or "regular" in ws:
        return 0
    return 2 if any(w in SIZE_WORDS for w in ws) else 1


def rule_portion(code, name, portions):
    """The portion the rule picks for a food: (portion text as the curated list writes
    it, the reason)."""
    cands = household_portions(code, portions)
    if not cands:
        raise TableError(f"{code}: no household portion")
    texts = [t for t, _ in cands]
    if code.startswith(DRINK_PREFIXES) and any(t.startswith("1 fl oz") for t in texts):
        for vessel in DRINK_VESSELS:
            if vessel in texts:
                return vessel, "drink: its vessel or a cup"
        for ounce in DRINK_OUNCES:
            if ounce in texts:
                return f"8*{ounce}", "drink: a cup of 8 fl oz"
    if code.startswith(SPOON_PREFIXES):
        for spoon in ("1 tablespoon", "1 teaspoon"):
            # Sweets that come in pieces are eaten by the piece.
            if spoon in texts and not any(p.startswith(("1 bar", "1 piece")) for p in texts):
                return spoon, "spread or poured: a spoon"
    cup = next((g for t, g in cands if t.lower().startswith("1 cup")), 0.0)
    pieces = [(t, g) for t, g in cands
              if not is_measure(t.lower()) and not is_small(t.lower(), g)
              and not is_whole(t.lower(), g) and MIN_PIECE_G <= g <= MAX_PIECE_G]
    own = {stem(w) for w in words_of(name)}
    named = [(t, g) for t, g in pieces if head_noun(t.lower()) in own]
    # A piece the name does not call for must be a helping of its own.
    pieces = [(t, g) for t, g in pieces if g >= MIN_PIECE_OF_CUP * cup]
    for group, why in ((named, "counted by the piece its name says"),
                       (pieces, "counted by the piece")):
        if group:
            best = min(range(len(group)), key=lambda i: (size_rank(group[i][0].lower()), i))
            return group[best][0], why
    for t, g in cands:
        if t.lower().startswith("1 cup") and g <= MAX_PORTION_G:
            return t, "by the cup"
    for t, g in cands:
        low = t.lower()
        if not is_small(low, g) and not is_whole(low, g):
            return t, "the most common household portion"
    return texts[0], "the only household portion"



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
            if len(fields) < 3 or len(fields) > 6:
                raise TableError(f"{path.name}:{number}: expected 3 to 6 fields")
            fields += [""] * (6 - len(fields))
            rows.append((number, fields))
    return rows


def serving_text(portion):
    """The serving as the food's name shows it: the household measure without its
    parenthesised detail ("1 piece (1/8 of 9" dia)" is "1 piece") unless that is its
    size ("1 can (12 fl oz)")."""
    head, star, rest = portion.partition("*")
    if star and head.isdigit():
        # Eight fluid ounces of a drink is its cup.
        if head == "8" and rest.startswith("1 fl oz"):
            return "1 cup"
        raise TableError(f"'{portion}' needs a serving text of its own")
    # A size in ounces says how big the can or meal is; other detail is dropped.
    text = re.sub(r" \(([^()]*)\)", lambda m: m.group(0) if " oz" in m.group(1) and "raw" not in m.group(1) else "", portion)
    for tail in NO_SERVING_TAILS:
        if text.endswith(tail):
            text = text[: -len(tail)]
    for long, short in SHORT_MEASURES:
        text = text.replace(long, short)
    return text


def build_rows(selection, foods, portions, chosen=None):
    """The table rows; `chosen`, when given, receives each row's portion."""
    rows = []
    if chosen is None:
        chosen = []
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
        if not portion:
            portion, _ = rule_portion(code, name, portions)
        if fixed:
            words = [int(w) for w in fixed.split()]
            if len(words) != 10:
                raise TableError(f"{where}: fixed words need ten numbers")
        else:
            words = [serving_grams(code, portion, portions)] + nutrient_words(food)
        if not serving:
            serving = serving_text(portion)
        if "*" in serving or "[" in serving:
            raise TableError(f"{where}: serving text '{serving}' needs its own column")
        if not 1 <= words[0] <= MAX_SERVING_G:
            raise TableError(f"{where}: serving of {words[0]} g is out of range")
        if any(not 0 <= w <= MAX_WORD for w in words):
            raise TableError(f"{where}: a word exceeds {MAX_WORD}: {words}")
        rows.append([index, f"{index};{name}[{serving}"] + [str(w) for w in words] + [code])
        chosen.append(portion)
    if len(rows) != FOOD_COUNT:
        raise TableError(f"selection holds {len(rows)} foods, expected {FOOD_COUNT}")
    return rows


def portion_field(pairs):
    """Household portions as one field: "1 cup=244|1 fl oz=30.5"."""
    return "|".join(f"{text}={grams}" for text, grams in pairs)


def grams_text(grams):
    return f"{grams:g}"


def portion_rows(rows, chosen, portions):
    """Each built-in food's household portions: its serving first (text and table grams),
    then the food's other FNDDS portions."""
    out = []
    for row, portion in zip(rows, chosen):
        serving = row[1].split("[", 1)[1]
        pairs = [(serving, row[2])]
        pairs += [(t, grams_text(g)) for t, g in household_portions(row[-1], portions)
                  if t != portion]
        out.append([row[0], portion_field(pairs)])
    return out


def usda_rows(foods, portions):
    """Every FNDDS food: code, description, household portions, the nine nutrients per
    100 g scaled as in the built-in table."""
    out = []
    for code, food in foods.items():
        pairs = [(t, grams_text(g)) for t, g in household_portions(code, portions)]
        out.append([code, food["description"], portion_field(pairs)]
                   + [str(w) for w in nutrient_words(food)])
    return out


def table_text(rows, header=None):
    return "".join("\t".join(r) + "\n" for r in [header or HEADER] + rows)


def check_generated(path, header, rows):
    """Compares a generated table with what the data builds, every line; returns the
    problems."""
    with open(path, encoding="utf-8") as f:
        have = f.read().split("\n")
    want = table_text(rows, header).split("\n")
    problems = [f"{path.name} line {i + 1}: differs from what the data builds"
                for i in range(max(len(have), len(want)))
                if i >= len(have) or i >= len(want) or have[i] != want[i]]
    return problems[:20] + ([f"{path.name}: {len(problems) - 20} more lines differ"]
                            if len(problems) > 20 else [])


def check(rows, foods, table_path=None):
    """Verifies the table file row by row: every row against what the selection builds,
    each row's values against its food in the data, and each fixed record against its
    fixed values. Returns (problems, notes)."""
    problems, notes = [], []
    expected = {r[0]: r for r in rows}
    with open(table_path or OUTPUT, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines[0].split("\t") != HEADER:
        problems.append("header differs")
    seen = set()
    for line in lines[1:]:
        if not line:
            continue
        row = line.split("\t")
        index = row[0]
        if index in seen:
            problems.append(f"row {index}: appears twice")
        seen.add(index)
        if len(row) != len(HEADER):
            problems.append(f"row {index}: {len(row)} fields")
            continue
        try:
            words = [int(w) for w in row[2:12]]
        except ValueError:
            problems.append(f"row {index}: a word is not a number")
            continue
        food = foods.get(row[-1])
        fixed = FIXED_RECORDS.get(index)
        if food is None:
            problems.append(f"row {index}: food code {row[-1]} not in the data")
        elif fixed is not None and fixed[1] is not None:
            # Fixed values stand in place of the data's.
            if words != fixed[1]:
                problems.append(f"row {index}: fixed record's words {words} differ from {fixed[1]}")
            else:
                notes.append(f"row {index}: fixed record, compared with its fixed words")
        elif words[1:] != nutrient_words(food):
            problems.append(f"row {index}: values differ from food {row[-1]}")
        if fixed is not None and row[1] != fixed[0]:
            problems.append(f"row {index}: fixed record's name '{row[1]}' differs from '{fixed[0]}'")
        if row != expected.get(index):
            problems.append(f"row {index}: differs from what the selection builds")
    missing = set(expected) - seen
    if missing:
        problems.append(f"{len(missing)} rows missing, first {min(missing, key=int)}")
    for index, (name, _) in FIXED_RECORDS.items():
        built = expected.get(index)
        if built is not None and built[1] != name:
            problems.append(f"selection row {index}: fixed record's name differs from '{name}'")
    return problems, notes

# Every nutrient and food pattern equivalent of every survey food, the reference intakes
# and the food pattern: tables the program reads by their headers' column names.

# Columns of nutrients.tsv and fped.tsv that hold no value.
NOT_VALUES = ("food_code", "description", "wweia_category_number", "wweia_category")
DRI_HEADER = ["nutrient", "unit", "kind", "sex", "age_from", "age_to", "value", "per_kg",
              "upper_limit", "upper_limit_of", "upper_limit_note"]
PATTERN_COLUMNS = ["energy_kcal", "vegetables_cup_eq", "fruits_cup_eq", "grains_oz_eq",
                   "whole_grains_min_oz_eq", "dairy_cup_eq", "protein_foods_oz_eq", "oils_g"]


def value_text(text, where):
    """A data value as the tables write it: the same number without trailing zeros."""
    try:
        d = Decimal(text)
    except ArithmeticError:
        raise TableError(f"{where}: '{text}' is not a number") from None
    if not d.is_finite() or d < 0:
        raise TableError(f"{where}: '{text}' is not an amount")
    return format(d.normalize(), "f")


def value_columns(rows):
    return [c for c in rows[0] if c not in NOT_VALUES] if rows else []


def load_tables(data_dir):
    """nutrients.tsv and fped.tsv by food code, the reference intakes and the pattern."""
    data_dir = Path(data_dir)
    nutrients = read_tsv(data_dir / "nutrients.tsv")
    fped = read_tsv(data_dir / "fped.tsv")
    dri = read_tsv(data_dir.parent / "dri" / "dri-adults.tsv")
    pattern = read_tsv(data_dir.parent / "dga" / "healthy-us-pattern.tsv")
    return nutrients, fped, dri, pattern


def nutrient_rows(nutrients, fped):
    """(header, rows): each survey food's code, its every nutrient and its food pattern
    equivalents per 100 g, the columns named as the data names them."""
    ncols, pcols = value_columns(nutrients), value_columns(fped)
    if set(ncols) & set(pcols):
        raise TableError(f"columns in both tables: {sorted(set(ncols) & set(pcols))}")
    patterns = {r["food_code"]: r for r in fped}
    codes = [r["food_code"] for r in nutrients]
    if len(set(codes)) != len(codes) or codes != sorted(codes):
        raise TableError("nutrients.tsv: food codes repeat or are out of order")
    missing = set(patterns) ^ set(codes)
    if missing:
        raise TableError(f"food {min(missing)} is in only one of nutrients.tsv and fped.tsv")
    rows = []
    for food in nutrients:
        code = food["food_code"]
        rows.append([code] + [value_text(food[c], f"{code} {c}") for c in ncols]
                    + [value_text(patterns[code][c], f"{code} {c}") for c in pcols])
    return ["food_code"] + ncols + pcols, rows


def upper_limit_of(key, unit, note, columns):
    """The nutrient a UL is compared with: the note's column in parentheses (the added or
    synthetic form), retinol for preformed vitamin A, "-" when it covers supplements only
    (ordinary food never reaches it), otherwise the nutrient itself."""
    named = re.search(r"\(([a-z0-9_]+)\)", note)
    if named and f"{named.group(1)}_{unit}" in columns:
        return named.group(1)
    if "retinol" in note and f"retinol_{unit}" in columns:
        return "retinol"
    if "supplement" in note:
        return "-"
    return key


def dri_rows(dri, columns):
    """The reference intakes with each nutrient named as the nutrient table's column less
    its unit, the protein per kilogram marked, and what the UL is compared with."""
    rows = []
    for number, r in enumerate(dri, 2):
        where = f"dri-adults.tsv:{number}"
        key = r["nutrient"].split(" (")[0].strip()
        unit = r["unit"]
        if f"{key}_{unit}" not in columns:
            raise TableError(f"{where}: {key} ({unit}) is no column of nutrients.tsv")
        if r["kind"] not in ("RDA", "AI") or r["sex"] not in ("any", "male", "female"):
            raise TableError(f"{where}: kind '{r['kind']}' or sex '{r['sex']}' unknown")
        value, per_kg = r["value"], "0"
        if value.endswith(" per kg"):
            value, per_kg = value[: -len(" per kg")], "1"
        ages = [str(int(r["age_from"])), str(int(r["age_to"]))]
        limit, note = r["upper_limit"], r["upper_limit_note"]
        limit_of = "-"
        if limit != "-":
            limit = value_text(limit, where)
            limit_of = upper_limit_of(key, unit, note, columns)
        rows.append([key, unit, r["kind"], r["sex"]] + ages
                    + [value_text(value, where), per_kg, limit, limit_of, note])
    return rows


def pattern_rows(pattern):
    """The Healthy U.S.-Style pattern, one row per energy level."""
    if not pattern or list(pattern[0]) != PATTERN_COLUMNS:
        raise TableError("healthy-us-pattern.tsv: the columns differ from "
                         + ", ".join(PATTERN_COLUMNS))
    return [[value_text(r[c], f"healthy-us-pattern.tsv {r['energy_kcal']} {c}")
             for c in PATTERN_COLUMNS] for r in pattern]


def check_values(path, header, rows, built_in_codes=()):
    """Compares every value of a table by food code and column with what the data gives,
    and finds each built-in food's code in it; returns the problems."""
    problems = []
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f.read().split("\n") if line]
    have_header = lines[0].split("\t") if lines else []
    if have_header != header:
        return [f"{path.name}: header differs from the data's columns"]
    want = {r[0]: r for r in rows}
    seen = set()
    for line in lines[1:]:
        fields = line.split("\t")
        code = fields[0]
        if code in seen:
            problems.append(f"{path.name}: food {code} appears twice")
        seen.add(code)
        expected = want.get(code)
        if expected is None:
            problems.append(f"{path.name}: food {code} is not in the data")
            continue
        if len(fields) != len(header):
            problems.append(f"{path.name}: food {code} has {len(fields)} fields")
            continue
        for column, got, data in zip(header[1:], fields[1:], expected[1:]):
            try:
                same = Decimal(got) == Decimal(data)
            except ArithmeticError:
                same = False
            if not same:
                problems.append(f"{path.name}: food {code} {column} is {got}, the data's {data}")
    missing = set(want) - seen
    if missing:
        problems.append(f"{path.name}: {len(missing)} foods missing, first {min(missing)}")
    for index, code in built_in_codes:
        if code not in seen:
            problems.append(f"{path.name}: built-in food {index}'s code {code} has no row")
    return problems[:20] + ([f"{path.name}: {len(problems) - 20} more problems"]
                            if len(problems) > 20 else [])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir", nargs="?", default=str(DEFAULT_DATA))
    parser.add_argument("--check", action="store_true",
                        help="verify the tables against the data instead of writing them")
    parser.add_argument("--table", help="with --check: the res/foods.tsv to verify, alone")
    args = parser.parse_args()
    try:
        foods, portions = load_data(args.data_dir)
        selection = read_selection(SELECTION)
        chosen = []
        rows = build_rows(selection, foods, portions, chosen)
        nutrients, fped, dri, pattern = load_tables(args.data_dir)
        nutrient_header, every = nutrient_rows(nutrients, fped)
        extra = [(PORTIONS_OUTPUT, PORTIONS_HEADER, portion_rows(rows, chosen, portions)),
                 (USDA_OUTPUT, USDA_HEADER, usda_rows(foods, portions)),
                 (DRI_OUTPUT, DRI_HEADER, dri_rows(dri, nutrient_header)),
                 (PATTERN_OUTPUT, PATTERN_COLUMNS, pattern_rows(pattern))]
    except (OSError, TableError, KeyError) as e:
        print(f"build_food_table: {e}", file=sys.stderr)
        return 1
    if args.check:
        try:
            problems, notes = check(rows, foods, args.table)
            if not args.table:
                for path, header, generated in extra:
                    problems += check_generated(path, header, generated)
                problems += check_values(NUTRIENTS_OUTPUT, nutrient_header, every,
                                         [(r[0], r[-1]) for r in rows])
        except OSError as e:
            print(f"build_food_table: {e}", file=sys.stderr)
            return 1
        for n in notes:
            print(n)
        for p in problems:
            print(f"build_food_table: {p}", file=sys.stderr)
        if problems:
            return 1
        print(f"res/foods.tsv: all {len(rows)} rows checked, {len(rows) - len(notes)} against"
              f" the data and {len(notes)} fixed records against their fixed words")
        if not args.table:
            for path, _, generated in extra:
                print(f"{path.relative_to(REPO)}: all {len(generated)} rows match the data")
            print(f"{NUTRIENTS_OUTPUT.relative_to(REPO)}: all {len(every)} foods x "
                  f"{len(nutrient_header) - 1} values match the data; the {len(rows)} built-in"
                  " foods' codes all have a row")
        return 0
    OUTPUT.write_text(table_text(rows), encoding="utf-8")
    print(f"wrote {OUTPUT.relative_to(REPO)} ({len(rows)} foods)")
    for path, header, generated in extra + [(NUTRIENTS_OUTPUT, nutrient_header, every)]:
        path.write_text(table_text(generated, header), encoding="utf-8")
        print(f"wrote {path.relative_to(REPO)} ({len(generated)} rows)")
    return 0

if __name__ == "__main__":
    sys.exit(main())
