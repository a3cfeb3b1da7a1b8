#!/usr/bin/env python3
"""Fails when an #include breaks the layering of the source folders.

Rules, each reported with the offending include as FILE:LINE:
  - engine/ includes nothing above it (no platform/ and no game folder); platform/ includes no
    game folder.
  - A header under foundation/save or foundation/data never reaches, through any chain of
    includes, a controller header (*Controller.h) or a component header (one that declares
    HOPLIN_COMPONENT): save records and data tables are included everywhere, so whatever they
    include is compiled everywhere.
  - A type header (*Types.h) in a game folder includes only engine headers and other type
    headers, so that it can be included from any folder.
  - Headers of two game folders include each other only where the cycle is already listed in
    tools/layering_known_cycles.txt; a new cycle is reported with the includes that close it.

Implementation files are free to call controllers, so only headers form cycles and only
headers are held to the record rule.

Usage: check_layering.py [--root DIR]
"""

import argparse
import collections
import os
import re
import sys

GAME_FOLDERS = ("foundation", "world", "player", "entities", "ui", "economy", "services", "devtools")
ABOVE_ENGINE = GAME_FOLDERS + ("platform", "app", "content")
ABOVE_PLATFORM = GAME_FOLDERS + ("app", "content")
RECORD_FOLDERS = ("foundation/save/", "foundation/data/")
SOURCE_FOLDERS = ("engine", "platform") + GAME_FOLDERS
KNOWN_CYCLES_FILE = "tools/layering_known_cycles.txt"

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


class Include:
    def __init__(self, source, line, target):
        self.source = source
        self.line = line
        self.target = target

    def where(self):
        return f"{self.source}:{self.line}: #include \"{self.target}\""


class Tree:
    """The project's source files and their quoted includes, paths relative to the root."""

    def __init__(self, root):
        self.root = root
        self.includes = {}
        for folder in SOURCE_FOLDERS:
            for directory, _, names in os.walk(os.path.join(root, folder)):
                for name in sorted(names):
                    if name.endswith((".h", ".cpp")):
                        path = os.path.relpath(os.path.join(directory, name), root)
                        self.includes[path] = self._read_includes(path)

    def _read_includes(self, path):
        found = []
        with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if match:
                    found.append(Include(path, number, match.group(1)))
        return found

    def headers(self):
        return [path for path in self.includes if path.endswith(".h")]

    def text(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as text:
            return text.read()


def top_folder(path):
    return path.split("/", 1)[0]


def is_type_header(path):
    return os.path.basename(path).endswith("Types.h")


def check_lower_layers(tree):
    problems = []
    for path, includes in tree.includes.items():
        folder = top_folder(path)
        forbidden = {"engine": ABOVE_ENGINE, "platform": ABOVE_PLATFORM}.get(folder)
        if not forbidden:
            continue
        for include in includes:
            if top_folder(include.target) in forbidden:
                problems.append(f"{include.where()}  ({folder}/ must not include {top_folder(include.target)}/)")
    return problems


def check_type_headers(tree):
    problems = []
    for path in tree.headers():
        if top_folder(path) not in GAME_FOLDERS or not is_type_header(path):
            continue
        for include in tree.includes[path]:
            if top_folder(include.target) != "engine" and not is_type_header(include.target):
                problems.append(f"{include.where()}  (a type header includes only engine and type headers)")
    return problems


def check_records(tree):
    component_headers = {path for path in tree.headers() if "HOPLIN_COMPONENT(" in tree.text(path)}

    def why_forbidden(path):
        if os.path.basename(path).endswith("Controller.h"):
            return "a controller"
        if path in component_headers:
            return "a component"
        return None

    problems = []
    for start in sorted(tree.headers()):
        if not start.startswith(RECORD_FOLDERS) or why_forbidden(start):
            continue
        # Breadth first, so that the chain printed is the shortest one.
        came_from = {start: None}
        queue = collections.deque([start])
        while queue:
            path = queue.popleft()
            for include in tree.includes.get(path, []):
                target = include.target
                if target in came_from or target not in tree.includes:
                    continue
                came_from[target] = include
                reason = why_forbidden(target)
                if reason:
                    chain = []
                    step = include
                    while step:
                        chain.append(step.where())
                        step = came_from[step.source]
                    problems.append(f"{start} reaches {reason} header {target}:\n    " + "\n    ".join(reversed(chain)))
                else:
                    queue.append(target)
    return problems


def folder_edges(tree):
    edges = collections.defaultdict(list)
    for path in tree.headers():
        source = top_folder(path)
        if source not in GAME_FOLDERS:
            continue
        for include in tree.includes[path]:
            target = top_folder(include.target)
            # Type headers are leaves (checked above), so they close no cycle.
            if target in GAME_FOLDERS and target != source and not is_type_header(include.target):
                edges[(source, target)].append(include)
    return edges


def cyclic_edges(edges):
    graph = collections.defaultdict(set)
    for source, target in edges:
        graph[source].add(target)

    def reaches(start, goal):
        seen = {start}
        stack = [start]
        while stack:
            folder = stack.pop()
            if folder == goal:
                return True
            for following in graph[folder] - seen:
                seen.add(following)
                stack.append(following)
        return False

    return {edge for edge in edges if reaches(edge[1], edge[0])}


def read_known_cycles(root):
    known = set()
    path = os.path.join(root, KNOWN_CYCLES_FILE)
    if not os.path.exists(path):
        return known
    with open(path, encoding="utf-8") as text:
        for line in text:
            line = line.split("#", 1)[0].strip()
            if line:
                source, _, target = line.partition("->")
                known.add((source.strip(), target.strip()))
    return known


def check_cycles(tree):
    edges = folder_edges(tree)
    known = read_known_cycles(tree.root)
    cyclic = cyclic_edges(edges)
    for source, target in sorted(known - cyclic):
        print(f"note: {source} -> {target} is no longer part of a cycle; remove it from {KNOWN_CYCLES_FILE}")
    problems = []
    for source, target in sorted(cyclic - known):
        lines = "\n    ".join(include.where() for include in edges[(source, target)])
        problems.append(f"new include cycle through {source} -> {target}:\n    {lines}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    root = os.path.abspath(parser.parse_args().root)
    tree = Tree(root)
    problems = check_lower_layers(tree) + check_type_headers(tree) + check_records(tree) + check_cycles(tree)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layering: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print("layering: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
