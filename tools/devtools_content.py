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


# ---------------------------------------------------------------------------------------------
# The options panel's developer section (UIOptionsDeveloperSection)

SECTION_WIDTH = 440.0
ROW_HEIGHT = 44.0
ROW_GAP = 8.0
DEV_BUTTON = "#6A1B9A"
DEV_ACTION = "#37474F"
DEV_TEXT = "#FFFFFF"
ROOM_NAMES = [f"Room{r}" for r in range(9)]
STAT_NAMES = ["Level 1", "Level 10", "Level 50", "Level 100"]
MIDDLE_LEFT = 3


def _call(method):
    return {"target": "options_dev_section", "component": "UIOptionsDeveloperSection", "method": method}


def _dev_button(object_id, caption, method, width=SECTION_WIDTH):
    return {"id": object_id, "name": caption, "components": [
        _rect((0.5, 1.0), (0.5, 1.0), size=(width, ROW_HEIGHT)),
        {"type": "LayoutElement", "fields": {"PreferredWidth": width, "PreferredHeight": ROW_HEIGHT}},
        {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of(DEV_ACTION), "RaycastTarget": True}},
        {"type": "Button", "fields": {"TargetGraphic": object_id, "OnClick": [_call(method)]}}],
        "children": [{"id": f"{object_id}_label", "name": "Label", "components": [
            _rect((0.0, 0.0), (1.0, 1.0)), _label(caption, 18, DEV_TEXT, MIDDLE_CENTER)]}]}


def _dropdown(object_id, options, on_change=None, width=SECTION_WIDTH * 0.45):
    caption = f"{object_id}_caption"
    return {"id": object_id, "name": object_id, "components": [
        _rect((0.5, 1.0), (0.5, 1.0), size=(width, ROW_HEIGHT)),
        {"type": "LayoutElement", "fields": {"PreferredWidth": width, "PreferredHeight": ROW_HEIGHT}},
        {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of("#263238"), "RaycastTarget": True}},
        {"type": "Dropdown", "fields": {
            "TargetGraphic": object_id, "Options": [{"Text": o, "Image": ""} for o in options], "Value": 0,
            "CaptionText": caption, "ItemHeight": 36, "ItemFontSize": 16,
            "ListColor": colour_of("#263238"), "ItemTextColor": colour_of(DEV_TEXT),
            "OnValueChanged": [_call(on_change)] if on_change else []}}],
        "children": [{"id": caption, "name": "Caption", "components": [
            _rect((0.0, 0.0), (1.0, 1.0), size=(-16.0, 0.0)), _label(options[0], 18, DEV_TEXT, MIDDLE_LEFT)]}]}


def _row(object_id, children):
    return {"id": object_id, "name": object_id, "components": [
        _rect((0.5, 1.0), (0.5, 1.0), size=(SECTION_WIDTH, ROW_HEIGHT)),
        {"type": "LayoutElement", "fields": {"PreferredWidth": SECTION_WIDTH, "PreferredHeight": ROW_HEIGHT}},
        {"type": "HorizontalLayoutGroup", "fields": {
            "Spacing": ROW_GAP, "ChildControlWidth": False, "ChildControlHeight": False,
            "ChildForceExpandWidth": False, "ChildForceExpandHeight": False, "ChildAlignment": MIDDLE_CENTER}}],
        "children": children}


def _toggle(object_id, caption):
    mark = f"{object_id}_mark"
    return {"id": object_id, "name": caption, "components": [
        _rect((0.5, 1.0), (0.5, 1.0), size=(SECTION_WIDTH, ROW_HEIGHT)),
        {"type": "LayoutElement", "fields": {"PreferredWidth": SECTION_WIDTH, "PreferredHeight": ROW_HEIGHT}},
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
                _rect((0.0, 0.0), (1.0, 1.0), (20.0, 0.0), (-80.0, 0.0)), _label(caption, 18, DEV_TEXT, MIDDLE_LEFT)]}]}


def developer_section():
    """The section's rows, top to bottom; hidden until the developer button shows it."""
    rows = [
        {"id": "dev_title", "name": "Title", "components": [
            _rect((0.5, 1.0), (0.5, 1.0), size=(SECTION_WIDTH, ROW_HEIGHT)),
            {"type": "LayoutElement", "fields": {"PreferredWidth": SECTION_WIDTH, "PreferredHeight": ROW_HEIGHT}},
            _label("DEVELOPER", 22, "#FFE082", MIDDLE_CENTER)]},
        _dev_button("dev_add_currency", "Add currency", "AddCurrency"),
        _dev_button("dev_unlock_rooms", "Unlock all rooms", "UnlockAllRooms"),
        _dev_button("dev_mission_skip", "Enable mission skip", "EnableMissionSkip"),
        _dev_button("dev_heal", "Heal", "ResetHealth"),
        _dev_button("dev_reset_shop", "Reset shop and equipment", "ResetShop"),
        _row("dev_complete_row", [_dropdown("dev_complete_room", ROOM_NAMES),
                                  _dev_button("dev_complete", "Missions to room", "CompleteMission", SECTION_WIDTH * 0.5)]),
        _row("dev_progression_row", [_dropdown("dev_progression_room", ROOM_NAMES, "UpdatePlayerRoomProgressionDropDown"),
                                     _dev_button("dev_progression", "Set progression", "MatchPlayerRoomProgression",
                                                 SECTION_WIDTH * 0.5)]),
        _row("dev_teleport_row", [_dropdown("dev_teleport_room", ROOM_NAMES),
                                  _dev_button("dev_teleport", "Teleport", "TeleportPlayer", SECTION_WIDTH * 0.5)]),
        _row("dev_stat_row", [_dropdown("dev_player_stat", STAT_NAMES, "UpdatePlayerStatDropDown"),
                              _dev_button("dev_stat", "Match stat", "MatchPlayerStatToDevDropDownValue",
                                          SECTION_WIDTH * 0.5)]),
        _toggle("dev_pack_ids", "Show enemy pack ids"),
        _toggle("dev_only_elite", "Only attack elites"),
        _toggle("dev_stop_attack", "Stop attacks"),
        _toggle("dev_invincible", "Invincible"),
        _toggle("dev_kill_time", "Show enemy kill time"),
    ]
    height = len(rows) * ROW_HEIGHT + (len(rows) - 1) * ROW_GAP
    return {"id": "dev_section", "name": "Developer Section", "active": False, "components": [
        _rect((0.5, 1.0), (0.5, 1.0), size=(SECTION_WIDTH, height), pivot=(0.5, 1.0)),
        {"type": "LayoutElement", "fields": {"PreferredWidth": SECTION_WIDTH, "PreferredHeight": height}},
        {"type": "VerticalLayoutGroup", "fields": {
            "Spacing": ROW_GAP, "ChildControlWidth": False, "ChildControlHeight": False,
            "ChildForceExpandWidth": False, "ChildForceExpandHeight": False, "ChildAlignment": 1}}],
        "children": rows}


def developer_section_fields(container_id):
    return {"_devSectionRectTransform": "dev_section", "_containerTransform": container_id,
            "_devSectionButton": "dev_section_button",
            "_devPlayerStatDropdown": "dev_player_stat", "_roomProgressionDropDown": "dev_progression_room",
            "_roomTeleportDropDown": "dev_teleport_room", "_completeMissionDropDown": "dev_complete_room",
            "_showEnemyPackIdToggle": "dev_pack_ids", "_onlyAttackEliteToggle": "dev_only_elite",
            "_stopAttackToggle": "dev_stop_attack", "_invincibleToggle": "dev_invincible",
            "_showEnemyKillTimeToggle": "dev_kill_time"}


def developer_button():
    """Shown only in a developer build; shows the section and scrolls to it."""
    return _dev_button("dev_section_button", "Developer", "ShowDevSection")


def _find_by_id(entries, object_id):
    for entry in entries:
        if entry.get("id") == object_id:
            return entry
        found = _find_by_id(entry.get("children", []), object_id)
        if found:
            return found
    return None


def add_to_options(objects, panel_id, content_id):
    """Puts the developer button and the section at the end of the options panel's scrolled
    content and the section's component on the panel."""
    panel = _find_by_id(objects, panel_id)
    content = _find_by_id(objects, content_id)
    if panel is None or content is None:
        raise ValueError(f"the options panel ({panel_id}) or its content ({content_id}) is missing")
    content.setdefault("children", []).extend([developer_button(), developer_section()])
    section = {"id": "options_dev_section", "name": "Developer Section Controls", "components": [
        {"type": "UIOptionsDeveloperSection", "fields": developer_section_fields(content_id)}]}
    panel.setdefault("children", []).append(section)
