"""The room controller's own scene pieces: the warning pop-up that a knock-out shows, the
references to the furnace, and the HUD parts that the room controller switches through the HUD's
flags (the level display and the mission panel besides the parts the HUD module names).
make_world_content.py calls add_to() with the scene's objects, after the HUD, the progression and
the mission modules have put their objects in.

The pop-up lives on the game canvas (1080 x 1920 reference) above every other HUD part: a dimmed
full-screen button that takes the tap, and a panel with the title, the message and the pulsing
"tap to continue" line.
"""

import hud_content
from content_shapes import colour_of, sprite, v2, vec
from hud_content import MIDDLE_CENTER, image, node, rect, stretch, text
from world_constants import TRIGGER_LAYER

ROOM_CONTROLLER_ID = "RoomController"
WARNING_ID = "room_warning"
PANEL_SIZE = (860.0, 520.0)
# The flags of the HUD parts that other modules place (UIGame.UIGameComponentsType names).
EXTRA_HUD_PARTS = {"LevelUI": "exp_bar", "MissionUI": "mission_panel"}


def canvas_group(alpha):
    return {"type": "CanvasGroup", "fields": {"Alpha": alpha, "Interactable": True, "BlocksRaycasts": True}}


def warning_pop_up():
    panel = node(f"{WARNING_ID}_panel", "Panel", [
        rect((0.5, 0.5), (0.5, 0.5), (0.0, 80.0), PANEL_SIZE), canvas_group(1.0),
        image("RoundedSquare", "#22313FF2")], [
        node(f"{WARNING_ID}_title", "Title", [rect((0, 1), (1, 1), (0, -80), (-60, 100)),
                                               text("", 64, MIDDLE_CENTER, "#FF8A80", bold=True)]),
        node(f"{WARNING_ID}_message", "Message", [stretch(50, 130, 50, 150),
                                                   text("", 40, MIDDLE_CENTER, auto_size=(26, 40))]),
        node(f"{WARNING_ID}_confirm", "Confirm", [rect((0, 0), (1, 0), (0, 70), (-60, 70)),
                                                   text("", 40, MIDDLE_CENTER, "#FFF59D", bold=True)]),
    ])
    background = node(f"{WARNING_ID}_background", "Background", [
        stretch(), canvas_group(0.0), image("Square", "#000000B3", raycast=True),
        hud_content.button(f"{WARNING_ID}_background")])
    return node(WARNING_ID, "Warning Pop-up", [stretch()], [background, panel], active=False)


def warning_fields():
    return {"_warningUIGameObject": WARNING_ID, "_warningButton": f"{WARNING_ID}_background",
            "_warningBGCanvasGroup": f"{WARNING_ID}_background", "_warningRectTransform": f"{WARNING_ID}_panel",
            "_warningCanvasGroup": f"{WARNING_ID}_panel", "_warningTitleText": f"{WARNING_ID}_title",
            "_warningContentText": f"{WARNING_ID}_message", "_warningConfirmText": f"{WARNING_ID}_confirm"}


# The room view lists that a room reset puts back, by the component that puts an object in one.
ROOM_OBJECT_LISTS = {"RepairObjectView": "_repairObjectList", "PullObjectView": "_pullObjectViewList",
                     "SwitchView": "_switchObjectViewList"}


def _room_objects(objects, room_height, parent_y=0.0):
    """(list field, object id, world y) of every repairable, pull block and switch."""
    for entry in objects:
        position = entry.get("position")
        y = parent_y + (position.get("y", 0.0) if isinstance(position, dict) else 0.0)
        for component in entry.get("components", []):
            field = ROOM_OBJECT_LISTS.get(component.get("type"))
            if field and entry.get("id"):
                yield field, entry["id"], y
        yield from _room_objects(entry.get("children", []), room_height, y)


def _room_views(objects):
    for entry in objects:
        if any(c.get("type") == "RoomView" for c in entry.get("components", [])):
            yield entry
        yield from _room_views(entry.get("children", []))


def fill_room_lists(objects, room_height):
    """Each room view lists the repairables, pull blocks and switches standing in it."""
    rooms = {}
    for view in _room_views(objects):
        fields = _component(view, "RoomView")["fields"]
        rooms[fields["_roomType"]] = fields
        for field in ROOM_OBJECT_LISTS.values():
            fields.setdefault(field, [])
    for field, object_id, y in _room_objects(objects, room_height):
        room = round(y / room_height)
        if room in rooms:
            rooms[room][field].append(object_id)


# ---------------------------------------------------------------------------------------------
# The second room's corners (room centre 260; walls at x = +-100): a hidden chamber behind a
# wall-coloured cover in the top right, a coolant tank whose liquid rises and falls on the right
# wall, and a pipe arch on the left that the character walks under.

HIDDEN_ROOM_CENTRE = (80.0, 366.0)
HIDDEN_ROOM_SIZE = (32.0, 30.0)
TANK_POSITION = (90.0, 262.0)
ARCH_POSITION = (-84.0, 250.0)
ARCH_SIZE = (22.0, 16.0)
CHARACTER_LAYER = ("Default", 8)  # the character's own layer and order in the scene
UNDER_ARCH = ("Default", 3)       # under the arch's beam (order 6)


def _trigger(size):
    return {"type": "BoxCollider2D", "fields": {"IsTrigger": True, "Size": v2(*size)}}


def _shape(name, sprite_name, colour, order, position, scale, mask_interaction=0, layer="Default"):
    drawn = sprite(sprite_name, colour, order, layer)
    drawn["fields"]["MaskInteraction"] = mask_interaction
    return {"name": name, "position": vec(*position), "scale": vec(scale[0], scale[1], 1.0),
            "components": [drawn]}


def hidden_room():
    """A chamber with an acorn cache: its cover looks like the wall until the character steps
    in, when a mask grows over the chamber and the cover vanishes inside it."""
    w, h = HIDDEN_ROOM_SIZE
    mask = {"id": "room1_hidden_mask", "name": "Reveal Mask", "components": [
        {"type": "SpriteMask", "fields": {"Sprite": "Square", "Size": v2(w, h)}}]}
    return {"id": "room1_hidden_room", "name": "Hidden Room", "layer": TRIGGER_LAYER,
            "position": vec(*HIDDEN_ROOM_CENTRE),
            "components": [_trigger((w, h)),
                           {"type": "HiddenRoomView", "fields": {"_hiddenRoomMaskTransform": "room1_hidden_mask"}}],
            "children": [
                _shape("Floor", "Square", "#2B2118", -9, (0.0, 0.0), (w, h)),
                _shape("Acorn Cache", "Circle", "#C8893A", 2, (4.0, 3.0), (5.0, 4.0)),
                _shape("Crate", "RoundedSquare", "#6D4C41", 2, (-7.0, 5.0), (7.0, 6.0)),
                _shape("Cover", "Square", "#1B222C", 20, (0.0, 0.0), (w, h), mask_interaction=2),
                mask]}


def coolant_tank():
    """A glass tank on the wall; its liquid (a sliced sprite) falls 3 units and rises 2 again."""
    liquid = {"id": "room1_tank_liquid", "name": "Liquid", "position": vec(0.0, -4.0), "components": [
        {"type": "SpriteRenderer", "fields": {"Sprite": "Square", "Color": colour_of("#4FC3F7CC"),
                                              "SortingLayer": "Default", "SortingOrder": 3, "DrawMode": 1,
                                              "Size": v2(5.0, 8.0)}},
        {"type": "LiquidSpriteView", "fields": {"_movingRange": v2(-3.0, 2.0)}}]}
    return {"id": "room1_tank", "name": "Coolant Tank", "position": vec(*TANK_POSITION), "children": [
        _shape("Glass", "RoundedSquare", "#B0BEC555", 2, (0.0, 0.0), (7.0, 18.0)), liquid,
        _shape("Cap", "Square", "#546E7A", 4, (0.0, 9.5), (8.0, 1.6))]}


def pipe_arch():
    """Two posts and a beam; inside the arch the character draws under the beam, outside it on
    its own layer again."""
    w, h = ARCH_SIZE
    region = {"type": "RenderSortingRegionTrigger", "fields": {
        "_enableOnStay": True, "_stayLayerString": UNDER_ARCH[0], "_staySortingOrder": UNDER_ARCH[1],
        "_enableOnEnter": True, "_enterLayerString": UNDER_ARCH[0], "_enterSortingOrder": UNDER_ARCH[1],
        "_enableOnExit": True, "_exitLayerString": CHARACTER_LAYER[0], "_exitSortingOrder": CHARACTER_LAYER[1]}}
    return {"id": "room1_pipe_arch", "name": "Pipe Arch", "layer": TRIGGER_LAYER, "position": vec(*ARCH_POSITION),
            "components": [_trigger((w, h * 0.6)), region],
            "children": [
                _shape("Post Left", "Square", "#78909C", 6, (-w / 2, 0.0), (2.0, h)),
                _shape("Post Right", "Square", "#78909C", 6, (w / 2, 0.0), (2.0, h)),
                _shape("Beam", "RoundedSquare", "#90A4AE", 6, (0.0, h / 2 - 3.0), (w + 4.0, 6.0))]}


def _component(entry, type_name):
    return next(c for c in entry["components"] if c["type"] == type_name)


def add_to(objects, room_height):
    objects.extend([hidden_room(), coolant_tank(), pipe_arch()])
    fill_room_lists(objects, room_height)
    canvas = hud_content._find(objects, lambda e: e.get("id") == "game_canvas")
    canvas.setdefault("children", []).append(warning_pop_up())
    rooms = hud_content._find(objects, lambda e: e.get("name") == "RoomController")
    rooms.setdefault("id", ROOM_CONTROLLER_ID)
    _component(rooms, "RoomController")["fields"].update({
        "_warningPopUp": warning_fields(),
        "_furnaceView": "main_furnace_view",
        # The first two of the HUD's buff buttons follow the disco party and the sleep-beam
        # power-up.
        "_discoBuffView": "hud_buff_0",
        "_sleepBeamBuffView": "hud_buff_1",
    })
    hud = hud_content._find(objects, lambda e: any(c.get("type") == "UIGame" for c in e.get("components", [])))
    parts = _component(hud, "UIGame")["fields"]["_gameParts"]
    for flag, object_id in EXTRA_HUD_PARTS.items():
        if hud_content._find(objects, lambda e, wanted=object_id: e.get("id") == wanted):
            parts.setdefault(flag, object_id)
