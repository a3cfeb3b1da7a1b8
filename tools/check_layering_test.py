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
             {"engine/core/World.h": include("world/data/RoomTypes.h"), "world/data/RoomTypes.h": TYPES},
             'engine/core/World.h:2: #include "world/data/RoomTypes.h"'),
            ("engine includes a platform stand-in",
             {"engine/core/World.h": include("platform/Ads.h"), "platform/Ads.h": "#pragma once\n"},
             'engine/core/World.h:2: #include "platform/Ads.h"'),
            ("platform includes the game",
             {"platform/Ads.cpp": include("foundation/save/SaveGameData.h"),
              "foundation/save/SaveGameData.h": "#pragma once\n"},
             'platform/Ads.cpp:2: #include "foundation/save/SaveGameData.h"'),
            ("a save record includes a controller",
             {"foundation/save/RoomSaveData.h": include("world/rooms/RoomController.h"),
              "world/rooms/RoomController.h": CONTROLLER},
             'foundation/save/RoomSaveData.h:2: #include "world/rooms/RoomController.h"'),
            ("a data table reaches a component through another header",
             {"foundation/data/RoomTable.h": include("world/RoomRecord.h"),
              "world/RoomRecord.h": include("world/rooms/RoomView.h"), "world/rooms/RoomView.h": COMPONENT},
             'world/RoomRecord.h:2: #include "world/rooms/RoomView.h"'),
            ("a type header includes a game header that is not a type header",
             {"world/data/RoomTypes.h": include("world/RoomRecord.h"), "world/RoomRecord.h": "#pragma once\n"},
             'world/data/RoomTypes.h:2: #include "world/RoomRecord.h"'),
            ("two folders' headers include each other",
             {"world/rooms/RoomView.h": include("ui/Panel.h"), "ui/Panel.h": include("world/RoomRecord.h"),
              "world/RoomRecord.h": "#pragma once\n"},
             'ui/Panel.h:2: #include "world/RoomRecord.h"'),
            ("two folders include each other through an implementation file",
             {"world/RoomRecord.cpp": include("ui/Panel.h"), "ui/Panel.h": include("world/RoomRecord.h"),
              "world/RoomRecord.h": "#pragma once\n"},
             'world/RoomRecord.cpp:2: #include "ui/Panel.h"'),
            ("a data folder includes a controller of its own folder",
             {"world/data/RoomSaveData.h": include("world/rooms/RoomController.h"), "world/rooms/RoomController.h": CONTROLLER},
             'world/data/RoomSaveData.h:2: #include "world/rooms/RoomController.h"'),
            ("a data folder includes a type header outside the data folders",
             {"entities/data/PackRecord.h": include("ui/UITypes.h"), "ui/UITypes.h": TYPES},
             'entities/data/PackRecord.h:2: #include "ui/UITypes.h"'),
            ("a controller includes a higher folder",
             {"world/rooms/RoomController.cpp": include("economy/CurrencyController.h"),
              "economy/CurrencyController.h": CONTROLLER},
             'world/rooms/RoomController.cpp:2: #include "economy/CurrencyController.h"'),
            ("a view includes a higher folder",
             {"player/Zapper/ZapperBeamView.h": include("ui/Hud/Badge.h"), "ui/Hud/Badge.h": "#pragma once\n"},
             'player/Zapper/ZapperBeamView.h:2: #include "ui/Hud/Badge.h"'),
            ("an accepted entry that no longer occurs",
             {"world/rooms/RoomView.h": include("engine/core/Object.h"), "engine/core/Object.h": "#pragma once\n",
              "tools/layering_known_cycles.txt": "above world -> economy\n"},
             "above world -> economy no longer occurs"),
        ]
        for name, files, offending in cases:
            with self.subTest(name):
                status, output = run_check(files)
                self.assertEqual(status, 1, output)
                self.assertIn(offending, output)

    def test_allowed_includes_pass(self):
        cases = [
            ("records name types through type headers",
             {"foundation/save/RoomSaveData.h": include("world/data/RoomTypes.h", "engine/core/Object.h"),
              "world/data/RoomTypes.h": TYPES, "engine/core/Object.h": "#pragma once\n"}),
            ("implementation files of the record folders may call controllers",
             {"foundation/save/WorldData.cpp": include("world/rooms/RoomController.h"),
              "world/rooms/RoomController.h": CONTROLLER}),
            ("a folder's own controller may include its records",
             {"foundation/save/SaveGameController.h": include("foundation/save/SaveGameData.h"),
              "foundation/save/SaveGameData.h": "#pragma once\n"}),
            ("a controller includes a higher folder's concern interface and type headers",
             {"world/rooms/RoomController.cpp": include("player/PlayerConcerns.h", "economy/CurrencyTypes.h",
                                                  "economy/data/WalletSaveData.h"),
              "player/PlayerConcerns.h": "#pragma once\n", "economy/CurrencyTypes.h": TYPES,
              "economy/data/WalletSaveData.h": include("engine/core/Object.h"),
              "engine/core/Object.h": "#pragma once\n"}),
            ("a controller includes a lower folder",
             {"economy/CurrencyController.cpp": include("world/rooms/RoomController.h"),
              "world/rooms/RoomController.h": CONTROLLER}),
            ("a data folder includes engine headers and other data folders",
             {"world/data/RoomSaveData.h": include("engine/core/Object.h", "entities/data/PackSaveData.h"),
              "entities/data/PackSaveData.h": include("engine/core/Object.h"),
              "engine/core/Object.h": "#pragma once\n"}),
            ("type headers close no cycle",
             {"world/rooms/RoomView.h": include("ui/UITypes.h"), "ui/UITypes.h": "#pragma once\n",
              "ui/Panel.h": include("world/RoomRecord.h"), "world/RoomRecord.h": "#pragma once\n"}),
            ("a listed cycle is accepted",
             {"world/RoomList.h": include("ui/Panel.h"), "ui/Panel.h": include("world/RoomRecord.h"),
              "world/RoomRecord.h": "#pragma once\n",
              "tools/layering_known_cycles.txt": "# old\ncycle world -> ui  # 1: why\ncycle ui -> world\n"}),
            ("an accepted entry holds wherever its files move inside the folders",
             {"world/rooms/RoomView.h": include("ui/Hud/Panel.h"), "ui/Hud/Panel.h": include("world/rooms/Room.h"),
              "world/data/Record.h": include("world/rooms/Room.h"), "world/rooms/Room.h": "#pragma once\n",
              "tools/layering_known_cycles.txt": "cycle world -> ui\ncycle ui -> world\nabove world -> ui\n"
                                                 "data world/data -> world\n"}),
        ]
        for name, files in cases:
            with self.subTest(name):
                status, output = run_check(files)
                self.assertEqual(status, 0, output)

    def test_update_writes_what_the_check_then_accepts(self):
        files = {"world/rooms/RoomController.cpp": include("ui/Panel.h"), "ui/Panel.h": include("world/RoomRecord.h"),
                 "world/RoomRecord.h": "#pragma once\n", "tools/layering_known_cycles.txt": "cycle player -> ui\n"}
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text)
            check = [sys.executable, CHECK, "--root", root, "--quiet"]
            self.assertEqual(subprocess.run(check, capture_output=True).returncode, 1)
            self.assertEqual(subprocess.run(check + ["--update"], capture_output=True).returncode, 0)
            with open(os.path.join(root, "tools/layering_known_cycles.txt"), encoding="utf-8") as text:
                written = [line.split("#")[0].strip() for line in text if line.split("#")[0].strip()]
            self.assertEqual(written, ["cycle ui -> world", "cycle world -> ui", "above world -> ui"])
            done = subprocess.run(check, capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stdout)

    def test_the_folder_matrix_counts_headers_and_implementation_files(self):
        status, output = run_check({"world/rooms/RoomView.cpp": include("ui/Panel.h", "ui/Button.h"),
                                    "world/rooms/RoomView.h": include("ui/Panel.h"),
                                    "ui/Panel.h": "#pragma once\n", "ui/Button.h": "#pragma once\n",
                                    "tools/layering_known_cycles.txt": "above world -> ui\n"})
        self.assertEqual(status, 0, output)
        world_row = next(line for line in output.splitlines() if line.startswith("world "))
        self.assertEqual(world_row.split()[1:], ["-", ".", "-", "-", "3", "-", "-", "-"])


if __name__ == "__main__":
    unittest.main()
