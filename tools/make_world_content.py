#!/usr/bin/env python3
"""Writes the world's content: the game scene and the prefabs and pool rows of the world kinds.

The nine rooms are stacked bottom to top (portrait), each with twenty named spawn points, walls
and a gate in its top wall to the next room. Run from anywhere; it writes into content/:

    python3 tools/make_world_content.py [--content DIR]

It also writes content/GENERATED.txt, the list of the files it wrote and the module that wrote
each, and the "Files" section of content/README.md (what is generated, what is hand-written).
scripts/check_content.sh runs it on a scratch copy of content/ and fails on a difference.
"""

import argparse
import json
from pathlib import Path

import ads_analytics_content
import bots_content
import brain_content
import devtools_content
import disco_content
import effects_content
import enemy_content
import farm_lab_content
import first_room_texts_content
import hud_content
import icons_content
import mission_content
import navigation_content
import objects_content
import pack_content
import pads_content
import player_content
import progression_content
import road_content
import room_extras_content
import services_content
import shop_equipment_content
import sounds_content
import tutorial_content
import ui_content
import world_map
import worldfx_content
from content_shapes import colour_of, sprite, v2, vec
from world_constants import ENEMY_LAYER, ROOM_COUNT, ROOM_HEIGHT, ROOM_WIDTH, WALL_LAYER

CONTENT = Path(__file__).resolve().parent.parent / "content"

WALL_THICKNESS = 4.0
GATE_WIDTH = 24.0
SPAWN_COLUMNS = (-60.0, -20.0, 20.0, 60.0)
SPAWN_ROWS = (-96.0, -48.0, 0.0, 48.0, 96.0)
SPAWN_RADIUS_RANGE = {"x": 0.0, "y": 6.0}

# WorldController::EntityType by number (0 is Any); the pool rows name their templates
# "Enemy" + the kind's name.
ENTITY_NAMES = (
    "Any", "ConstructorRobotT0", "ConstructorRobotT1", "ConstructorRobotT2", "DroneRobotT2", "FlyRobotT0",
    "GuardRobotT0", "GuardRobotT1", "TinkerRobotT0", "TinkerRobotT1", "TinkerRobotT2", "DroneRobotT1",
    "ScientistRobotT2", "TinkerRobotT3", "NanoBotT0", "MadTinkererRobot", "FlyRobotT3", "SuperFlyRobot",
    "SuperConstructionRobot", "JetPackRobotT2", "ChefRobotT3", "GuardRobotT2", "SuperChefRobot",
    "SuperScientistRobot", "ConstructorRobotT3", "DroneRobotT3", "MediumDroneT3", "FlyRobotT2", "NanoBotT3",
    "SuperGeneralGrater", "TowerTurretT3", "GuardRobotT3")
OBJECT_PARTS_COLLECTABLE = 1
OBJECT_ZAPPER_BEAM = 4
OBJECT_REPAIR_PROGRESS_BAR = 8
OBJECT_MISSILE = 14
CLEAR_ALL = 15
CLEAR_DEFAULTS_AND_EFFECTS = 9  # what entering play gives back: helpers and effects only
STATE_PLAYING = 1

ROOM_COLOURS = ("#2E3B4E", "#33465A", "#3A4E5E", "#3F5560", "#455C62",
                "#4B6364", "#516A66", "#577168", "#5D786A")


def room_centre_y(index):
    return index * ROOM_HEIGHT


def box_collider(trigger=False):
    return {"type": "BoxCollider2D", "fields": {"IsTrigger": trigger}}


def wall(name, x, y, width, height):
    return {"name": name, "tag": "Wall", "layer": WALL_LAYER, "position": vec(x, y),
            "scale": vec(width, height, 1.0),
            "components": [sprite("Square", "#1B222C", 1), box_collider()]}


def spawn_points(room):
    points, objects = [], []
    number = 0
    for y in SPAWN_ROWS:
        for x in SPAWN_COLUMNS:
            number += 1
            object_id = f"room{room}_spawn{number}"
            objects.append({"id": object_id, "name": f"Spawnpoint ({number})", "position": vec(x, y)})
            points.append({"_spawnPointType": number - 1, "_spawnPointTransform": object_id,
                           "SpawnpointRadiusRange": SPAWN_RADIUS_RANGE, "_allowOverlap": True,
                           "_avoidingLayer": 0, "_avoidingRadius": 0.0})
    return points, objects


def walls(room):
    half_w, half_h, t = ROOM_WIDTH / 2, ROOM_HEIGHT / 2, WALL_THICKNESS
    side_height = ROOM_HEIGHT + t
    top_piece = (ROOM_WIDTH - GATE_WIDTH) / 2 + t
    result = [wall("Wall Left", -half_w, 0.0, t, side_height),
              wall("Wall Right", half_w, 0.0, t, side_height)]
    if room == 0:
        result.append(wall("Wall Bottom", 0.0, -half_h, ROOM_WIDTH + t, t))
    if room == ROOM_COUNT - 1:
        result.append(wall("Wall Top", 0.0, half_h, ROOM_WIDTH + t, t))
    else:
        offset = GATE_WIDTH / 2 + top_piece / 2
        result.append(wall("Wall Top Left", -offset, half_h, top_piece, t))
        result.append(wall("Wall Top Right", offset, half_h, top_piece, t))
    return result


def gate(room):
    """The gate in the top wall, from this room to the next; locked until the room unlocks."""
    return player_content.gate(room, ROOM_HEIGHT / 2, GATE_WIDTH, WALL_THICKNESS, WALL_LAYER)


def room_object(room):
    points, point_objects = spawn_points(room)
    children = [{"name": "Floor", "scale": vec(ROOM_WIDTH, ROOM_HEIGHT, 1.0),
                 "components": [sprite("Square", ROOM_COLOURS[room], -10)]},
                {"id": f"room{room}_spawns", "name": "Area Spawn Point Container", "children": point_objects}]
    children += walls(room)
    gates = []
    if room < ROOM_COUNT - 1:
        gate_id, gate_object = gate(room)
        children.append(gate_object)
        gates.append(gate_id)
    return {"id": f"room{room}", "name": f"Room{room}", "position": vec(0.0, room_centre_y(room)),
            "components": [{"type": "RoomView", "fields": {
                "_spawnPointContainer": f"room{room}_spawns",
                "_spawnPointDataList": points,
                "_doorObjectViewList": gates,
                "_roomType": room,
                "_roomObjectivesList": world_map.objectives(room),
                "OnRoomObjectivesMet": player_content.objectives_met_events(gates),
                "OnRoomObjectiveExpired": []}}],
            "children": children}


def state_configuration(enter_flags, exit_flags):
    return {"_currentStatePhase": 0, "_enterClearingFlags": enter_flags, "_animationType": 0,
            "_animationDuration": 0.0, "_addEnterEvent": False, "_stateEnterEvent": [],
            "_addRunningEvent": False, "_stateRunningEvent": [], "_exitClearingFlags": exit_flags,
            "_addExitEvent": False, "_stateExitEvent": []}


def controller(name, type_name, fields=None):
    component = {"type": type_name}
    if fields is not None:
        component["fields"] = fields
    return {"name": name, "components": [component]}


def game_scene():
    world = {"id": "world", "name": "World", "children": [
        {"id": "rooms", "name": "Rooms", "children": [room_object(r) for r in range(ROOM_COUNT)]},
        {"id": "entities", "name": "Entity Container"},
        {"id": "objects", "name": "Object Container"},
        {"id": "initial_spawn", "name": "Initial Spawn Point", "position": vec(0.0, -40.0)},
        # Where a knocked-out character wakes: in the furnace's room, in front of the furnace but
        # outside its unloading area.
        {"id": "main_furnace", "name": "Main Furnace Point",
         "position": vec(road_content.FURNACE_POSITION[0], road_content.FURNACE_POSITION[1] - 30.0)},
    ]}
    world_canvas = {"id": "world_canvas", "name": "World Canvas", "components": [
        {"type": "RectTransform", "fields": {"SizeDelta": v2(ROOM_WIDTH, ROOM_HEIGHT * ROOM_COUNT)}},
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 10}}]}
    world_controller = controller("WorldController", "WorldController", {
        "_InitialGameState": 0,
        "_worldTransform": "world",
        "_worldCanvasRectTransform": "world_canvas",
        "_entityContainerTransform": "entities",
        "_objectContainerTransform": "objects",
        "_oneTimeSetupEvent": [{"target": "WorldController", "component": "WorldController",
                                "method": "FindAllWorldObject"}],
        # Start-up spawns the rooms while the game is not yet playing, so entering play gives
        # back only helpers and effects; leaving play clears everything not held.
        "_gameNotPlayingConfiguration": state_configuration(CLEAR_ALL, CLEAR_DEFAULTS_AND_EFFECTS),
        "_gamePlayingConfiguration": state_configuration(CLEAR_DEFAULTS_AND_EFFECTS, CLEAR_ALL),
        "_gameOverConfiguration": state_configuration(CLEAR_ALL, CLEAR_ALL),
    })
    world_controller["id"] = "WorldController"
    room_controller = controller("RoomController", "RoomController", {
        "_areaViewList": [f"room{r}" for r in range(ROOM_COUNT)],
        "_godModeAvailableRoom": list(range(1, ROOM_COUNT)),
        "_initialSpawnPointTransform": "initial_spawn",
        "_worldTransform": "world",
        "_mainFurnaceTransform": "main_furnace",
        "_room5DoorTransform": "room5_gate",
        "_gameTutorialTextTransform": [],  # the first room's signs, filled by first_room_texts_content
        "_tutorialColliderGameObject": None,
        "_showEnemyPackId": False,
        "_optimizationCheckInterval": 1.0,
        "_safeDistance": 120.0,
        "_excludeCheckPackID": [],
    })
    objects = [
        controller("SaveGameController", "SaveGameController"),
        controller("AssetController", "AssetController"),
        controller("CurrencyController", "CurrencyController"),
        controller("GameController", "GameController"),
        controller("PoolController", "PoolController"),
        controller("SpawnController", "SpawnController"),
        world_controller,
        room_controller,
        controller("UIPrivacyController", "UIPrivacyController"),
    ] + ads_analytics_content.controllers() + [
        controller("UIGame", "UIGame"),
        controller("AnimationEventTargets", "GameAnimationEventTargets"),
        world,
        world_canvas,
    ] + player_content.scene_objects() + progression_content.scene_objects() + ui_content.scene_objects()
    objects += navigation_content.scene_objects(ROOM_COUNT, ROOM_HEIGHT)
    pack_content.add_to_scene(objects)
    objects += road_content.scene_objects()
    objects_content.add_to_scene(objects)
    objects += pads_content.scene_objects()
    hud_content.add_to(objects)
    services_content.add_to(objects)
    devtools_content.add_to_options(objects)
    ads_analytics_content.add_to(objects)
    farm_lab_content.add_to(objects)
    disco_content.add_to_scene(objects)
    bots_content.add_to_scene(objects)
    tutorial_content.add_to(objects)
    first_room_texts_content.add_to(objects)
    objects += mission_content.scene_objects()
    mission_content.add_to(objects)
    shop_equipment_content.add_to(objects)
    room_extras_content.add_to(objects, ROOM_HEIGHT)
    objects += devtools_content.scene_objects()
    objects = worldfx_content.scene_objects(ROOM_HEIGHT) + objects
    return {"name": "Game", "objects": objects}


def object_record(kind, max_amount):
    return {"Key": kind, "Value": {"ObjectType": kind, "ObjectSpawnUI": 7, "TutorialPageList": [],
                                   "ObjectSpawnLevelType": 0,
                                   "DefaultObjectInfoData": {"MaxAmount": max_amount},
                                   "LevelObjectInfoDataDictionary": []}}


def object_asset():
    return {"ObjectDictionary": [
        object_record(OBJECT_PARTS_COLLECTABLE, 400),
        object_record(OBJECT_ZAPPER_BEAM, 8),
        object_record(OBJECT_REPAIR_PROGRESS_BAR, 16),
        object_record(OBJECT_MISSILE, 32),
    ] + enemy_content.object_records(object_record) + mission_content.object_records(object_record)
        + shop_equipment_content.object_records(object_record)
        + devtools_content.object_records(object_record)}


def pack_lines():
    """One line per room: its enemy packs (kind and number) and its reward packs."""
    import csv
    with open(CONTENT / "data" / "EnemyPack.csv", newline="", encoding="utf-8") as table:
        packs = [row for row in csv.DictReader(table) if row.get("Archived", "FALSE").upper() != "TRUE"]
    rewards = json.loads((CONTENT / "data" / "HoplinGameDataAsset.json").read_text(encoding="utf-8"))
    lines = []
    for room in range(ROOM_COUNT):
        mine = [row for row in packs if row["Room"] == str(room)]
        kinds = ", ".join(f"R{room}ID{row['ID']} {row['EnemyType']} x{row['NumOfEnemy']}" for row in mine)
        reward_count = sum(1 for row in rewards["RewardPackDictionary"] if row["Value"]["AreaType"] == room)
        lines.append(f"- Room{room}: {kinds}; {reward_count} reward packs")
    return lines


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


# Tables whose listed rows the generators replace; their other rows are hand-written.
PARTLY_GENERATED = {
    "data/Language.csv": "the tutorial, first-room, mission, settings, consent, survey, farm, lab and shop texts",
}
MANIFEST = "GENERATED.txt"
MANIFEST_HEADER = """\
# The files under content/ that the generators in tools/ write, and the module that writes each.
# Written by tools/make_world_content.py, which runs them all: never edit a listed file by hand;
# change its generator and run the script again. scripts/check_content.sh (run by .ci/run)
# regenerates into a scratch folder and fails on any difference. A file marked "partly" is a
# table whose listed rows the generators replace; its other rows are hand-written. Every file
# under content/ not listed here is hand-written.
"""


class WriteLog:
    """Which module wrote which file: every write goes through pathlib or one of the modules'
    write-if-changed helpers, which are wrapped while a step runs."""

    def __init__(self, content):
        self.content = content.resolve()
        self.writers = {}
        self.step = None

    def record(self, path):
        relative = Path(path).resolve().relative_to(self.content).as_posix()
        self.writers.setdefault(relative, [])
        if self.step not in self.writers[relative]:
            self.writers[relative].append(self.step)

    def wrap(self, owner, name):
        original = getattr(owner, name)

        def recording(path, *args, **kwargs):
            self.record(path)
            return original(path, *args, **kwargs)

        setattr(owner, name, recording)
        return lambda: setattr(owner, name, original)

    def run(self, steps):
        restores = [self.wrap(Path, "write_text"), self.wrap(Path, "write_bytes"),
                    self.wrap(sounds_content, "_write_bytes"), self.wrap(icons_content, "_write_png")]
        try:
            for step, work in steps:
                self.step = step
                work()
        finally:
            for restore in reversed(restores):
                restore()

    def manifest(self):
        lines = [MANIFEST_HEADER]
        for path in sorted(self.writers):
            line = f"{path:<52} " + ", ".join(f"tools/{module}.py" for module in self.writers[path])
            if path in PARTLY_GENERATED:
                line += f"  (partly: {PARTLY_GENERATED[path]})"
            lines.append(line)
        return "\n".join(lines) + "\n"

    def hand_written(self):
        listed = set(self.writers) | {MANIFEST, "README.md"}
        files = sorted(path.relative_to(self.content).as_posix() for path in self.content.rglob("*") if path.is_file())
        return [path for path in files if path not in listed]


def files_section(log):
    folders = {}
    for path in log.hand_written():
        folder, _, name = path.rpartition("/")
        folders.setdefault(folder or ".", []).append(name)
    generated = [path for path in log.writers if path not in PARTLY_GENERATED]  # this file included
    lines = ["", "## Files", "",
             f"{len(generated)} files here are written by the generators in tools/ (tools/README.md says which "
             f"module writes what); `{MANIFEST}` lists each with its generator. Never edit them by hand: "
             "change the generator, run `python3 tools/make_world_content.py` and commit both. "
             "`scripts/check_content.sh` fails when they differ from what the generators write.", ""]
    for path, rows in sorted(PARTLY_GENERATED.items()):
        lines.append(f"Partly generated: `{path}` (the generators replace {rows}; the other rows are hand-written).")
    lines += ["", "Hand-written (edit these directly):", ""]
    for folder, names in sorted(folders.items()):
        lines.append(f"- `{folder}/`: " + ", ".join(f"`{name}`" for name in names))
    return "\n".join(lines) + "\n"


def main():
    global CONTENT
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=Path, default=CONTENT, help="the content folder to write into")
    CONTENT = parser.parse_args().content.resolve()
    log = WriteLog(CONTENT)
    log.run(steps())
    log.writers["README.md"] = ["make_world_content", "world_map"]
    log.writers[MANIFEST] = ["make_world_content"]
    (CONTENT / MANIFEST).write_text(log.manifest(), encoding="utf-8")
    readme = world_map.readme(pack_lines()) + files_section(log)
    (CONTENT / "README.md").write_text(readme, encoding="utf-8")


def steps():
    """(module, work) in the order they run; later steps may read what earlier ones wrote."""
    prefabs = CONTENT / "prefabs"
    return [
        ("make_world_content", lambda: write(CONTENT / "scenes" / "Game.json", game_scene())),
        ("enemy_content", lambda: enemy_content.write_all(write, CONTENT, ENTITY_NAMES[1:])),
        ("make_world_content", lambda: write(prefabs / "world" / "ObjectAsset.json", object_asset())),
        ("player_content", lambda: player_content.write_all(write, CONTENT)),
        ("road_content", lambda: road_content.write_all(write, CONTENT)),
        ("brain_content", lambda: brain_content.write_all(CONTENT)),
        ("ui_content", lambda: ui_content.write_all(write, CONTENT)),
        ("pack_content", lambda: pack_content.write_all(write, CONTENT)),
        ("hud_content", lambda: hud_content.write_all(write, CONTENT)),
        ("farm_lab_content", lambda: farm_lab_content.write_all(write, CONTENT, tutorial_content.write_texts)),
        ("worldfx_content", lambda: worldfx_content.write_all(CONTENT)),
        ("sounds_content", lambda: sounds_content.write_all(write, CONTENT)),
        ("objects_content", lambda: objects_content.write_all(write, CONTENT)),
        ("pads_content", lambda: pads_content.write_all(write, CONTENT)),
        ("disco_content", lambda: disco_content.write_all(write, CONTENT)),
        ("bots_content", lambda: bots_content.write_all(write, CONTENT)),
        ("tutorial_content", lambda: tutorial_content.write_all(write, CONTENT)),
        ("first_room_texts_content", lambda: first_room_texts_content.write_all(tutorial_content.write_texts, CONTENT)),
        ("mission_content", lambda: mission_content.write_all(write, CONTENT)),
        ("world_map", lambda: world_map.write_mission_table(CONTENT, tutorial_content.write_texts)),
        ("effects_content",
         lambda: effects_content.write_all(write, CONTENT, objects_content.pull_block(world_map.ROOM1_BLOCK))),
        ("icons_content", lambda: icons_content.write_all(write, CONTENT)),
        ("services_content", lambda: services_content.write_all(write, tutorial_content.write_texts, CONTENT)),
        ("shop_equipment_content",
         lambda: shop_equipment_content.write_all(write, CONTENT, tutorial_content.write_texts)),
        ("devtools_content", lambda: devtools_content.write_all(write, CONTENT)),
    ]


if __name__ == "__main__":
    main()
