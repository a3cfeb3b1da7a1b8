"""The disco set of the first room and two small devices of the second one.

The first room greets a new player with a party: a disco ball hanging over the start, two
blinking disco lamps and two thumping speakers, all hidden until the room controller switches
the disco look on. The HUD gets the disco-party button, hidden until a disco mission is done.
The second room holds a door and the drone portal, which opens while anything stands in it.
make_world_content.py calls add_to_scene() with the scene's objects and write_all().
"""

import hud_content
import world_constants
import worldfx_content
from content_shapes import colour_of, sprite, v2, vec
from world_constants import ROOM_HEIGHT

TRIGGER_LAYER = world_constants.TRIGGER_LAYER
ROOM1_Y = ROOM_HEIGHT
ROOM_CONTROLLER_ID = "RoomController"

# Low enough that the Missions panel, drawn across the top of a 9:16 screen, leaves the ball
# in view for a character at the start.
BALL_POSITION = (0.0, -8.0)
BALL_RADIUS = 5.0
# The stage ring lies round the start, wherever the ball hangs.
STAGE_Y = -37.0
RAY_COLOURS = ("#FF4081", "#40C4FF", "#FFEB3B", "#69F0AE", "#E040FB", "#FFAB40")
LIGHTS = ((-30.0, -86.0, "#FF4081"), (30.0, -86.0, "#40C4FF"))
SPEAKERS = ((-26.0, -16.0), (26.0, -16.0))
BEAT_COLOURS = ("#FF4081", "#40C4FF", "#FFEB3B", "#69F0AE", "#E040FB")
DOOR_POSITION = (-78.0, ROOM1_Y + 112.0)
PORTAL_POSITION = (70.0, ROOM1_Y - 60.0)
PORTAL_SIZE = 22.0
PORTAL_CONTROLLER = "DronePortal"
PARTY_TEXT = 201  # "Disco Party"


def _colour(hex_text):
    return colour_of(hex_text)


def _particles(**fields):
    settings = {"Looping": True, "PlayOnAwake": False, "MaxParticles": 24, "EmissionRate": 0.0,
                "StartLifetime": {"Min": 0.8, "Max": 1.2}, "StartSpeed": {"Min": 4.0, "Max": 7.0},
                "StartSize": {"Min": 1.2, "Max": 1.8}, "ShapeRadius": 1.5, "SortingOrder": 9,
                "Direction": v2(0.0, 1.0), "SpreadAngle": 50.0}
    settings.update(fields)
    return {"type": "ParticleSystem", "fields": settings}


# ---------------------------------------------------------------------------------------------
# The disco ball


def _facets():
    """A grid of small mirror squares over the ball; they turn with it, so the spin shows."""
    facets = []
    for row in range(-2, 3):
        for column in range(-2, 3):
            if row * row + column * column > 5:
                continue
            shade = "#ECEFF1" if (row + column) % 2 == 0 else "#90A4AE"
            facets.append({"name": f"Facet {row} {column}", "position": vec(column * 0.18, row * 0.18),
                           "scale": vec(0.15, 0.15, 1.0), "components": [sprite("Square", shade, 7)]})
    return facets


def _rays():
    """The ball's lamps: coloured beams that turn with it while the disco look is on."""
    rays = []
    for index, colour in enumerate(RAY_COLOURS):
        angle = index * 360.0 / len(RAY_COLOURS)
        rays.append({"id": f"disco_ray{index}", "name": f"Ray {index}", "active": False,
                     "rotation": vec(0.0, 0.0, angle),
                     "children": [{"name": "Beam", "position": vec(0.0, 1.5), "scale": vec(0.3, 2.0, 1.0),
                                   "components": [sprite("LightCone", colour + "55", 2)]}]})
    return rays


def disco_ball():
    x, y = BALL_POSITION
    ball = {"id": "disco_ball", "name": "Disco Ball", "position": vec(0.0, 0.0),
            "scale": vec(BALL_RADIUS * 2, BALL_RADIUS * 2, 1.0),
            "components": [sprite("Circle", "#B0BEC5", 6),
                           {"type": "DiscoBallView", "fields": {
                               "_lightGameObject": [f"disco_ray{i}" for i in range(len(RAY_COLOURS))],
                               "_discoTryGlowEffect": "disco_try_glow",
                               "_discoGameObject": "disco_stage",
                               "_discoPartyButtonUI": "hud_disco_party",
                               "_discoWorldObject": "disco_hanger"}}],
            "children": _facets() + _rays()}
    glow = {"id": "disco_try_glow", "name": "Try Glow", "components": [_particles(
        EmissionRate=6.0, StartSpeed={"Min": 0.5, "Max": 1.5}, StartSize={"Min": 3.0, "Max": 5.0},
        StartLifetime={"Min": 1.0, "Max": 1.6}, ShapeRadius=BALL_RADIUS, SpreadAngle=180.0, PlayOnAwake=True,
        StartColor=_colour("#FFF59D66"), EndColor=_colour("#FFF59D00"), Sprite="Glow", SortingOrder=5)]}
    hanger = {"id": "disco_hanger", "name": "Hanger", "active": False, "position": vec(0.0, BALL_RADIUS + 6.0),
              "scale": vec(0.4, 12.0, 1.0), "components": [sprite("Square", "#455A64", 5)]}
    stage = {"id": "disco_stage", "name": "Stage Ring", "active": False, "position": vec(0.0, STAGE_Y - BALL_POSITION[1]),
             "scale": vec(44.0, 14.0, 1.0), "components": [sprite("Ellipse", "#7C4DFF33", -7)]}
    return {"id": "disco_ball_root", "name": "Disco Ball", "position": vec(x, y),
            "children": [stage, hanger, glow, ball]}


# ---------------------------------------------------------------------------------------------
# Disco lamps and speakers


def disco_light(index, x, y, colour):
    lamp = worldfx_content.lamp(f"disco_light{index}", x, y, colour, _defultLightModeType=1,
                                _turnOnAtBegining=True, _turnOnForever=True, _turnOffOverTime=False)
    lamp["name"] = f"Disco Light {index}"
    lamp["active"] = False
    lamp["components"].append({"type": "DiscoLightView"})
    return lamp


def disco_speaker(index, x, y):
    speaker_id = f"disco_speaker{index}"
    lamp_fields = {"_lightColor": _colour(BEAT_COLOURS[index]), "_lightBlendDuration": 0.2,
                   "_turnOnAtBegining": True, "_turnOnForever": True,
                   "_turnOffOverTime": False, "_lightBulbSpriteRenderer": f"{speaker_id}_bulb",
                   "_lightSourceSpriteRenderer": f"{speaker_id}_cone"}
    notes = _particles(EmissionRate=2.0, StartColor=_colour(BEAT_COLOURS[index]), EndColor=_colour("#FFFFFF00"),
                       Sprite="Diamond")
    beat_notes = _particles(Looping=False, Duration=0.3, Bursts=[{"Time": 0.0, "Count": 5}],
                            StartSpeed={"Min": 8.0, "Max": 12.0}, StartColor=_colour(BEAT_COLOURS[index]),
                            EndColor=_colour("#FFFFFF00"), Sprite="Diamond")
    return {"id": speaker_id, "name": f"Disco Speaker {index}", "active": False, "position": vec(x, y),
            "components": [{"type": "DiscoSpeakerView", "fields": {
                "_punchScale": 0.15, "_punchDuration": 0.2, "_colorList": [_colour(c) for c in BEAT_COLOURS],
                "_colorBlendDuration": 0.2, "_switchColorInterval": 0.8,
                "_musicNotesNormalParticleSystem": f"{speaker_id}_notes",
                "_musicNotesParticleSystem": f"{speaker_id}_beat_notes", "_checkInterval": 0.25}}],
            "children": [
                {"name": "Cabinet", "scale": vec(9.0, 13.0, 1.0), "components": [sprite("RoundedSquare", "#263238", 6)]},
                {"name": "Woofer", "position": vec(0.0, -2.2), "scale": vec(6.0, 6.0, 1.0),
                 "components": [sprite("Circle", "#546E7A", 7)]},
                {"name": "Woofer Cap", "position": vec(0.0, -2.2), "scale": vec(2.4, 2.4, 1.0),
                 "components": [sprite("Circle", "#1C262B", 8)]},
                {"name": "Tweeter", "position": vec(0.0, 3.6), "scale": vec(2.8, 2.8, 1.0),
                 "components": [sprite("Circle", "#78909C", 7)]},
                {"name": "Lamp", "position": vec(0.0, 7.6), "components": [{"type": "LightView", "fields": lamp_fields}],
                 "children": [
                     {"id": f"{speaker_id}_bulb", "name": "Bulb", "scale": vec(3.0, 1.4, 1.0),
                      "components": [sprite("Capsule", BEAT_COLOURS[index], 8)]},
                     {"id": f"{speaker_id}_cone", "name": "Glow", "scale": vec(18.0, 18.0, 1.0),
                      "components": [sprite("Glow", BEAT_COLOURS[index], 2)]}]},
                {"id": f"{speaker_id}_notes", "name": "Music Notes", "position": vec(0.0, 6.0),
                 "components": [notes]},
                {"id": f"{speaker_id}_beat_notes", "name": "Beat Notes", "position": vec(0.0, 6.0),
                 "components": [beat_notes]},
            ]}


def disco_groups():
    lights = {"id": "disco_lights", "name": "Disco Lights",
              "children": [disco_light(i, x, y, c) for i, (x, y, c) in enumerate(LIGHTS)]}
    speakers = {"id": "disco_speakers", "name": "Disco Speakers",
                "children": [disco_speaker(i, x, y) for i, (x, y) in enumerate(SPEAKERS)]}
    return [lights, speakers]


# ---------------------------------------------------------------------------------------------
# The second room's door and drone portal


def door():
    x, y = DOOR_POSITION
    return {"id": "room1_door", "name": "Door", "position": vec(x, y), "components": [{"type": "DoorView"}],
            "children": [
                {"name": "Frame", "scale": vec(16.0, 20.0, 1.0), "components": [sprite("Square", "#3E2723", 3)]},
                {"name": "Leaf", "position": vec(0.0, -1.0), "scale": vec(13.0, 18.0, 1.0),
                 "components": [sprite("Square", "#795548", 4)]},
                {"name": "Knob", "position": vec(4.2, -1.0), "scale": vec(1.6, 1.6, 1.0),
                 "components": [sprite("Circle", "#FFD54F", 5)]}]}


def drone_portal():
    x, y = PORTAL_POSITION
    return {"id": "drone_portal", "name": "Drone Portal", "layer": TRIGGER_LAYER, "position": vec(x, y),
            "components": [{"type": "BoxCollider2D", "fields": {"IsTrigger": True,
                                                                 "Size": v2(PORTAL_SIZE, PORTAL_SIZE)}},
                           {"type": "Animator", "fields": {"Controller": PORTAL_CONTROLLER}},
                           {"type": "DronePortalView"}],
            "children": [
                {"name": "Pad", "scale": vec(PORTAL_SIZE, PORTAL_SIZE * 0.55, 1.0),
                 "components": [sprite("Ellipse", "#37474F", -6)]},
                {"name": "Rim", "scale": vec(PORTAL_SIZE * 0.8, PORTAL_SIZE * 0.44, 1.0),
                 "components": [sprite("Ellipse", "#00E5FF", -5)]},
                {"name": "Iris", "scale": vec(PORTAL_SIZE * 0.7, PORTAL_SIZE * 0.38, 1.0),
                 "components": [sprite("Ellipse", "#102027", -4)]},
                {"name": "Glow", "scale": vec(PORTAL_SIZE * 1.4, PORTAL_SIZE * 1.4, 1.0),
                 "components": [sprite("Glow", "#00E5FF00", -3)]}]}


def portal_animations():
    closed_scale = [PORTAL_SIZE * 0.7, PORTAL_SIZE * 0.38, 1]
    return {
        "clips": {
            "DronePortalClosed": {"length": 0.25, "tracks": [
                {"property": "localScale", "path": "Iris",
                 "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.25, "v": closed_scale}]},
                {"property": "color.a", "path": "Glow", "keys": [{"t": 0, "v": 0.6}, {"t": 0.25, "v": 0}]}]},
            "DronePortalOpen": {"length": 0.25, "tracks": [
                {"property": "localScale", "path": "Iris",
                 "keys": [{"t": 0, "v": closed_scale}, {"t": 0.25, "v": [1, 1, 1]}]},
                {"property": "color.a", "path": "Glow", "keys": [{"t": 0, "v": 0}, {"t": 0.25, "v": 0.6}]}]},
        },
        "controllers": {
            PORTAL_CONTROLLER: {
                "parameters": [{"name": "Open", "type": "bool"}],
                "defaultState": "Closed",
                "states": [{"name": "Closed", "clip": "DronePortalClosed"},
                           {"name": "Open", "clip": "DronePortalOpen"}],
                "transitions": [
                    {"from": "Closed", "to": "Open", "conditions": [{"parameter": "Open", "mode": "if"}]},
                    {"from": "Open", "to": "Closed", "conditions": [{"parameter": "Open", "mode": "ifNot"}]}]}},
    }


# ---------------------------------------------------------------------------------------------
# The HUD's disco-party button


def party_button():
    """On the right, under the upgrade button; a disco mission reveals it."""
    size = hud_content.SIDE_BUTTON
    y = hud_content.SIDE_TOP - size * 1.5 - 30.0
    node, rect, image = hud_content.node, hud_content.rect, hud_content.image
    return node("hud_disco_party", "Disco Party Button", [
        rect((1, 1), (1, 1), (-(size / 2 + 20), y), (size, size)),
        image("RoundedSquare", "#7C4DFF", raycast=True),
        hud_content.button("hud_disco_party", [hud_content.call(ROOM_CONTROLLER_ID, "RoomController",
                                                                "OnClickStartDiscoParty")])], [
        node("hud_disco_party_ball", "Ball", [rect((0.5, 0.5), (0.5, 0.5), (0, 18), (84, 84)),
                                              image("IconDiscoBall", "#FFFFFF")]),
        node("hud_disco_party_label", "Label", [rect((0, 0), (1, 0), (0, 30), (-12, 44)),
                                                hud_content.text("Disco Party", 28, hud_content.MIDDLE_CENTER,
                                                                 bold=True, auto_size=(16, 28),
                                                                 outline=hud_content.HUD_OUTLINE),
                                                hud_content.localised(PARTY_TEXT)]),
    ], active=False)


# ---------------------------------------------------------------------------------------------


def add_to_scene(objects):
    """Puts the devices in the world, the button on the HUD, and points the room controller at
    the disco set."""
    objects.append(disco_ball())
    objects.extend(disco_groups())
    objects.extend([door(), drone_portal()])
    canvas = hud_content._find(objects, lambda e: e.get("id") == "game_canvas")
    canvas.setdefault("children", []).append(party_button())
    rooms = hud_content._find(objects, lambda e: e.get("name") == "RoomController")
    rooms.setdefault("id", ROOM_CONTROLLER_ID)
    fields = next(c for c in rooms["components"] if c["type"] == "RoomController")["fields"]
    fields.update({"_discoBallView": "disco_ball", "_discoBall": "disco_ball",
                   "_discoGround": "room0_glow_floor", "_discoLightGroupGameObject": "disco_lights",
                   "_discoSpeakerGroupGameObject": "disco_speakers"})


def write_all(write, content):
    write(content / "animations" / "disco.json", portal_animations())
