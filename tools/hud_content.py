"""The game HUD's content: the currency counters of the six currencies, the buff buttons and
their description pop-up, the upgrade-unlock pop-up, the damage glow and the health warning,
the player upgrade button with its badge, and the player upgrade panel prefab with one row per
upgrade kind. make_world_content.py calls add_to() with the scene's objects and write_all().

The HUD's sizes are units of the game canvas's 1080 x 1920 reference; at 9:20 that canvas is about
966 units wide, so everything laid out across the top fits in that width. The upgrade panel sits on
the panel stack's canvas, with its own reference size.
"""

from content_shapes import colour_of, v2

UPGRADE_KINDS = ("SlotCapacity", "MoveSpeed", "ZapPower", "ZapRadius", "SideZapper", "SideZapPower",
                 "PullPower", "RepairPower", "Health", "HealthRegen")
# CurrencyType numbers in the order the counters stand: the common ones on the first row.
CURRENCIES = ((0, "acorn", "#C8893A"), (1, "yellow_cheese", "#F6C945"), (2, "diamond", "#E57BD8"),
              (3, "blue_cheese", "#6FA8F5"), (4, "orange_cheese", "#F39A3D"), (5, "white_cheese", "#ECEFF1"))
# One row across the top, a notch's height below the screen's edge and above the cargo bar (222 to
# 278 units down) and its counters (284 to 328 down); the side buttons start below them.
COUNTER_SIZE = (150.0, 64.0)
COUNTER_GAP = 6.0
TOP_MARGIN = 64.0
SIDE_BUTTON = 170.0
SIDE_TOP = -345.0  # under the cargo bar's counters, which reach the side columns at 9:20
BUFF_BUTTONS = 3

UPGRADES_TITLE_TEXT = 310
FONT_COLOUR = "#FFFFFF"
PANEL_COLOUR = "#22313F"
ROW_COLOUR = "#2F4254"
BUY_COLOUR = "#5CB85C"
CANNOT_BUY_COLOUR = "#FFB3B3"  # the price on a button the wallet does not cover
DISABLED_TINT = "#5A646EFF"  # darkens the green face of a button that cannot buy
CANNOT_AFFORD_TEXT = "#FF6B6B"

MIDDLE_LEFT = 3
MIDDLE_CENTER = 4
MIDDLE_RIGHT = 5
UPPER_LEFT = 0


def rect(anchor_min, anchor_max, position=(0.0, 0.0), size=(0.0, 0.0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(*anchor_min), "AnchorMax": v2(*anchor_max),
                                                "AnchoredPosition": v2(*position), "SizeDelta": v2(*size),
                                                "Pivot": v2(*pivot)}}


def stretch(left=0.0, bottom=0.0, right=0.0, top=0.0):
    """Fills the parent less the given margins."""
    return rect((0, 0), (1, 1), ((left - right) / 2, (bottom - top) / 2), (-(left + right), -(bottom + top)))


def image(sprite_name, colour, raycast=False):
    return {"type": "Image", "fields": {"Sprite": sprite_name, "Color": colour_of(colour), "RaycastTarget": raycast}}


# The dark border of labels that stand over the world or over bright faces, so they read on any
# backdrop (canvas units of the label's own canvas).
OUTLINE_COLOUR = "#0E141BE6"
HUD_OUTLINE = 3.0
PANEL_OUTLINE = 1.5  # on the panel stack's 540 x 960 canvas


def text(content, size, alignment=MIDDLE_LEFT, colour=FONT_COLOUR, bold=False, auto_size=None, outline=0.0):
    fields = {"Text": content, "FontSize": size, "Alignment": alignment, "Color": colour_of(colour),
              "Bold": bold, "WordWrapping": True, "RaycastTarget": False}
    if outline:
        fields.update({"OutlineColor": colour_of(OUTLINE_COLOUR), "OutlineWidth": outline})
    if auto_size:
        fields.update({"AutoSize": True, "FontSizeMin": auto_size[0], "FontSizeMax": auto_size[1]})
    return {"type": "Text", "fields": fields}


def localised(text_id):
    return {"type": "LanguageView", "fields": {"_idType": text_id}}


def button(face_id, calls=(), disabled_tint=None):
    fields = {"TargetGraphic": face_id, "OnClick": list(calls)}
    if disabled_tint:
        fields["Colors"] = {"DisabledColor": colour_of(disabled_tint)}
    return {"type": "Button", "fields": fields}


def call(target, component, method, argument=None):
    entry = {"target": target, "component": component, "method": method}
    if argument is not None:
        entry["argument"] = argument
    return entry


def node(object_id, name, components, children=(), active=True):
    result = {"id": object_id, "name": name, "components": components}
    if children:
        result["children"] = list(children)
    if not active:
        result["active"] = False
    return result


# ---------------------------------------------------------------------------------------------
# Sprites


def currency_sprites():
    """Plain shapes under the currencies' names; the game draws the pictures of icons_content.py."""
    shapes = {"acorn": ("circle", [1, 1]), "diamond": ("polygon", None)}
    sprites = {}
    for _, name, colour in CURRENCIES:
        shape, size = shapes.get(name, ("polygon-cheese", None))
        if shape == "circle":
            sprites[name] = {"shape": "circle", "size": size, "color": colour}
        elif shape == "polygon":
            sprites[name] = {"shape": "polygon", "size": [1, 1],
                             "points": [[0, 0.5], [0.45, 0], [0, -0.5], [-0.45, 0]], "color": colour}
        else:
            sprites[name] = {"shape": "polygon", "size": [1, 1],
                             "points": [[-0.5, -0.4], [0.5, -0.4], [0.5, 0.05], [-0.35, 0.4]], "color": colour}
    return {"sprites": sprites}


# ---------------------------------------------------------------------------------------------
# HUD


def currency_counter(number, name, column):
    width, height = COUNTER_SIZE
    x = (column - (len(CURRENCIES) - 1) / 2) * (width + COUNTER_GAP)
    y = -(TOP_MARGIN + height / 2)
    counter_id = f"hud_currency_{name}"
    return node(counter_id, f"Currency {name}", [
        rect((0.5, 1.0), (0.5, 1.0), (x, y), (width, height)),
        image("RoundedSquare", "#00000066"),
        {"type": "CurrencyItemUIView", "fields": {
            "_currencyType": number, "_currencyImage": f"{counter_id}_icon", "_currencyText": f"{counter_id}_text",
            "_enableTopUpButton": False, "_updateImageSprite": False}}], [
        node(f"{counter_id}_icon", "Icon", [rect((0, 0.5), (0, 0.5), (28, 0), (40, 40)), image(name, "#FFFFFF")]),
        node(f"{counter_id}_text", "Amount", [stretch(52, 0, 6, 0),
                                              text("0", 32, MIDDLE_LEFT, bold=True, auto_size=(20, 32),
                                                                   outline=HUD_OUTLINE)]),
    ])


def currency_display():
    counters = [currency_counter(number, name, index) for index, (number, name, _) in enumerate(CURRENCIES)]
    return node("hud_currency", "Currency Display", [stretch()], counters)


def upgrade_button():
    return node("hud_upgrade_button", "Player Upgrade Button", [
        rect((1, 1), (1, 1), (-(SIDE_BUTTON / 2 + 20), SIDE_TOP - SIDE_BUTTON / 2), (SIDE_BUTTON, SIDE_BUTTON)),
        image("RoundedSquare", "#3B7DD8", raycast=True),
        button("hud_upgrade_button", [call("ui_controller", "UIController", "DisplayUIPlayerUpgrade")])], [
        node("hud_upgrade_icon", "Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 22), (70, 70)),
                                          image("IconUpgrade", "#FFFFFF")]),
        node("hud_upgrade_label", "Label", [rect((0, 0), (1, 0), (0, 34), (-12, 50)),
                                            text("Upgrades", 28, MIDDLE_CENTER, bold=True, auto_size=(18, 28),
                                                 outline=HUD_OUTLINE),
                                            localised(UPGRADES_TITLE_TEXT)]),
        node("hud_upgrade_badge", "Badge", [rect((1, 1), (1, 1), (-16, -16), (52, 52)), image("Circle", "#E53935")], [
            node("hud_upgrade_badge_text", "Mark", [stretch(), text("!", 36, MIDDLE_CENTER, bold=True, outline=HUD_OUTLINE)])],
             active=False),
    ])


def buff_button(index):
    button_id = f"hud_buff_{index}"
    y = SIDE_TOP - SIDE_BUTTON / 2 - index * (SIDE_BUTTON + 30)
    return node(button_id, f"Buff Button {index}", [
        rect((0, 1), (0, 1), (SIDE_BUTTON / 2 + 20, y), (SIDE_BUTTON, SIDE_BUTTON)),
        image("RoundedSquare", "#5E4B8B", raycast=True),
        button(button_id, [call(button_id, "BuffUIButtonView", "ShowDescription")]),
        {"type": "BuffUIButtonView", "fields": {
            "_buffImage": f"{button_id}_icon", "_buffSlider": f"{button_id}_slider",
            "_buffSliderObject": f"{button_id}_slider", "_buffRemainingTimeText": f"{button_id}_time",
            "_stateDescriptionText": f"{button_id}_state", "_stateDescriptionObject": f"{button_id}_state",
            "_buffButton": button_id, "_buffRootObject": button_id, "_enableJiggle": True}}], [
        node(f"{button_id}_icon", "Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 20), (80, 80)),
                                           image("Diamond", "#FFD54F")]),
        node(f"{button_id}_slider", "Count Down", [
            rect((0, 0), (1, 0), (0, 24), (-16, 36)),
            {"type": "Slider", "fields": {"FillRect": f"{button_id}_fill", "MinValue": 0.0, "MaxValue": 1.0,
                                          "Value": 1.0}}], [
            node(f"{button_id}_back", "Back", [stretch(), image("Square", "#00000088")]),
            node(f"{button_id}_fill", "Fill", [stretch(), image("Square", "#7E57C2")]),
            node(f"{button_id}_time", "Time", [stretch(), text("00:00", 26, MIDDLE_CENTER, bold=True, outline=HUD_OUTLINE)])]),
        node(f"{button_id}_state", "State", [rect((0, 0), (1, 0), (0, 24), (-16, 40)),
                                             text("", 24, MIDDLE_CENTER, auto_size=(16, 24), outline=HUD_OUTLINE)], active=False),
    ], active=False)


def buff_buttons():
    return node("hud_buffs", "Buff Buttons", [stretch()], [buff_button(i) for i in range(BUFF_BUTTONS)])


def buff_description():
    return node("hud_buff_description", "Buff Description", [
        rect((0.5, 0.5), (0.5, 0.5), (0, 260), (720, 220)),
        {"type": "CanvasGroup", "fields": {"Alpha": 0.0, "Interactable": False, "BlocksRaycasts": False}},
        image("RoundedSquare", "#101820E6"),
        {"type": "UIBuffDescription", "fields": {
            "_rectTransform": "hud_buff_description", "_titleText": "hud_buff_description_title",
            "_descriptionText": "hud_buff_description_text", "_canvasGroup": "hud_buff_description",
            "_showDuration": 3.0}}], [
        node("hud_buff_description_title", "Title", [rect((0, 1), (1, 1), (0, -45), (-40, 60)),
                                                     text("", 40, MIDDLE_CENTER, bold=True)]),
        node("hud_buff_description_text", "Description", [stretch(24, 20, 24, 80),
                                                          text("", 30, MIDDLE_CENTER, auto_size=(20, 30))]),
    ])


UNLOCK_CONTROLLER = "UnlockUpgrade"


def unlock_pop_up_animations():
    """The unlock pop-up's clips: folded away until its "Show" trigger, then it pops up, stays
    for a couple of seconds and folds away again."""
    clips = {
        "UnlockUpgradeHidden": {"length": 0.1, "tracks": [{"property": "localScale", "keys": [{"t": 0, "v": [0, 0, 1]}]}]},
        "UnlockUpgradeShow": {"length": 3.0, "tracks": [{"property": "localScale", "interpolation": "smooth", "keys": [
            {"t": 0, "v": [0, 0, 1]}, {"t": 0.25, "v": [1.1, 1.1, 1]}, {"t": 0.35, "v": [1, 1, 1]},
            {"t": 2.7, "v": [1, 1, 1]}, {"t": 3.0, "v": [0, 0, 1]}]}]},
    }
    controller = {
        "parameters": [{"name": "Show", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [{"name": "Hidden", "clip": "UnlockUpgradeHidden"}, {"name": "Show", "clip": "UnlockUpgradeShow"}],
        "transitions": [
            {"from": "Any", "to": "Show", "canTransitionToSelf": True,
             "conditions": [{"parameter": "Show", "mode": "if"}]},
            {"from": "Show", "to": "Hidden", "hasExitTime": True, "exitTime": 1.0}],
    }
    return {"clips": clips, "controllers": {UNLOCK_CONTROLLER: controller}}


def unlock_pop_up():
    return node("hud_unlock_upgrade", "Unlock Upgrade", [
        rect((0.5, 0.5), (0.5, 0.5), (0, 420), (640, 160)),
        {"type": "Animator", "fields": {"Controller": UNLOCK_CONTROLLER}},
        {"type": "UnlockUpgradeUIView", "fields": {"_upgradeText": "hud_unlock_upgrade_text",
                                                   "_upgradeImage": "hud_unlock_upgrade_image"}}], [
        node("hud_unlock_upgrade_image", "Picture", [rect((0, 0.5), (0, 0.5), (80, 0), (110, 110)),
                                                     image("Square", "#FFFFFF")]),
        node("hud_unlock_upgrade_text", "Title", [stretch(150, 0, 20, 0), text("", 40, MIDDLE_LEFT, bold=True, outline=HUD_OUTLINE)]),
    ])


def band(left, right, y, height, anchor_y):
    """A strip across the parent less `left` and `right`, its centre `y` from the top (anchor_y 1)
    or from the bottom (anchor_y 0)."""
    return rect((0, anchor_y), (1, anchor_y), ((left - right) / 2, y), (-(left + right), height))


def full_screen(object_id, name, colour):
    return node(object_id, name, [stretch(), image("Square", colour)])


def hud_objects():
    """The HUD's objects in drawing order: the screen effects under the buttons."""
    return [full_screen("hud_glow", "Screen Glow", "#E5393500"),
            full_screen("hud_warning", "Screen Warning", "#B7121200"),
            currency_display(), upgrade_button(), buff_buttons(), buff_description(), unlock_pop_up()]


def ui_game_fields():
    return {
        "_playerUpgradeNotify": "hud_upgrade_badge",
        "_uiElementsToFlipArray": ["hud_upgrade_button", "hud_joystick"],
        "_glowImage": "hud_glow",
        "_warningImage": "hud_warning",
        # The cargo bar is the capacity part: a new player gets it with the zapper.
        "_gameParts": {"PlayerUpgradeButton": "hud_upgrade_button", "JoyStick": "hud_joystick",
                       "CurrencyUI": "hud_currency", "BuffUI": "hud_buffs", "SlotCapacityUI": "cargo_bar"},
        "_unlockUpgradeUIView": "hud_unlock_upgrade",
        "BuffDescriptionUI": "hud_buff_description",
    }


def _find(objects, predicate):
    for entry in objects:
        if predicate(entry):
            return entry
        found = _find(entry.get("children", []), predicate)
        if found:
            return found
    return None


def add_to(objects):
    """Puts the HUD on the game canvas and points the UIGame panel at its parts."""
    canvas = _find(objects, lambda e: e.get("id") == "game_canvas")
    canvas.setdefault("children", []).extend(hud_objects())
    panels = _find(objects, lambda e: e.get("id") == "ui_canvas")
    panels.setdefault("children", []).append({"prefab": "UIPlayerUpgrade", "id": "upgrade_panel"})
    hud = _find(objects, lambda e: any(c.get("type") == "UIGame" for c in e.get("components", [])))
    next(c for c in hud["components"] if c["type"] == "UIGame")["fields"] = ui_game_fields()


# ---------------------------------------------------------------------------------------------
# Player upgrade panel
#
# A panel of the stack, on the stack's canvas (reference 540 x 960, about 483 units wide at 9:20):
# its content is the card, parked off screen until the panel animator brings it in.

CARD_SIZE = (470.0, 800.0)
OFF_SCREEN = -1000.0
ROW_HEIGHT = 66.0
ROW_SPACING = 5.0
ROW_TEXT_LEFT = 62.0
ROW_TEXT_RIGHT = 150.0  # the buy button's column
LEVEL_WIDTH = 86.0


def upgrade_row(number, kind):
    row_id = f"upgrade_row_{kind}"
    fields = {"_playerUpgradeType": number, "_purchaseButton": f"{row_id}_buy", "_itemImage": f"{row_id}_icon",
              "_BorderImage": row_id, "_itemTitleText": f"{row_id}_title",
              "_itemDescriptionText": f"{row_id}_description", "_itemLevelText": f"{row_id}_level",
              "_primaryCurrencyBox": f"{row_id}_cost", "_secondaryCurrencyObject": f"{row_id}_more",
              "_secondaryCurrencyText": f"{row_id}_more", "_maxTextLabel": f"{row_id}_max",
              "_affordUpgradeButtonColour": colour_of(BUY_COLOUR),
              "_canNotAffordUpgradeButtonColour": colour_of(CANNOT_BUY_COLOUR),
              "_affordUpgradeTextColour": colour_of(FONT_COLOUR),
              "_canNotAffordUpgradeTextColour": colour_of(CANNOT_AFFORD_TEXT)}
    buy = node(f"{row_id}_buy", "Buy", [
        rect((1, 0.5), (1, 0.5), (-74, 0), (136, 54)),
        image("RoundedSquare", BUY_COLOUR, raycast=True),
        button(f"{row_id}_buy", [call(row_id, "UIPlayerUpgradeItem", "PurchaseUpgrade")], DISABLED_TINT)], [
        node(f"{row_id}_cost", "Cost", [rect((0, 0.5), (1, 1), (0, -2), (0, -4)), {"type": "CurrencyBoxHolder"}], [
            node(f"{row_id}_cost_icon", "Icon", [rect((0, 0.5), (0, 0.5), (20, 0), (20, 20)),
                                                 image("acorn", "#FFFFFF")]),
            node(f"{row_id}_cost_text", "Amount", [stretch(34, 0, 6, 0),
                                                   text("", 18, MIDDLE_CENTER, bold=True, auto_size=(11, 18),
                                                        outline=PANEL_OUTLINE)])]),
        node(f"{row_id}_more", "More Costs", [rect((0, 0), (1, 0.5), (0, 1), (-6, -2)),
                                              text("", 13, MIDDLE_CENTER, auto_size=(9, 13))], active=False),
        node(f"{row_id}_max", "Max", [stretch(), text("", 20, MIDDLE_CENTER, bold=True)]),
    ])
    return node(row_id, f"Upgrade {kind}", [
        {"type": "LayoutElement", "fields": {"PreferredHeight": ROW_HEIGHT, "MinHeight": ROW_HEIGHT}},
        rect((0, 1), (1, 1), (0, 0), (0, ROW_HEIGHT)),
        image("RoundedSquare", ROW_COLOUR),
        {"type": "UIPlayerUpgradeItem", "fields": fields}], [
        node(f"{row_id}_icon", "Icon", [rect((0, 0.5), (0, 0.5), (32, 0), (46, 46)), image(f"Icon{kind}", "#FFFFFF")]),
        node(f"{row_id}_title", "Title", [band(ROW_TEXT_LEFT, ROW_TEXT_RIGHT + LEVEL_WIDTH, -15, 24, 1),
                                          text("", 19, MIDDLE_LEFT, bold=True, auto_size=(12, 19))]),
        node(f"{row_id}_level", "Level", [rect((1, 1), (1, 1), (-ROW_TEXT_RIGHT - LEVEL_WIDTH / 2, -15),
                                               (LEVEL_WIDTH, 24)),
                                          text("", 14, MIDDLE_RIGHT, "#B0BEC5", auto_size=(10, 14))]),
        node(f"{row_id}_description", "Description", [band(ROW_TEXT_LEFT, ROW_TEXT_RIGHT, 22, 38, 0),
                                                      text("", 14, MIDDLE_LEFT, "#CFD8DC", auto_size=(10, 14))]),
        buy,
    ])


def upgrade_panel():
    rows = [upgrade_row(number, kind) for number, kind in enumerate(UPGRADE_KINDS)]
    card = node("upgrade_card", "Content", [rect((0.5, 0.5), (0.5, 0.5), (0, OFF_SCREEN), CARD_SIZE),
                                             image("Square", PANEL_COLOUR, raycast=True)], [
        node("upgrade_title", "Title", [band(60, 60, -34, 46, 1), text("Upgrades", 28, MIDDLE_CENTER, bold=True),
                                        localised(UPGRADES_TITLE_TEXT)]),
        node("upgrade_close", "Close", [
            rect((1, 1), (1, 1), (-32, -32), (44, 44)), image("RoundedSquare", "#546E7A", raycast=True),
            button("upgrade_close", [call("ui_controller", "UIController", "UIHide")])], [
            node("upgrade_close_mark", "Mark", [stretch(), text("X", 24, MIDDLE_CENTER, bold=True)])]),
        node("upgrade_rows", "Rows", [
            stretch(10, 10, 10, 70),
            {"type": "VerticalLayoutGroup", "fields": {
                "Spacing": ROW_SPACING, "ChildControlWidth": True, "ChildControlHeight": True,
                "ChildForceExpandWidth": True, "ChildForceExpandHeight": False, "ChildAlignment": UPPER_LEFT}}],
             rows),
    ])
    return node("upgrade_panel", "UIPlayerUpgrade", [
        stretch(), {"type": "UIAnimator"},
        {"type": "UIPlayerUpgrade", "fields": {"_itemContainer": "upgrade_rows"}}], [card])


def write_all(write, content):
    write(content / "prefabs" / "UIPlayerUpgrade.json", upgrade_panel())
    write(content / "animations" / "hud.json", unlock_pop_up_animations())
    # The currencies' icons are pictures of icons_content.py, under the same names.
    (content / "sprites" / "currencies.json").unlink(missing_ok=True)
