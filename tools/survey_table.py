"""What the builders of the small survey tables share: where the data is, and the command
line that writes a table or checks it against the data. Standard library only."""

import argparse
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
DATA_SUBDIR = Path("shared") / "data" / "fndds-2017-2018"
# ../shared beside the repository; a git worktree one level further down finds it too.
DEFAULT_DATA = next((p / DATA_SUBDIR for p in (REPO.parent, REPO.parent.parent)
                     if (p / DATA_SUBDIR).is_dir()), REPO.parent / DATA_SUBDIR)


def main(doc, output, table_text_of, script):
    """Writes output, the text table_text_of(data_dir) gives, or with --check verifies it."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("data_dir", nargs="?", default=str(DEFAULT_DATA))
    parser.add_argument("--check", action="store_true", help="verify the table, write nothing")
    parser.add_argument("--table", default=str(output), help="the table to write or verify")
    args = parser.parse_args()
    text = table_text_of(args.data_dir)
    if args.check:
        try:
            current = Path(args.table).read_text(encoding="utf-8")
        except OSError as e:
            sys.exit(f"{args.table}: {e.strerror}")
        if current != text:
            sys.exit(f"{args.table}: differs from the data; run {Path(script).name}")
        print(f"{args.table}: {text.count(chr(10)) - 1} foods, as the data says")
        return
    Path(args.table).write_text(text, encoding="utf-8")
    print(f"{args.table}: {text.count(chr(10)) - 1} foods")
