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
    """A small button low on the right edge, clear of the panels' cards: its label shows the
    counts, a tap switches it."""
    return {"id": "renderer_counter_button", "name": "Renderer Counter", "components": [
        _rect((1.0, 0.0), (1.0, 0.0), (-4.0, 4.0), (200.0, 36.0), (1.0, 0.0)),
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


# ---------------------------------------------------------------------------------------------
# The options panel's developer section (UIOptionsDeveloperSection, on the options panel)

OPTIONS_PANEL = "ui_options"
OPTIONS_CARD = "options_card"
OPTIONS_ROWS = "options_rows"
# The options panel's own empty developer section; it is filled here and keeps its id, so the
# panel still hides it at every opening.
OPTIONS_DEV = "options_dev"
OPTIONS_CARD_SIZE = (470.0, 840.0)
SECTION_WIDTH = 430.0
ROW_HEIGHT = 38.0
ROW_GAP = 6.0
DEV_BUTTON = "#6A1B9A"
DEV_ACTION = "#37474F"
DEV_BACK = "#1C262B"
DEV_TEXT = "#FFFFFF"
ROOM_NAMES = [f"Room{r}" for r in range(9)]
STAT_NAMES = ["Level 1", "Level 10", "Level 50", "Level 100"]
MIDDLE_LEFT = 3
UPPER_CENTER = 1


def _call(method):
    return {"target": OPTIONS_PANEL, "component": "UIOptionsDeveloperSection", "method": method}


def _sized(width, height=ROW_HEIGHT):
    return [_rect((0.5, 1.0), (0.5, 1.0), size=(width, height)),
            {"type": "LayoutElement", "fields": {"PreferredWidth": width, "PreferredHeight": height}}]


def _dev_button(object_id, caption, method, width=SECTION_WIDTH, colour=DEV_ACTION):
    return {"id": object_id, "name": object_id, "components": _sized(width) + [
        {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of(colour), "RaycastTarget": True}},
        {"type": "Button", "fields": {"TargetGraphic": object_id, "OnClick": [_call(method)]}}],
        "children": [{"id": f"{object_id}_label", "name": "Label", "components": [
            _rect((0.0, 0.0), (1.0, 1.0)), _label(caption, 17, DEV_TEXT, MIDDLE_CENTER)]}]}


def _dropdown(object_id, options, on_change=None, width=SECTION_WIDTH * 0.45):
    caption = f"{object_id}_caption"
    return {"id": object_id, "name": object_id, "components": _sized(width) + [
        {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of("#263238"), "RaycastTarget": True}},
        {"type": "Dropdown", "fields": {
            "TargetGraphic": object_id, "Options": [{"Text": o, "Image": ""} for o in options], "Value": 0,
            "CaptionText": caption, "ItemHeight": 34, "ItemFontSize": 16,
            "ListColor": colour_of("#263238"), "ItemTextColor": colour_of(DEV_TEXT),
            "OnValueChanged": [_call(on_change)] if on_change else []}}],
        "children": [{"id": caption, "name": "Caption", "components": [
            _rect((0.0, 0.0), (1.0, 1.0), size=(-16.0, 0.0)), _label(options[0], 17, DEV_TEXT, MIDDLE_LEFT)]}]}


def _row(object_id, children):
    return {"id": object_id, "name": object_id, "components": _sized(SECTION_WIDTH) + [
        {"type": "HorizontalLayoutGroup", "fields": {
            "Spacing": ROW_GAP, "ChildControlWidth": False, "ChildControlHeight": False,
            "ChildForceExpandWidth": False, "ChildForceExpandHeight": False, "ChildAlignment": MIDDLE_CENTER}}],
        "children": children}


def _toggle(object_id, caption):
    mark = f"{object_id}_mark"
    return {"id": object_id, "name": object_id, "components": _sized(SECTION_WIDTH) + [
        {"type": "Image", "fields": {"Color": colour_of("#00000000"), "RaycastTarget": True}},
        {"type": "Toggle", "fields": {"TargetGraphic": object_id, "IsOn": False, "Graphic": mark,
                                      "OnValueChanged": []}}],
        "children": [
            {"id": f"{object_id}_box", "name": "Box", "components": [
                _rect((0.0, 0.5), (0.0, 0.5), (16.0, 0.0), (28.0, 28.0)),
                {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of("#263238"),
                                             "RaycastTarget": False}}],
             "children": [{"id": mark, "name": "Mark", "components": [
                 _rect((0.0, 0.0), (1.0, 1.0), size=(-8.0, -8.0)),
                 {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of("#66BB6A"),
                                              "RaycastTarget": False}}]}]},
            {"id": f"{object_id}_label", "name": "Label", "components": [
                _rect((0.0, 0.0), (1.0, 1.0), (24.0, 0.0), (-80.0, 0.0)), _label(caption, 17, DEV_TEXT, MIDDLE_LEFT)]}]}


def developer_rows():
    """The section's rows, top to bottom."""
    half = SECTION_WIDTH * 0.5
    return [
        _row("dev_title_row", [
            {"id": "dev_title", "name": "Title", "components": _sized(SECTION_WIDTH - 120.0) + [
                _label("DEVELOPER", 22, "#FFE082", MIDDLE_LEFT)]},
            _dev_button("dev_close", "Back", "HideDevSection", 110.0, "#546E7A")]),
        _dev_button("dev_add_currency", "Add currency", "AddCurrency"),
        _dev_button("dev_unlock_rooms", "Unlock all rooms", "UnlockAllRooms"),
        _dev_button("dev_mission_skip", "Enable mission skip", "EnableMissionSkip"),
        _dev_button("dev_heal", "Heal", "ResetHealth"),
        _dev_button("dev_reset_shop", "Reset shop and equipment", "ResetShop"),
        _row("dev_complete_row", [_dropdown("dev_complete_room", ROOM_NAMES),
                                  _dev_button("dev_complete", "Missions to room", "CompleteMission", half)]),
        _row("dev_progression_row", [_dropdown("dev_progression_room", ROOM_NAMES, "UpdatePlayerRoomProgressionDropDown"),
                                     _dev_button("dev_progression", "Set progression", "MatchPlayerRoomProgression",
                                                 half)]),
        _row("dev_teleport_row", [_dropdown("dev_teleport_room", ROOM_NAMES),
                                  _dev_button("dev_teleport", "Teleport", "TeleportPlayer", half)]),
        _row("dev_stat_row", [_dropdown("dev_player_stat", STAT_NAMES, "UpdatePlayerStatDropDown"),
                              _dev_button("dev_stat", "Match stat", "MatchPlayerStatToDevDropDownValue", half)]),
        _toggle("dev_pack_ids", "Show enemy pack ids"),
        _toggle("dev_only_elite", "Only attack elites"),
        _toggle("dev_stop_attack", "Stop attacks"),
        _toggle("dev_invincible", "Invincible"),
        _toggle("dev_kill_time", "Show enemy kill time"),
    ]


def fill_developer_section(section):
    """Over the whole card, opaque, so that the options under it take no taps while it shows."""
    section["components"] = [
        _rect((0.0, 0.0), (1.0, 1.0), size=(-16.0, -16.0)),
        {"type": "Image", "fields": {"Color": colour_of(DEV_BACK), "RaycastTarget": True}},
        {"type": "VerticalLayoutGroup", "fields": {
            "Padding": {"Left": 0, "Right": 0, "Top": 12, "Bottom": 12},
            "Spacing": ROW_GAP, "ChildControlWidth": False, "ChildControlHeight": False,
            "ChildForceExpandWidth": False, "ChildForceExpandHeight": False, "ChildAlignment": UPPER_CENTER}}]
    section["children"] = developer_rows()
    section["active"] = False


def developer_button():
    """In the card's bottom left corner, clear of the overlay's frame-rate panel, shown only in a
    developer build: shows the section and scrolls to it."""
    button = _dev_button("dev_section_button", "DEV", "ShowDevSection", 76.0, DEV_BUTTON)
    button["components"][0] = _rect((0.5, 0.5), (0.5, 0.5),
                                    (-OPTIONS_CARD_SIZE[0] / 2 + 54.0, -OPTIONS_CARD_SIZE[1] / 2 + 28.0), (76.0, 40.0))
    return button


def developer_section_fields():
    return {"_devSectionRectTransform": OPTIONS_DEV, "_containerTransform": OPTIONS_ROWS,
            "_devSectionButton": "dev_section_button",
            "_devPlayerStatDropdown": "dev_player_stat", "_roomProgressionDropDown": "dev_progression_room",
            "_roomTeleportDropDown": "dev_teleport_room", "_completeMissionDropDown": "dev_complete_room",
            "_showEnemyPackIdToggle": "dev_pack_ids", "_onlyAttackEliteToggle": "dev_only_elite",
            "_stopAttackToggle": "dev_stop_attack", "_invincibleToggle": "dev_invincible",
            "_showEnemyKillTimeToggle": "dev_kill_time"}


def _find_by_id(entries, object_id):
    for entry in entries:
        if entry.get("id") == object_id:
            return entry
        found = _find_by_id(entry.get("children", []), object_id)
        if found:
            return found
    return None


def add_to_options(objects):
    """Fills the options panel's developer section, puts its button on the card and its component
    on the panel. The section is the last of the card's rows, so it draws over the others."""
    panel = _find_by_id(objects, OPTIONS_PANEL)
    card = _find_by_id(objects, OPTIONS_CARD)
    rows = _find_by_id(objects, OPTIONS_ROWS)
    section = _find_by_id(objects, OPTIONS_DEV)
    if None in (panel, card, rows, section):
        raise ValueError("the options panel, its card, its rows or its developer section is missing")
    fill_developer_section(section)
    rows["children"].remove(section)
    rows["children"].append(section)
    card.setdefault("children", []).append(developer_button())
    panel["components"].append({"type": "UIOptionsDeveloperSection", "fields": developer_section_fields()})
