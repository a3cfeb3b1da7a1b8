"""The main road's content: the collectable piece, the zapper beam, the furnace with its magnets
and lava, the cargo controller with its capacity bar and hint line.

Called by make_world_content.py; returns scene objects and writes the two pooled prefabs.
"""

from content_shapes import colour_of, sprite, v2, vec
from world_constants import COLLECTABLE_LAYER, ENEMY_LAYER, ROOM_HEIGHT, TRIGGER_LAYER, WALL_LAYER

# The main furnace stands in the second room, just past the gate from the first.
FURNACE_POSITION = (48.0, ROOM_HEIGHT - 78.0)
FURNACE_MAGNETS = ((-7.0, 13.0), (0.0, 15.5), (7.0, 13.0))
FURNACE_AREA = (26.0, 22.0)
GOLD = "#F0C419"
FURNACE_SORTING = "Default"


def _rect(anchor_min, anchor_max, position, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(*anchor_min), "AnchorMax": v2(*anchor_max),
                                                "AnchoredPosition": v2(*position), "SizeDelta": v2(*size),
                                                "Pivot": v2(*pivot)}}


def _shape(object_id, name, sprite_name, colour, order, position, scale, children=None, layer="Objects"):
    part = {"id": object_id, "name": name, "position": vec(*position), "scale": vec(scale[0], scale[1], 1.0),
            "components": [sprite(sprite_name, colour, order, layer)]}
    if children:
        part["children"] = children
    return part


# ---------------------------------------------------------------------------------------------
# Pooled prefabs


def collectable_prefab():
    """A piece on the collectable layer: a kinematic body with a trigger circle the scans find,
    and a visible root that scales, floats and blinks apart from the piece's position."""
    return {
        "id": "parts_piece", "name": "PooledPartsCollectable", "layer": COLLECTABLE_LAYER, "active": False,
        "components": [
            {"type": "Rigidbody2D", "fields": {"BodyType": 1, "GravityScale": 0.0}},
            {"type": "CircleCollider2D", "fields": {"Radius": 1.5, "IsTrigger": True}},
            {"type": "PartsCollectableView", "fields": {
                "_movementDuration": 0.6, "_movementYRangeVector2": v2(6.0, 10.0),
                "_displayDurationRangeVector2": v2(0.15, 0.35),
                "_partsRootTransform": "parts_root", "_partsSpriteRenderer": "parts_sprite",
                "_glowBehindGameObject": "parts_glow", "_glowTrailGameObject": None,
                "_partsAnimator": "parts_piece", "_nonDropSurfaceLayer": 1 << WALL_LAYER,
                "_sinkDuration": 0.5}},
            {"type": "Animator", "fields": {"Controller": "PartsCollectable"}},
            # Its sink clip's events: the lava splash and the melt smoke at the piece.
            {"type": "AnimationEventHelper", "fields": {"_poolType": 4}},
        ],
        "children": [{"id": "parts_root", "name": "Root", "children": [
            _shape("parts_glow", "Glow Behind", "Glow", "#FFF3B080", 5, (0.0, 0.0), (2.2, 2.2)),
            _shape("parts_sprite", "Sprite", "Diamond", GOLD, 6, (0.0, 0.0), (1.0, 1.0)),
        ]}],
    }


def collectable_animations():
    """The piece's blink in the last quarter of its life on the floor: the sprite and its glow
    flash together, and come back whole when the piece is picked up. The sink into the lava is
    the piece's own scaling; the "Sink" state only splashes and smokes, and is over before the
    piece goes back to its pool."""
    def alpha(path, value):
        return {"path": path, "property": "color.a", "interpolation": "step", "keys": [{"t": 0, "v": value}]}

    def flash(path, high):
        return {"path": path, "property": "color.a", "interpolation": "step",
                "keys": [{"t": 0, "v": high}, {"t": 0.15, "v": 0.15 * high}, {"t": 0.3, "v": high}]}
    sprite_path, glow_path = "Root/Sprite", "Root/Glow Behind"
    glow_alpha = 0x80 / 255.0
    clips = {
        "PartsSteady": {"length": 0.1, "tracks": [alpha(sprite_path, 1.0), alpha(glow_path, glow_alpha)]},
        "PartsBlink": {"length": 0.3, "loop": True, "tracks": [flash(sprite_path, 1.0),
                                                                flash(glow_path, glow_alpha)]},
        "PartsSink": {"length": 0.3, "tracks": [alpha(sprite_path, 1.0)],
                      "events": [{"time": 0.0, "function": "PlaySplashVFX"},
                                 {"time": 0.25, "function": "PlayMeltVFX"}]},
    }
    controllers = {"PartsCollectable": {
        "parameters": [{"name": "Blink", "type": "bool"}, {"name": "Sink", "type": "trigger"}],
        "defaultState": "Steady",
        "states": [{"name": "Steady", "clip": "PartsSteady"}, {"name": "Blink", "clip": "PartsBlink"},
                   {"name": "Sink", "clip": "PartsSink"}],
        "transitions": [
            {"from": "Any", "to": "Sink", "conditions": [{"parameter": "Sink", "mode": "if"}]},
            {"from": "Sink", "to": "Steady", "hasExitTime": True, "exitTime": 1.0},
            {"from": "Steady", "to": "Blink", "conditions": [{"parameter": "Blink", "mode": "if"}]},
            {"from": "Blink", "to": "Steady", "conditions": [{"parameter": "Blink", "mode": "ifNot"}]}],
    }}
    return {"clips": clips, "controllers": controllers}


# The beam rows' textures: a soft capsule per look, tinted so each beam tells what it does.
BEAM_TEXTURES = {
    "BeamPrimaryAttack": "#FFFFFF", "BeamSideAttack": "#E1F5FE", "BeamPrimarySleep": "#D1C4E9",
    "BeamSideSleep": "#EDE7F6", "BeamPull": "#FFE0B2", "BeamPullStuble": "#FFCC80", "BeamRepair": "#C8E6C9",
    "BeamRepairStuble": "#A5D6A7", "BeamCharging": "#B3E5FC",
}


def beam_sprites():
    return {"sprites": {name: {"shape": "capsule", "size": [1, 0.5], "color": colour}
                        for name, colour in BEAM_TEXTURES.items()}}


def beam_prefab():
    """A pooled beam: a world-space line the beam rows restyle (width, curve, texture, order)."""
    return {
        "name": "PooledZapperBeam", "active": False,
        "components": [
            {"type": "LineRenderer", "fields": {
                "SortingLayer": "Effects", "SortingOrder": 20, "UseWorldSpace": True, "WidthMultiplier": 0.35,
                "StartColor": colour_of("#B3F5FF"), "EndColor": colour_of("#4FC3F7"), "Additive": True}},
            {"type": "ZapperBeamView", "fields": {"_pointCount": 12, "_noiseScale": 3.0, "_noiseSpeed": 4.0}},
        ],
    }


# Pooled effects where a beam meets its target: a short burst, played and given back by the pool.
BEAM_EFFECTS = (
    # (prefab, colour, burst count, speed range, size range)
    ("FxLaserOnHitFx", "#B3F5FF", 8, (4.0, 8.0), (0.4, 0.8)),
    ("FxSleepLaserOnHitFx", "#B39DDB", 6, (2.0, 5.0), (0.4, 0.8)),
    ("FxLaserOnRepairFx", "#A5D6A7", 6, (2.0, 5.0), (0.3, 0.6)),
    ("FxObjectOnRepairedFx", "#FFF176", 24, (6.0, 12.0), (0.6, 1.2)),
)


def beam_effect_prefab(name, colour, count, speed, size):
    return {"name": name, "components": [{"type": "ParticleSystem", "fields": {
        "Duration": 0.3, "Looping": False, "PlayOnAwake": False, "MaxParticles": count * 2,
        "StartLifetime": {"Min": 0.15, "Max": 0.35}, "StartSpeed": {"Min": speed[0], "Max": speed[1]},
        "StartSize": {"Min": size[0], "Max": size[1]}, "StartColor": colour_of(colour),
        "EndColor": colour_of(colour + "00"), "Bursts": [{"Time": 0.0, "Count": count}],
        "ShapeRadius": 0.5, "SpreadAngle": 360.0, "Sprite": "Spark", "SortingLayer": "Effects"}}]}


# ---------------------------------------------------------------------------------------------
# Furnace


def furnace():
    """The main furnace: a body with a lava pool, three magnets above it that pull the unloaded
    pieces in, a smoke burst and the point the camera shows."""
    # On the characters' own layer under their order, so the character standing in front of the
    # pot is drawn over it.
    magnets = [_shape(f"furnace_magnet{i}", f"Magnet ({i})", "Circle", "#90A4AE", 4, position, (2.6, 2.6), layer=FURNACE_SORTING,
                      children=[_shape(f"furnace_magnet{i}_core", "Core", "Circle", "#37474F", 5, (0.0, 0.0),
                                       (0.5, 0.5), layer=FURNACE_SORTING)])
               for i, position in enumerate(FURNACE_MAGNETS)]
    magnet_fx = [{"id": f"furnace_magnet{i}_fx", "name": f"Magnet Fx ({i})", "position": vec(*position),
                  "components": [{"type": "ParticleSystem", "fields": {
                      "Duration": 0.4, "Looping": False, "PlayOnAwake": False, "MaxParticles": 24,
                      "StartLifetime": {"Min": 0.3, "Max": 0.5}, "StartSpeed": {"Min": 3.0, "Max": 6.0},
                      "StartSize": {"Min": 0.4, "Max": 0.8}, "StartColor": colour_of("#80DEEA"),
                      "EndColor": colour_of("#80DEEA00"), "Bursts": [{"Time": 0.0, "Count": 10}],
                      "ShapeRadius": 1.0, "SpreadAngle": 360.0, "Sprite": "Spark", "SortingLayer": "Effects"}}]}
                 for i, position in enumerate(FURNACE_MAGNETS)]
    smoke = {"id": "furnace_smoke", "name": "Smoke Burst", "position": vec(0.0, 8.0), "components": [
        {"type": "ParticleSystem", "fields": {
            "Duration": 1.5, "Looping": False, "PlayOnAwake": False, "MaxParticles": 60,
            "StartLifetime": {"Min": 1.0, "Max": 1.6}, "StartSpeed": {"Min": 4.0, "Max": 7.0},
            "StartSize": {"Min": 2.0, "Max": 3.5}, "StartColor": colour_of("#9E9E9EC0"),
            "EndColor": colour_of("#61616100"), "EmissionRate": 0.0, "ShapeRadius": 3.0,
            "Direction": vec(0.0, 1.0), "SpreadAngle": 30.0, "Sprite": "Circle", "SortingLayer": "Effects"}}]}
    # The body is solid on the wall layer: the character stops in front of it, inside the unload
    # area, instead of walking into the pot, and drops never land on it.
    body = _shape("furnace_body", "Body", "RoundedSquare", "#6D4C41", 1, (0.0, 0.0), (20.0, 12.0), layer=FURNACE_SORTING)
    body["layer"] = WALL_LAYER
    body["components"].append({"type": "BoxCollider2D", "fields": {"IsTrigger": False}})
    children = [
        body,
        _shape("furnace_rim", "Rim", "Square", "#4E342E", 2, (0.0, 5.6), (21.0, 1.4), layer=FURNACE_SORTING),
        _shape("furnace_lava", "Lava", "Ellipse", "#FF7043", 3, (0.0, 3.2), (15.0, 3.6), layer=FURNACE_SORTING),
        {"id": "furnace_focus", "name": "Camera Focus", "position": vec(0.0, -6.0)},
        smoke,
    ] + magnets + magnet_fx
    area = {"type": "WorldObjectView", "fields": {
        "_worldObjectType": 0, "_playerCanInteract": True, "_playerBotCanInteract": False,
        "_requiredTutorialComplete": False, "_triggerPerTime": False, "_triggerTime": 0.0,
        "onEnterArea": [{"target": "main_furnace_view", "component": "FurnaceView", "method": "UnloadPlayerCargo"}],
        "onExitArea": []}}
    view = {"type": "FurnaceView", "fields": {
        "_magenetTransformList": [f"furnace_magnet{i}" for i in range(len(FURNACE_MAGNETS))],
        "_lavaTransform": "furnace_lava", "_cameraFocusTransform": "furnace_focus",
        "_magenetFxParticleSystemArray": [f"furnace_magnet{i}_fx" for i in range(len(FURNACE_MAGNETS))],
        "_smokeBurstParticleSystem": "furnace_smoke", "_meltThreshold": 0.75, "_miniFurnace": False,
        "_furnaceAnimator": None}}
    # The area sits in front of the furnace, where the character walks up to it.
    trigger = {"type": "BoxCollider2D", "fields": {"IsTrigger": True, "Size": v2(*FURNACE_AREA),
                                                   "Offset": v2(0.0, -4.0)}}
    return {"id": "main_furnace_view", "name": "Furnace", "layer": TRIGGER_LAYER, "position": vec(*FURNACE_POSITION),
            "components": [view, trigger, area], "children": children}


# ---------------------------------------------------------------------------------------------
# Cargo controller and its HUD


# The counters under the capacity bar, in the order they stand: (field, id, icon sprite, tint).
CARGO_COUNTERS = (
    ("_acornText", "acorn", "acorn", "#FFFFFF"),
    ("_cheeseText", "cheese", "yellow_cheese", "#FFFFFF"),
    ("_whiteCheeseText", "white_cheese", "white_cheese", "#FFFFFF"),
    ("_diamondText", "diamond", "diamond", "#FFFFFF"),
    ("_keyT1Text", "key_t1", "IconKeyT1", "#FFFFFF"),
    ("_keyT2Text", "key_t2", "IconKeyT2", "#FFFFFF"),
    ("_keyT3Text", "key_t3", "IconKeyT3", "#FFFFFF"),
    ("_missionItemText", "mission_item", "IconMissionItem", "#FFFFFF"),
)
COUNTER_SIZE = (120.0, 44.0)
# A dark border round the cargo's labels: the bar's count stands on its amber fill, the hint on
# the world.
LABEL_OUTLINE = {"OutlineColor": colour_of("#0E141BE6"), "OutlineWidth": 3.0}


def _counter(name, icon, tint):
    """A container the cargo shows only while it carries the currency: an icon and the total."""
    counter_id = f"cargo_counter_{name}"
    return {"id": counter_id, "name": f"Counter {name}", "active": False, "components": [
        {"type": "RectTransform", "fields": {"SizeDelta": v2(*COUNTER_SIZE)}},
        {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of("#1B1B2FB3"),
                                     "RaycastTarget": False}}],
        "children": [
            {"id": f"{counter_id}_icon", "name": "Icon", "components": [
                _rect((0, 0.5), (0, 0.5), (24.0, 0.0), (32.0, 32.0)),
                {"type": "Image", "fields": {"Sprite": icon, "Color": colour_of(tint), "RaycastTarget": False}}]},
            {"id": f"{counter_id}_text", "name": "Amount", "components": [
                _rect((0, 0), (1, 1), (22.0, 0.0), (-52.0, 0.0)),
                {"type": "Text", "fields": {"Color": colour_of("#FFFFFF"), "RaycastTarget": False, "Text": "",
                                            "FontSize": 28, "Bold": True, "Alignment": 3,
                                            "WordWrapping": False, **LABEL_OUTLINE}}]}]}


def cargo_counters():
    """A row under the bar that packs the shown counters together."""
    return {"id": "cargo_counters", "name": "Counters", "components": [
        _rect((0.5, 1.0), (0.5, 1.0), (0.0, -306.0), (620.0, COUNTER_SIZE[1])),
        {"type": "HorizontalLayoutGroup", "fields": {"Spacing": 10.0, "ChildAlignment": 4,
                                                     "ChildControlWidth": False, "ChildControlHeight": False,
                                                     "ChildForceExpandWidth": False,
                                                     "ChildForceExpandHeight": False}}],
        "children": [_counter(name, icon, tint) for _, name, icon, tint in CARGO_COUNTERS]}


def cargo_canvas():
    """The capacity bar at the top of the screen with the counters of what is carried under it,
    and the hint line."""
    return {"id": "cargo_canvas", "name": "Cargo Canvas", "components": [
        _rect((0, 0), (1, 1), (0, 0), (0, 0)),
        {"type": "Canvas", "fields": {"RenderMode": 0, "SortingOrder": 45}},
        {"type": "CanvasScaler", "fields": {"UiScaleMode": 1, "ReferenceResolution": v2(1080, 1920),
                                            "MatchWidthOrHeight": 0.5}}],
        "children": [
            {"id": "cargo_bar", "name": "Capacity Bar", "components": [
                _rect((0.5, 1.0), (0.5, 1.0), (0.0, -250.0), (620.0, 56.0)),
                {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of("#1B1B2FCC"),
                                             "RaycastTarget": False}},
                {"type": "Slider", "fields": {"FillRect": "cargo_bar_fill", "MinValue": 0.0, "MaxValue": 5.0,
                                              "Value": 0.0}}],
             "children": [
                 {"id": "cargo_bar_fill", "name": "Fill", "components": [
                     _rect((0, 0), (1, 1), (0, 0), (0, 0)),
                     {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of("#FFFFFF"),
                                                  "RaycastTarget": False}}]},
                 {"id": "cargo_bar_text", "name": "Label", "components": [
                     _rect((0, 0), (1, 1), (0, 0), (0, 0)),
                     {"type": "Text", "fields": {"Color": colour_of("#FFFFFF"), "RaycastTarget": False,
                                                 "Text": "", "FontSize": 34, "Alignment": 4, "Bold": True,
                                                 "WordWrapping": False, **LABEL_OUTLINE}}]}]},
            cargo_counters(),
            # The hint line floats over the character's head (the camera keeps the character at
            # the centre), where the eye is, rather than repeating the bar's own label under it.
            # Its clips fade it and lift it a little from where its holder puts it.
            {"id": "cargo_hint_holder", "name": "Hint Holder", "components": [
                _rect((0.5, 0.5), (0.5, 0.5), (0.0, 190.0), (960.0, 60.0))],
             "children": [{"id": "cargo_hint", "name": "Hint", "components": [
                 _rect((0, 0), (1, 1), (0, 0), (0, 0)),
                 {"type": "Text", "fields": {"Color": colour_of("#FFFFFF00"), "RaycastTarget": False, "Text": "",
                                             "FontSize": 36, "Bold": True, "Alignment": 4,
                                             "WordWrapping": False, **LABEL_OUTLINE}},
                 {"type": "Animator", "fields": {"Controller": "Hint"}}]}]},
        ]}


def cargo_controller():
    return {"id": "cargo_controller", "name": "CargoController", "components": [
        {"type": "CargoController", "fields": {
            "_collectableLayer": 1 << COLLECTABLE_LAYER,
            "_capacitySlider": "cargo_bar", "_capacitySliderText": "cargo_bar_text",
            "_sliderFillImage": "cargo_bar_fill",
            "_capacitySliderColor": colour_of("#FFB300"), "_capacityFullSliderColor": colour_of("#E53935"),
            **{field: f"cargo_counter_{name}_text" for field, name, _, _ in CARGO_COUNTERS},
            "_missionItemImage": "cargo_counter_mission_item_icon",
            "_hintText": "cargo_hint", "_hintAnimator": "cargo_hint"}}]}


def zapper_controller():
    """The zapper: enemies and the pull blocks and repairables on the default layer are its
    targets; the radius ring shows around the character while it holds any."""
    return {"id": "zapper_controller", "name": "ZapperController", "components": [
        {"type": "ZapperController", "fields": {
            "_zappableLayer": (1 << ENEMY_LAYER) | 1, "_instantKill": False, "_onlyAttackElite": False,
            "_stopAttack": False, "_buffSideZapPowerMultiplier": 1.0,
            "_attackRadiusIndicatorTransform": "zap_radius_ring"}}],
        "children": [{"id": "zap_radius_ring", "name": "Zap Radius", "active": False,
                      "components": [sprite("Circle", "#4FC3F714", -5, "Floor")]}]}


def scene_objects():
    """The road's objects of the game scene, after the character they serve."""
    return [cargo_canvas(), cargo_controller(), zapper_controller(), furnace()]


def write_all(write, content):
    prefabs = content / "prefabs"
    write(prefabs / "PooledPartsCollectable.json", collectable_prefab())
    write(prefabs / "PooledZapperBeam.json", beam_prefab())
    write(content / "animations" / "road.json", collectable_animations())
    write(content / "sprites" / "beams.json", beam_sprites())
    for name, colour, count, speed, size in BEAM_EFFECTS:
        write(prefabs / f"{name}.json", beam_effect_prefab(name, colour, count, speed, size))
