"""Fails when files of ours include one another in a loop. A header and its
source are one unit: a.cpp including b.h and b.cpp including a.h is a loop."""

import os
import re
import sys

ROOT = sys.argv[1]
DIRS = sys.argv[2:]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def units():
    """unit (path without extension, from ROOT) -> the units it includes."""
    found = {}
    for d in DIRS:
        for base, _, files in os.walk(os.path.join(ROOT, d)):
            for name in files:
                stem, ext = os.path.splitext(name)
                if ext not in (".h", ".cpp"):
                    continue
                path = os.path.join(base, name)
                unit = os.path.relpath(os.path.join(base, stem), ROOT)
                with open(path, encoding="utf-8") as f:
                    for inc in INCLUDE.findall(f.read()):
                        # Includes are from the root, or beside the including file.
                        for candidate in (inc, os.path.relpath(os.path.join(base, inc), ROOT)):
                            target = os.path.splitext(os.path.normpath(candidate))[0]
                            if os.path.exists(os.path.join(ROOT, candidate)) and target != unit:
                                found.setdefault(unit, set()).add(target)
                                break
                found.setdefault(unit, set())
    return found


def loops(graph):
    """Every unit that lies on a loop, with one loop through it."""
    result = []
    state = {}
    stack = []

    def visit(u):
        state[u] = "open"
        stack.append(u)
        for v in sorted(graph.get(u, ())):
            if state.get(v) == "open":
                result.append(stack[stack.index(v):] + [v])
            elif v not in state:
                visit(v)
        stack.pop()
        state[u] = "done"

    for u in sorted(graph):
        if u not in state:
            visit(u)
    return result


if __name__ == "__main__":
    found = loops(units())
    for loop in found:
        print("include loop: " + " -> ".join(loop))
    sys.exit(1 if found else 0)
