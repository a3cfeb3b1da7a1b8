"""The developer tools' content, for make_world_content.py: the overlay's object of the game
scene (frame-rate panel, on-screen log, renderer counter over a canvas above everything else),
the enemy range display, and the two pooled debugging prefabs (the range outline and the pack
label). All of it removes itself at creation unless the run is a developer build (--dev).
"""

from content_shapes import colour_of, v2

REFERENCE = (540, 960)
# Above the interface's canvases (the panel stack's is 60).
OVERLAY_SORTING_ORDER = 1000
TOP_LEFT = 0
BOTTOM_LEFT = 3
OUTLINE_PREFAB = "PooledEnemyPackSpawnRadiusDebug"
PACK_LABEL_PREFAB = "PooledEnemyPackDebugUI"
PACK_LABEL_SIZE = (24.0, 22.0)
# World units: a robot is about eight wide, so a line of 0.5 would be a hair.
OUTLINE_WIDTH = 1.5
UPPER_LEFT = 0
MIDDLE_CENTER = 4


def _rect(anchor_min, anchor_max, position=(0.0, 0.0), size=(0.0, 0.0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(*anchor_min), "AnchorMax": v2(*anchor_max),
                                                "AnchoredPosition": v2(*position), "SizeDelta": v2(*size),
                                                "Pivot": v2(*pivot)}}


def _label(value, size, colour, alignment, wrap=False):
    return {"type": "Text", "fields": {"Text": value, "FontSize": size, "Color": colour_of(colour),
                                       "Alignment": alignment, "WordWrapping": wrap, "RaycastTarget": False}}


def renderer_counter():
    """A small button at the left edge's middle: its label shows the counts, a tap switches it."""
    return {"id": "renderer_counter_button", "name": "Renderer Counter", "components": [
        _rect((0.0, 0.5), (0.0, 0.5), (4.0, 0.0), (220.0, 40.0), (0.0, 0.5)),
        {"type": "Image", "fields": {"Color": colour_of("#00000059"), "RaycastTarget": True}},
        {"type": "Button", "fields": {"TargetGraphic": "renderer_counter_button", "OnClick": []}}],
        "children": [{"id": "renderer_counter_text", "name": "Counter Text", "components": [
            _rect((0.0, 0.0), (1.0, 1.0), size=(-8.0, -4.0)),
            _label("", 12, "#C3C3C3", UPPER_LEFT, wrap=True)]}]}


def overlay():
    return {"id": "debug_overlay", "name": "DebugOverlay", "components": [
        {"type": "DebugController", "fields": {"_displayBackgrounds": True, "_backgroundAlpha": 0.35,
                                               "_debugGO": "debug_root"}},
        {"type": "DebugScreen", "fields": {"_anchor": BOTTOM_LEFT, "_maxMessages": 4, "_fontSize": 14}},
        {"type": "DebugFPS", "fields": {"_anchor": TOP_LEFT, "_updateInterval": 1.0, "_primaryFontSize": 16,
                                        "_secondaryFontSize": 12, "_fpsData": True, "_memory": True,
                                        "_platform": True, "_cpuModel": True, "_screenData": True}},
        {"type": "RendererCounter", "fields": {"_enableCounter": False,
                                               "_enableButton": "renderer_counter_button",
                                               "_counterText": "renderer_counter_text"}}],
        "children": [{"id": "debug_canvas", "name": "Debug Canvas", "components": [
            _rect((0.0, 0.0), (1.0, 1.0)),
            {"type": "Canvas", "fields": {"RenderMode": 0, "SortingOrder": OVERLAY_SORTING_ORDER}},
            {"type": "CanvasScaler", "fields": {"UiScaleMode": 1, "ReferenceResolution": v2(*REFERENCE),
                                                "MatchWidthOrHeight": 0.5}}],
            "children": [{"id": "debug_root", "name": "Debug Root", "components": [
                _rect((0.0, 0.0), (1.0, 1.0))], "children": [renderer_counter()]}]}]}


def range_display():
    return {"id": "enemy_range_display", "name": "EnemyRangeDisplay", "components": [
        {"type": "EnemyRangeDisplay", "fields": {"_showOnStart": True, "_packLabelOffsetY": 30.0}}]}


def outline_prefab():
    """A closed loop drawn round the enemy it follows; the display gives it its size and colour."""
    return {"name": OUTLINE_PREFAB, "active": False, "components": [
        {"type": "LineRenderer", "fields": {"Points": [], "UseWorldSpace": True, "Loop": True,
                                            "WidthMultiplier": 0.5, "SortingLayer": "Effects",
                                            "SortingOrder": 20}},
        {"type": "EnemyPackSpawnRadiusDebugView", "fields": {"_lineWidth": OUTLINE_WIDTH}}]}


def pack_label_prefab():
    """A world label: the room's name over its packs, one line each."""
    return {"id": "pack_label", "name": PACK_LABEL_PREFAB, "active": False, "components": [
        {"type": "RectTransform", "fields": {"SizeDelta": v2(*PACK_LABEL_SIZE)}},
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 16}},
        {"type": "EnemyPackDebugUIView", "fields": {"_roomText": "pack_label_room", "_idText": "pack_label_ids"}}],
        "children": [
            {"id": "pack_label_back", "name": "Back", "components": [
                _rect((0.0, 0.0), (1.0, 1.0)),
                {"type": "Image", "fields": {"Color": colour_of("#0000008C"), "RaycastTarget": False}}]},
            {"id": "pack_label_room", "name": "Room", "components": [
                _rect((0.0, 1.0), (1.0, 1.0), (0.0, 0.0), (0.0, 6.0), (0.5, 1.0)),
                _label("", 4, "#FFE082", MIDDLE_CENTER)]},
            {"id": "pack_label_ids", "name": "Ids", "components": [
                _rect((0.0, 0.0), (1.0, 1.0), (0.0, -3.0), (-2.0, -8.0)),
                _label("", 3, "#FFFFFF", UPPER_LEFT, wrap=True)]}]}


# WorldController.ObjectType of the two pooled views, and how many may be out at once: an outline
# or two per enemy of the world, a label per room.
OBJECT_PACK_LABEL = 9
OBJECT_RANGE_OUTLINE = 15
MAX_PACK_LABELS = 9
MAX_RANGE_OUTLINES = 800


def object_records(object_record):
    return [object_record(OBJECT_PACK_LABEL, MAX_PACK_LABELS), object_record(OBJECT_RANGE_OUTLINE, MAX_RANGE_OUTLINES)]


def scene_objects():
    return [overlay(), range_display()]


def write_all(write, content):
    write(content / "prefabs" / f"{OUTLINE_PREFAB}.json", outline_prefab())
    write(content / "prefabs" / f"{PACK_LABEL_PREFAB}.json", pack_label_prefab())
