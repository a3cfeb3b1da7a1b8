"""The interface canvas of the panel stack: the controller, the shared dim background and the
dialogs and small panels that open over the HUD.

The canvas has its own reference size (540 x 960), so a panel's content parked 1000 units below
the centre is off screen at every portrait ratio. Called by make_world_content.py.
"""

from content_shapes import colour_of, v2

REFERENCE = (540, 960)
SORTING_ORDER = 60
# UIController.HidePlayerOnUI: Privacy, Options, Tutorial, Confirm and Info hide the character.
HIDE_PLAYER_ON_UI = 2 | 4 | 8 | 16 | 32
OFF_SCREEN = -1000.0

CARD = "#263238"
CARD_EDGE = "#37474F"
TITLE = "#FFE082"
BODY = "#ECEFF1"
# Button faces dark enough for their white captions; the confirm dialog's yes carries out what
# cannot be undone (quit, reset, a language change), so it is red rather than green.
YES = "#2E7D32"
WATCH = "#E65100"
NO = "#C62828"
CONFIRM = "#C62828"
CAPTION_OUTLINE = {"OutlineColor": colour_of("#0E141BE6"), "OutlineWidth": 1.5}
NEUTRAL = "#546E7A"
BORDER = "#FFFFFF1A"

MIDDLE_CENTER = 4
UPPER_CENTER = 1


def rect(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), position=(0.0, 0.0), size=(0.0, 0.0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(*anchor_min), "AnchorMax": v2(*anchor_max),
                                                "AnchoredPosition": v2(*position), "SizeDelta": v2(*size),
                                                "Pivot": v2(*pivot)}}


def stretch():
    return rect((0.0, 0.0), (1.0, 1.0))


def image(sprite_name, colour, raycast=False):
    return {"type": "Image", "fields": {"Sprite": sprite_name, "Color": colour_of(colour), "RaycastTarget": raycast}}


def text(value, size, colour=BODY, bold=False, alignment=MIDDLE_CENTER, auto_size=True):
    fields = {"Text": value, "FontSize": size, "Bold": bold, "Alignment": alignment, "Color": colour_of(colour),
              "WordWrapping": True, "RaycastTarget": False}
    if auto_size:
        fields.update({"AutoSize": True, "FontSizeMin": 14, "FontSizeMax": size})
    return {"type": "Text", "fields": fields}


def call(target, component, method):
    return {"target": target, "component": component, "method": method}


def label(object_id, value, position, size, font_size, colour=BODY, bold=False, alignment=MIDDLE_CENTER):
    return {"id": object_id, "name": object_id, "components": [
        rect(position=position, size=size), text(value, font_size, colour, bold, alignment)]}


def button(object_id, caption, position, size, colour, on_click=(), active=True, label_id=None):
    """A flat button with its caption; the caption's id lets code relabel it."""
    return {"id": object_id, "name": object_id, "active": active, "components": [
        rect(position=position, size=size), image("RoundedSquare", colour, raycast=True),
        {"type": "Button", "fields": {"TargetGraphic": object_id, "OnClick": list(on_click)}}],
        "children": [{"id": label_id or f"{object_id}_label", "name": label_id or f"{object_id}_label", "components": [
            stretch(), dict(text(caption, 24, "#FFFFFF", bold=True), fields={
                **text(caption, 24, "#FFFFFF", bold=True)["fields"], **CAPTION_OUTLINE})]}]}


def close_button(object_id, card_size):
    """The X in the card's top-right corner: the back action."""
    x = card_size[0] / 2 - 30
    y = card_size[1] / 2 - 30
    return button(object_id, "X", (x, y), (44, 44), NEUTRAL, [call("ui_controller", "UIController", "UIHide")])


def card(object_id, size, children):
    """The panel's content: the first child of the panel, parked off screen until shown."""
    return {"id": object_id, "name": "Content", "components": [
        rect(position=(0.0, OFF_SCREEN), size=size), image("Square", CARD, raycast=True)],
        "children": children}


def panel(object_id, name, component, fields, content):
    return {"id": object_id, "name": name, "components": [
        stretch(), {"type": "UIAnimator"}, {"type": component, "fields": fields}], "children": [content]}


def confirm_panel():
    size = (420, 340)
    content = card("confirm_card", size, [
        label("confirm_title", "", (0, 118), (320, 56), 30, TITLE, bold=True),
        label("confirm_content", "", (0, 10), (370, 150), 22),
        button("confirm_yes", "Yes", (0, -118), (220, 64), CONFIRM, label_id="confirm_yes_label"),
        button("confirm_watch", "Watch", (0, -118), (220, 64), WATCH, active=False, label_id="confirm_watch_label"),
        button("confirm_no", "No", (0, -118), (220, 64), NO, active=False),
        close_button("confirm_close", size),
    ])
    return panel("ui_confirm", "UIConfirm", "UIConfirm", {
        "_titleText": "confirm_title", "_contentText": "confirm_content",
        "_watchAdButton": "confirm_watch", "_watchAdButtonText": "confirm_watch_label",
        "_yesButton": "confirm_yes", "_yesButtonText": "confirm_yes_label", "_noButton": "confirm_no"}, content)


def info_panel():
    size = (420, 300)
    content = card("info_card", size, [
        label("info_title", "", (0, 100), (320, 56), 30, TITLE, bold=True),
        label("info_content", "", (0, 5), (370, 120), 22),
        button("info_ok", "OK", (0, -100), (200, 64), YES),
    ])
    return panel("ui_info", "UIInfo", "UIInfo", {
        "_titleText": "info_title", "_contentText": "info_content", "_okButton": "info_ok"}, content)


def bordered(object_id, border_id, position, size, inner):
    """A part of the custom info dialog with its own border frame behind it."""
    return {"id": object_id, "name": object_id, "components": [rect(position=position, size=size)], "children": [
        {"id": border_id, "name": border_id, "components": [stretch(), image("Square", BORDER)]}] + inner}


def custom_info_panel():
    """Subtitle, video and content stack in the middle; a part that is hidden leaves no gap."""
    size = (440, 600)
    subtitle = bordered("custom_subtitle", "custom_subtitle_border", (0, 0), (400, 50), [
        {"id": "custom_subtitle_text", "name": "custom_subtitle_text", "components": [
            stretch(), text("", 22, TITLE)]}])
    video = bordered("custom_video", "custom_video_border", (0, 0), (300, 170), [
        {"id": "custom_video_image", "name": "custom_video_image", "components": [
            rect((0.0, 0.0), (1.0, 1.0), size=(-12, -12)), {"type": "RawImage"},
            {"type": "VideoPlayer", "fields": {"PlayOnAwake": False, "IsLooping": True,
                                               "TargetImage": "custom_video_image"}}]}])
    body = bordered("custom_body", "custom_body_border", (0, 0), (400, 170), [
        {"id": "custom_body_text", "name": "custom_body_text", "components": [
            rect((0.0, 0.0), (1.0, 1.0), size=(-20, -12)), text("", 22)]}])
    parts = {"id": "custom_parts", "name": "custom_parts", "components": [
        rect(position=(0, 10), size=(400, 420)),
        {"type": "VerticalLayoutGroup", "fields": {"Spacing": 14.0, "ChildAlignment": MIDDLE_CENTER,
                                                   "ChildControlWidth": False, "ChildControlHeight": False,
                                                   "ChildForceExpandWidth": False,
                                                   "ChildForceExpandHeight": False}}],
        "children": [subtitle, video, body]}
    buttons = {"id": "custom_buttons", "name": "custom_buttons", "components": [
        rect(position=(0, -248), size=(400, 64)),
        {"type": "HorizontalLayoutGroup", "fields": {"Spacing": 20.0, "ChildAlignment": MIDDLE_CENTER,
                                                     "ChildControlWidth": False, "ChildControlHeight": False,
                                                     "ChildForceExpandWidth": False,
                                                     "ChildForceExpandHeight": False}}],
        "children": [
            button("custom_confirm", "OK", (0, 0), (180, 64), YES, label_id="custom_confirm_label"),
            button("custom_no", "No", (0, 0), (180, 64), NEUTRAL, active=False, label_id="custom_no_label"),
        ]}
    content = card("custom_card", size, [
        label("custom_title", "", (0, 250), (340, 56), 30, TITLE, bold=True),
        parts, buttons, close_button("custom_close", size)])
    return panel("ui_custom_info", "UICustomInfo", "UICustomInfo", {
        "_titleText": "custom_title", "_subTitleText": "custom_subtitle_text", "_contentText": "custom_body_text",
        "_videoGameObject": "custom_video", "_subTitleGameObject": "custom_subtitle",
        "_contentGameObject": "custom_body", "_videoBorderGameObject": "custom_video_border",
        "_subTitleBorderGameObject": "custom_subtitle_border", "_contentBorderGameObject": "custom_body_border",
        "_videoPlayer": "custom_video_image", "confirmButton": "custom_confirm",
        "_confirmButtonText": "custom_confirm_label", "noButton": "custom_no", "_noButtonText": "custom_no_label",
        # A yes-or-no question (the quit prompt) asks before what cannot be undone: its yes is red
        # and its no the calm way out.
        "_yesNoConfirmColor": colour_of(CONFIRM)},
        content)


def collect_panel():
    size = (340, 380)
    content = card("collect_card", size, [
        label("collect_heading", "Reward", (0, 140), (280, 50), 30, TITLE, bold=True),
        {"id": "collect_image", "name": "Picture", "components": [
            rect(position=(0, 30), size=(120, 120)), image("Diamond", "#FFD54F")]},
        label("collect_amount", "", (0, -60), (280, 56), 36, "#FFFFFF", bold=True),
        button("collect_ok", "OK", (0, -140), (180, 60), YES, [call("ui_controller", "UIController", "UIHide")]),
    ])
    return panel("ui_collect", "UICollect", "UICollect", {
        "_collectText": "collect_amount", "_collectImage": "collect_image"}, content)


def simple_panel(object_id, name, component, title, extra=()):
    size = (420, 420)
    content = card(f"{object_id}_card", size, [
        label(f"{object_id}_title", title, (0, 160), (360, 56), 30, TITLE, bold=True),
        close_button(f"{object_id}_close", size)] + list(extra))
    return panel(object_id, name, component, {}, content)


def ad_confirm_panel():
    """The pop-up offer's question: the reward's picture and amount, and the watch button."""
    return simple_panel("ui_ad_confirm", "UIAdConfirm", "UIAdConfirm", "Rewarded Ad", [
        {"id": "ad_confirm_icon", "name": "Picture", "components": [
            rect(position=(0, 50), size=(120, 120)), image("acorn", "#FFFFFF")]},
        label("ad_confirm_amount", "", (0, -40), (300, 56), 36, "#FFFFFF", bold=True),
        button("ad_confirm_watch", "Watch", (0, -140), (220, 64), WATCH,
               [call("ui_ad_confirm", "UIAdConfirm", "Watch")]),
    ])


LANGUAGES = (("English", "ChangeLanguageToEN"), ("繁體中文", "ChangeLanguageToZHTW"),
             ("简体中文", "ChangeLanguageToZHCN"), ("Français", "ChangeLanguageToFR"),
             ("Español", "ChangeLanguageToES"), ("日本語", "ChangeLanguageToJP"), ("한국어", "ChangeLanguageToKR"))


def language_panel():
    """Each language opens its confirm; the names are written in their own script."""
    rows = []
    for index, (caption, opener) in enumerate(LANGUAGES):
        column, row = index % 2, index // 2
        position = (-100 + 200 * column, 90 - 70 * row)
        rows.append(button(f"language_{opener}", caption, position, (180, 56), NEUTRAL,
                           [call("ui_confirm", "UIConfirm", opener)]))
    return simple_panel("ui_language", "UILanguage", "UILanguage", "Language", rows)


def background_prefab():
    """The shared dim background: a full-screen button that closes the panel on top."""
    return {"name": "UIBackground", "active": False, "components": [
        stretch(), image("Square", "#00000000", raycast=True),
        {"type": "Button", "fields": {"Transition": 0}}]}


def ui_controller():
    canvas = {"id": "ui_canvas", "name": "UI Canvas", "components": [
        stretch(),
        {"type": "Canvas", "fields": {"RenderMode": 0, "SortingOrder": SORTING_ORDER}},
        {"type": "CanvasScaler", "fields": {"UiScaleMode": 1, "ReferenceResolution": v2(*REFERENCE),
                                            "MatchWidthOrHeight": 0.5}}],
        "children": [
            simple_panel("ui_event", "UIEvent", "UIEvent", "Event"),
            simple_panel("ui_mail", "UIMail", "UIMail", "Mail"),
            simple_panel("ui_fps", "UIFps", "UIFps", "Frame rate"),
            language_panel(),
            collect_panel(),
            ad_confirm_panel(),
            custom_info_panel(),
            confirm_panel(),
            info_panel(),
        ]}
    return {"id": "ui_controller", "name": "UIController", "components": [
        {"type": "UIController", "fields": {
            "_uiGameCanvas": "game_canvas", "_uiBackgroundTemplate": "UIBackground",
            "_hideAllExceptFirstUIOnLaunch": True, "_firstUI": 0, "_hidePlayerOnUI": HIDE_PLAYER_ON_UI}}],
        "children": [canvas]}


def event_system():
    """Turns fingers into taps on the interface's buttons, one per scene."""
    return {"id": "event_system", "name": "EventSystem", "components": [{"type": "EventSystem"}]}


def scene_objects():
    """The panel stack's objects of the game scene, after the HUD canvas it refers to."""
    return [ui_controller(), event_system()]


def write_all(write, content):
    write(content / "prefabs" / "UIBackground.json", background_prefab())
