#!/usr/bin/env python3
"""Lists the C and C++ functions of the tree longer than a limit (80 lines unless given), from the
line of the opening brace to the closing one, longest first; exits 1 when there are any. A lambda
or a local class counts as part of the function around it.

Usage: scripts/long_functions.py [LIMIT]   (from anywhere in the checkout)

It reads the files git tracks, with comments, strings, character literals and preprocessor lines
blanked, and takes a brace that follows ")" (and qualifiers such as const, override, noexcept or a
trailing return type), or ends a constructor's initialiser list, outside any function body as the
start of a function."""
import re
import subprocess
import sys
from pathlib import Path

SOURCES = re.compile(r"\.(c|cc|cpp|h|hpp)$")
AFTER_PARAMETERS = re.compile(
    r"\)\s*(?:(?:const|override|final|mutable|noexcept(?:\([^)]*\))?|&&?|->\s*[\w:<>,*&\s]+)\s*)*$")
INITIALISER_LIST = re.compile(r"\)\s*:\s*[\w:]+\s*[({]")


def blanked(text):
    """The text with comments, literals and preprocessor lines replaced by spaces (lines kept)."""
    token = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"'
                       r"|(?<![\w])'(?:\\.|[^'\\\n])+'|^[ \t]*#(?:\\\n|[^\n])*",
                       re.S | re.M)
    return token.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def long_functions(path, limit):
    code = blanked(path.read_text(encoding="utf-8", errors="replace"))
    opened = []  # (starts a function, line) of each open brace
    in_function = 0
    line = 1
    for i, c in enumerate(code):
        if c == "\n":
            line += 1
        elif c == "{":
            before = code[max(0, i - 400):i]
            starts = in_function == 0 and (
                AFTER_PARAMETERS.search(before) is not None
                or (INITIALISER_LIST.search(code[max(0, i - 2000):i]) is not None
                    and re.search(r"[)}]\s*$", before) is not None))
            opened.append((starts, line))
            in_function += starts
        elif c == "}" and opened:
            starts, first = opened.pop()
            if starts:
                in_function -= 1
                if line - first + 1 > limit:
                    yield line - first + 1, first, line


def main():
    limit = int(sys.argv[1]) if len(sys.argv) > 1 else 80
    root = Path(subprocess.check_output(["git", "rev-parse", "--show-toplevel"], text=True).strip())
    files = subprocess.check_output(["git", "ls-files"], cwd=root, text=True).split("\n")
    found = sorted(((length, f"{name}:{first}-{last}") for name in files if SOURCES.search(name)
                    for length, first, last in long_functions(root / name, limit)), reverse=True)
    for length, where in found:
        print(f"{length:5} {where}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
