#!/usr/bin/env python3
"""Recomputes a day's every nutrient from the builder's tables, not from the program: each
entry of `show --nutrients all --format json` must hold its survey food's values per 100 g
times its grams, and each meal and the day their sums.

    recompute_nutrients.py REPO OUT.json CODES

CODES: "food=code,..." for the personal foods of the day (built-in foods take theirs from
res/foods.tsv). Prints what differs; exit 1 when anything does."""

import csv
import json
import sys
from pathlib import Path

# Keys that are sums of columns, as the food patterns keep legumes apart.
SUMS = {"vegetables": [("v_total", 1), ("v_legumes", 1)],
        "protein_foods": [("pf_total", 1), ("pf_legumes", 1)],
        "added_sugars_g": [("add_sugars", 4.2)]}


def main():
    repo, out, codes = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    with open(repo / "res" / "usda_nutrients.tsv", encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter="\t"))
    header = rows[0]
    units = ("_kcal", "_mcg", "_mg", "_g", "_cup_eq", "_oz_eq", "_tsp_eq", "_drinks")
    keys = []
    for column in header[1:]:
        key = next(column[: -len(u)] for u in units if column.endswith(u))
        keys.append(key)
    table = {r[0]: {k: float(v) for k, v in zip(keys, r[1:])} for r in rows[1:]}
    for per in table.values():
        for key, parts in SUMS.items():
            per[key] = sum(per[p] * m for p, m in parts)
    food_code = {}
    with open(repo / "res" / "foods.tsv", encoding="utf-8") as f:
        for r in list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))[1:]:
            food_code[int(r[0])] = r[-1]
    for pair in codes.split(","):
        food, code = pair.split("=")
        food_code[int(food)] = code
    day = json.load(open(out, encoding="utf-8"))
    problems = []
    checked = 0

    def compare(where, got, want):
        nonlocal checked
        for key, value in want.items():
            have = got.get(key)
            if have is None:
                problems.append(f"{where}: no {key}")
                continue
            if abs(have["amount"] - value) > 1e-9 * max(1.0, abs(value)):
                problems.append(f"{where} {key}: {have['amount']}, the tables give {value}")
            checked += 1

    total = {}
    for meal in day["meals"]:
        sums = {}
        for i, e in enumerate(meal["entries"]):
            per = table[food_code[e["food"]]]
            want = {k: v * e["grams"] / 100 for k, v in per.items()}
            compare(f"meal {meal['meal']} entry {i}", e["nutrients"], want)
            for k, v in want.items():
                sums[k] = sums.get(k, 0) + v
                total[k] = total.get(k, 0) + v
        compare(f"meal {meal['meal']} total", meal["nutrients"], sums)
    compare("day total", day["nutrients"], total)
    for p in problems[:20]:
        print(p)
    print(f"{checked} values checked")
    return 1 if problems or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
