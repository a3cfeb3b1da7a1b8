"""The mission chain's part of the game: the mission controller, the HUD's mission panel with its
pooled row prefab, and the target indicator that circles the character.

The panel is laid out in its own small units (a row is 95 wide, as the mission controller sizes
it) and scaled up as a whole onto the HUD canvas, below the cargo bar and its hint line and
between the side buttons.
"""

from content_shapes import colour_of, sprite, v2, vec
from hud_content import _find, button, call, image, localised, node, rect, stretch, text

MISSION_UI_ITEM = 12
MISSION_ROWS_AT_ONCE = 6
MISSIONS_TITLE_TEXT = 146
UPPER_CENTER = 1
MIDDLE_LEFT = 3
MIDDLE_CENTER = 4

# Panel units: the header strip and a row; the whole panel is drawn PANEL_SCALE times larger.
PANEL_SCALE = 5.5
PANEL_TOP = -345.0  # under the cargo bar's counters (down to 328 units)
PANEL_WIDTH = 95.0
HEADER_HEIGHT = 12.0
ROW_HEIGHT = 20.0
ROW_GAP = 1.0
ICON_COLUMN = 14.0
REWARD_COLUMN = 22.0

# The labels' dark border in panel units: the done mission's green call to claim reads on the
# blinking cyan highlight.
PANEL_OUTLINE = 0.8
HEADER_COLOUR = "#1B2A38E6"
ROW_COLOUR = "#22313FE6"
NEW_INFO_COLOUR = "#FFD54F"
LIGHT_COLOUR = "#4FC3F7"
DOT_COLOUR = "#E53935"

TOGGLE_DOWN = "MissionToggleDown"
TOGGLE_UP = "MissionToggleUp"
INDICATOR_ARROW = "MissionArrow"
INDICATOR_ICON = "RoundedSquare"

# World units: the indicator's circle round the character and where it stops pointing.
INDICATOR_RADIUS = 14.0
INDICATOR_HIDE_DISTANCE = 40.0
INDICATOR_LAYER = "Default"


# ---------------------------------------------------------------------------------------------
# Sprites


def sprites():
    return {"sprites": {
        TOGGLE_DOWN: {"shape": "polygon", "size": [1, 1], "points": [[-0.5, 0.25], [0.5, 0.25], [0, -0.35]],
                      "color": "#FFFFFF"},
        TOGGLE_UP: {"shape": "polygon", "size": [1, 1], "points": [[-0.5, -0.25], [0.5, -0.25], [0, 0.35]],
                    "color": "#FFFFFF"},
        INDICATOR_ARROW: {"shape": "polygon", "size": [1, 1], "points": [[-0.5, -0.4], [0, -0.1], [0.5, -0.4],
                                                                          [0, 0.5]], "color": "#FFFFFF"},
    }}


# ---------------------------------------------------------------------------------------------
# HUD panel


def header():
    return node("mission_header", "Toggle", [
        rect((0, 1), (1, 1), (0, -HEADER_HEIGHT / 2), (0, HEADER_HEIGHT)),
        image("RoundedSquare", HEADER_COLOUR, raycast=True),
        button("mission_header", [call("mission_panel", "MissionUIPanelView", "onClickShowPanel")])], [
        node("mission_light", "Light", [rect((0, 0.5), (0, 0.5), (6, 0), (4, 4)), image("Circle", LIGHT_COLOUR)]),
        node("mission_title", "Title", [rect((0, 0), (1, 1), (4, 0), (-30, 0)),
                                        text("Missions", 6, MIDDLE_CENTER, bold=True, auto_size=(3, 6),
                                             outline=PANEL_OUTLINE),
                                        localised(MISSIONS_TITLE_TEXT)]),
        node("mission_toggle_image", "Arrow", [rect((1, 0.5), (1, 0.5), (-8, 0), (6, 6)),
                                               image(TOGGLE_DOWN, "#FFFFFF")]),
        node("mission_notify_dot", "Notify Dot", [rect((1, 1), (1, 1), (-1.5, -1.5), (4, 4)),
                                                  image("Circle", DOT_COLOUR), {"type": "NotifyDotView"}],
             active=False),
    ])


def mission_skip_button():
    """The developer's skip button; the mission controller hides it at start-up."""
    return node("mission_skip", "Mission Skip", [
        rect((0, 1), (0, 1), (-6, -HEADER_HEIGHT / 2), (10, 10)),
        image("RoundedSquare", "#546E7A", raycast=True),
        button("mission_skip", [call("mission_controller", "MissionController", "SetCurrentMissionToNextMission")])], [
        node("mission_skip_mark", "Mark", [stretch(), text(">>", 4, MIDDLE_CENTER, bold=True, outline=PANEL_OUTLINE)])], active=False)


def row_container():
    return node("mission_rows", "Rows", [
        rect((0.5, 1), (0.5, 1), (0, -HEADER_HEIGHT - ROW_GAP), (PANEL_WIDTH, 0), pivot=(0.5, 1)),
        {"type": "CanvasGroup", "fields": {"Alpha": 0.0}},
        {"type": "VerticalLayoutGroup", "fields": {
            "Spacing": ROW_GAP, "ChildControlWidth": False, "ChildControlHeight": False,
            "ChildForceExpandWidth": False, "ChildForceExpandHeight": False, "ChildAlignment": UPPER_CENTER}}])


def panel():
    root = node("mission_panel", "Mission Panel", [
        rect((0.5, 1), (0.5, 1), (0, PANEL_TOP), (PANEL_WIDTH, HEADER_HEIGHT), pivot=(0.5, 1)),
        {"type": "MissionUIPanelView", "fields": {
            "_missionNewInfoColor": colour_of(NEW_INFO_COLOUR), "_lightImage": "mission_light",
            "_buttonImage": "mission_toggle_image", "_dropDownImageSprite": TOGGLE_DOWN,
            "_collapseImageSprite": TOGGLE_UP, "_missionContainerTransform": "mission_rows",
            "_missionContainerCanvasGroup": "mission_rows", "_notifyDot": "mission_notify_dot",
            "_missionSkipButton": "mission_skip"}}], [header(), mission_skip_button(), row_container()])
    root["scale"] = vec(PANEL_SCALE, PANEL_SCALE, 1.0)
    return root


def mission_row():
    """One pooled row: the mission's icon and description on the left, the reward on the right,
    the whole row a button, with a highlight that blinks while the reward waits."""
    description_left = ICON_COLUMN
    return node("row", "PooledMissionUIItem", [
        rect((0.5, 1), (0.5, 1), (0, 0), (PANEL_WIDTH, ROW_HEIGHT)),
        image("RoundedSquare", ROW_COLOUR, raycast=True),
        button("row"),
        {"type": "MissionUIItemView", "fields": {
            "_missionDescriptionText": "row_description", "_missionItemButton": "row",
            "_imageButtonImage": "row_highlight", "_missionIconImage": "row_icon", "_rewardImage": "row_reward_icon",
            "_rewardText": "row_reward_text", "_rewardGroup": "row_reward_plate",
            "_descriptionPanel": "row_description_panel"}}], [
        node("row_highlight", "Highlight", [stretch(), image("RoundedSquare", "#00FFFF00")]),
        node("row_description_panel", "Description Panel", [stretch(0, 0, REWARD_COLUMN, 0)], [
            node("row_icon", "Icon", [rect((0, 0.5), (0, 0.5), (ICON_COLUMN / 2, 0), (9, 9)),
                                      image("Panel", "#81D4FA")]),
            node("row_description", "Description", [stretch(description_left, 1, 1, 1),
                                                    text("", 5.2, MIDDLE_LEFT, bold=True, auto_size=(3.2, 5.2),
                                                         outline=PANEL_OUTLINE)]),
        ]),
        node("row_reward", "Reward", [rect((1, 0), (1, 1), (-REWARD_COLUMN / 2, 0), (REWARD_COLUMN, -2))], [
            node("row_reward_plate", "Reward Plate", [stretch(1, 0, 1, 0), image("RoundedSquare", "#00000055")]),
            node("row_reward_icon", "Reward Icon", [rect((0.5, 1), (0.5, 1), (0, -5.5), (7, 7)),
                                                    image("acorn", "#FFFFFF")]),
            node("row_reward_text", "Reward Amount", [rect((0, 0), (1, 0), (0, 4), (-2, 6)),
                                                      text("", 4.5, MIDDLE_CENTER, bold=True, auto_size=(2.5, 4.5),
                                                           outline=PANEL_OUTLINE)]),
        ]),
    ], active=False)


# ---------------------------------------------------------------------------------------------
# Target indicator


def indicator():
    """The pointer round the character: every direct child is a part it shows and hides."""
    distance_canvas = {"id": "mission_indicator_distance", "name": "Distance",
                       "components": [rect((0.5, 0.5), (0.5, 0.5), (0.0, -4.6), (12.0, 3.0)),
                                      {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 42}}],
                       "children": [{"id": "mission_indicator_distance_text", "name": "Label", "components": [
                           stretch(), text("", 2.6, MIDDLE_CENTER, bold=True, outline=0.25)]}]}
    return {"id": "mission_indicator", "name": "Mission Target Indicator", "active": False, "components": [
        {"type": "TargetIndicator", "fields": {
            "_playerTransform": "player", "_radius": INDICATOR_RADIUS, "_distanceToHide": INDICATOR_HIDE_DISTANCE,
            "_showDistance": True, "_distanceText": "mission_indicator_distance_text",
            "_targetIconSprite": INDICATOR_ICON, "_targetIconSpriteRenderer": "mission_indicator_icon",
            "_iconSpriteTransform": "mission_indicator_icon", "_arrowSpriteTransform": "mission_indicator_arrow",
            "_positionFinderTransform": "mission_position_finder"}}], "children": [
        {"id": "mission_indicator_back", "name": "Back", "scale": vec(5.0, 5.0, 1.0),
         "components": [sprite("Circle", "#101820CC", 40, INDICATOR_LAYER)]},
        {"id": "mission_indicator_icon", "name": "Icon", "scale": vec(3.2, 3.2, 1.0),
         "components": [sprite(INDICATOR_ICON, "#FFD54F", 41, INDICATOR_LAYER)]},
        {"id": "mission_indicator_arrow", "name": "Arrow", "scale": vec(2.4, 2.4, 1.0),
         "components": [sprite(INDICATOR_ARROW, "#FFD54F", 41, INDICATOR_LAYER)]},
        distance_canvas,
    ]}


# ---------------------------------------------------------------------------------------------
# Scene, prefabs, records


def scene_objects():
    controller = {"id": "mission_controller", "name": "MissionController", "components": [{"type": "MissionController", "fields": {
        "_missionSkipButton": "mission_skip", "_missionUIPanelView": "mission_panel",
        "_missionIndicator": "mission_indicator"}}]}
    finder = {"id": "mission_position_finder", "name": "Mission Position Finder"}
    return [finder, indicator(), controller]


def add_to(objects):
    """Puts the mission panel on the HUD canvas, under the counters and over the world."""
    canvas = _find(objects, lambda e: e.get("id") == "game_canvas")
    canvas.setdefault("children", []).append(panel())


def object_records(object_record):
    return [object_record(MISSION_UI_ITEM, MISSION_ROWS_AT_ONCE)]


def write_all(write, content):
    write(content / "prefabs" / "PooledMissionUIItem.json", mission_row())
    write(content / "sprites" / "missions.json", sprites())

