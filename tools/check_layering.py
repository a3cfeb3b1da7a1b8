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
  - A file in a data folder (a folder named data/ inside a game folder: world/data/,
    entities/data/, ...) includes only engine headers and headers of data folders, so that the
    save record and the tables can hold any folder's records without reaching its behaviour.
  - A controller or a view (a file whose name holds Controller or View) includes nothing of a
    game folder above its own in LAYER_ORDER, except the interfaces listed in
    ALLOWED_INTERFACES (the character's concerns, which a lower folder implements and installs)
    and the leaves every folder may include (type headers and data-folder headers).
  - Two game folders include each other (headers and implementation files alike) only where
    the cycle is accepted.

Rules go by folder, never by file path, so that files may move inside a folder freely. What is
accepted today is listed in tools/layering_known_cycles.txt, one entry a line:
    cycle FROM -> TO     an include edge of two game folders that lies on a cycle
    above FROM -> TO     controllers or views of FROM include a higher folder TO
    data FOLDER -> TO    a data folder includes TO, which is neither engine nor data
The list is a ratchet: the check fails on an entry that is not listed, and also on a listed
entry that no longer occurs (shrink the file, so that it cannot come back unnoticed).
`--update` rewrites the file from the tree; use it on purpose, after removing an entry or when
accepting one for a reason written in the commit.

Every run prints the folder matrix: how many #include lines of each game folder (row), in
headers and implementation files, name a header of each other game folder (column).

Usage: check_layering.py [--root DIR] [--update] [--quiet]
"""

import argparse
import collections
import os
import re
import sys

# The game folders from the lowest to the highest, as the system's layout lists them.
LAYER_ORDER = ("foundation", "world", "player", "entities", "ui", "economy", "services", "devtools")
GAME_FOLDERS = LAYER_ORDER
ABOVE_ENGINE = GAME_FOLDERS + ("platform", "app", "content")
ABOVE_PLATFORM = GAME_FOLDERS + ("app", "content")
RECORD_FOLDERS = ("foundation/save/", "foundation/data/")
DATA_SAFE_FOLDERS = ("foundation/containers/",)
SOURCE_FOLDERS = ("engine", "platform") + GAME_FOLDERS
KNOWN_CYCLES_FILE = "tools/layering_known_cycles.txt"

# Headers of a higher folder that a lower folder's controllers and views may include: interfaces
# with sound defaults that the owner installs (PlayerConcerns), the logging facade every
# folder reports through, and the developer-build switch every developer entry point asks.
# Named by file, so they may move.
ALLOWED_INTERFACES = (
    "PlayerConcerns.h",
    "Debug.h",
    "DebugException.h",
    "RequireInstance.h",
    "DeveloperMode.h",
)

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CONTROLLER_OR_VIEW = re.compile(r"(Controller|View)(?![a-z])")

ENTRY_KINDS = ("cycle", "above", "data")
FILE_HEADER = """\
# What tools/check_layering.py accepts today; the check fails on anything else, and on a line
# that no longer occurs (so the list only shrinks). Rewrite it with
#     tools/check_layering.py --update
# on purpose only: after a change removed entries, or to accept a new one for a reason given in
# the commit. Comments after an entry are written by --update (the number of includes and one
# of them) and are ignored when reading.
#
#   cycle FROM -> TO     an include edge of two game folders (headers and implementation
#                        files) that lies on a cycle
#   above FROM -> TO     controllers or views of FROM include TO, a higher folder
#   data FOLDER -> TO    a data folder includes TO, which is neither engine nor a data folder
"""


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
                        path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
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


def data_folder(path):
    """The data folder holding `path` ("world/data"), or None."""
    parts = path.split("/")
    if parts[0] not in GAME_FOLDERS:
        return None
    for depth in range(1, len(parts) - 1):
        if parts[depth] == "data":
            return "/".join(parts[: depth + 1])
    return None


def is_leaf_header(path):
    """Headers every folder may include: they include nothing of a game folder's behaviour."""
    return is_type_header(path) or data_folder(path) is not None


def is_controller_or_view(path):
    return bool(CONTROLLER_OR_VIEW.search(os.path.basename(path)))


def layer_of(folder):
    return LAYER_ORDER.index(folder)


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


def game_includes(tree):
    """(source folder, target folder, include) for every include between two game folders."""
    for path, includes in tree.includes.items():
        source = top_folder(path)
        if source not in GAME_FOLDERS:
            continue
        for include in includes:
            target = top_folder(include.target)
            if target in GAME_FOLDERS:
                yield source, target, include


def folder_matrix(tree):
    counts = collections.Counter()
    for source, target, _ in game_includes(tree):
        counts[(source, target)] += 1
    return counts


def format_matrix(counts):
    short = {folder: folder[:5] for folder in GAME_FOLDERS}
    width = max(len(folder) for folder in GAME_FOLDERS)
    lines = ["folder matrix (#include lines of the row's .h and .cpp naming the column's headers):"]
    lines.append(" " * (width + 1) + " ".join(f"{short[f]:>5}" for f in GAME_FOLDERS))
    for source in GAME_FOLDERS:
        cells = []
        for target in GAME_FOLDERS:
            count = counts.get((source, target), 0)
            cells.append(f"{'.' if source == target else (count or '-'):>5}")
        lines.append(f"{source:<{width}} " + " ".join(cells))
    pairs = sum(1 for a, b in counts if a < b and counts.get((b, a)) and a != b)
    lines.append(f"folder pairs that include each other both ways: {pairs}")
    return "\n".join(lines)


def cycle_edges(tree):
    edges = collections.defaultdict(list)
    for source, target, include in game_includes(tree):
        # Type headers and data-folder headers are leaves (checked above), so they close no cycle.
        if target != source and not is_leaf_header(include.target):
            edges[(source, target)].append(include)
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

    return {("cycle", a, b): found for (a, b), found in edges.items() if reaches(b, a)}


def above_edges(tree):
    found = collections.defaultdict(list)
    for source, target, include in game_includes(tree):
        if not is_controller_or_view(include.source) or layer_of(target) <= layer_of(source):
            continue
        if is_leaf_header(include.target) or os.path.basename(include.target) in ALLOWED_INTERFACES:
            continue
        found[("above", source, target)].append(include)
    return found


def data_edges(tree):
    found = collections.defaultdict(list)
    for path, includes in tree.includes.items():
        folder = data_folder(path)
        if folder is None:
            continue
        for include in includes:
            if top_folder(include.target) == "engine" or data_folder(include.target):
                continue
            # Generic containers and type-name helpers hold no game behaviour.
            if include.target.startswith(DATA_SAFE_FOLDERS):
                continue
            # Includes that name no project file (a system or third-party header) are not ours.
            if top_folder(include.target) not in SOURCE_FOLDERS + ("app", "content"):
                if os.path.join(os.path.dirname(path), include.target) not in tree.includes:
                    continue
            found[("data", folder, top_folder(include.target))].append(include)
    return found


def current_entries(tree):
    entries = {}
    entries.update(cycle_edges(tree))
    entries.update(above_edges(tree))
    entries.update(data_edges(tree))
    return entries


def format_entry(entry):
    kind, source, target = entry
    return f"{kind} {source} -> {target}"


def read_accepted(root):
    """The accepted entries, or None when the file is missing."""
    path = os.path.join(root, KNOWN_CYCLES_FILE)
    if not os.path.exists(path):
        return None
    accepted = set()
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            kind, _, rest = line.partition(" ")
            source, arrow, target = rest.partition("->")
            if kind not in ENTRY_KINDS or not arrow:
                raise SystemExit(f"{KNOWN_CYCLES_FILE}:{number}: expected 'KIND FROM -> TO' with KIND one of {ENTRY_KINDS}")
            accepted.add((kind, source.strip(), target.strip()))
    return accepted


def write_accepted(root, entries):
    lines = [FILE_HEADER]
    for kind in ENTRY_KINDS:
        chosen = sorted(entry for entry in entries if entry[0] == kind)
        if not chosen:
            continue
        lines.append("")
        for entry in chosen:
            includes = sorted(entries[entry], key=lambda include: (include.source, include.line))
            first = includes[0]
            lines.append(f"{format_entry(entry):<34} # {len(includes)}: {first.source}:{first.line} {first.target}")
    path = os.path.join(root, KNOWN_CYCLES_FILE)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def explain(entry):
    kind, source, target = entry
    if kind == "cycle":
        return f"new include cycle through {source} -> {target}"
    if kind == "above":
        return f"controllers or views of {source}/ include {target}/, which is above it in the layer order"
    return f"the data folder {source}/ includes {target}/ (only engine and data folders)"


def check_accepted(tree, entries):
    accepted = read_accepted(tree.root) or set()
    problems = []
    for entry in sorted(set(entries) - accepted):
        lines = "\n    ".join(include.where() for include in entries[entry])
        problems.append(f"{explain(entry)}:\n    {lines}")
    for entry in sorted(accepted - set(entries)):
        problems.append(f"{format_entry(entry)} no longer occurs: remove it from {KNOWN_CYCLES_FILE} "
                        "(or run tools/check_layering.py --update), so that it cannot come back")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--update", action="store_true", help=f"rewrite {KNOWN_CYCLES_FILE} from the tree")
    parser.add_argument("--quiet", action="store_true", help="leave out the folder matrix")
    arguments = parser.parse_args()
    root = os.path.abspath(arguments.root)
    tree = Tree(root)
    entries = current_entries(tree)
    if not arguments.quiet:
        print(format_matrix(folder_matrix(tree)))
    if arguments.update:
        write_accepted(root, entries)
        print(f"layering: wrote {len(entries)} accepted entries to {KNOWN_CYCLES_FILE}")
    problems = check_lower_layers(tree) + check_type_headers(tree) + check_records(tree)
    if not arguments.update:
        problems += check_accepted(tree, entries)
    counts = collections.Counter(kind for kind, _, _ in entries)
    summary = ", ".join(f"{counts.get(kind, 0)} {kind}" for kind in ENTRY_KINDS)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layering: {len(problems)} problem(s) (accepted entries in the tree: {summary})", file=sys.stderr)
        return 1
    print(f"layering: ok (accepted entries: {summary})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
