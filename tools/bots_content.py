"""The three robots that work for the player: the collector, the helper and the terminator.

All three wait in the second room, the workshop with the main furnace, until a mission or a buff
calls them: the collector beside its electric transmitter (which glows while the collector is
unlocked), the helper by the west wall, the terminator at its deactivation point, where it powers
down after its active period. Each is a kinematic body (the bots drive by velocity and are not
stopped by walls: a blocked straight way makes them teleport to the next waypoint), drawn from
simple shapes under a root that flips for facing, with an animator that bobs while it idles and
leans while it moves. The terminator's attack clip raises the damage event of its blast.
The HUD gets the terminator's activate button; its buff button is the HUD's third buff button.
make_world_content.py calls add_to_scene() with the scene's objects and write_all().
"""

import hud_content
from content_shapes import colour_of, sprite, v2, vec
from world_constants import COLLECTABLE_LAYER, ENEMY_LAYER, ROOM_COUNT, ROOM_HEIGHT

ROOM1_Y = ROOM_HEIGHT
COLLECTOR_AWAIT = (-32.0, ROOM1_Y - 108.0)
TRANSMITTER_POSITION = (-48.0, ROOM1_Y - 100.0)
HELPER_START = (-70.0, ROOM1_Y + 40.0)
TERMINATOR_POINT = (72.0, ROOM1_Y + 50.0)  # on a navigation point, so the way there ends on it
BOT_ORDER = 20
ZAPPABLE_MASK = 1 << ENEMY_LAYER
COLLECTABLE_MASK = 1 << COLLECTABLE_LAYER
TERMINATOR_BUFF_BUTTON = "hud_buff_2"
ACTIVATE_BUTTON = "hud_terminator_activate"
MEGABOT_TEXT = 199  # "Megabot"
WATCH_AD_TEXT = 250  # shown under the activate button in ad mode
# The pack the helper hunts for each progression room: the room's first pack.
HELPER_PACKS = [f"R{room}ID0" for room in range(ROOM_COUNT)]


def _kinematic_body():
    return {"type": "Rigidbody2D", "fields": {"BodyType": 1, "GravityScale": 0.0, "LinearDrag": 0.0,
                                              "Constraints": 4}}


def _shape(object_id, name, sprite_name, colour, order, position, scale):
    record = {"name": name, "position": vec(*position), "scale": vec(scale[0], scale[1], 1.0),
              "components": [sprite(sprite_name, colour, order)]}
    if object_id:
        record["id"] = object_id
    return record


def _point(object_id, name, position):
    return {"id": object_id, "name": name, "position": vec(*position)}


def _rig(prefix, controller, parts, with_events=False):
    """The flipping root with the animator; its `Body` child bobs."""
    components = [{"type": "Animator", "fields": {"Controller": controller}}]
    if with_events:
        components.append({"type": "AnimationEventHelper"})
    return {"id": f"{prefix}_root", "name": "Root", "components": components,
            "children": [{"name": "Body", "children": parts}]}


# ---------------------------------------------------------------------------------------------
# The collector


def collector():
    x, y = COLLECTOR_AWAIT
    parts = [
        _shape(None, "Shadow", "Shadow", "#00000055", BOT_ORDER - 1, (0.0, -3.2), (7.0, 2.4)),
        _shape(None, "Wheels", "Capsule", "#37474F", BOT_ORDER, (0.0, -2.4), (7.0, 2.0)),
        _shape(None, "Chassis", "RoundedSquare", "#FFB300", BOT_ORDER + 1, (0.0, 0.0), (7.0, 4.2)),
        _shape("collector_bucket", "Bucket", "RoundedSquare", "#6D4C41", BOT_ORDER + 2, (0.0, 2.8), (5.6, 2.6)),
        _shape(None, "Mast", "Square", "#90A4AE", BOT_ORDER, (-2.6, 3.6), (0.5, 4.0)),
        _shape("collector_transmitter", "Transmitter", "Circle", "#4FC3F7", BOT_ORDER + 3, (-2.6, 5.8), (1.4, 1.4)),
        _shape(None, "Eye", "Circle", "#263238", BOT_ORDER + 2, (2.2, 0.4), (1.2, 1.2)),
    ]
    return {
        "id": "collector_bot", "name": "Collector Bot", "position": vec(x, y),
        "components": [
            _kinematic_body(),
            {"type": "SortingGroup", "fields": {"SortingLayer": "Default", "SortingOrder": BOT_ORDER}},
            {"type": "CollectorBotController", "fields": {
                "_checkInterval": 0.25, "_zapRadius": 20.0, "_waitDuration": 1.5,
                "_rigidbody2D": "collector_bot", "_repairObjectView": None,
                "_radiusIndicatorGameObject": None, "_magnetTransform": "collector_magnet",
                "_awaitTransform": "collector_await", "_electricTransmitter": "collector_electric_transmitter",
                "_laserTransmitterTransform": "collector_transmitter", "_bucketTransform": "collector_bucket",
                "_helperRootTransform": "collector_root", "_helperSortingGroup": "collector_bot",
                "_helperAnimator": "collector_root"}}],
        "children": [_rig("collector", "CollectorBot", parts),
                     _point("collector_magnet", "Magnet", (0.0, 7.5))]}


def electric_transmitter():
    x, y = TRANSMITTER_POSITION
    sparks = {"type": "ParticleSystem", "fields": {
        "Looping": True, "PlayOnAwake": True, "MaxParticles": 20, "EmissionRate": 8.0,
        "StartLifetime": {"Min": 0.4, "Max": 0.8}, "StartSpeed": {"Min": 3.0, "Max": 6.0},
        "StartSize": {"Min": 0.6, "Max": 1.2}, "StartColor": colour_of("#80DEEA"), "EndColor": colour_of("#00E5FF00"),
        "ShapeRadius": 1.5, "Direction": v2(0.0, 1.0), "SpreadAngle": 70.0, "Sprite": "Spark", "Additive": True,
        "SortingLayer": "Effects", "SortingOrder": 9}}
    return {"id": "collector_electric_transmitter", "name": "Electric Transmitter", "position": vec(x, y),
            "components": [{"type": "ElectricTransmitterView", "fields": {
                "_particleEffectGameObject": "collector_transmitter_sparks",
                "_spriteGameObject": "collector_transmitter_glow"}}],
            "children": [
                _shape(None, "Base", "RoundedSquare", "#455A64", 5, (0.0, -2.0), (6.0, 3.0)),
                _shape(None, "Coil", "Capsule", "#B0BEC5", 6, (0.0, 2.0), (2.0, 7.0)),
                dict(_shape("collector_transmitter_glow", "Glow", "Glow", "#4DD0E1AA", 4, (0.0, 4.0), (10.0, 10.0)),
                     active=False),
                {"id": "collector_transmitter_sparks", "name": "Sparks", "position": vec(0.0, 5.0),
                 "active": False, "components": [sparks]}]}


# ---------------------------------------------------------------------------------------------
# The helper


def helper():
    x, y = HELPER_START
    parts = [
        _shape(None, "Shadow", "Shadow", "#00000055", BOT_ORDER - 1, (0.0, -3.4), (6.0, 2.2)),
        _shape(None, "Body", "Circle", "#43A047", BOT_ORDER, (0.0, 0.0), (6.0, 6.0)),
        _shape("helper_bucket", "Bucket", "RoundedSquare", "#2E7D32", BOT_ORDER + 1, (0.0, -1.4), (4.4, 2.2)),
        _shape(None, "Visor", "Capsule", "#E8F5E9", BOT_ORDER + 1, (0.8, 1.0), (3.6, 1.4)),
        _shape("helper_transmitter", "Antenna Tip", "Circle", "#FFEB3B", BOT_ORDER + 2, (0.0, 4.4), (1.2, 1.2)),
    ]
    indicator = {"id": "helper_radius", "name": "Radius Indicator", "active": False,
                 "scale": vec(2 * 22.1, 1.5 * 22.1, 1.0),
                 "components": [sprite("Ellipse", "#66BB6A22", -8)]}
    return {
        "id": "helper_bot", "name": "Helper Bot", "position": vec(x, y),
        "components": [
            _kinematic_body(),
            {"type": "SortingGroup", "fields": {"SortingLayer": "Default", "SortingOrder": BOT_ORDER}},
            {"type": "HelperBotController", "fields": {
                "_checkInterval": 0.25, "_zappableLayer": ZAPPABLE_MASK, "_collectableLayer": COLLECTABLE_MASK,
                "_helperBotDestinationList": [{"RoomType": f"Room{room}", "TargetEnemyPack": pack}
                                              for room, pack in enumerate(HELPER_PACKS)],
                "_rigidbody2D": "helper_bot", "_repairObjectView": None,
                "_radiusIndicatorGameObject": "helper_radius",
                "_laserTransmitterTransform": "helper_transmitter", "_bucketTransform": "helper_bucket",
                "_helperRootTransform": "helper_root", "_helperSortingGroup": "helper_bot",
                "_helperAnimator": "helper_root"}}],
        "children": [indicator, _rig("helper", "HelperBot", parts)]}


# ---------------------------------------------------------------------------------------------
# The terminator


def terminator():
    x, y = TERMINATOR_POINT
    parts = [
        _shape(None, "Shadow", "Shadow", "#00000066", BOT_ORDER - 1, (0.0, -5.0), (10.0, 3.0)),
        _shape(None, "Legs", "RoundedSquare", "#37474F", BOT_ORDER, (0.0, -3.0), (6.0, 4.0)),
        _shape(None, "Torso", "RoundedSquare", "#B71C1C", BOT_ORDER + 1, (0.0, 1.0), (9.0, 7.0)),
        _shape(None, "Head", "RoundedSquare", "#263238", BOT_ORDER + 2, (0.0, 6.0), (5.0, 3.6)),
        _shape(None, "Eye", "Capsule", "#FF1744", BOT_ORDER + 3, (0.6, 6.2), (3.4, 1.0)),
        _shape(None, "Fist Left", "Circle", "#616161", BOT_ORDER + 2, (-5.6, 0.0), (2.8, 2.8)),
        _shape(None, "Fist Right", "Circle", "#616161", BOT_ORDER + 2, (5.6, 0.0), (2.8, 2.8)),
    ]
    attention = {"type": "ParticleSystem", "fields": {
        "Looping": True, "PlayOnAwake": False, "MaxParticles": 16, "EmissionRate": 4.0,
        "StartLifetime": {"Min": 0.8, "Max": 1.2}, "StartSpeed": {"Min": 2.0, "Max": 4.0},
        "StartSize": {"Min": 1.0, "Max": 1.6}, "StartColor": colour_of("#FFCDD2"), "EndColor": colour_of("#FF174400"),
        "ShapeRadius": 4.0, "Direction": v2(0.0, 1.0), "SpreadAngle": 40.0, "Sprite": "Sparkle",
        "Additive": True, "SortingLayer": "Effects", "SortingOrder": 9}}
    return {
        "id": "terminator_bot", "name": "Terminator Bot", "position": vec(x, y),
        "components": [
            _kinematic_body(),
            {"type": "SortingGroup", "fields": {"SortingLayer": "Default", "SortingOrder": BOT_ORDER}},
            {"type": "TerminatorBotController", "fields": {
                "_checkPathFindingInterval": 0.1, "_checkEnemyInterval": 0.25, "_activeSession": 300.0,
                "_zappableLayer": ZAPPABLE_MASK, "_rigidbody2D": "terminator_bot",
                "_radiusIndicatorGameObject": None, "_helperRootTransform": "terminator_root",
                "_helperSortingGroup": "terminator_bot", "_helperAnimator": "terminator_root",
                "_deactivePositionTransform": "terminator_deactive_point", "_activateButton": ACTIVATE_BUTTON,
                "_activateButtonText": f"{ACTIVATE_BUTTON}_label", "_terminatorBuffUI": TERMINATOR_BUFF_BUTTON,
                "_attentionEffect": "terminator_attention"}}],
        "children": [_rig("terminator", "TerminatorBot", parts, with_events=True),
                     {"id": "terminator_attention", "name": "Attention", "position": vec(0.0, 8.0),
                      "components": [attention]}]}


def deactivation_point():
    x, y = TERMINATOR_POINT
    return {"id": "terminator_deactive_point", "name": "Terminator Deactivation Point", "position": vec(x, y),
            "children": [_shape(None, "Pad", "Ellipse", "#B71C1C55", -6, (0.0, -5.0), (16.0, 6.0))]}


def activate_button():
    """On the left, under the buff buttons; the terminator mission reveals it."""
    size = hud_content.SIDE_BUTTON
    y = hud_content.SIDE_TOP - size / 2 - hud_content.BUFF_BUTTONS * (size + 30)
    node, rect, image, text = hud_content.node, hud_content.rect, hud_content.image, hud_content.text
    return node(ACTIVATE_BUTTON, "Terminator Activate Button", [
        rect((0, 1), (0, 1), (size / 2 + 20, y), (size, size)),
        image("RoundedSquare", "#B71C1C", raycast=True),
        hud_content.button(ACTIVATE_BUTTON, [hud_content.call("terminator_bot", "TerminatorBotController",
                                                              "OnClickActivateTerminator")])], [
        node(f"{ACTIVATE_BUTTON}_title", "Title", [rect((0, 1), (1, 1), (0, -30), (-12, 44)),
                                                   text("Megabot", 28, hud_content.MIDDLE_CENTER, bold=True,
                                                        auto_size=(16, 28), outline=hud_content.HUD_OUTLINE),
                                                   hud_content.localised(MEGABOT_TEXT)]),
        node(f"{ACTIVATE_BUTTON}_icon", "Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (70, 70)),
                                                image("RoundedSquare", "#263238")], [
            node(f"{ACTIVATE_BUTTON}_eye", "Eye", [rect((0.5, 0.5), (0.5, 0.5), (0, 6), (50, 14)),
                                                  image("Capsule", "#FF1744")])]),
        node(f"{ACTIVATE_BUTTON}_label", "Label", [rect((0, 0), (1, 0), (0, 30), (-12, 44)),
                                                   text("Watch an ad", 24, hud_content.MIDDLE_CENTER,
                                                        auto_size=(14, 24), outline=hud_content.HUD_OUTLINE)]),
    ], active=False)


# ---------------------------------------------------------------------------------------------
# Animations


def _bob(name, length, height):
    return {"length": length, "loop": True, "tracks": [
        {"path": "Body", "property": "localPosition.y", "interpolation": "smooth",
         "keys": [{"t": 0, "v": 0}, {"t": length / 2, "v": height}, {"t": length, "v": 0}]}]}


def _lean(length, angle):
    return {"length": length, "loop": True, "tracks": [
        {"path": "Body", "property": "rotationZ", "interpolation": "smooth",
         "keys": [{"t": 0, "v": -angle}, {"t": length / 2, "v": angle}, {"t": length, "v": -angle}]}]}


ATTACK_SECONDS = 0.6
BLAST_AT = 0.35


def animations():
    clips = {
        "BotSleep": {"length": 1.0, "tracks": [
            {"path": "Body", "property": "localScale.y", "keys": [{"t": 0, "v": 0.85}, {"t": 1.0, "v": 0.85}]}]},
        "BotIdle": _bob("BotIdle", 1.2, 0.5),
        "BotMove": _lean(0.4, 6.0),
        "BotTransmit": _bob("BotTransmit", 0.3, 0.8),
        "TerminatorAttack": {"length": ATTACK_SECONDS, "tracks": [
            {"path": "Body", "property": "localScale", "interpolation": "smooth",
             "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": BLAST_AT, "v": [1.3, 0.8, 1]}, {"t": ATTACK_SECONDS, "v": [1, 1, 1]}]}],
            "events": [{"time": BLAST_AT, "function": "TerminatorTriggerDamage"}]},
    }

    def controller(extra_states, extra_transitions, extra_parameters):
        parameters = [{"name": "MoveSpeed", "type": "float"}, {"name": "IsActivated", "type": "bool"},
                      {"name": "IdleTimer", "type": "float"}] + extra_parameters
        return {
            "parameters": parameters,
            "defaultState": "Sleep",
            "states": [{"name": "Sleep", "clip": "BotSleep"}, {"name": "Idle", "clip": "BotIdle"},
                       {"name": "Move", "clip": "BotMove"}] + extra_states,
            "transitions": [
                {"from": "Sleep", "to": "Idle", "conditions": [{"parameter": "IsActivated", "mode": "if"}]},
                {"from": "Idle", "to": "Sleep", "conditions": [{"parameter": "IsActivated", "mode": "ifNot"}]},
                {"from": "Move", "to": "Sleep", "conditions": [{"parameter": "IsActivated", "mode": "ifNot"}]},
                {"from": "Idle", "to": "Move", "conditions": [{"parameter": "MoveSpeed", "mode": "greater",
                                                               "threshold": 0.1}]},
                {"from": "Move", "to": "Idle", "conditions": [{"parameter": "MoveSpeed", "mode": "less",
                                                               "threshold": 0.1}]},
            ] + extra_transitions}

    controllers = {
        "CollectorBot": controller(
            [{"name": "Transmit", "clip": "BotTransmit"}],
            [{"from": "Idle", "to": "Transmit", "conditions": [{"parameter": "IsTransmitting", "mode": "if"}]},
             {"from": "Transmit", "to": "Idle", "conditions": [{"parameter": "IsTransmitting", "mode": "ifNot"}]}],
            [{"name": "IsTransmitting", "type": "bool"}]),
        "HelperBot": controller([], [], [{"name": "IsAttacking", "type": "bool"}]),
        "TerminatorBot": controller(
            [{"name": "Attack", "clip": "TerminatorAttack"}],
            [{"from": "Idle", "to": "Attack", "conditions": [{"parameter": "TriggerAttack", "mode": "if"}]},
             {"from": "Move", "to": "Attack", "conditions": [{"parameter": "TriggerAttack", "mode": "if"}]},
             {"from": "Attack", "to": "Idle", "hasExitTime": True, "exitTime": 1.0}],
            [{"name": "IsAttacking", "type": "bool"}, {"name": "TriggerAttack", "type": "trigger"}]),
    }
    return {"clips": clips, "controllers": controllers}


# ---------------------------------------------------------------------------------------------


def scene_objects():
    return [
        _point("collector_await", "Collector Waiting Place", COLLECTOR_AWAIT),
        electric_transmitter(),
        collector(),
        helper(),
        deactivation_point(),
        terminator(),
    ]


def add_to_scene(objects):
    """Puts the robots in the world and the terminator's activate button on the HUD."""
    objects.extend(scene_objects())
    canvas = hud_content._find(objects, lambda e: e.get("id") == "game_canvas")
    canvas.setdefault("children", []).append(activate_button())


def write_all(write, content):
    write(content / "animations" / "bots.json", animations())
