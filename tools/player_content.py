"""The character's content: the player prefab and its animations, the camera rig with its zoom
rows, the HUD joystick on the game canvas, the health bar, the sleep-beam button and the gates
with their trigger points. make_world_content.py imports this module and calls it; shapes only,
sized so that the character, its facing, its bucket, the gates and the walls read at a glance.
"""

from content_shapes import colour_of, sprite, v2, vec
from world_constants import PLAYER_LAYER, TRIGGER_LAYER

CHARACTER_ORDER = 8  # above enemies (5) and pooled objects (6)

# CameraController.CameraZoomTarget rows: (range along the view axis, priority, seconds).
ZOOM_ROWS = (
    (0, -120.0, 1, 0.6),   # Player_Walking
    (1, -95.0, 0, 1.0),    # Player_Inactive
    (2, -110.0, 0, 0.5),   # Player_Normal
    (3, -140.0, 3, 0.8),   # WorldObject_Interacting
    (4, -170.0, 2, 1.0),   # GameIntro_ZoomOut
    (5, -90.0, 2, 1.0),    # GameIntro_ZoomIn
)
INITIAL_ZOOM = 2
# The camera looks this far above the character: the HUD covers the top of a phone's screen, so
# the character stands in the middle of what is left, and what lies ahead of it upwards (the
# gate, the disco ball) shows below the HUD rather than under it.
CAMERA_LOOK_UP = 12.0
CAMERA_FLAGS = 2 | 4 | 8  # zoom controls, shake, follow
UPDATE_AFTER_FRAME = 1

# The HUD canvas: reference 1080 x 1920, so one canvas unit is half a pixel on the 540 x 960
# window. The joystick sizes are canvas units.
CANVAS_REFERENCE = (1080, 1920)
JOYSTICK_BASE = 300.0
JOYSTICK_KNOB = 120.0
JOYSTICK_KNOB_TRAVEL = 240.0
JOYSTICK_POSITION = (0.0, 420.0)  # from the bottom centre

# Gate geometry (world units, relative to the gate's centre in the wall).
POINT_OFFSET = 14.0
ENTRANCE_OFFSET = 20.0
GATE_AREA_HALF_HEIGHT = 22.0
LOCK_OFFSET = 5.5
LOCK_COLOUR = "#FFCA28"

BODY_COLOUR = "#8E6CD8"
HEAD_COLOUR = "#A98BE8"
LIMB_COLOUR = "#5B3FA8"
BUCKET_COLOUR = "#FF9800"


def _part(object_id, name, sprite_name, colour, order, position, scale, rotation=None, children=None):
    part = {"id": object_id, "name": name, "position": vec(*position), "scale": vec(scale[0], scale[1], 1.0),
            "components": [sprite(sprite_name, colour, order)]}
    if rotation is not None:
        part["rotation"] = vec(0.0, 0.0, rotation)
    if children:
        part["children"] = children
    return part


def _rect(anchor_min, anchor_max, position, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(*anchor_min), "AnchorMax": v2(*anchor_max),
                                                "AnchoredPosition": v2(*position), "SizeDelta": v2(*size),
                                                "Pivot": v2(*pivot)}}


def _image(sprite_name, colour, raycast=False):
    return {"type": "Image", "fields": {"Sprite": sprite_name, "Color": colour_of(colour), "RaycastTarget": raycast}}


# ---------------------------------------------------------------------------------------------
# Animations


def _bob_clip(length, height, squash, events=()):
    half = length / 2
    clip = {"length": length, "loop": True, "tracks": [
        {"property": "localPosition.y", "interpolation": "smooth",
         "keys": [{"t": 0, "v": 0}, {"t": half, "v": height}, {"t": length, "v": 0}]},
        {"property": "localScale", "interpolation": "smooth",
         "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": half, "v": [1 - squash, 1 + squash, 1]},
                  {"t": length, "v": [1, 1, 1]}]}]}
    if events:
        clip["events"] = [{"time": t, "function": f} for t, f in events]
    return clip


def _walk_clip():
    clip = _bob_clip(0.4, 0.8, 0.06, events=((0.1, "PlayFootStepSFX"), (0.3, "PlayFootStepSFX")))
    clip["tracks"] += [
        {"path": "Leg Front", "property": "rotationZ", "keys": [{"t": 0, "v": 25}, {"t": 0.2, "v": -25},
                                                                {"t": 0.4, "v": 25}]},
        {"path": "Leg Back", "property": "rotationZ", "keys": [{"t": 0, "v": -25}, {"t": 0.2, "v": 25},
                                                               {"t": 0.4, "v": -25}]},
        {"path": "Tail", "property": "rotationZ", "keys": [{"t": 0, "v": 40}, {"t": 0.2, "v": 60},
                                                           {"t": 0.4, "v": 40}]},
    ]
    return clip


def _sleep_clip():
    return {"length": 2.0, "loop": True, "tracks": [
        {"property": "localScale", "interpolation": "smooth",
         "keys": [{"t": 0, "v": [1.1, 0.8, 1]}, {"t": 1.0, "v": [1.15, 0.75, 1]}, {"t": 2.0, "v": [1.1, 0.8, 1]}]},
        {"property": "localPosition.y", "keys": [{"t": 0, "v": -0.8}]}]}


def _scared_clip():
    return {"length": 0.5, "tracks": [
        {"property": "localPosition.y", "interpolation": "smooth",
         "keys": [{"t": 0, "v": 0}, {"t": 0.15, "v": 2.5}, {"t": 0.5, "v": 0}]},
        {"property": "localScale", "keys": [{"t": 0, "v": [0.9, 1.2, 1]}, {"t": 0.5, "v": [1, 1, 1]}]}]}


def _state_transitions(states):
    transitions = []
    for source in states:
        transitions.append({"from": source, "to": "Sleep", "conditions": [{"parameter": "IsSleeping", "mode": "if"}]})
    transitions += [
        {"from": "Sleep", "to": "Idle", "conditions": [{"parameter": "IsSleeping", "mode": "ifNot"}]},
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "MoveSpeed", "mode": "greater", "threshold": 0.1}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "MoveSpeed", "mode": "less", "threshold": 0.1}]},
        {"from": "Any", "to": "Scared", "conditions": [{"parameter": "Scared", "mode": "if"}]},
        {"from": "Any", "to": "Confused", "conditions": [{"parameter": "ConfuseA", "mode": "if"}]},
        {"from": "Any", "to": "Confused", "conditions": [{"parameter": "ConfuseB", "mode": "if"}]},
        {"from": "Scared", "to": "Idle", "hasExitTime": True, "exitTime": 1.0},
        {"from": "Confused", "to": "Idle", "hasExitTime": True, "exitTime": 1.0},
    ]
    return transitions


def _flag_clip(path, scale, colour, event):
    return {"length": 0.1, "tracks": [
        {"path": path, "property": "localScale", "keys": [{"t": 0, "v": scale}]},
        {"path": path, "property": "color", "keys": [{"t": 0, "v": colour}]}],
        "events": [{"time": 0.05, "function": event}]}


def animations():
    """Clips and controllers of the character, the gates' locks and their doors."""
    clips = {
        "PlayerIdle": _bob_clip(1.2, 0.35, 0.03),
        "PlayerWalk": _walk_clip(),
        "PlayerSleep": _sleep_clip(),
        "PlayerScared": _scared_clip(),
        "PlayerConfused": {"length": 0.8, "tracks": [
            {"property": "rotationZ", "keys": [{"t": 0, "v": 0}, {"t": 0.2, "v": 12}, {"t": 0.6, "v": -12},
                                               {"t": 0.8, "v": 0}]}]},
        # The lock's own clips open and close the doorway through the gate's OpenDoor and
        # CloseDoor (each does nothing while the gate is locked).
        "GateLocked": _flag_clip("Lock", [5, 5, 1], [1.0, 0.792, 0.157, 1], "CloseDoor"),
        "GateUnlocked": _flag_clip("Lock", [0, 0, 1], [0.4, 0.733, 0.416, 1], "OpenDoor"),
        "DoorClosed": {"length": 0.1, "tracks": [{"property": "color.a", "keys": [{"t": 0, "v": 1}]}]},
        "DoorOpen": {"length": 0.25, "tracks": [{"property": "color.a", "keys": [{"t": 0, "v": 1}, {"t": 0.25, "v": 0.12}]}]},
    }
    player_states = ["Idle", "Walk"]
    controllers = {
        "Player": {
            "parameters": [{"name": "MoveSpeed", "type": "float"}, {"name": "IsAttacking", "type": "bool"},
                           {"name": "IsFull", "type": "bool"}, {"name": "IsSleeping", "type": "bool"},
                           {"name": "Scared", "type": "trigger"}, {"name": "ConfuseA", "type": "trigger"},
                           {"name": "ConfuseB", "type": "trigger"}],
            "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "PlayerIdle"}, {"name": "Walk", "clip": "PlayerWalk"},
                       {"name": "Sleep", "clip": "PlayerSleep"}, {"name": "Scared", "clip": "PlayerScared"},
                       {"name": "Confused", "clip": "PlayerConfused"}],
            "transitions": _state_transitions(player_states),
        },
        "GateLock": {
            "parameters": [{"name": "Locked", "type": "bool", "default": True}],
            "defaultState": "Locked",
            "states": [{"name": "Locked", "clip": "GateLocked"}, {"name": "Unlocked", "clip": "GateUnlocked"}],
            "transitions": [
                {"from": "Locked", "to": "Unlocked", "conditions": [{"parameter": "Locked", "mode": "ifNot"}]},
                {"from": "Unlocked", "to": "Locked", "conditions": [{"parameter": "Locked", "mode": "if"}]}],
        },
        "Door": {
            "parameters": [{"name": "Open", "type": "bool"}],
            "defaultState": "Closed",
            "states": [{"name": "Closed", "clip": "DoorClosed"}, {"name": "Open", "clip": "DoorOpen"}],
            "transitions": [
                {"from": "Closed", "to": "Open", "conditions": [{"parameter": "Open", "mode": "if"}]},
                {"from": "Open", "to": "Closed", "conditions": [{"parameter": "Open", "mode": "ifNot"}]}],
        },
    }
    return {"clips": clips, "controllers": controllers}


# ---------------------------------------------------------------------------------------------
# The character


def _appearance_slot(world_ids):
    return {"TovikSpriteRenderer": list(world_ids), "FittingSpriteRenderer": []}


def player_prefab():
    """The character: rigid body and collider on the player layer, shadow, body point, visual
    root (mirrored for facing) holding the animated rig, and the zapper's bucket and antenna."""
    order = 1
    rig_children = [
        # Drawn back to front inside the character's sorting group.
        _part("player_tail", "Tail", "Capsule", LIMB_COLOUR, order, (-2.3, 1.0), (1.6, 3.6), rotation=50),
        _part("player_leg_back", "Leg Back", "Capsule", LIMB_COLOUR, order + 1, (-0.9, -0.6), (1.3, 2.2)),
        _part("player_bucket_root", "Bucket Root", "RoundedSquare", BUCKET_COLOUR, order + 2, (-2.4, 2.6), (2.8, 3.0),
              children=[_part("player_bucket_rim", "Bucket Rim", "Square", "#C66900", order + 3, (0.0, 0.55),
                              (1.15, 0.18))]),
        _part("player_body", "Body", "RoundedSquare", BODY_COLOUR, order + 4, (0.0, 1.6), (4.2, 4.0)),
        _part("player_leg_front", "Leg Front", "Capsule", LIMB_COLOUR, order + 5, (0.9, -0.6), (1.3, 2.2)),
        _part("player_hand", "Hand", "Circle", HEAD_COLOUR, order + 6, (2.4, 1.4), (1.5, 1.5)),
        _part("player_head", "Head", "Circle", HEAD_COLOUR, order + 7, (0.7, 4.7), (3.8, 3.8), children=[
            _part("player_eye", "Eye", "Circle", "#FFFFFF", order + 8, (0.22, 0.08), (0.34, 0.34), children=[
                _part("player_pupil", "Pupil", "Circle", "#1B1B2F", order + 9, (0.18, 0.0), (0.5, 0.5))]),
            _part("player_nose", "Nose", "Triangle", "#FFB74D", order + 8, (0.55, -0.12), (0.26, 0.3), rotation=-90),
        ]),
        _part("player_antenna_root", "Laser Antenna Root", "Square", "#B0BEC5", order + 6, (-0.2, 7.3), (0.3, 1.6),
              children=[_part("player_antenna_tip", "Tip", "Circle", "#4FC3F7", order + 7, (0.0, 0.6), (2.6, 0.6))]),
        _part("player_transmitter", "Laser Transmitter", "Diamond", "#4FC3F7", order + 7, (2.6, 2.2), (1.4, 1.4)),
    ]
    visual_root = {"id": "player_visual_root", "name": "Visual Root", "children": [
        {"id": "player_rig", "name": "Rig", "components": [
            {"type": "Animator", "fields": {"Controller": "Player"}},
            {"type": "AnimationEventHelper", "fields": {"_poolType": 2}}],
         "children": rig_children}]}
    appearance = {"type": "PlayerAppearanceHelper", "fields": {
        "_headSpriteRenderer": _appearance_slot(["player_head"]),
        "_handSpriteRenderer": _appearance_slot(["player_hand"]),
        "_legSpriteRenderer": _appearance_slot(["player_leg_back", "player_leg_front"]),
        "_tailSpriteRenderer": _appearance_slot(["player_tail"]),
        "_bodySpriteRenderer": _appearance_slot(["player_body"])}}
    return {
        "id": "player", "name": "Player", "tag": "Player", "layer": PLAYER_LAYER, "position": vec(0.0, -40.0),
        "components": [
            {"type": "Rigidbody2D", "fields": {"BodyType": 0, "GravityScale": 0.0, "LinearDrag": 0.0,
                                               "Constraints": 4}},
            {"type": "CircleCollider2D", "fields": {"Radius": 2.5, "Offset": v2(0.0, 0.5)}},
            {"type": "SortingGroup", "fields": {"SortingLayer": "Default", "SortingOrder": CHARACTER_ORDER}},
            {"type": "PlayerController", "fields": {
                "_scanEnemeyInterval": 0.25, "_hintInterval": 3.0,
                "_enableHalfAutoDoorway": False, "_enableAutoDoorway": True,
                "_playerBodyTransform": "player_body_point", "_playerShadowGameObject": "player_shadow",
                "_playerRootTransform": "player_visual_root", "_playerAnimator": "player_rig",
                "_playerAppearanceHelper": "player", "_bucketRootGameObject": "player_bucket_root",
                "_laserAntennaRootGameObject": "player_antenna_root",
                "_laserTransmitterGameObject": "player_transmitter",
                "_playerSortingGroup": "player", "_laserTransmitterTransform": "player_transmitter",
                "_bucketTransform": "player_bucket_root", "_zapperTransmitterFxTransform": "player_zapper_fx",
                "_playerUIBar": "player_health_bar", "_levelUpFxParticleSystem": "player_level_up_fx",
                "_zapperLaunchFxParticleSystem": "player_zapper_launch_fx"}},
            appearance,
        ],
        "children": [
            _part("player_shadow", "Shadow", "Shadow", "#00000066", 0, (0.0, -1.4), (6.0, 2.4)),
            {"id": "player_body_point", "name": "Body Point", "position": vec(0.0, 2.0)},
            {"id": "player_zapper_fx", "name": "Zapper Fx"},
            _burst("player_level_up_fx", "Level Up Fx", "#FFE082", "#FFB30000", 40, (6.0, 12.0), (2.5, 0.0),
                   "Sparkle", direction=(0.0, 1.0), spread=80.0, gravity=0.6),
            _burst("player_zapper_launch_fx", "Zapper Launch Fx", "#B3F5FF", "#4FC3F700", 24, (8.0, 14.0), (1.5, 4.0),
                   "Spark"),
            visual_root,
        ]}


def _burst(object_id, name, colour, end_colour, count, speed, position, sprite_name, direction=(0.0, 1.0),
           spread=360.0, gravity=0.0):
    """A one-shot burst of sparks round the character."""
    return {"id": object_id, "name": name, "position": vec(*position), "components": [
        {"type": "ParticleSystem", "fields": {
            "Duration": 0.5, "Looping": False, "PlayOnAwake": False, "MaxParticles": count * 2,
            "StartLifetime": {"Min": 0.5, "Max": 0.9}, "StartSpeed": {"Min": speed[0], "Max": speed[1]},
            "StartSize": {"Min": 0.8, "Max": 1.6}, "EndSizeMultiplier": 0.3, "StartColor": colour_of(colour),
            "EndColor": colour_of(end_colour), "Bursts": [{"Time": 0.0, "Count": count}], "ShapeRadius": 3.0,
            "Direction": vec(*direction), "SpreadAngle": spread, "GravityModifier": gravity,
            "Sprite": sprite_name, "Additive": True, "SortingLayer": "Effects", "SortingOrder": 9}}]}


def health_bar():
    """The bar over the character's head, on its own world-space canvas; transparent at full
    health."""
    def fill(object_id, colour):
        return {"id": object_id, "name": object_id, "components": [
            _rect((0, 0), (1, 1), (0, 0), (0, 0)), _image("Square", colour)]}

    def slider(object_id, fill_id, colour):
        return {"id": object_id, "name": object_id, "components": [
            _rect((0, 0), (1, 1), (0, 0), (0, 0)),
            {"type": "Slider", "fields": {"FillRect": fill_id, "MinValue": 0.0, "MaxValue": 1.0, "Value": 1.0}}],
            "children": [fill(fill_id, colour)]}

    return {"id": "player_health_bar", "name": "Player Health Bar", "components": [
        _rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10.0, 1.4)),
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 20}},
        {"type": "CanvasGroup", "fields": {"Alpha": 0.0}},
        {"type": "PlayerUIBar", "fields": {"_healthSlider": "player_health_slider",
                                           "_bufferSlider": "player_buffer_slider",
                                           "_HealthText": None, "_healthBarCanvasGroup": "player_health_bar"}}],
        "children": [
            {"name": "Back", "components": [_rect((0, 0), (1, 1), (0, 0), (0, 0)), _image("Square", "#1B1B2FCC")]},
            slider("player_buffer_slider", "player_buffer_fill", "#FFFFFF"),
            slider("player_health_slider", "player_health_fill", "#E53935"),
        ]}


# ---------------------------------------------------------------------------------------------
# Camera rig, HUD


def camera_rig():
    rows = [{"Key": key, "Value": {"ZoomTargetRange": distance, "PriorityOrder": priority, "ZoomDuration": seconds}}
            for key, distance, priority, seconds in ZOOM_ROWS]
    initial_range = next(distance for key, distance, _, _ in ZOOM_ROWS if key == INITIAL_ZOOM)
    return {"id": "camera_rig", "name": "Camera Rig", "components": [
        {"type": "CameraController", "fields": {
            "_cameraUpdateLoop": UPDATE_AFTER_FRAME, "_configurationFlags": CAMERA_FLAGS,
            "_initialZoomTarget": INITIAL_ZOOM, "_cameraZoomTargetDictionary": rows,
            "_cameraZoomTransform": "camera_zoom", "_cameraShakeTransform": "camera_shake",
            # Follows the body point rather than the feet, so the character sits in the middle.
            "_followTargetTransform": "player_body_point", "_targetPositionOffset": v2(0.0, CAMERA_LOOK_UP),
            "_smoothingRate": 0.125, "_rotationBehaviour": 0, "_cameraResetPositionType": 1,
            "_blackCoverImage": "black_cover", "_screenGlowImage": None, "_uiCamera": None}}],
        "children": [{"id": "camera_zoom", "name": "Camera Zoom", "position": vec(0.0, 0.0, initial_range),
                      "children": [{"id": "camera_shake", "name": "Main Camera", "tag": "MainCamera",
                                    "components": [{"type": "Camera", "fields": {
                                        "BackgroundColor": {"r": 0.05, "g": 0.06, "b": 0.08, "a": 1}}}]}]}]}


def _joystick():
    half = JOYSTICK_BASE / 2
    configuration = {
        "ConfigurationFlags": 4, "JoystickType": 0, "PadVariance": 0, "DeadZoneRadiusInPixels": 3.0,
        "BaseRadius": JOYSTICK_BASE, "KnobRadius": JOYSTICK_KNOB, "KnobMovementRadius": JOYSTICK_KNOB_TRAVEL,
        "InputRadiusRatio": 20.0, "IgnoreAllUIElements": True}
    return {"id": "hud_joystick", "name": "Joystick", "tag": "UIGameElement", "components": [
        _rect((0.5, 0.0), (0.5, 0.0), JOYSTICK_POSITION, (JOYSTICK_BASE, JOYSTICK_BASE)),
        {"type": "QuorvinJoystick", "fields": {
            "_joystickConfiguration": configuration, "_joystickBaseRectTransform": "hud_joystick_base",
            "_joystickBaseImage": "hud_joystick_base", "_joystickKnobRectTransform": "hud_joystick_knob",
            "_joystickKnobImage": "hud_joystick_knob", "_uiCanvas": "game_canvas"}}],
        "children": [
            {"id": "hud_joystick_base", "name": "Base", "tag": "UIGameElement", "components": [
                _rect((0.5, 0.5), (0.5, 0.5), (0, 0), (JOYSTICK_BASE, JOYSTICK_BASE)),
                _image("Circle", "#FFFFFF30")]},
            {"id": "hud_joystick_knob", "name": "Knob", "tag": "UIGameElement", "components": [
                _rect((0.5, 0.5), (0.5, 0.5), (0, 0), (JOYSTICK_KNOB, JOYSTICK_KNOB)),
                _image("Circle", "#FFFFFF90")]},
        ]}


def _sleep_beam_button():
    return {"id": "sleep_beam_button", "name": "Sleep Beam Button", "components": [
        _rect((1.0, 0.0), (1.0, 0.0), (-150.0, 420.0), (160.0, 160.0)),
        {"type": "SleepBeamUIView", "fields": {
            "_rootTransform": "sleep_beam_root", "_backGroundGlowImage": "sleep_beam_glow",
            "_SleepBeamImage": "sleep_beam_icon", "_NormalBeamSprite": "IconSleepBeam",
            "_BoostBeamSprite": "IconSleepBeamBoost"}}],
        "children": [{"id": "sleep_beam_root", "name": "Root", "active": False, "components": [
            _rect((0, 0), (1, 1), (0, 0), (0, 0))], "children": [
            {"id": "sleep_beam_glow", "name": "Glow", "components": [
                _rect((0, 0), (1, 1), (0, 0), (60, 60)), _image("Glow", "#00FFFF0D")]},
            # A round face under the moon picture, and the button's name under both.
            {"id": "sleep_beam_face", "name": "Face", "components": [
                _rect((0, 0), (1, 1), (0, 0), (0, 0)), _image("Circle", "#311B92D9")]},
            {"id": "sleep_beam_icon", "name": "Icon", "components": [
                _rect((0, 0), (1, 1), (0, 8), (-44, -44)), _image("IconSleepBeam", "#FFFFFF", raycast=True)]},
            {"id": "sleep_beam_label", "name": "Label", "components": [
                _rect((0, 0), (1, 0), (0, 4), (40, 40)),
                {"type": "Text", "fields": {"Text": "Sleep Beam", "FontSize": 26, "Bold": True, "Alignment": 4,
                                            "Color": colour_of("#FFFFFF"), "OutlineColor": colour_of("#1A0F3C"),
                                            "OutlineWidth": 3.0, "AutoSize": True, "FontSizeMin": 16,
                                            "FontSizeMax": 26, "WordWrapping": False, "RaycastTarget": False}},
                {"type": "LanguageView", "fields": {"_idType": 284}}]}]}]}


def game_canvas():
    """The HUD: the joystick, the sleep-beam button and the black cover of the camera's fades."""
    return {"id": "game_canvas", "name": "Game Canvas", "components": [
        _rect((0, 0), (1, 1), (0, 0), (0, 0)),
        {"type": "Canvas", "fields": {"RenderMode": 0, "SortingOrder": 50}},
        {"type": "CanvasScaler", "fields": {"UiScaleMode": 1, "ReferenceResolution": v2(*CANVAS_REFERENCE),
                                            "MatchWidthOrHeight": 0.5}}],
        "children": [
            _joystick(),
            _sleep_beam_button(),
            {"id": "black_cover", "name": "Black Cover", "components": [
                _rect((0, 0), (1, 1), (0, 0), (0, 0)), _image("Square", "#00000000")]},
        ]}


def input_controller():
    return {"id": "input_controller", "name": "InputController", "components": [
        {"type": "InputController", "fields": {"_joystickMode": 1, "_joystickContainer": "game_canvas",
                                               "_primaryJoystick": "hud_joystick"}}]}


def scene_objects():
    """The character's objects of the game scene, in creation order: the rig after the player so
    it can reset onto it, the input controller after the HUD it reads."""
    return [{"prefab": "Player", "id": "player"}, camera_rig(), health_bar(), game_canvas(), input_controller()]


# ---------------------------------------------------------------------------------------------
# Gates


def _trigger(object_id, name, y, width, height, components):
    return {"id": object_id, "name": name, "layer": TRIGGER_LAYER, "position": vec(0.0, y),
            "components": [{"type": "BoxCollider2D", "fields": {"IsTrigger": True, "Size": v2(width, height)}}]
            + components}


def gate(room, y, width, thickness, wall_layer):
    """The gate in a room's top wall, from this room to the next: the gate's own trigger area, a
    door that blocks the doorway until it opens, a lock shown while locked, the trigger points on
    both sides and the doorway points the character walks to. A gate unlocked once stays
    unlocked, so the rooms the tutorial and the objectives opened stay open after a restart."""
    gate_id = f"room{room}_gate"
    door_id = f"{gate_id}_door"
    post_offset = width / 2 + 1.2
    children = [
        _part(f"{gate_id}_post_left", "Post Left", "Square", "#C9A227", 3, (-post_offset, 0.0), (2.4, thickness + 6)),
        _part(f"{gate_id}_post_right", "Post Right", "Square", "#C9A227", 3, (post_offset, 0.0), (2.4, thickness + 6)),
        {"id": door_id, "name": "Door", "tag": "Wall", "layer": wall_layer, "position": vec(0.0, 0.0),
         "scale": vec(width, thickness, 1.0),
         "components": [sprite("Square", "#B5651D", 2), {"type": "BoxCollider2D"},
                        {"type": "Animator", "fields": {"Controller": "Door"}}]},
        # Above the door on the far side and over the character, so a thumb pressed against the
        # locked door still sees the lock.
        _part(f"{gate_id}_lock", "Lock", "RoundedSquare", LOCK_COLOUR, CHARACTER_ORDER + 2, (0.0, LOCK_OFFSET),
              (5.0, 5.0), children=[
                  _part(f"{gate_id}_shackle", "Shackle", "Capsule", "#B0BEC5", CHARACTER_ORDER + 1, (0.0, 0.45),
                        (0.8, 0.9)),
                  _part(f"{gate_id}_keyhole", "Keyhole", "Capsule", "#3E2723", CHARACTER_ORDER + 3, (0.0, -0.05),
                        (0.2, 0.4))]),
        _trigger(f"{gate_id}_origin_point", "Origin Point", -POINT_OFFSET, width, 2.0,
                 [{"type": "GateTriggerView", "fields": {"_gate": gate_id, "_gateTriggerType": 1}}]),
        _trigger(f"{gate_id}_connect_point", "Connect Point", POINT_OFFSET, width, 2.0,
                 [{"type": "GateTriggerView", "fields": {"_gate": gate_id, "_gateTriggerType": 2}}]),
        {"id": f"{gate_id}_origin", "name": "Origin Entrance", "position": vec(0.0, -ENTRANCE_OFFSET)},
        {"id": f"{gate_id}_connected", "name": "Connected Entrance", "position": vec(0.0, ENTRANCE_OFFSET)},
    ]
    return gate_id, {
        "id": gate_id, "name": "Gate", "tag": "Gate", "layer": TRIGGER_LAYER, "position": vec(0.0, y),
        "components": [
            {"type": "BoxCollider2D", "fields": {"IsTrigger": True, "Size": v2(width, 2 * GATE_AREA_HALF_HEIGHT)}},
            {"type": "Animator", "fields": {"Controller": "GateLock"}},
            {"type": "GateView", "fields": {
                "_visibilityCollider": None,
                "_unwalkableCollider": door_id,
                "_doorAnimator": door_id,
                "_gateAnimator": gate_id,
                "_unlockByRoomObjective": True,
                "_enableRelocked": False,
                "_RelockOnExit": False,
                "_originRoomType": room,
                "_connectedRoomType": room + 1,
                "_originRoomGateEntranceTransform": f"{gate_id}_origin",
                "_connectedRoomGateEntranceTransform": f"{gate_id}_connected",
                "onEnterEvent": [],
                "onExitEvent": []}}],
        "children": children}


def objectives_met_events(gate_ids):
    """A room whose objectives are met (also when the save says so at start) initialises its
    gates, which then unlock by the met objective."""
    return [{"target": gate_id, "component": "GateView", "method": "InitializeGate"} for gate_id in gate_ids]


def write_all(write, content):
    write(content / "prefabs" / "Player.json", player_prefab())
    write(content / "animations" / "player.json", animations())
