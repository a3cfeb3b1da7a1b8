"""The tutorial panel: a help panel of the panel stack with a practice page (hold the pad like the
joystick for a moment), two picture pages on zapping robots and banking their parts, index dots
and back, next and play buttons; and its texts in every language of the text table.

The panel sits on the stack's canvas (reference 540 x 960, about 483 units wide at 9:20) beside
the other panels, so the shared dim background can move under it. Called by
make_world_content.py.
"""


from content_shapes import colour_of
from ui_content import CARD, NEUTRAL, OFF_SCREEN, TITLE, YES, call, image, rect, stretch, text

CARD_SIZE = (440.0, 720.0)
PAGE_SIZE = (410.0, 500.0)
DYNAMIC = 1
# UITutorial.TutorialConfigurationFlags: Enabled, DisplayBackground and DisplayIndex. No pause:
# the practice timer counts game time.
CONFIGURATION = 1 | 2 | 4
ALWAYS_BOTH_BUTTONS = 0
JOYSTICK_LABEL = "Joystick"
PRACTICE_SECONDS = 1.5
PAGE_COLOUR = "#1E272C"
FURNACE = "#FF7043"

# Text ids in the text table, with the words in its languages (EN, ZH_TW, ZH_CN, FR, ES, DE, JP,
# KR). The objective keeps one space before its number: its colour tag goes in there.
TITLE_TEXT, PAD_TEXT, OBJECTIVE_TEXT, DONE_TEXT, ZAP_TEXT, BANK_TEXT, BACK_TEXT, NEXT_TEXT, PLAY_TEXT = range(
    1300, 1309)
TEXTS = {
    TITLE_TEXT: ("How to play", "遊戲玩法", "游戏玩法", "Comment jouer", "Cómo jugar", "So wird gespielt",
                 "遊び方", "플레이 방법"),
    PAD_TEXT: ("Press and hold the pad just like the joystick!", "像搖桿一樣按住圓盤！", "像摇杆一样按住圆盘！",
               "Maintiens le pavé appuyé comme le joystick !", "¡Mantén pulsado el pad como el joystick!",
               "Halte das Pad gedrückt wie den Joystick!", "ジョイスティックのようにパッドを長押ししよう！",
               "조이스틱처럼 패드를 길게 눌러 보세요!"),
    OBJECTIVE_TEXT: ("Move joystick for {0:F1} second(s)!", "移動搖桿 {0:F1} 秒！", "移动摇杆 {0:F1} 秒！",
                     "Bouge le joystick pendant {0:F1} seconde(s) !", "¡Mueve el joystick durante {0:F1} segundo(s)!",
                     "Bewege den Joystick {0:F1} Sekunde(n)!", "ジョイスティックを {0:F1} 秒動かそう！",
                     "조이스틱을 {0:F1}초 동안 움직이세요!"),
    DONE_TEXT: ("Done!", "完成！", "完成！", "Bravo !", "¡Hecho!", "Geschafft!", "できた！", "완료!"),
    ZAP_TEXT: ("Walk up to the robots: your zapper hits them by itself.", "走近機器人：電擊槍會自動攻擊它們。",
               "走近机器人：电击枪会自动攻击它们。", "Approche-toi des robots : ton zappeur les frappe tout seul.",
               "Acércate a los robots: tu zapper los golpea solo.",
               "Geh zu den Robotern: Dein Zapper trifft sie von selbst.",
               "ロボットに近づこう。ザッパーが自動で攻撃するよ。", "로봇에게 다가가세요. 재퍼가 알아서 공격해요."),
    BANK_TEXT: ("Pick up the parts they drop and carry them to a furnace to bank them.",
                "撿起它們掉落的零件，帶到熔爐存起來。", "捡起它们掉落的零件，带到熔炉存起来。",
                "Ramasse les pièces qu'ils lâchent et porte-les au four pour les encaisser.",
                "Recoge las piezas que sueltan y llévalas a un horno para guardarlas.",
                "Sammle ihre Teile ein und bring sie zu einem Ofen um sie zu sichern.",
                "落とした部品を拾って炉まで運び、貯めよう。", "떨어뜨린 부품을 주워 용광로로 옮겨 저장하세요."),
    BACK_TEXT: ("Back", "上一頁", "上一页", "Retour", "Atrás", "Zurück", "戻る", "이전"),
    NEXT_TEXT: ("Next", "下一頁", "下一页", "Suivant", "Siguiente", "Weiter", "次へ", "다음"),
    PLAY_TEXT: ("Play", "開始", "开始", "Jouer", "Jugar", "Spielen", "プレイ", "플레이"),
}


def node(object_id, components, children=(), active=True, name=None):
    entry = {"id": object_id, "name": name or object_id, "components": list(components)}
    if not active:
        entry["active"] = False
    if children:
        entry["children"] = list(children)
    return entry


def localised(text_id):
    return {"type": "LanguageView", "fields": {"_idType": text_id}}


def caption(object_id, text_id, position, size, font_size, colour="#ECEFF1", bold=False):
    return node(object_id, [rect(position=position, size=size), text(TEXTS[text_id][0], font_size, colour, bold),
                            localised(text_id)])


def shape(object_id, sprite_name, colour, position, size, rotation=None):
    entry = node(object_id, [rect(position=position, size=size), image(sprite_name, colour)])
    if rotation is not None:
        entry["rotation"] = {"x": 0.0, "y": 0.0, "z": rotation}
    return entry


def page_button(object_id, text_id, position, size, colour, method):
    label_id = f"{object_id}_label"
    return node(object_id, [
        rect(position=position, size=size), image("RoundedSquare", colour, raycast=True),
        {"type": "Button", "fields": {"TargetGraphic": object_id,
                                      "Colors": {"DisabledColor": colour_of("#FFFFFF55")},
                                      "OnClick": [call("ui_tutorial", "UITutorial", method)]}}], [
        node(label_id, [stretch(), text(TEXTS[text_id][0], 24, "#FFFFFF", bold=True), localised(text_id)])])


def page(object_id, name, trigger, children, components=()):
    return node(object_id, [rect(position=(0, 30), size=PAGE_SIZE), image("Square", PAGE_COLOUR),
                            {"type": "UITutorialPage", "fields": trigger}] + list(components), children, name=name)


def practice_page():
    """Holding the pad counts as moving the joystick; the line under it counts down."""
    objective = node("tutorial_objective", [
        rect(position=(0, -190), size=(390, 76)), image("Square", "#00000040")], [
        node("tutorial_objective_text", [rect((0.0, 0.0), (1.0, 1.0), size=(-16, -8)),
                                         text(TEXTS[OBJECTIVE_TEXT][0], 22, "#FFFFFF", bold=True)])])
    pad = node("tutorial_pad", [
        rect(position=(0, 10), size=(220, 220)), image("Circle", "#FFFFFF30", raycast=True),
        {"type": "TutorialHoldReporter", "fields": {"_label": JOYSTICK_LABEL, "_reportEveryFrameWhileHeld": True,
                                                    "_knob": "tutorial_pad_knob", "_knobTravel": 70.0}}], [
        node("tutorial_pad_knob", [rect(size=(96, 96)), image("Circle", "#FFFFFFB0")])])
    trigger = {
        "_objectivePanel": "tutorial_objective", "_objectiveText": "tutorial_objective_text",
        "_pageSetupEvents": [call("tutorial_page_practice", "TutorialPageTexts", "Apply")],
        "_dynamicTutorialType": 0,
        "_dynamicTrigger": {"Kind": "Timer", "Fields": {
            "Label": JOYSTICK_LABEL, "ObjectiveText": TEXTS[OBJECTIVE_TEXT][0], "_timerDuration": PRACTICE_SECONDS}},
        "_objectiveCompleteText": TEXTS[DONE_TEXT][0],
    }
    texts = {"type": "TutorialPageTexts", "fields": {
        "_page": "tutorial_page_practice", "_objectiveTextId": OBJECTIVE_TEXT, "_objectiveCompleteTextId": DONE_TEXT}}
    return page("tutorial_page_practice", "Practice Page", trigger, [
        caption("tutorial_pad_caption", PAD_TEXT, (0, 190), (380, 90), 26, bold=True), pad, objective], [texts])


def picture_page(object_id, name, text_id, picture):
    """A picture page; nothing reports its label, so its objective never shows."""
    trigger = {"_dynamicTutorialType": 3, "_dynamicTrigger": {"Kind": "Action", "Fields": {"Label": "PictureRead"}}}
    return page(object_id, name, trigger,
                [node(f"{object_id}_picture", [rect(position=(0, 50), size=(380, 300))], picture),
                 caption(f"{object_id}_caption", text_id, (0, -170), (380, 120), 26, bold=True)], )


def zap_picture():
    return [
        shape("tutorial_zap_player", "HoplinLogo", "#FFFFFF", (-120, 0), (110, 110)),
        shape("tutorial_zap_beam", "Square", "#80DEEA", (0, 0), (150, 10)),
        shape("tutorial_zap_spark", "Sparkle", "#FFFFFF", (70, 0), (44, 44)),
        shape("tutorial_zap_robot", "RobotTinker", "#FFFFFF", (125, 0), (100, 100)),
    ]


def bank_picture():
    return [
        shape("tutorial_bank_part_a", "acorn", "#FFFFFF", (-150, 40), (48, 48)),
        shape("tutorial_bank_part_b", "diamond", "#FFFFFF", (-110, -30), (48, 48)),
        shape("tutorial_bank_player", "HoplinLogo", "#FFFFFF", (-40, 0), (110, 110)),
        shape("tutorial_bank_arrow", "Triangle", "#FFFFFF90", (50, 0), (40, 40), rotation=-90.0),
        shape("tutorial_bank_furnace", "RoundedSquare", FURNACE, (140, 0), (110, 130)),
        shape("tutorial_bank_fire", "Circle", "#FFE082", (140, -10), (50, 50)),
    ]


def index_dots():
    """The first dot is the template the panel copies once per further page."""
    return node("tutorial_dots", [
        rect(position=(0, -262), size=(200, 24)),
        {"type": "HorizontalLayoutGroup", "fields": {"Spacing": 14.0, "ChildAlignment": 4,
                                                     "ChildControlWidth": False, "ChildControlHeight": False,
                                                     "ChildForceExpandWidth": False, "ChildForceExpandHeight": False}}],
        [node("tutorial_dot", [rect(size=(18, 18)), image("Circle", "#FFFFFF60")], name="Tutorial Page Selected")])


def tutorial_panel():
    content = node("tutorial_card", [rect(position=(0.0, OFF_SCREEN), size=CARD_SIZE), image("Square", CARD, raycast=True)], [
        caption("tutorial_title", TITLE_TEXT, (0, 318), (400, 56), 32, TITLE, bold=True),
        node("tutorial_pages", [rect(position=(0, 0), size=(0, 0))], [
            practice_page(),
            picture_page("tutorial_page_zap", "Zap Page", ZAP_TEXT, zap_picture()),
            picture_page("tutorial_page_bank", "Bank Page", BANK_TEXT, bank_picture()),
        ]),
        index_dots(),
        page_button("tutorial_previous", BACK_TEXT, (-145, -316), (130, 62), NEUTRAL,
                    "PreviousTutorialPageUsingPreviousButton"),
        page_button("tutorial_next", NEXT_TEXT, (145, -316), (130, 62), NEUTRAL, "NextTutorialPageUsingNextButton"),
        page_button("tutorial_play", PLAY_TEXT, (0, -316), (130, 62), YES, "EntireTutorialSuccessfullyComplete"),
    ], name="Content")
    dot_look = {"Sprite": "Circle", "Color": colour_of("#FFFFFF60"), "Scale": {"x": 1.0, "y": 1.0}}
    selected_look = {"Sprite": "Circle", "Color": colour_of(TITLE), "Scale": {"x": 1.3, "y": 1.3}}
    return node("ui_tutorial", [stretch(), {"type": "UIAnimator"}, {"type": "UITutorial", "fields": {
        "_tutorialType": DYNAMIC, "_tutorialConfigurationFlags": CONFIGURATION,
        "_tutorialButtonDisplayType": ALWAYS_BOTH_BUTTONS, "_tutorialPageContainer": "tutorial_pages",
        "_previousTutorialPageButton": "tutorial_previous", "_nextTutorialPageButton": "tutorial_next",
        "_playGameButton": "tutorial_play", "_showNextButtonWhenComplete": False,
        "_tutorialPageIndexContainer": "tutorial_dots", "_tutorialPageIndexData": dot_look,
        "_selectedTutorialPageIndexData": selected_look}}], [content], name="UITutorial")


def _find(objects, object_id):
    for entry in objects:
        if entry.get("id") == object_id:
            return entry
        found = _find(entry.get("children", []), object_id)
        if found:
            return found
    return None


def add_to(objects):
    """Puts the panel on the panel stack's canvas."""
    _find(objects, "ui_canvas").setdefault("children", []).append({"prefab": "UITutorial", "id": "ui_tutorial"})


def write_texts(language_csv, texts=None, note="tutorial"):
    """Replaces the given rows of the text table (the panel's by default), keeping every other row
    as it is."""
    texts = TEXTS if texts is None else texts
    lines = language_csv.read_bytes().decode("utf-8").splitlines()
    header, rows = lines[0], [line for line in lines[1:] if line and int(line.split(",", 1)[0]) not in texts]
    for text_id, words in sorted(texts.items()):
        if any("," in word or '"' in word for word in words):
            raise ValueError(f"text {text_id}: the table has no quoting, so no commas or quotes")
        rows.append(",".join([str(text_id), f"text{text_id}", note] + list(words)))
    rows.sort(key=lambda line: int(line.split(",", 1)[0]))
    # The table keeps its CRLF line ends.
    language_csv.write_bytes(("\r\n".join([header] + rows) + "\r\n").encode("utf-8"))


def write_all(write, content):
    write(content / "prefabs" / "UITutorial.json", tutorial_panel())
    write_texts(content / "data" / "Language.csv")
