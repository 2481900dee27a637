#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that each folder of src/ includes and links only what src/README.md allows.

The allowed arrows are the "may include" column of the folder table in src/README.md: the
folders named there in backticks, or every folder of the rows below for "every folder below".
Each quoted include of a file under src/<folder>/ that names a header of another folder, and
each velmar_<folder> library that src/<folder>/CMakeLists.txt links, must be one of them.

Usage: check_includes.py [SRC_FOLDER]   (default: the src/ beside this script's tests/)
Prints one line per offence and exits 1 when there is any.
"""
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LINKED_LIBRARY = re.compile(r"\bvelmar_(\w+)\b")
EVERY_FOLDER_BELOW = "every folder below"


class TableError(Exception):
    pass


def table_rows(readme):
    """The (folder, may-include text) of each row of the table that has a "may include"
    column, in the table's order."""
    rows = []
    column = None
    for line in readme.read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if not line.lstrip().startswith("|"):
            if column is not None and rows:
                break  # the table ended
            continue
        if column is None:
            if "may include" in cells:
                column = cells.index("may include")
            continue
        if set(line.replace("|", "").strip()) <= set("-: "):
            continue  # the header's rule
        folder = re.fullmatch(r"`([\w-]+)/`", cells[0])
        if folder is None or len(cells) <= column:
            raise TableError(f"{readme}: cannot read the row {line.strip()!r}")
        rows.append((folder.group(1), cells[column]))
    if not rows:
        raise TableError(f'{readme}: no table with a "may include" column')
    return rows


def allowed_arrows(readme):
    """Folder -> the set of folders it may include."""
    rows = table_rows(readme)
    folders = [folder for folder, _ in rows]
    allowed = {}
    for index, (folder, text) in enumerate(rows):
        named = set(re.findall(r"`([^`]+)`", text))
        unknown = named - set(folders)
        if unknown:
            raise TableError(f"{readme}: row {folder}/ names {sorted(unknown)}, which are no "
                             f"folders of the table")
        if EVERY_FOLDER_BELOW in text:
            named |= set(folders[index + 1:])
        allowed[folder] = named
    return allowed


def header_folders(src):
    """Header file name -> the folders of src/ that hold a header of that name."""
    folders = {}
    for header in src.glob("*/**/*.h"):
        folder = header.relative_to(src).parts[0]
        folders.setdefault(header.name, set()).add(folder)
    return folders


def include_offences(src, folder, may_include, headers):
    for path in sorted((src / folder).rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            match = INCLUDE.match(line)
            if match is None:
                continue
            owners = headers.get(pathlib.PurePath(match.group(1)).name, set())
            if not owners or folder in owners:
                continue  # not a header of src/, or one of the folder's own
            where = f"{path.relative_to(src.parent)}:{number}"
            if len(owners) > 1:
                yield (f'{where}: includes "{match.group(1)}", a name that '
                       f'{", ".join(sorted(owners))} all hold; say which')
            elif not owners <= may_include:
                owner = next(iter(owners))
                yield (f'{where}: includes "{match.group(1)}" of {owner}/, which {folder}/ '
                       f"may not include (src/README.md)")


def link_offences(src, folder, may_include, folders):
    cmake = src / folder / "CMakeLists.txt"
    if not cmake.is_file():
        return
    text = cmake.read_text(encoding="utf-8")
    for match in LINKED_LIBRARY.finditer(text):
        linked = match.group(1)
        if linked in folders and linked != folder and linked not in may_include:
            number = text.count("\n", 0, match.start()) + 1
            yield (f"{cmake.relative_to(src.parent)}:{number}: links velmar_{linked}, which "
                   f"{folder}/ may not include (src/README.md)")


def offences(src):
    allowed = allowed_arrows(src / "README.md")
    present = sorted(path.name for path in src.iterdir() if path.is_dir())
    for folder in present:
        if folder not in allowed:
            yield f"src/{folder}/ has no row in the table of src/README.md"
    headers = header_folders(src)
    for folder in present:
        may_include = allowed.get(folder, set())
        yield from include_offences(src, folder, may_include, headers)
        yield from link_offences(src, folder, may_include, set(allowed))


def main():
    default = pathlib.Path(__file__).resolve().parents[2] / "src"
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    try:
        found = list(offences(src))
    except TableError as error:
        print(error)
        return 1
    for offence in found:
        print(offence)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
