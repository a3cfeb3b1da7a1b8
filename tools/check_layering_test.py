#!/usr/bin/env python3
"""Cases for check_layering.py, each run on a small source tree of its own."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layering.py")

CONTROLLER = '#pragma once\nclass RoomController {};\n'
COMPONENT = '#pragma once\nclass RoomView {\n    HOPLIN_COMPONENT(RoomView)\n};\n'
TYPES = '#pragma once\n#include "engine/reflect/EnumNames.h"\nstruct RoomTypes {};\n'


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stdout


def include(*targets):
    return "#pragma once\n" + "".join(f'#include "{target}"\n' for target in targets)


class LayeringCheck(unittest.TestCase):
    def test_each_rule_reports_the_include_that_breaks_it(self):
        cases = [
            ("engine includes the game",
             {"engine/core/World.h": include("world/RoomTypes.h"), "world/RoomTypes.h": TYPES},
             'engine/core/World.h:2: #include "world/RoomTypes.h"'),
            ("engine includes a platform stand-in",
             {"engine/core/World.h": include("platform/Ads.h"), "platform/Ads.h": "#pragma once\n"},
             'engine/core/World.h:2: #include "platform/Ads.h"'),
            ("platform includes the game",
             {"platform/Ads.cpp": include("foundation/save/SaveGameData.h"),
              "foundation/save/SaveGameData.h": "#pragma once\n"},
             'platform/Ads.cpp:2: #include "foundation/save/SaveGameData.h"'),
            ("a save record includes a controller",
             {"foundation/save/RoomSaveData.h": include("world/RoomController.h"),
              "world/RoomController.h": CONTROLLER},
             'foundation/save/RoomSaveData.h:2: #include "world/RoomController.h"'),
            ("a data table reaches a component through another header",
             {"foundation/data/RoomTable.h": include("world/RoomRecord.h"),
              "world/RoomRecord.h": include("world/RoomView.h"), "world/RoomView.h": COMPONENT},
             'world/RoomRecord.h:2: #include "world/RoomView.h"'),
            ("a type header includes a game header that is not a type header",
             {"world/RoomTypes.h": include("world/RoomRecord.h"), "world/RoomRecord.h": "#pragma once\n"},
             'world/RoomTypes.h:2: #include "world/RoomRecord.h"'),
            ("two folders' headers include each other",
             {"world/RoomView.h": include("ui/Panel.h"), "ui/Panel.h": include("world/RoomRecord.h"),
              "world/RoomRecord.h": "#pragma once\n"},
             'ui/Panel.h:2: #include "world/RoomRecord.h"'),
        ]
        for name, files, offending in cases:
            with self.subTest(name):
                status, output = run_check(files)
                self.assertEqual(status, 1, output)
                self.assertIn(offending, output)

    def test_allowed_includes_pass(self):
        cases = [
            ("records name types through type headers",
             {"foundation/save/RoomSaveData.h": include("world/RoomTypes.h", "engine/core/Object.h"),
              "world/RoomTypes.h": TYPES, "engine/core/Object.h": "#pragma once\n"}),
            ("implementation files of the record folders may call controllers",
             {"foundation/save/WorldData.cpp": include("world/RoomController.h"),
              "world/RoomController.h": CONTROLLER}),
            ("a folder's own controller may include its records",
             {"foundation/save/SaveGameController.h": include("foundation/save/SaveGameData.h"),
              "foundation/save/SaveGameData.h": "#pragma once\n"}),
            ("a cycle through implementation files is no include cycle",
             {"world/RoomView.cpp": include("ui/Panel.h"), "ui/Panel.h": include("world/RoomRecord.h"),
              "world/RoomRecord.h": "#pragma once\n"}),
            ("type headers close no cycle",
             {"world/RoomView.h": include("ui/UITypes.h"), "ui/UITypes.h": "#pragma once\n",
              "ui/Panel.h": include("world/RoomRecord.h"), "world/RoomRecord.h": "#pragma once\n"}),
            ("a listed cycle is accepted",
             {"world/RoomView.h": include("ui/Panel.h"), "ui/Panel.h": include("world/RoomRecord.h"),
              "world/RoomRecord.h": "#pragma once\n",
              "tools/layering_known_cycles.txt": "# old\nworld -> ui\nui -> world\n"}),
        ]
        for name, files in cases:
            with self.subTest(name):
                status, output = run_check(files)
                self.assertEqual(status, 0, output)


if __name__ == "__main__":
    unittest.main()
