"""The settings, consent and survey content: the options panel and its HUD button, the frame-rate
list's buttons, the age gate with its personal-data toggle, the survey popup and its HUD button,
and their rows of the text table. make_world_content.py calls add_to() with the scene's objects
and write_all().

The panels sit on the panel stack's canvas (reference 540 x 960, about 483 units wide at 9:20),
their content parked off screen until the panel animator brings it in; the HUD buttons sit on the
game canvas (1080 x 1920 reference).
"""

from content_shapes import colour_of
from hud_content import _find as find_object
from ui_content import image, rect, stretch

OFF_SCREEN = -1000.0
MIDDLE_LEFT = 3
MIDDLE_CENTER = 4

CARD = "#263238"
ROW = "#2F4254"
TITLE = "#FFE082"
BODY = "#ECEFF1"
MUTED = "#B0BEC5"
NEUTRAL = "#546E7A"
ON = "#43A047"
OFF = "#78909C"
KNOB = "#FFFFFF"
DANGER = "#C62828"
SUBMIT = "#2E7D32"

# Text ids the code names (the language label and the frame-rate modes), then the panels' own.
LANGUAGE_LABEL = 198
FPS_AUTO, FPS_UNCAPPED, FPS_SIXTY, FPS_THIRTY = 206, 207, 208, 209
OPTIONS_TITLE = 3401
MUSIC, SOUND, VIBRATE, JOYSTICK, RIGHT_HAND, UNCAPPED, NOTIFICATIONS = range(3402, 3409)
FRAME_RATE, RESET, HARD_RESET, OPTIONS_BUTTON, LANGUAGE_ROW = range(3409, 3414)
PRIVACY_TITLE, PRIVACY_BODY, PRIVACY_PERSONAL_DATA, PRIVACY_POLICY, PRIVACY_SUBMIT = range(3420, 3425)
PRIVACY_ALLOW, PRIVACY_REFUSE, PRIVACY_MONTH, PRIVACY_YEAR = range(3425, 3429)
SURVEY_TITLE, SURVEY_BODY, SURVEY_YES, SURVEY_NO, SURVEY_BUTTON = range(3430, 3435)

# EN, ZH_TW, ZH_CN, FR, ES, DE, JP, KR; the table has no quoting, so no commas.
TEXTS = {
    # The current language, named in itself.
    LANGUAGE_LABEL: ("English", "繁體中文", "简体中文", "Français", "Español", "Deutsch", "日本語", "한국어"),
    LANGUAGE_ROW: ("Language", "語言", "语言", "Langue", "Idioma", "Sprache", "言語", "언어"),
    FPS_AUTO: ("Auto", "自動", "自动", "Auto", "Auto", "Auto", "自動", "자동"),
    FPS_UNCAPPED: ("Uncapped", "無上限", "无上限", "Illimité", "Sin límite", "Unbegrenzt", "無制限", "무제한"),
    FPS_SIXTY: ("60 FPS", "60 FPS", "60 FPS", "60 IPS", "60 FPS", "60 FPS", "60 FPS", "60 FPS"),
    FPS_THIRTY: ("30 FPS", "30 FPS", "30 FPS", "30 IPS", "30 FPS", "30 FPS", "30 FPS", "30 FPS"),
    OPTIONS_TITLE: ("Options", "設定", "设置", "Options", "Opciones", "Optionen", "設定", "설정"),
    MUSIC: ("Music", "音樂", "音乐", "Musique", "Música", "Musik", "音楽", "음악"),
    SOUND: ("Sound effects", "音效", "音效", "Effets sonores", "Efectos", "Soundeffekte", "効果音", "효과음"),
    VIBRATE: ("Vibration", "震動", "震动", "Vibration", "Vibración", "Vibration", "振動", "진동"),
    JOYSTICK: ("Free joystick", "自由搖桿", "自由摇杆", "Joystick libre", "Joystick libre", "Freier Joystick",
               "フリースティック", "자유 조이스틱"),
    RIGHT_HAND: ("Right-hand layout", "右手配置", "右手布局", "Disposition droitier", "Diseño diestro",
                 "Rechtshänder-Layout", "右手レイアウト", "오른손 배치"),
    UNCAPPED: ("Uncapped frame rate", "不限幀率", "不限帧率", "Images illimitées", "FPS sin límite",
               "Unbegrenzte Bildrate", "フレームレート無制限", "프레임 무제한"),
    NOTIFICATIONS: ("Notifications", "通知", "通知", "Notifications", "Notificaciones", "Mitteilungen", "通知",
                    "알림"),
    FRAME_RATE: ("Frame rate", "幀率", "帧率", "Images/s", "Fotogramas", "Bildrate", "フレームレート",
                 "프레임"),
    RESET: ("Start over", "重新開始", "重新开始", "Recommencer", "Empezar de nuevo", "Neu beginnen", "最初から",
            "처음부터"),
    HARD_RESET: ("Delete save", "刪除存檔", "删除存档", "Effacer la sauvegarde", "Borrar partida",
                 "Spielstand löschen", "セーブ削除", "저장 삭제"),
    OPTIONS_BUTTON: ("Options", "設定", "设置", "Options", "Opciones", "Optionen", "設定", "설정"),
    PRIVACY_TITLE: ("Before you play", "開始之前", "开始之前", "Avant de jouer", "Antes de jugar", "Bevor du spielst",
                    "プレイの前に", "시작하기 전에"),
    PRIVACY_BODY: ("When were you born?", "你的出生年月是？", "你的出生年月是？", "Quand es-tu né ?",
                   "¿Cuándo naciste?", "Wann bist du geboren?", "生まれた年月は？", "언제 태어났나요?"),
    PRIVACY_PERSONAL_DATA: ("Allow the use of my personal data", "允許使用我的個人資料", "允许使用我的个人数据",
                            "J'autorise l'usage de mes données", "Permitir el uso de mis datos",
                            "Nutzung meiner Daten erlauben", "個人データの利用を許可", "개인 정보 사용 허용"),
    PRIVACY_POLICY: ("Privacy policy", "隱私權政策", "隐私政策", "Confidentialité", "Privacidad", "Datenschutz",
                     "プライバシー", "개인정보 처리방침"),
    PRIVACY_SUBMIT: ("Continue", "繼續", "继续", "Continuer", "Continuar", "Weiter", "続ける", "계속"),
    PRIVACY_ALLOW: ("Allow", "允許", "允许", "Autoriser", "Permitir", "Erlauben", "許可", "허용"),
    PRIVACY_REFUSE: ("Don't allow", "不允許", "不允许", "Refuser", "No permitir", "Nicht erlauben", "許可しない",
                     "허용 안 함"),
    PRIVACY_MONTH: ("Month", "月", "月", "Mois", "Mes", "Monat", "月", "월"),
    PRIVACY_YEAR: ("Year", "年", "年", "Année", "Año", "Jahr", "年", "년"),
    SURVEY_TITLE: ("Quick question", "小問題", "小问题", "Petite question", "Una pregunta", "Kurze Frage",
                   "ちょっと質問", "간단한 질문"),
    SURVEY_BODY: ("Are you enjoying the game so far?", "目前玩得開心嗎？", "目前玩得开心吗？",
                  "Le jeu te plaît-il ?", "¿Te gusta el juego?", "Gefällt dir das Spiel?", "楽しんでいますか？",
                  "게임이 재미있나요?"),
    SURVEY_YES: ("Yes", "是", "是", "Oui", "Sí", "Ja", "はい", "네"),
    SURVEY_NO: ("No", "否", "否", "Non", "No", "Nein", "いいえ", "아니요"),
    SURVEY_BUTTON: ("Survey", "問卷", "问卷", "Sondage", "Encuesta", "Umfrage", "アンケート", "설문"),
}


def text(value, size, colour=BODY, bold=False, alignment=MIDDLE_CENTER):
    return {"type": "Text", "fields": {"Text": value, "FontSize": size, "Bold": bold, "Alignment": alignment,
                                       "Color": colour_of(colour), "WordWrapping": True, "RaycastTarget": False,
                                       "AutoSize": True, "FontSizeMin": 10, "FontSizeMax": size}}


def localised(text_id):
    return {"type": "LanguageView", "fields": {"_idType": text_id}}


def call(target, component, method, argument=None):
    entry = {"target": target, "component": component, "method": method}
    if argument is not None:
        entry["argument"] = argument
    return entry


def node(object_id, components, children=(), active=True, name=None):
    record = {"id": object_id, "name": name or object_id, "components": components}
    if children:
        record["children"] = list(children)
    if not active:
        record["active"] = False
    return record


def label(object_id, text_id, position, size, font_size, colour=BODY, bold=False, alignment=MIDDLE_CENTER):
    words = TEXTS[text_id][0] if text_id else ""
    components = [rect(position=position, size=size), text(words, font_size, colour, bold, alignment)]
    if text_id:
        components.append(localised(text_id))
    return node(object_id, components)


def button(object_id, caption_id, position, size, colour, on_click, caption=None, font_size=20):
    """A flat button with its caption, localised when it has a text id."""
    words = caption if caption is not None else TEXTS[caption_id][0]
    caption_components = [stretch(), text(words, font_size, "#FFFFFF", bold=True)]
    if caption_id:
        caption_components.append(localised(caption_id))
    return node(object_id, [rect(position=position, size=size), image("RoundedSquare", colour, raycast=True),
                            {"type": "Button", "fields": {"TargetGraphic": object_id, "OnClick": list(on_click)}}],
                [node(f"{object_id}_label", caption_components)])


def close_button(object_id, card_size):
    x, y = card_size[0] / 2 - 30, card_size[1] / 2 - 30
    return button(object_id, None, (x, y), (44, 44), NEUTRAL, [call("ui_controller", "UIController", "UIHide")],
                  caption="X", font_size=24)


def card(object_id, size, children):
    return node(object_id, [rect(position=(0.0, OFF_SCREEN), size=size), image("Square", CARD, raycast=True)],
                children, name="Content")


def panel(object_id, name, component, fields, content):
    return node(object_id, [stretch(), {"type": "UIAnimator"}, {"type": component, "fields": fields}], [content],
                name=name)


# ---------------------------------------------------------------------------------------------
# Options panel

OPTIONS_CARD = (470.0, 840.0)
ROW_WIDTH = 430.0
ROW_HEIGHT = 44.0
TOGGLE_SIZE = (76.0, 36.0)
TOGGLE_ON_SPRITE = "ToggleOn"
TOGGLE_OFF_SPRITE = "ToggleOff"


def sprites():
    """The two faces of a switch: the colour is the picture's, so the face tells on from off."""
    return {"sprites": {TOGGLE_ON_SPRITE: {"shape": "capsule", "size": [0.5, 1], "color": ON},
                        TOGGLE_OFF_SPRITE: {"shape": "capsule", "size": [0.5, 1], "color": OFF}}}


def toggle_row(object_id, text_id, y):
    """A labelled switch: the face swaps its picture and its knob shows while on."""
    toggle_id = f"{object_id}_toggle"
    switch = node(toggle_id, [
        rect((1, 0.5), (1, 0.5), (-TOGGLE_SIZE[0] / 2 - 8, 0), TOGGLE_SIZE),
        image(TOGGLE_ON_SPRITE, "#FFFFFF", raycast=True),
        {"type": "Toggle", "fields": {"TargetGraphic": toggle_id, "Graphic": f"{toggle_id}_knob", "IsOn": True}}], [
        node(f"{toggle_id}_knob", [rect((1, 0.5), (1, 0.5), (-18, 0), (28, 28)), image("Circle", KNOB)])])
    return node(object_id, [rect(position=(0, y), size=(ROW_WIDTH, ROW_HEIGHT)), image("RoundedSquare", ROW)], [
        node(f"{object_id}_label", [rect((0, 0), (1, 1), (-40, 0), (-100, 0)),
                                    text(TEXTS[text_id][0], 19, BODY, alignment=MIDDLE_LEFT), localised(text_id)]),
        switch])


def slider_row(object_id, y):
    """The volume under its switch: a bar whose fill follows the value."""
    return node(object_id, [
        rect(position=(0, y), size=(ROW_WIDTH - 60, 22)),
        {"type": "Slider", "fields": {"FillRect": f"{object_id}_fill", "MinValue": 0.0, "MaxValue": 1.0,
                                      "Value": 1.0, "TargetGraphic": f"{object_id}_back",
                                      "OnValueChanged": []}}], [
        node(f"{object_id}_back", [stretch(), image("RoundedSquare", "#00000066", raycast=True)]),
        node(f"{object_id}_fill", [stretch(), image("RoundedSquare", "#7E57C2")])])


def choice_row(object_id, text_id, y, value_id, on_click):
    """A labelled button that shows the current choice and opens the list of choices."""
    return node(object_id, [rect(position=(0, y), size=(ROW_WIDTH, ROW_HEIGHT)), image("RoundedSquare", ROW)], [
        node(f"{object_id}_label", [rect((0, 0), (0.5, 1), (10, 0), (-20, 0)),
                                    text(TEXTS[text_id][0], 19, BODY, alignment=MIDDLE_LEFT), localised(text_id)]),
        node(value_id, [rect((0.5, 0.5), (1, 0.5), (-6, 0), (-12, 36)), image("RoundedSquare", NEUTRAL, raycast=True),
                        {"type": "Button", "fields": {"TargetGraphic": value_id, "OnClick": on_click}}], [
            node(f"{value_id}_text", [stretch(), text("", 18, "#FFFFFF", bold=True)])])])


def options_panel():
    rows, y = [], 340.0
    step = ROW_HEIGHT + 8
    rows.append(toggle_row("options_music", MUSIC, y))
    rows.append(slider_row("options_music_volume", y - 34))
    y -= step + 26
    rows.append(toggle_row("options_sound", SOUND, y))
    rows.append(slider_row("options_sound_volume", y - 34))
    y -= step + 26
    for object_id, text_id in (("options_vibrate", VIBRATE), ("options_joystick", JOYSTICK),
                               ("options_right_hand", RIGHT_HAND), ("options_uncapped", UNCAPPED),
                               ("options_notifications", NOTIFICATIONS)):
        rows.append(toggle_row(object_id, text_id, y))
        y -= step
    rows.append(choice_row("options_frame_rate", FRAME_RATE, y, "options_fps",
                           [call("ui_options", "UIOptions", "OpenFrameRateList")]))
    y -= step
    rows.append(choice_row("options_language", LANGUAGE_ROW, y, "options_language_value",
                           [call("ui_options", "UIOptions", "OpenLanguageList")]))
    y -= step + 8
    rows.append(button("options_reset", RESET, (-110, y), (200, 44), DANGER,
                       [call("ui_options", "UIOptions", "ConfirmResetGame")]))
    rows.append(button("options_hard_reset", HARD_RESET, (110, y), (200, 44), DANGER,
                       [call("ui_options", "UIOptions", "ConfirmHardResetGame")]))
    y -= 46
    rows.append(node("options_user_id", [rect(position=(0, y), size=(ROW_WIDTH, 22)), text("", 12, MUTED)]))
    rows.append(node("options_info", [rect(position=(0, y - 50), size=(ROW_WIDTH, 74)), text("", 12, MUTED)]))
    rows.append(node("options_dev", [rect(position=(0, y - 120), size=(ROW_WIDTH, 40))], active=False))
    content = card("options_card", OPTIONS_CARD, [
        label("options_title", OPTIONS_TITLE, (0, OPTIONS_CARD[1] / 2 - 34), (300, 46), 28, TITLE, bold=True),
        close_button("options_close", OPTIONS_CARD),
        node("options_rows", [stretch()], rows)])
    return panel("ui_options", "UIOptions", "UIOptions", {
        "_musicToggle": "options_music_toggle", "_soundToggle": "options_sound_toggle",
        "_vibrateToggle": "options_vibrate_toggle", "_uncappedFPSToggle": "options_uncapped_toggle",
        "_notificationToggle": "options_notifications_toggle", "_joystickToggle": "options_joystick_toggle",
        "_gameplayUIToggle": "options_right_hand_toggle",
        "_musicSlider": "options_music_volume", "_soundSlider": "options_sound_volume",
        "_toggleOnSprite": TOGGLE_ON_SPRITE, "_toogleOffSprite": TOGGLE_OFF_SPRITE,
        "_scrollRectTransform": "options_card", "_containerTransform": "options_rows",
        "_languageText": "options_language_value_text", "_fpsText": "options_fps_text",
        "_userIDText": "options_user_id", "_resetButton": None, "_additionalInfoText": "options_info",
        "_devSectionRectTransform": "options_dev"}, content)


FPS_CHOICES = ((FPS_AUTO, "SetAutoFPS"), (FPS_UNCAPPED, "SetUncappedFPS"), (FPS_SIXTY, "Set60FPS"),
               (FPS_THIRTY, "Set30FPS"))


def fps_buttons():
    return [button(f"fps_{method}", text_id, (0, 90 - 70 * index), (240, 56), NEUTRAL,
                   [call("ui_options", "UIOptions", method)])
            for index, (text_id, method) in enumerate(FPS_CHOICES)]


# HUD buttons on the game canvas: the right column under the upgrade button.
HUD_BUTTON = 150.0
HUD_RIGHT_X = -(170.0 / 2 + 20)
OPTIONS_BUTTON_Y = -345.0 - 170.0 - 30.0 - HUD_BUTTON / 2


def options_hud_button():
    return node("hud_options_button", [
        rect((1, 1), (1, 1), (HUD_RIGHT_X, OPTIONS_BUTTON_Y), (HUD_BUTTON, HUD_BUTTON)),
        image("RoundedSquare", "#455A64", raycast=True),
        {"type": "Button", "fields": {"TargetGraphic": "hud_options_button",
                                      "OnClick": [call("ui_controller", "UIController", "DisplayUIOptions")]}}], [
        node("hud_options_icon", [rect(position=(0, 18), size=(64, 64)), image("Circle", "#CFD8DC")], [
            node("hud_options_icon_hole", [rect(position=(0, 0), size=(26, 26)), image("Circle", "#455A64")])]),
        node("hud_options_label", [rect((0, 0), (1, 0), (0, 28), (-10, 44)),
                                   text(TEXTS[OPTIONS_BUTTON][0], 26, "#FFFFFF", bold=True),
                                   localised(OPTIONS_BUTTON)])])


# ---------------------------------------------------------------------------------------------
# Age gate
#
# Not an animated panel: the whole screen is the gate until it is answered. The year list opens
# below its dropdown, so the dropdowns stand near the top and the list's rows are small.

GATE_CARD = (500.0, 900.0)
DROPDOWN_SIZE = (200.0, 48.0)
DROPDOWN_Y = 245.0
LIST_ROW = 16.0


def dropdown(object_id, placeholder_id, x):
    return node(object_id, [
        rect(position=(x, DROPDOWN_Y), size=DROPDOWN_SIZE), image("RoundedSquare", NEUTRAL, raycast=True),
        {"type": "Dropdown", "fields": {"TargetGraphic": object_id, "Options": [], "Value": -1,
                                        "CaptionText": f"{object_id}_caption", "Placeholder": f"{object_id}_placeholder",
                                        "ItemHeight": LIST_ROW, "ItemFontSize": 13.0,
                                        "ListColor": colour_of("#37474F"), "ItemTextColor": colour_of(BODY)}}], [
        node(f"{object_id}_caption", [stretch(), text("", 22, "#FFFFFF", bold=True)]),
        node(f"{object_id}_placeholder", [stretch(), text(TEXTS[placeholder_id][0], 22, MUTED),
                                          localised(placeholder_id)])])


def choice_toggle(object_id, text_id, x, y):
    """One of the two personal-data answers: a box that fills when chosen."""
    return node(object_id, [
        rect(position=(x, y), size=(210, 52)), image("RoundedSquare", ROW, raycast=True),
        {"type": "Toggle", "fields": {"TargetGraphic": object_id, "Graphic": f"{object_id}_mark", "IsOn": False}}], [
        node(f"{object_id}_box", [rect((0, 0.5), (0, 0.5), (28, 0), (30, 30)), image("RoundedSquare", "#FFFFFF")]),
        node(f"{object_id}_mark", [rect((0, 0.5), (0, 0.5), (28, 0), (20, 20)), image("RoundedSquare", ON)]),
        node(f"{object_id}_label", [rect((0, 0), (1, 1), (22, 0), (-56, 0)),
                                    text(TEXTS[text_id][0], 18, BODY, alignment=MIDDLE_LEFT), localised(text_id)])])


def privacy_gate():
    content = node("privacy_card", [rect(size=GATE_CARD), image("Square", CARD, raycast=True)], [
        label("privacy_title", PRIVACY_TITLE, (0, 395), (420, 50), 30, TITLE, bold=True),
        node("privacy_product", [rect(position=(0, 345), size=(420, 40)), text("", 26, BODY, bold=True)]),
        label("privacy_question", PRIVACY_BODY, (0, 298), (420, 40), 22),
        dropdown("privacy_month", PRIVACY_MONTH, -115),
        dropdown("privacy_year", PRIVACY_YEAR, 115),
        label("privacy_personal_data", PRIVACY_PERSONAL_DATA, (0, 160), (440, 44), 20),
        choice_toggle("privacy_allow", PRIVACY_ALLOW, -115, 105),
        choice_toggle("privacy_refuse", PRIVACY_REFUSE, 115, 105),
        button("privacy_policy", PRIVACY_POLICY, (0, 20), (240, 44), NEUTRAL,
               [call("UIPrivacyController", "UIPrivacyController", "QuorvinPrivacyPolicyURL")]),
        button("privacy_submit", PRIVACY_SUBMIT, (0, -80), (260, 64), SUBMIT,
               [call("UIPrivacyController", "UIPrivacyController", "SubmitPrivacy")], font_size=24),
    ])
    return node("privacy_panel", [stretch(), image("Square", "#000000CC", raycast=True)], [content], active=False)


def privacy_fields():
    return {"_portraitContainerObject": "privacy_panel", "_portraitProductNameText": "privacy_product",
            "_portraitPersonalDataToggle": "privacy_allow", "_portraitPersonalDataRefuseToggle": "privacy_refuse",
            "_portraitMonthDropdown": "privacy_month", "_portraitYearDropdown": "privacy_year",
            "_portraitSubmitButton": "privacy_submit", "_portraitSubmitButtonText": "privacy_submit_label",
            "_debugAgeRangeType": 0}


# ---------------------------------------------------------------------------------------------
# Survey

SURVEY_CARD = (420.0, 340.0)


def survey_panel():
    content = card("survey_card", SURVEY_CARD, [
        label("survey_title", SURVEY_TITLE, (0, 118), (320, 50), 28, TITLE, bold=True),
        label("survey_content", SURVEY_BODY, (0, 20), (370, 110), 22),
        button("survey_ok", SURVEY_YES, (-100, -110), (170, 60), SUBMIT, []),
        button("survey_no", SURVEY_NO, (100, -110), (170, 60), NEUTRAL, []),
        close_button("survey_close", SURVEY_CARD)])
    return panel("ui_survey", "UISurveyController", "UISurveyController", {
        "_titleText": "survey_title", "_contentText": "survey_content", "_okButton": "survey_ok",
        "_noButton": "survey_no", "_surveyBuffButton": "hud_survey_button"}, content)


SURVEY_BUTTON_Y = OPTIONS_BUTTON_Y - HUD_BUTTON - 30.0


def survey_hud_button():
    return node("hud_survey_button", [
        rect((1, 1), (1, 1), (HUD_RIGHT_X, SURVEY_BUTTON_Y), (HUD_BUTTON, HUD_BUTTON)),
        image("RoundedSquare", "#8E24AA", raycast=True),
        {"type": "Button", "fields": {"TargetGraphic": "hud_survey_button",
                                      "OnClick": [call("ui_survey", "UISurveyController", "ShowSurvey")]}}], [
        node("hud_survey_mark", [rect(position=(0, 20), size=(70, 70)), text("?", 60, "#FFFFFF", bold=True)]),
        node("hud_survey_label", [rect((0, 0), (1, 0), (0, 28), (-10, 44)),
                                  text(TEXTS[SURVEY_BUTTON][0], 26, "#FFFFFF", bold=True), localised(SURVEY_BUTTON)])],
        active=False)


# ---------------------------------------------------------------------------------------------
# Assembly


def _by_id(objects, object_id):
    return find_object(objects, lambda entry: entry.get("id") == object_id)


def add_to(objects):
    """Puts the panels on the panel stack's canvas and the buttons on the HUD, and tells the HUD
    which part each button is."""
    panels = _by_id(objects, "ui_canvas")
    panels.setdefault("children", []).extend([options_panel(), survey_panel(), privacy_gate()])
    gate = find_object(objects, lambda e: any(c.get("type") == "UIPrivacyController" for c in e.get("components", [])))
    gate["id"] = "UIPrivacyController"
    next(c for c in gate["components"] if c["type"] == "UIPrivacyController")["fields"] = privacy_fields()
    _by_id(objects, "ui_fps_card").setdefault("children", []).extend(fps_buttons())
    _by_id(objects, "game_canvas").setdefault("children", []).extend([options_hud_button(), survey_hud_button()])
    hud = find_object(objects, lambda e: any(c.get("type") == "UIGame" for c in e.get("components", [])))
    fields = next(c for c in hud["components"] if c["type"] == "UIGame")["fields"]
    fields["_gameParts"]["OptionsUI"] = "hud_options_button"
    fields["_uiElementsToFlipArray"] += ["hud_options_button", "hud_survey_button"]


def write_all(write, write_texts, content):
    write(content / "sprites" / "settings.json", sprites())
    write_texts(content / "data" / "Language.csv", TEXTS, "services")
