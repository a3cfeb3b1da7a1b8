"""The second room's charging pad with its battery block and electric connector, and the conveyor
belt across the walk to the next gate.

make_world_content.py imports this module and calls it with one line for the scene and one for the
files (the battery's animations and the room for the pad's beams in the beam spawn cap).
"""

import json

from content_shapes import v2, vec
from content_shapes import part as _part, sliced as _sliced, trigger as _trigger
from world_constants import ROOM_HEIGHT, TRIGGER_LAYER

ROOM1 = 1
OBJECT_ZAPPER_BEAM = 4
# One beam for the battery and one for the connector.
PAD_BEAMS = 2

# Left of the walk, above the repairable machine: the player passes it on the way to the gate.
PAD_POSITION = (-52.0, ROOM_HEIGHT + 40.0)
PAD_AREA = (18.0, 12.0)
BATTERY_OFFSET = (-3.5, 0.0)
CONNECTOR_OFFSET = (5.0, -1.0)
# Across the walk below the top gate, carrying the character to the right.
BELT_Y = ROOM_HEIGHT + 76.0
BELT_FROM_X = -34.0
BELT_TO_X = 34.0
BELT_SIZE = (72.0, 10.0)
BELT_SPEED = 9.0
BELT_ITEMS = 8

# Stable id of the battery's record in the save file.
BATTERY_ID = "5c0d7e19-83a2-4f6b-b1e4-9a26c7d3f058"


def _at(offset):
    return (PAD_POSITION[0] + offset[0], PAD_POSITION[1] + offset[1])


# ---------------------------------------------------------------------------------------------
# The charging pad

def charging_pad():
    """A floor plate with a pylon whose lamp launches the beams."""
    pylon = _part("pad_pylon", "Pylon", "Square", "#546E7A", 3, (-8.0, 5.0), (1.6, 10.0))
    lamp = _part("pad_launcher", "Launcher", "Circle", "#FFEE58", 5, (-8.0, 10.5), (3.0, 3.0),
                 children=[_part("pad_launcher_glow", "Glow", "Circle", "#FFF59D55", 4, (0.0, 0.0), (1.8, 1.8))])
    return {"id": "room1_charging_pad", "name": "Charging Pad", "layer": TRIGGER_LAYER,
            "position": vec(*PAD_POSITION),
            "components": [_trigger(PAD_AREA), {"type": "ChargingPadView", "fields": {
                "_laserLaunchTransform": "pad_launcher", "_initialyActivate": True}}],
            "children": [
                _sliced("pad_rim", "Rim", "#26A69A", -5, (0.0, 0.0), (PAD_AREA[0] + 2.0, PAD_AREA[1] + 2.0)),
                _sliced("pad_plate", "Plate", "#37474F", -4, (0.0, 0.0), PAD_AREA),
                _sliced("pad_stripe", "Stripe", "#80CBC4", -3, (0.0, -PAD_AREA[1] / 2 + 1.0), (PAD_AREA[0], 0.6)),
                pylon, lamp]}


def battery_block():
    """A pull block that lights its charge lamp while a pad charges it."""
    position = _at(BATTERY_OFFSET)
    return {"id": "room1_battery", "name": "Battery Block", "tag": "Block", "position": vec(*position),
            "components": [
                {"type": "Rigidbody2D", "fields": {"BodyType": 0, "GravityScale": 0.0, "LinearDrag": 4.0,
                                                   "Mass": 20.0, "Constraints": 7}},
                {"type": "BoxCollider2D", "fields": {"Size": v2(6.0, 7.0)}},
                {"type": "Animator", "fields": {"Controller": "BatteryBlock"}},
                {"type": "PullObjectView", "fields": {
                    "_blockBodyTransform": "room1_battery_body", "_blockRootTransform": "room1_battery",
                    "_blockChargeTransform": "room1_battery_terminal", "_initialPositionVector2": v2(*position),
                    "_pullCurveType": {"keys": [{"time": 0.0, "value": 0.3}, {"time": 1.0, "value": 1.0}]},
                    "_mass": 4.0, "_pullObjectTag": "Block", "_showPopUpInterval": 3.0}},
                {"type": "SavableGameObjectView", "fields": {"_objectID": BATTERY_ID}}],
            "children": [
                _part("room1_battery_shadow", "Shadow", "Shadow", "#00000066", 2, (0.0, -3.6), (7.0, 2.0)),
                _part("room1_battery_body", "Body", "RoundedSquare", "#2E7D32", 3, (0.0, 0.0), (6.0, 7.0)),
                _part("room1_battery_terminal", "Terminal", "Square", "#B0BEC5", 4, (0.0, 4.0), (2.4, 1.2)),
                _part("room1_battery_plus", "Plus", "Square", "#E8F5E9", 4, (0.0, 1.0), (2.6, 0.7)),
                _part("room1_battery_plus_bar", "Plus Bar", "Square", "#E8F5E9", 4, (0.0, 1.0), (0.7, 2.6)),
                _part("room1_battery_lamp", "Lamp", "Circle", "#455A64", 5, (0.0, -2.0), (1.6, 1.6))]}


def electric_connector():
    """A plug on the pad; a frozen body so the pad's area sees it."""
    return {"id": "room1_connector", "name": "Electric Connector", "tag": "ElectricConnector",
            "position": vec(*_at(CONNECTOR_OFFSET)),
            "components": [
                {"type": "Rigidbody2D", "fields": {"BodyType": 0, "GravityScale": 0.0, "Constraints": 7}},
                {"type": "BoxCollider2D", "fields": {"Size": v2(3.0, 3.0)}},
                {"type": "ElectricConnectorView"}],
            "children": [
                _part("room1_connector_base", "Base", "RoundedSquare", "#FF8F00", 3, (0.0, 0.0), (3.4, 3.0)),
                _part("room1_connector_pin_left", "Pin", "Square", "#ECEFF1", 4, (-0.7, 2.0), (0.5, 1.4)),
                _part("room1_connector_pin_right", "Pin", "Square", "#ECEFF1", 4, (0.7, 2.0), (0.5, 1.4))]}


# ---------------------------------------------------------------------------------------------
# The conveyor

ITEM_LOOKS = (("RoundedSquare", "#8D6E63", (3.0, 3.0)), ("Circle", "#FFB300", (2.6, 2.6)),
              ("Square", "#78909C", (2.4, 3.2)), ("RoundedSquare", "#EF5350", (2.2, 2.8)))


def _belt_item(index):
    shape, colour, scale = ITEM_LOOKS[index % len(ITEM_LOOKS)]
    x = BELT_FROM_X + (BELT_TO_X - BELT_FROM_X) * index / BELT_ITEMS
    return {"id": f"belt_item_{index}", "name": "Belt Item", "position": vec(x, 0.0),
            "components": [{"type": "ConveyorObjectView"}],
            "children": [_part(f"belt_item_{index}_look", "Look", shape, colour, 2, (0.0, 0.0), scale)]}


def conveyor():
    """A belt with rollers and chevrons; the items ride on top of it from left to right."""
    width, height = BELT_SIZE
    rollers = [_sliced(f"belt_roller_{i}", "Roller", "#455A64", -3, (-width / 2 + 4.0 + i * 8.0, 0.0), (0.8, height))
               for i in range(int(width // 8))]
    chevrons = [_part(f"belt_chevron_{i}", "Chevron", "Triangle", "#FFD54F66", -2,
                      (-width / 2 + 8.0 + i * 16.0, -height / 2 - 1.6), (1.6, 1.6))
                for i in range(int(width // 16))]
    for chevron in chevrons:
        chevron["rotation"] = vec(0.0, 0.0, -90.0)
    return {"id": "room1_conveyor", "name": "Conveyor", "layer": TRIGGER_LAYER, "position": vec(0.0, BELT_Y),
            "components": [_trigger(BELT_SIZE), {"type": "ConveyorController", "fields": {
                "_conveyorObjectType": [f"belt_item_{i}" for i in range(BELT_ITEMS)],
                "_spawnPointTransform": "belt_spawn", "_despawnPointTransform": "belt_despawn",
                "_spawnIntervalRangeVector2": v2(0.5, 1.1), "_spawnMaxRadiusVector2": v2(0.0, 2.5),
                "_conveyorSpeed": BELT_SPEED, "_initialAllObjectWithEvenSpace": False,
                "_initialAllObjectAtSpawnPoint": True, "_enableObjectRotation": True,
                "_enableInteractWithEntity": True, "_activeRooms": [ROOM1]}}],
            "children": [
                _sliced("belt_frame", "Frame", "#263238", -5, (0.0, 0.0), (width + 2.0, height + 2.0)),
                _sliced("belt_surface", "Surface", "#37474F", -4, (0.0, 0.0), BELT_SIZE),
                {"id": "belt_spawn", "name": "Spawn Point", "position": vec(BELT_FROM_X, 0.0)},
                {"id": "belt_despawn", "name": "Despawn Point", "position": vec(BELT_TO_X, 0.0)},
            ] + rollers + chevrons + [_belt_item(i) for i in range(BELT_ITEMS)]}


def scene_objects():
    return [charging_pad(), battery_block(), electric_connector(), conveyor()]


# ---------------------------------------------------------------------------------------------
# Files

def animations():
    """The battery's lamp: dark at rest, pulsing green while charged."""
    clips = {
        "BatteryIdle": {"length": 0.1, "tracks": [
            {"path": "Lamp", "property": "color", "keys": [{"t": 0, "v": [0.27, 0.353, 0.392, 1]}]}]},
        "BatteryCharging": {"length": 0.8, "loop": True, "tracks": [
            {"path": "Lamp", "property": "color", "keys": [
                {"t": 0, "v": [0.463, 1.0, 0.012, 1]}, {"t": 0.4, "v": [0.8, 1.0, 0.6, 1]},
                {"t": 0.8, "v": [0.463, 1.0, 0.012, 1]}]},
            {"path": "Lamp", "property": "localScale", "keys": [
                {"t": 0, "v": [1.6, 1.6, 1]}, {"t": 0.4, "v": [2.1, 2.1, 1]}, {"t": 0.8, "v": [1.6, 1.6, 1]}]}]},
    }
    controllers = {"BatteryBlock": {
        "parameters": [{"name": "IsCharging", "type": "bool"}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "BatteryIdle"}, {"name": "Charging", "clip": "BatteryCharging"}],
        "transitions": [
            {"from": "Idle", "to": "Charging", "conditions": [{"parameter": "IsCharging", "mode": "if"}]},
            {"from": "Charging", "to": "Idle", "conditions": [{"parameter": "IsCharging", "mode": "ifNot"}]}]}}
    return {"clips": clips, "controllers": controllers}


def _make_room_for_pad_beams(content):
    """The pad's beams come from the same spawn cap as the character's."""
    path = content / "prefabs" / "world" / "ObjectAsset.json"
    asset = json.loads(path.read_text(encoding="utf-8"))
    for record in asset["ObjectDictionary"]:
        if record["Key"] == OBJECT_ZAPPER_BEAM:
            record["Value"]["DefaultObjectInfoData"]["MaxAmount"] += PAD_BEAMS
    path.write_text(json.dumps(asset, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def write_all(write, content):
    write(content / "animations" / "pads.json", animations())
    _make_room_for_pad_beams(content)
