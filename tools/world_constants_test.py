#!/usr/bin/env python3
"""The physics layer numbers are written once on each side: tools/world_constants.py for the
content generators, foundation/physics/PhysicsLayers.h for the game. Fails when the two differ
or when a generator or a game header writes a layer number or room size of its own."""

import os
import re
import sys
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
HEADER = os.path.join(ROOT, "foundation", "physics", "PhysicsLayers.h")
GAME_FOLDERS = ("foundation", "world", "player", "entities", "ui", "economy", "services", "devtools")

sys.path.insert(0, TOOLS)
import world_constants  # noqa: E402


def header_layers():
    """{"ENEMY_LAYER": 8, ...} from the header's `inline constexpr int kEnemy = 8;` lines."""
    with open(HEADER, encoding="utf-8") as text:
        found = re.findall(r"inline constexpr int k(\w+) = (\d+);", text.read())
    return {re.sub(r"(?<!^)(?=[A-Z])", "_", name).upper() + "_LAYER": int(number) for name, number in found}


def python_layers():
    return {name: value for name, value in vars(world_constants).items() if name.endswith("_LAYER")}


class WorldConstants(unittest.TestCase):
    def test_both_sides_name_the_same_layers_with_the_same_numbers(self):
        self.assertTrue(header_layers(), "no layer found in " + HEADER)
        self.assertEqual(header_layers(), python_layers())

    def test_no_generator_writes_its_own_layer_number_or_room_size(self):
        own = re.compile(r"^(\w*_LAYER|ROOM_(WIDTH|HEIGHT|COUNT)) = [\d.* ]*\d[ \t]*(#.*)?$", re.M)
        for name in sorted(os.listdir(TOOLS)):
            if not name.endswith(".py") or name in ("world_constants.py", os.path.basename(__file__)):
                continue
            with open(os.path.join(TOOLS, name), encoding="utf-8") as text:
                source = text.read()
            with self.subTest(name):
                found = [match.group(0) for match in own.finditer(source)]
                self.assertEqual(found, [], f"{name}: take these from world_constants")

    def test_no_game_header_writes_a_layer_number_of_its_own(self):
        literal = re.compile(r"\b\w*[Ll]ayer(Mask)? = (1 << )?[1-9]\d*;")
        for folder in GAME_FOLDERS:
            for directory, _, names in os.walk(os.path.join(ROOT, folder)):
                for name in names:
                    path = os.path.join(directory, name)
                    if not name.endswith(".h") or path == HEADER:
                        continue
                    with open(path, encoding="utf-8", errors="replace") as text:
                        found = [match.group(0) for match in literal.finditer(text.read())]
                    with self.subTest(os.path.relpath(path, ROOT)):
                        self.assertEqual(found, [], "take the number from foundation/physics/PhysicsLayers.h")


if __name__ == "__main__":
    unittest.main()
