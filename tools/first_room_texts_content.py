"""The first room's tutorial texts: four signs in the world that tell a new player where to go,
shown one at a time by the room controller (0 at the start, 1 once the zapper is fitted, 2 when
the first part lands in the cargo, 3 when the guards are down). The first sign carries the arrows
that point from the start to the installation device.

Each sign is a small world-space canvas with a plate and a localised line; the room controller
shows it by scaling it up from 0. Called by make_world_content.py.
"""

from content_shapes import colour_of, sprite, v2, vec

ROOM_CONTROLLER_NAME = "RoomController"
START = (0.0, -40.0)
DEVICE = (-48.0, -40.0)
GATE = (0.0, 130.0)
FURNACE_DIRECTION = (0.0, 90.0)

# Text ids and their words (EN, ZH_TW, ZH_CN, FR, ES, DE, JP, KR).
FIT_TEXT, ZAP_TEXT, CARRY_TEXT, GATE_TEXT = range(1320, 1324)
TEXTS = {
    FIT_TEXT: ("Walk to the device to get your zapper", "走到裝置那裡取得你的電擊槍", "走到装置那里取得你的电击枪",
               "Va jusqu'à l'appareil pour ton zappeur", "Ve al aparato por tu zapper",
               "Geh zum Gerät und hol deinen Zapper", "装置まで歩いてザッパーを手に入れよう",
               "장치로 걸어가 재퍼를 받으세요"),
    ZAP_TEXT: ("Stand near the robots: your zapper hits them", "靠近機器人：電擊槍會自動攻擊",
               "靠近机器人：电击枪会自动攻击", "Approche des robots : ton zappeur les frappe",
               "Acércate a los robots: tu zapper los golpea", "Stell dich zu den Robotern: dein Zapper trifft sie",
               "ロボットに近づこう：ザッパーが攻撃する", "로봇 가까이 가면 재퍼가 공격해요"),
    CARRY_TEXT: ("Parts fly into your cargo: fill it up", "零件會飛進貨艙：把它裝滿", "零件会飞进货舱：把它装满",
                 "Les pièces volent dans ta cargaison : remplis-la", "Las piezas vuelan a tu carga: llénala",
                 "Teile fliegen in deine Fracht: füll sie auf", "部品が積み荷に飛んでくる：いっぱいにしよう",
                 "부품이 화물로 날아와요: 가득 채우세요"),
    GATE_TEXT: ("The gate is open: bank your parts at the furnace", "大門已開：到熔爐存入零件",
                "大门已开：到熔炉存入零件", "La porte est ouverte : dépose tes pièces au four",
                "La puerta está abierta: deposita tus piezas en el horno",
                "Das Tor ist offen: bring deine Teile zum Ofen", "ゲートが開いた：炉で部品を貯めよう",
                "문이 열렸어요: 용광로에 부품을 저장하세요"),
}

# Two wrapped lines; narrow enough that a sign next to the character stays inside a 9:16
# screen (about 63 units across).
SIGN_SIZE = (44.0, 10.0)
FONT_SIZE = 2.4
PLATE = "#102027D9"
INK = "#FFF59D"
ARROW = "#FFD54F"


def _rect(size):
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(0.5, 0.5), "AnchorMax": v2(0.5, 0.5),
                                                "AnchoredPosition": v2(0, 0), "SizeDelta": v2(*size),
                                                "Pivot": v2(0.5, 0.5)}}


def _stretch():
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(0, 0), "AnchorMax": v2(1, 1),
                                                "AnchoredPosition": v2(0, 0), "SizeDelta": v2(0, 0),
                                                "Pivot": v2(0.5, 0.5)}}


def _arrow(object_id, position, angle, scale=3.0):
    """A triangle on the floor pointing along `angle` (degrees, 0 = up)."""
    return {"id": object_id, "name": "Arrow", "position": vec(*position), "rotation": vec(0.0, 0.0, angle),
            "scale": vec(scale, scale, 1.0), "components": [sprite("Triangle", ARROW, 30)]}


def sign(index, text_id, position, arrows=()):
    sign_id = f"tutorial_text{index}"
    plate = {"id": f"{sign_id}_canvas", "name": "Canvas", "components": [
        _rect(SIGN_SIZE), {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 40}}],
        "children": [{"id": f"{sign_id}_plate", "name": "Plate", "components": [
            _stretch(), {"type": "Image", "fields": {"Sprite": "RoundedSquare", "Color": colour_of(PLATE),
                                                     "RaycastTarget": False}}],
            "children": [{"id": f"{sign_id}_label", "name": "Label", "components": [
                _stretch(),
                {"type": "Text", "fields": {"Text": TEXTS[text_id][0], "FontSize": FONT_SIZE, "Bold": True,
                                            "Alignment": 4, "Color": colour_of(INK), "RaycastTarget": False,
                                            "WordWrapping": True}},
                {"type": "LanguageView", "fields": {"_idType": text_id}}]}]}]}
    return {"id": sign_id, "name": f"Tutorial Text ({index})", "active": False, "position": vec(*position),
            "scale": vec(0.0, 0.0, 1.0), "children": [plate] + list(arrows)}


def signs():
    # The first sign stands above the start; its arrows run along the floor towards the device,
    # which stands off the screen's left edge for a character at the start.
    step = (DEVICE[0] - START[0]) / 4.0
    to_device = [_arrow(f"tutorial_text0_arrow{i}", (step * (i + 1), -6.0), 90.0) for i in range(3)]
    to_gate = [_arrow(f"tutorial_text3_arrow{i}", (0.0, -6.0 - 6.0 * i), 0.0) for i in range(2)]
    return [
        sign(0, FIT_TEXT, (START[0], START[1] + 10.0), to_device),
        # The next two appear while the character stands at the device or among the guards on
        # the left, so they stand over that side rather than over the start.
        sign(1, ZAP_TEXT, (DEVICE[0] + 10.0, START[1] + 10.0)),
        sign(2, CARRY_TEXT, (DEVICE[0] + 10.0, START[1] - 30.0)),
        sign(3, GATE_TEXT, (GATE[0], GATE[1] - 30.0), to_gate),
    ]


def _find_room_controller(objects):
    for entry in objects:
        if entry.get("name") == ROOM_CONTROLLER_NAME:
            return next(c for c in entry["components"] if c["type"] == "RoomController")
    raise ValueError("the scene has no room controller")


def add_to(objects):
    """Puts the signs in the first room and hands them to the room controller in their order."""
    texts = signs()
    objects.append({"id": "tutorial_texts", "name": "Tutorial Texts", "children": texts})
    _find_room_controller(objects)["fields"]["_gameTutorialTextTransform"] = [t["id"] for t in texts]


def write_all(write_texts, content):
    write_texts(content / "data" / "Language.csv", TEXTS, "first room")
