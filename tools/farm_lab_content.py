"""The acorn farm and the prototype lab, for make_world_content.py: the two machines of the scene,
their HUD buttons, their panels' prefabs, the animations of the lab and the texts they show.

The farm stands in the third room (Room2), where the farm mission's start unlocks it: a pile of
display acorns, the fill bar and the number on its own world canvas, the points its collected
pieces fly from and land around, the unload point, and the area that shows its two HUD buttons
(collect, and the farm panel) while the character stands by it.

The lab stands in the fourth room (Room3): the object itself is the switch the character steps
on to collect a finished job, with the machine, its screen and progress bar, the sirens, the
conveyor and the sign around it, and beside it the pad that opens the lab panel. Its HUD widget
(the lab's countdown) sits in the right column under the upgrade button.

The panels sit on the panel stack's canvas (540 x 960 reference), built like the upgrade panel.
"""

from content_shapes import colour_of, sprite, v2, vec
from hud_content import (BUY_COLOUR, CANNOT_AFFORD_TEXT, CANNOT_BUY_COLOUR, DISABLED_TINT, FONT_COLOUR,
                         HUD_OUTLINE, MIDDLE_CENTER, MIDDLE_LEFT, MIDDLE_RIGHT, OFF_SCREEN, PANEL_COLOUR,
                         PANEL_OUTLINE, ROW_COLOUR, SIDE_BUTTON, SIDE_TOP, UPPER_LEFT, _find, band, button,
                         call, image, localised, node, rect, stretch, text)
from world_constants import ROOM_HEIGHT, TRIGGER_LAYER

FARM_ID = "acorn_farm"
LAB_ID = "prototype_lab"
# World positions: the farm in the third room's upper right, the lab's switch in the fourth
# room's upper left, clear of the machines, blocks and switches already there.
FARM_POSITION = (55.0, 2 * ROOM_HEIGHT + 62.0)
LAB_POSITION = (-55.0, 3 * ROOM_HEIGHT + 50.0)
# Where the lab mission sends the character: just below the lab's switch.
LAB_FRONT = (LAB_POSITION[0], LAB_POSITION[1] - 12.0)
DISPLAY_ACORNS = 10

# The HUD's right column, under the upgrade button and the disco party's button.
LAB_WIDGET_Y = SIDE_TOP - SIDE_BUTTON * 2.5 - 60
FARM_COLLECT_Y = LAB_WIDGET_Y - SIDE_BUTTON - 30
FARM_PANEL_Y = FARM_COLLECT_Y - SIDE_BUTTON - 30

ACORN_COLOUR = "#C8893A"
LAB_COLOUR = "#546E7A"
SIREN_COLOUR = "#FF5252"

# Texts: the table's ids the Parts name, and this module's own (945 on).
FARM_TITLE_TEXT = 945
LAB_TITLE_TEXT = 946
COLLECT_TEXT = 947
FARM_BUTTON_TEXT = 948
LAB_BUTTON_TEXT = 949
TEXTS = {
    85: ("Tovik", "托維克", "托维克", "Tovik", "Tovik", "Tovik", "トビック", "토빅"),
    86: ("Ready!", "完成！", "完成！", "Prêt !", "¡Listo!", "Fertig!", "完成！", "완료!"),
    87: ("Collect", "領取", "领取", "Récupérer", "Recoger", "Abholen", "受け取る", "받기"),
    288: ("Finish Now", "立即完成", "立即完成", "Finir", "Terminar", "Fertigstellen", "今すぐ完了", "즉시 완료"),
    360: ("Acorns grown per hour (###old### → ###new###)", "每小時產出的橡實 (###old### → ###new###)",
          "每小时产出的橡实 (###old### → ###new###)", "Glands par heure (###old### → ###new###)",
          "Bellotas por hora (###old### → ###new###)", "Eicheln pro Stunde (###old### → ###new###)",
          "1時間あたりのドングリ (###old### → ###new###)", "시간당 도토리 (###old### → ###new###)"),
    361: ("Acorns the farm can hold (###old### → ###new###)", "農場可存放的橡實 (###old### → ###new###)",
          "农场可存放的橡实 (###old### → ###new###)", "Glands que la ferme garde (###old### → ###new###)",
          "Bellotas que guarda la granja (###old### → ###new###)", "Eicheln im Lager (###old### → ###new###)",
          "農場に貯まるドングリ (###old### → ###new###)", "농장에 저장되는 도토리 (###old### → ###new###)"),
    380: ("Tovik moves faster (+###old### → +###new###)", "托維克移動更快 (+###old### → +###new###)",
          "托维克移动更快 (+###old### → +###new###)", "Tovik va plus vite (+###old### → +###new###)",
          "Tovik va más rápido (+###old### → +###new###)", "Tovik ist schneller (+###old### → +###new###)",
          "トビックが速くなる (+###old### → +###new###)", "토빅이 더 빨라져요 (+###old### → +###new###)"),
    381: ("More cargo slots for Tovik (+###old### → +###new###)", "托維克有更多貨物欄位 (+###old### → +###new###)",
          "托维克有更多货物栏位 (+###old### → +###new###)", "Plus d'emplacements (+###old### → +###new###)",
          "Más espacios de carga (+###old### → +###new###)", "Mehr Ladeplätze (+###old### → +###new###)",
          "荷物枠が増える (+###old### → +###new###)", "화물 칸이 늘어나요 (+###old### → +###new###)"),
    382: ("The collector carries more (###old### → ###new###)", "收集機器人能帶更多 (###old### → ###new###)",
          "收集机器人能带更多 (###old### → ###new###)", "Le collecteur porte plus (###old### → ###new###)",
          "El recolector lleva más (###old### → ###new###)", "Der Sammler trägt mehr (###old### → ###new###)",
          "コレクターがもっと運ぶ (###old### → ###new###)", "수집 로봇이 더 많이 날라요 (###old### → ###new###)"),
    383: ("The collector moves faster (###old### → ###new###)", "收集機器人移動更快 (###old### → ###new###)",
          "收集机器人移动更快 (###old### → ###new###)", "Le collecteur va plus vite (###old### → ###new###)",
          "El recolector va más rápido (###old### → ###new###)", "Der Sammler ist schneller (###old### → ###new###)",
          "コレクターが速くなる (###old### → ###new###)", "수집 로봇이 더 빨라져요 (###old### → ###new###)"),
    384: ("The helper carries more (###old### → ###new###)", "助手機器人能帶更多 (###old### → ###new###)",
          "助手机器人能带更多 (###old### → ###new###)", "L'assistant porte plus (###old### → ###new###)",
          "El ayudante lleva más (###old### → ###new###)", "Der Helfer trägt mehr (###old### → ###new###)",
          "ヘルパーがもっと運ぶ (###old### → ###new###)", "도우미 로봇이 더 많이 날라요 (###old### → ###new###)"),
    385: ("The helper moves faster (###old### → ###new###)", "助手機器人移動更快 (###old### → ###new###)",
          "助手机器人移动更快 (###old### → ###new###)", "L'assistant va plus vite (###old### → ###new###)",
          "El ayudante va más rápido (###old### → ###new###)", "Der Helfer ist schneller (###old### → ###new###)",
          "ヘルパーが速くなる (###old### → ###new###)", "도우미 로봇이 더 빨라져요 (###old### → ###new###)"),
    386: ("The helper zaps harder (###old### → ###new###)", "助手機器人電擊更強 (###old### → ###new###)",
          "助手机器人电击更强 (###old### → ###new###)", "L'assistant frappe plus fort (###old### → ###new###)",
          "El ayudante ataca más fuerte (###old### → ###new###)", "Der Helfer trifft härter (###old### → ###new###)",
          "ヘルパーの電撃が強くなる (###old### → ###new###)", "도우미 로봇의 전격이 세져요 (###old### → ###new###)"),
    FARM_TITLE_TEXT: ("Acorn Farm", "橡實農場", "橡实农场", "Ferme à glands", "Granja de bellotas", "Eichelfarm",
                      "ドングリ農場", "도토리 농장"),
    LAB_TITLE_TEXT: ("Prototype Lab", "原型實驗室", "原型实验室", "Labo prototype", "Laboratorio", "Prototyplabor",
                     "試作ラボ", "시제품 연구소"),
    COLLECT_TEXT: ("Collect", "收成", "收成", "Récolter", "Cosechar", "Ernten", "収穫", "수확"),
    FARM_BUTTON_TEXT: ("Farm", "農場", "农场", "Ferme", "Granja", "Farm", "農場", "농장"),
    LAB_BUTTON_TEXT: ("Lab", "實驗室", "实验室", "Labo", "Lab", "Labor", "ラボ", "연구소"),
}

LAB_KINDS = ("MoveSpeed", "SlotCapacity", "CollectorSlotCapacity", "CollectorMoveSpeed", "HelperSlotCapacity",
             "HelperMoveSpeed", "HelperZapperPower")
# The heading of each lab kind (UpgradeItemData.UpgardeHeadingType numbers) and the headings in
# their order (TovikArmor 1, TovikZapper 2, Collector 3, Helper 4).
LAB_HEADINGS = (1, 1, 3, 3, 4, 4, 4)
HEADINGS = (1, 2, 3, 4)
LAB_ICONS = ("IconMoveSpeed", "IconSlotCapacity", "IconSlotCapacity", "IconMoveSpeed", "IconSlotCapacity",
             "IconMoveSpeed", "IconZapPower")
FARM_KINDS = (("AcornPerHour", "acorn"), ("MaximumAcornCapacity", "acorn"))

CONVEYOR_CONTROLLER = "LabConveyor"
LAB_CONTROLLER = "LabMachine"


def _part(object_id, name, sprite_name, colour, order, position, scale=(1.0, 1.0), children=None, components=None,
          active=True):
    record = {"id": object_id, "name": name, "position": vec(*position), "scale": vec(scale[0], scale[1], 1.0),
              "components": [sprite(sprite_name, colour, order)] + (components or [])}
    if children:
        record["children"] = children
    if not active:
        record["active"] = False
    return record


def _world_rect(size, position=(0.0, 0.0)):
    """A rect of its own size, centred on its parent's centre (not stretched over it)."""
    return rect((0.5, 0.5), (0.5, 0.5), position, size)


def _world_text(content, font_size, colour="#FFFFFF"):
    return {"type": "Text", "fields": {"Text": content, "FontSize": font_size, "Alignment": MIDDLE_CENTER,
                                       "Color": colour_of(colour), "Bold": True, "RaycastTarget": False,
                                       "WordWrapping": False, "OutlineColor": colour_of("#0E141BE6"),
                                       "OutlineWidth": font_size * 0.08}}


def _world_bar(prefix, width, fill_colour, position):
    """A slider on a world canvas: its track and its fill."""
    return {"id": f"{prefix}_slider", "name": "Bar", "components": [
        _world_rect((width, 1.4), position),
        {"type": "Slider", "fields": {"MinValue": 0.0, "MaxValue": 1.0, "Value": 0.0, "FillRect": f"{prefix}_fill"}}],
        "children": [
            {"id": f"{prefix}_track", "name": "Track", "components": [
                stretch(), {"type": "Image", "fields": {"Sprite": "Square", "Color": colour_of("#263238")}}]},
            # The slider stretches its fill over the filled part of the bar.
            {"id": f"{prefix}_fill", "name": "Fill", "components": [
                stretch(), {"type": "Image", "fields": {"Sprite": "Square", "Color": colour_of(fill_colour)}}]}]}


def _area(object_id, name, position, size, enter, exit_):
    """An area the character stands in (a WorldObjectView of the black-market kind, which names
    no furnace or switch): its events run while it stands there and when it leaves."""
    return {"id": object_id, "name": name, "layer": TRIGGER_LAYER, "position": vec(*position), "components": [
        {"type": "BoxCollider2D", "fields": {"IsTrigger": True, "Size": v2(*size)}},
        {"type": "WorldObjectView", "fields": {"_worldObjectType": 1, "onEnterArea": enter, "onExitArea": exit_}}]}


# ---------------------------------------------------------------------------------------------
# The farm


def _display_acorns():
    acorns = []
    for index in range(DISPLAY_ACORNS):
        column, row = index % 4, index // 4
        acorns.append(_part(f"{FARM_ID}_acorn{index}", f"Display Acorn {index}", "acorn", "#FFFFFF", 4,
                            (-4.5 + column * 3.0 + (row % 2) * 1.5, -1.0 + row * 2.2), (2.6, 2.6),
                            components=[{"type": "GeneratorDisplayAcornView"}], active=False))
    return acorns


def farm():
    x, y = FARM_POSITION
    fields = {
        "_acornValuePerPart": 1.0,
        "_displayAcornGroupTransform": f"{FARM_ID}_pile",
        "_displayAcornSpawnPointTransform": [f"{FARM_ID}_pile_point{i}" for i in range(3)],
        "_displayAcornDespawnTransform": f"{FARM_ID}_spout",
        "_collectableSpawnTransform": f"{FARM_ID}_spout",
        "_collectableDestinationTransform": f"{FARM_ID}_landing",
        "_progressText": f"{FARM_ID}_number",
        "_progressSlider": f"{FARM_ID}_slider",
        "_collectButtonObject": "hud_farm_collect",
        "_collectButton": "hud_farm_collect",
        "_farmPanelButtonObject": "hud_farm_panel",
    }
    canvas = {"id": f"{FARM_ID}_canvas", "name": "Fill", "position": vec(0.0, 13.0), "components": [
        {"type": "RectTransform", "fields": {"SizeDelta": v2(18.0, 6.0)}},
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 15}}], "children": [
        _world_bar(FARM_ID, 16.0, "#FFB74D", (0.0, -1.2)),
        {"id": f"{FARM_ID}_number", "name": "Number", "components": [_world_rect((16.0, 2.6), (0.0, 1.4)),
                                                                     _world_text("0", 2.2, "#FFE0B2")]}]}
    pile = {"id": f"{FARM_ID}_pile", "name": "Display Acorns", "position": vec(0.0, 2.0),
            "children": _display_acorns() + [
                {"id": f"{FARM_ID}_pile_point{i}", "name": f"Pile Point {i}", "position": vec(-3.0 + 3.0 * i, 0.5)}
                for i in range(3)]}
    unload = {"id": f"{FARM_ID}_unload", "name": "Unload Point", "position": vec(-10.0, -2.0), "components": [
        {"type": "FarmView", "fields": {"_magenetTransformList": [f"{FARM_ID}_magnet"],
                                        "_lavaTransform": f"{FARM_ID}_hopper", "_magenetFxParticleSystemArray": [],
                                        "_farmAnimator": None}}], "children": [
        _part(f"{FARM_ID}_hopper", "Hopper", "RoundedSquare", "#6D4C41", 2, (0.0, 0.0), (4.0, 3.0)),
        {"id": f"{FARM_ID}_magnet", "name": "Magnet", "position": vec(0.0, 3.0)}]}
    area = _area(f"{FARM_ID}_area", "Farm Area", (0.0, -4.0), (34.0, 26.0),
                 [call(FARM_ID, "AcornGeneratorView", "ShowUIButton")],
                 [call(FARM_ID, "AcornGeneratorView", "HideUIButton")])
    return {"id": FARM_ID, "name": "Acorn Farm", "position": vec(x, y), "components": [
        {"type": "AcornGeneratorView", "fields": fields}], "children": [
        _part(f"{FARM_ID}_soil", "Soil", "RoundedSquare", "#5D4037", 1, (0.0, 1.0), (16.0, 8.0)),
        _part(f"{FARM_ID}_fence", "Fence", "RoundedSquare", "#8D6E63", 1, (0.0, 5.4), (17.0, 1.0)),
        _part(f"{FARM_ID}_tree", "Oak", "Circle", "#558B2F", 3, (6.0, 7.0), (7.0, 7.0)),
        _part(f"{FARM_ID}_trunk", "Trunk", "RoundedSquare", "#4E342E", 2, (6.0, 3.5), (1.6, 4.0)),
        pile, canvas, unload, area,
        {"id": f"{FARM_ID}_spout", "name": "Spout", "position": vec(0.0, 3.0)},
        {"id": f"{FARM_ID}_landing", "name": "Landing", "position": vec(0.0, -10.0)},
    ]}


# ---------------------------------------------------------------------------------------------
# The lab


def _siren(index, x):
    siren_id = f"{LAB_ID}_siren{index}"
    return {"id": siren_id, "name": f"Siren {index}", "position": vec(x, 20.0), "components": [
        {"type": "LightView", "fields": {"_lightColor": colour_of(SIREN_COLOUR), "_lightBlendDuration": 0.2,
                                         "_turnOnAtBegining": False, "_turnOnForever": False,
                                         "_turnOffOverTime": False, "_lightBulbSpriteRenderer": f"{siren_id}_bulb",
                                         "_lightSourceSpriteRenderer": f"{siren_id}_glow"}}], "children": [
        _part(f"{siren_id}_bulb", "Bulb", "Capsule", "#B71C1C", 6, (0.0, 0.0), (2.0, 2.4)),
        _part(f"{siren_id}_glow", "Glow", "Glow", "#FF525200", 5, (0.0, 0.0), (10.0, 10.0))]}


def lab():
    x, y = LAB_POSITION
    fields = {
        "_sirenLightViewList": [f"{LAB_ID}_siren0", f"{LAB_ID}_siren1"],
        "_conveyorBeltAnimator": f"{LAB_ID}_conveyor",
        "_countDownText": f"{LAB_ID}_screen_text",
        "_progressSlider": f"{LAB_ID}_slider",
        "_collectIconObject": f"{LAB_ID}_collect_icon",
        "_collectVFXParticleSystem": None,
        "_labTextSpriteTransform": f"{LAB_ID}_sign",
        "_rectAnimator": None,
        "_prototypeLabBuff": "hud_lab",
        "_prototypeMainAnimator": f"{LAB_ID}_machine",
        "_panelPadTransform": f"{LAB_ID}_pad",
        "_panelPadReach": 13.0,
    }
    screen = {"id": f"{LAB_ID}_screen", "name": "Screen", "position": vec(0.0, 13.0), "components": [
        {"type": "RectTransform", "fields": {"SizeDelta": v2(14.0, 6.0)}},
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 15}}], "children": [
        {"id": f"{LAB_ID}_screen_face", "name": "Face", "components": [
            _world_rect((13.0, 5.6)), {"type": "Image", "fields": {"Sprite": "RoundedSquare",
                                                                    "Color": colour_of("#0B1F17")}}]},
        {"id": f"{LAB_ID}_screen_text", "name": "Count Down", "components": [_world_rect((12.0, 3.0), (0.0, 0.9)),
                                                                           _world_text("zZz", 2.2, "#69F0AE")]},
        _world_bar(LAB_ID, 11.0, "#69F0AE", (0.0, -1.8))]}
    machine = {"id": f"{LAB_ID}_machine", "name": "Machine", "position": vec(0.0, 12.0), "components": [
        sprite("RoundedSquare", LAB_COLOUR, 2), {"type": "Animator", "fields": {"Controller": LAB_CONTROLLER}}],
        "scale": vec(20.0, 14.0, 1.0)}
    conveyor = {"id": f"{LAB_ID}_conveyor", "name": "Conveyor", "position": vec(0.0, 4.0), "components": [
        {"type": "Animator", "fields": {"Controller": CONVEYOR_CONTROLLER, "Speed": 0.0}}], "children": [
        _part(f"{LAB_ID}_belt", "Belt", "RoundedSquare", "#37474F", 3, (0.0, 0.0), (22.0, 2.4)),
        _part(f"{LAB_ID}_belt_mark", "Mark", "Square", "#90A4AE", 4, (0.0, 0.0), (1.0, 2.0))]}
    pad = _area(f"{LAB_ID}_pad", "Lab Panel Pad", (22.0, 0.0), (10.0, 8.0),
                [call(LAB_ID, "PrototypeLabView", "DisplayUIPrototypeLab")],
                [call(LAB_ID, "PrototypeLabView", "SetCanShowUIPrototype")])
    pad["children"] = [_part(f"{LAB_ID}_pad_plate", "Plate", "RoundedSquare", "#26A69A", -4, (0.0, 0.0), (9.0, 7.0))]
    return {"id": LAB_ID, "name": "Prototype Lab", "layer": TRIGGER_LAYER, "position": vec(x, y), "components": [
        {"type": "BoxCollider2D", "fields": {"IsTrigger": True, "Size": v2(10.0, 7.0)}},
        {"type": "PrototypeLabView", "fields": fields}], "children": [
        _part(f"{LAB_ID}_switch_plate", "Switch", "RoundedSquare", "#455A64", -4, (0.0, 0.0), (10.0, 7.0)),
        machine, screen, conveyor, _siren(0, -9.0), _siren(1, 9.0),
        _part(f"{LAB_ID}_collect_icon", "Collect Icon", "Diamond", "#FFFFFF", 7, (0.0, 24.0), (5.0, 5.0), active=False),
        _part(f"{LAB_ID}_sign", "Sign", "RoundedSquare", "#263238", 5, (0.0, 21.0), (12.0, 2.0)),
        pad,
    ]}


def _rgba(hex_text):
    colour = colour_of(hex_text)
    return [colour["r"], colour["g"], colour["b"], colour["a"]]


def lab_animations():
    idle, busy = _rgba(LAB_COLOUR), _rgba("#4DB6AC")
    clips = {
        "LabConveyorRun": {"length": 1.0, "loop": True, "tracks": [{"property": "localPosition", "keys": [
            {"t": 0, "v": [-9, 0, 0]}, {"t": 1.0, "v": [9, 0, 0]}]}]},
        "LabMachineIdle": {"length": 0.1, "tracks": [{"property": "color", "keys": [{"t": 0, "v": idle}]}]},
        "LabMachineBusy": {"length": 1.0, "loop": True, "tracks": [{"property": "color", "interpolation": "smooth",
                                                                    "keys": [{"t": 0, "v": idle}, {"t": 0.5, "v": busy},
                                                                             {"t": 1.0, "v": idle}]}]},
    }
    conveyor = {"parameters": [], "defaultState": "Run", "states": [{"name": "Run", "clip": "LabConveyorRun"}],
                "transitions": []}
    machine = {
        "parameters": [{"name": "Processing", "type": "bool"}, {"name": "Active", "type": "bool"}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "LabMachineIdle"}, {"name": "Busy", "clip": "LabMachineBusy"}],
        "transitions": [
            {"from": "Idle", "to": "Busy", "conditions": [{"parameter": "Active", "mode": "if"}]},
            {"from": "Busy", "to": "Idle", "conditions": [{"parameter": "Active", "mode": "ifNot"}]}],
    }
    return {"clips": clips, "controllers": {CONVEYOR_CONTROLLER: conveyor, LAB_CONTROLLER: machine}}


# ---------------------------------------------------------------------------------------------
# HUD


def _badge(object_id):
    return node(object_id, "Badge", [rect((1, 1), (1, 1), (-16, -16), (52, 52)), image("Circle", "#E53935")], [
        node(f"{object_id}_text", "Mark", [stretch(), text("!", 36, MIDDLE_CENTER, bold=True, outline=HUD_OUTLINE)])],
        active=False)


def _side_button(object_id, name, y, colour, icon, label_text, calls, badge=None):
    children = [
        node(f"{object_id}_icon", "Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 22), (70, 70)), image(icon, "#FFFFFF")]),
        node(f"{object_id}_label", "Label", [rect((0, 0), (1, 0), (0, 34), (-12, 50)),
                                             text(TEXTS[label_text][0], 28, MIDDLE_CENTER, bold=True,
                                                  auto_size=(18, 28), outline=HUD_OUTLINE), localised(label_text)])]
    if badge:
        children.append(_badge(badge))
    return node(object_id, name, [
        rect((1, 1), (1, 1), (-(SIDE_BUTTON / 2 + 20), y), (SIDE_BUTTON, SIDE_BUTTON)),
        image("RoundedSquare", colour, raycast=True), button(object_id, calls)], children, active=False)


def lab_widget():
    """The lab's HUD widget: a buff button the lab drives as its countdown."""
    widget_id = "hud_lab"
    return node(widget_id, "Lab Button", [
        rect((1, 1), (1, 1), (-(SIDE_BUTTON / 2 + 20), LAB_WIDGET_Y), (SIDE_BUTTON, SIDE_BUTTON)),
        image("RoundedSquare", "#00897B", raycast=True),
        button(widget_id),
        {"type": "BuffUIButtonView", "fields": {
            "_buffImage": f"{widget_id}_icon", "_buffSlider": f"{widget_id}_slider",
            "_buffSliderObject": f"{widget_id}_slider", "_buffRemainingTimeText": f"{widget_id}_time",
            "_stateDescriptionText": f"{widget_id}_state", "_stateDescriptionObject": f"{widget_id}_state",
            "_buffButton": widget_id, "_buffRootObject": widget_id, "_enableJiggle": True}}], [
        node(f"{widget_id}_icon", "Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 20), (80, 80)),
                                           image("IconUpgrade", "#B2DFDB")]),
        node(f"{widget_id}_slider", "Count Down", [
            rect((0, 0), (1, 0), (0, 24), (-16, 36)),
            {"type": "Slider", "fields": {"FillRect": f"{widget_id}_fill", "MinValue": 0.0, "MaxValue": 1.0,
                                          "Value": 1.0}}], [
            node(f"{widget_id}_back", "Back", [stretch(), image("Square", "#00000088")]),
            node(f"{widget_id}_fill", "Fill", [stretch(), image("Square", "#26A69A")]),
            node(f"{widget_id}_time", "Time", [stretch(), text("00:00", 26, MIDDLE_CENTER, bold=True,
                                                                 outline=HUD_OUTLINE)])], active=False),
        node(f"{widget_id}_state", "State", [rect((0, 0), (1, 0), (0, 24), (-16, 40)),
                                             text("", 24, MIDDLE_CENTER, auto_size=(14, 24), outline=HUD_OUTLINE)]),
        _badge("hud_lab_badge"),
    ], active=False)


def hud_objects():
    return [
        lab_widget(),
        _side_button("hud_farm_collect", "Farm Collect Button", FARM_COLLECT_Y, "#8D6E63", "acorn", COLLECT_TEXT,
                     [call(FARM_ID, "AcornGeneratorView", "PlayerExtractAcorn")]),
        _side_button("hud_farm_panel", "Farm Button", FARM_PANEL_Y, "#6D4C41", "IconUpgrade", FARM_BUTTON_TEXT,
                     [call("ui_controller", "UIController", "DisplayUIFarm")], badge="hud_farm_badge"),
    ]


# ---------------------------------------------------------------------------------------------
# Panels (the panel stack's 540 x 960 canvas)

CARD_SIZE = (470.0, 800.0)
ROW_HEIGHT = 74.0
LAB_ROW_HEIGHT = 62.0
HEADING_HEIGHT = 22.0


def _card(prefix, title_text, children, size=CARD_SIZE):
    return node(f"{prefix}_card", "Content", [rect((0.5, 0.5), (0.5, 0.5), (0, OFF_SCREEN), size),
                                               image("Square", PANEL_COLOUR, raycast=True)], [
        node(f"{prefix}_title", "Title", [band(60, 60, -34, 46, 1),
                                          text(TEXTS[title_text][0], 28, MIDDLE_CENTER, bold=True),
                                          localised(title_text)]),
        node(f"{prefix}_close", f"{prefix.capitalize()} Close", [
            rect((1, 1), (1, 1), (-32, -32), (44, 44)), image("RoundedSquare", "#546E7A", raycast=True),
            button(f"{prefix}_close", [call("ui_controller", "UIController", "UIHide")])], [
            node(f"{prefix}_close_mark", "Mark", [stretch(), text("X", 24, MIDDLE_CENTER, bold=True)])]),
    ] + children)


def _rows(object_id, rows, top, spacing=5.0):
    return node(object_id, "Rows", [
        stretch(10, 10, 10, top),
        {"type": "VerticalLayoutGroup", "fields": {
            "Spacing": spacing, "ChildControlWidth": True, "ChildControlHeight": True,
            "ChildForceExpandWidth": True, "ChildForceExpandHeight": False, "ChildAlignment": UPPER_LEFT}}], rows)


def _layout(height):
    return {"type": "LayoutElement", "fields": {"PreferredHeight": height, "MinHeight": height}}


def _cost_part(object_id, name, icon, anchor_y, active=True):
    return node(object_id, name, [rect((0, anchor_y), (1, anchor_y), (0, 0), (0, 22))], [
        node(f"{object_id}_icon", "Icon", [rect((0, 0.5), (0, 0.5), (20, 0), (18, 18)), image(icon, "#FFFFFF")]),
        node(f"{object_id}_text", "Amount", [stretch(32, 0, 6, 0),
                                             text("", 16, MIDDLE_CENTER, bold=True, auto_size=(10, 16),
                                                  outline=PANEL_OUTLINE)])], active=active)


def farm_row(number, kind, icon):
    row_id = f"farm_row_{kind}"
    fields = {"_farmUpgradeType": number, "_purchaseButton": f"{row_id}_buy", "_acornCostObject": f"{row_id}_acorn",
              "_acornUpgradeCostText": f"{row_id}_acorn_text", "_cheeseRectTransform": f"{row_id}_cheese",
              "_diamondRectTransform": f"{row_id}_diamond", "_itemTitleText": f"{row_id}_title",
              "_itemDescriptionText": f"{row_id}_description", "_itemLevelText": f"{row_id}_level",
              "_cheeseCostText": f"{row_id}_cheese_text", "_diamondCostText": f"{row_id}_diamond_text",
              "_affordUpgradeButtonColour": colour_of(BUY_COLOUR),
              "_canNotAffordUpgradeButtonColour": colour_of(CANNOT_BUY_COLOUR),
              "_affordUpgradeTextColour": colour_of(FONT_COLOUR),
              "_canNotAffordUpgradeTextColour": colour_of(CANNOT_AFFORD_TEXT),
              # The panel canvas's font sizes for short and long amounts and the top level's word.
              "_minimumTextSizeLessCharacters": 14.0, "_maximumTextSizeLessCharacters": 16.0,
              "_minimumTextSizeMoreCharacters": 12.0, "_maximumTextSizeMoreCharacters": 13.0,
              "_maxTextSizeCharacters": 15.0}
    buy = node(f"{row_id}_buy", "Buy", [
        rect((1, 0.5), (1, 0.5), (-74, 0), (136, 62)),
        image("RoundedSquare", BUY_COLOUR, raycast=True),
        button(f"{row_id}_buy", [call(row_id, "UIFarmUpgradeItem", "PurchaseUpgrade")], DISABLED_TINT)], [
        _cost_part(f"{row_id}_acorn", "Acorns", "acorn", 0.72),
        _cost_part(f"{row_id}_cheese", "Cheese", "yellow_cheese", 0.28, active=False),
        _cost_part(f"{row_id}_diamond", "Diamonds", "diamond", 0.28, active=False),
    ])
    return node(row_id, f"Farm Upgrade {kind}", [
        _layout(ROW_HEIGHT), rect((0, 1), (1, 1), (0, 0), (0, ROW_HEIGHT)), image("RoundedSquare", ROW_COLOUR),
        {"type": "UIFarmUpgradeItem", "fields": fields}], [
        node(f"{row_id}_icon", "Icon", [rect((0, 0.5), (0, 0.5), (32, 0), (46, 46)), image(icon, "#FFFFFF")]),
        node(f"{row_id}_title", "Title", [band(62, 236, -15, 24, 1),
                                          text("", 19, MIDDLE_LEFT, bold=True, auto_size=(12, 19))]),
        node(f"{row_id}_level", "Level", [rect((1, 1), (1, 1), (-193, -15), (86, 24)),
                                          text("", 14, MIDDLE_RIGHT, "#B0BEC5", auto_size=(10, 14))]),
        node(f"{row_id}_description", "Description", [band(62, 150, 24, 42, 0),
                                                      text("", 14, MIDDLE_LEFT, "#CFD8DC", auto_size=(10, 14))]),
        buy,
    ])


def farm_panel():
    rows = [farm_row(number, kind, icon) for number, (kind, icon) in enumerate(FARM_KINDS)]
    card = _card("farm", FARM_TITLE_TEXT, [_rows("farm_rows", rows, 70)], (CARD_SIZE[0], 250.0))
    return node("farm_panel", "UIFarm", [
        stretch(), {"type": "UIAnimator"},
        {"type": "UIFarm", "fields": {"_itemContainer": "farm_rows", "_notifyBadge": "hud_farm_badge"}}], [card])


def heading_row(heading):
    row_id = f"lab_heading_{heading}"
    return node(row_id, f"Heading {heading}", [
        _layout(HEADING_HEIGHT), rect((0, 1), (1, 1), (0, 0), (0, HEADING_HEIGHT)),
        {"type": "TitleGroupItemView", "fields": {"_titleText": f"{row_id}_text"}}], [
        node(f"{row_id}_text", "Title", [stretch(8, 0, 8, 0), text("", 16, MIDDLE_LEFT, "#80CBC4", bold=True)])],
        active=False)


def lab_row(number, kind):
    row_id = f"lab_row_{kind}"
    fields = {"_upgradeType": number, "_purchaseButton": f"{row_id}_buy",
              "_currencyUpgradeCostText": f"{row_id}_max", "_itemImage": f"{row_id}_icon",
              "_subIconImage": f"{row_id}_badge", "_itemBorderImage": f"{row_id}_border",
              "_itemTitleText": f"{row_id}_title", "_itemDescriptionText": f"{row_id}_description",
              "_itemLevelText": f"{row_id}_level", "_upgradeTimeText": f"{row_id}_time_text",
              "_secondaryCostGroup": f"{row_id}_more", "_secondaryCurrencyText": f"{row_id}_more",
              "_firstCurrencyCostTextList": f"{row_id}_cost", "_lockupBackground": f"{row_id}_lock",
              "_affordUpgradeButtonColour": colour_of(BUY_COLOUR),
              "_canNotAffordUpgradeButtonColour": colour_of(CANNOT_BUY_COLOUR),
              "_affordUpgradeTextColour": colour_of(FONT_COLOUR),
              "_canNotAffordUpgradeTextColour": colour_of(CANNOT_AFFORD_TEXT), "_maxTextSizeCharacters": 15.0}
    buy = node(f"{row_id}_buy", "Buy", [
        rect((1, 0.5), (1, 0.5), (-70, 0), (128, 52)),
        image("RoundedSquare", BUY_COLOUR, raycast=True),
        button(f"{row_id}_buy", [call(row_id, "UIPrototypeLabUpgradeItem", "PurchaseUpgrade")], DISABLED_TINT)], [
        node(f"{row_id}_cost", "Cost", [rect((0, 0.5), (1, 1), (0, -2), (0, -4)),
                                        {"type": "UpgradeCurrenciesUI", "fields": {
                                            "CurrencyCostIcon": f"{row_id}_cost_icon",
                                            "CurrencyCostText": f"{row_id}_cost_text"}}], [
            node(f"{row_id}_cost_icon", "Icon", [rect((0, 0.5), (0, 0.5), (18, 0), (18, 18)),
                                                 image("acorn", "#FFFFFF")]),
            node(f"{row_id}_cost_text", "Amount", [stretch(30, 0, 6, 0),
                                                   text("", 16, MIDDLE_CENTER, bold=True, auto_size=(10, 16),
                                                        outline=PANEL_OUTLINE)])]),
        node(f"{row_id}_more", "More Costs", [rect((0, 0), (1, 0.5), (0, 1), (-6, -2)),
                                              text("", 12, MIDDLE_CENTER, auto_size=(8, 12))], active=False),
        node(f"{row_id}_max", "Max", [stretch(), text("", 16, MIDDLE_CENTER, bold=True)]),
    ])
    return node(row_id, f"Lab Upgrade {kind}", [
        _layout(LAB_ROW_HEIGHT), rect((0, 1), (1, 1), (0, 0), (0, LAB_ROW_HEIGHT)),
        image("RoundedSquare", ROW_COLOUR), {"type": "UIPrototypeLabUpgradeItem", "fields": fields}], [
        node(f"{row_id}_border", "Border", [rect((0, 0.5), (0, 0.5), (30, 0), (50, 50)),
                                            image("RoundedSquare", "#90A4AE")], [
            node(f"{row_id}_icon", "Icon", [stretch(4, 4, 4, 4), image(LAB_ICONS[number], "#FFFFFF")]),
            node(f"{row_id}_badge", "Robot", [rect((1, 0), (1, 0), (-6, 6), (18, 18)),
                                              image("Circle", "#FFB300")], active=False)]),
        node(f"{row_id}_title", "Title", [band(62, 230, -12, 22, 1),
                                          text("", 17, MIDDLE_LEFT, bold=True, auto_size=(11, 17))]),
        node(f"{row_id}_level", "Level", [rect((1, 1), (1, 1), (-186, -12), (80, 22)),
                                          text("", 13, MIDDLE_RIGHT, "#B0BEC5", auto_size=(9, 13))]),
        node(f"{row_id}_description", "Description", [band(62, 144, 28, 24, 0),
                                                      text("", 13, MIDDLE_LEFT, "#CFD8DC", auto_size=(9, 13))]),
        node(f"{row_id}_time", "Time", [band(62, 144, 9, 16, 0)], [
            node(f"{row_id}_time_text", "Duration", [stretch(), text("", 12, MIDDLE_LEFT, "#80CBC4",
                                                                     auto_size=(8, 12))])]),
        buy,
        node(f"{row_id}_lock", "Locked", [stretch(), image("RoundedSquare", "#0E141B99")], active=False),
    ])


def job_group():
    group_id = "lab_job"
    return node(group_id, "Job", [band(12, 12, -130, 110, 1), image("RoundedSquare", "#1B2A38")], [
        node(f"{group_id}_icon", "Icon", [rect((0, 0.5), (0, 0.5), (44, 8), (60, 60)), image("Diamond", "#FFFFFF")]),
        node(f"{group_id}_title", "Title", [band(86, 150, -18, 26, 1),
                                            text("", 18, MIDDLE_LEFT, bold=True, auto_size=(11, 18))]),
        node(f"{group_id}_level", "Level", [band(86, 150, -42, 20, 1),
                                            text("", 14, MIDDLE_LEFT, "#B0BEC5", auto_size=(9, 14))]),
        node(f"{group_id}_time", "Time", [band(86, 150, -64, 22, 1),
                                          text("", 18, MIDDLE_LEFT, "#69F0AE", bold=True, auto_size=(11, 18))]),
        node(f"{group_id}_slider", "Progress", [
            band(14, 14, 14, 12, 0),
            {"type": "Slider", "fields": {"FillRect": f"{group_id}_fill", "MinValue": 0.0, "MaxValue": 1.0,
                                          "Value": 0.0}}], [
            node(f"{group_id}_track", "Track", [stretch(), image("Square", "#263238")]),
            node(f"{group_id}_fill", "Fill", [stretch(), image("Square", "#69F0AE")])]),
        node(f"{group_id}_button", "Finish", [
            rect((1, 0.5), (1, 0.5), (-74, 12), (128, 56)), image("RoundedSquare", "#FFB300", raycast=True),
            button(f"{group_id}_button")], [
            node(f"{group_id}_button_icon", "Icon", [rect((0, 0.5), (0, 0.5), (20, 0), (24, 24)),
                                                     image("IconMoveSpeed", "#FFFFFF")]),
            node(f"{group_id}_button_text", "Label", [stretch(36, 0, 6, 0),
                                                      text("", 17, MIDDLE_CENTER, bold=True, auto_size=(10, 17),
                                                           outline=PANEL_OUTLINE)])]),
    ], active=False)


def lab_panel():
    rows = []
    previous = None
    for number, kind in enumerate(LAB_KINDS):
        if LAB_HEADINGS[number] != previous:
            rows.append(heading_row(LAB_HEADINGS[number]))
            previous = LAB_HEADINGS[number]
        rows.append(lab_row(number, kind))
    # The headings no shown kind has (the zapper's) still have a row, hidden.
    rows.append(heading_row(2))
    card = _card("lab", LAB_TITLE_TEXT, [job_group(), _rows("lab_rows", rows, 196, spacing=4.0)])
    fields = {
        "_itemContainerTransform": "lab_rows", "_notifyBadge": "hud_lab_badge", "_jobGroup": "lab_job",
        "_upgradeProcessingTitleText": "lab_job_title", "_upgradeProcessingTimeText": "lab_job_time",
        "_upgradeProcessingLevelText": "lab_job_level", "_upgradeProcessingImage": "lab_job_icon",
        "_upgradeProcessingSlider": "lab_job_slider", "_upgradeProcessingButton": "lab_job_button",
        "_upgradeProcessingButtonText": "lab_job_button_text",
        "_upgradeProcessingButtonBackgroundImage": "lab_job_button",
        "_upgradeProcessingButtonIconImage": "lab_job_button_icon",
        "_processingBackgroundSprite": "RoundedSquare", "_completeBackgroundSprite": "RoundedSquare",
        "_thunderIconSprite": "IconMoveSpeed", "_checkIconSprite": "Circle",
        "_headingRows": [f"lab_heading_{heading}" for heading in HEADINGS],
    }
    return node("lab_panel", "UIPrototypeLab", [stretch(), {"type": "UIAnimator"},
                                                  {"type": "UIPrototypeLab", "fields": fields}], [card])


# ---------------------------------------------------------------------------------------------


def add_to(objects):
    """The farm and the lab in the world, their HUD buttons and their panels."""
    objects.extend([farm(), lab()])
    canvas = _find(objects, lambda e: e.get("id") == "game_canvas")
    canvas.setdefault("children", []).extend(hud_objects())
    # Under the dialogs, which open over them (the lab's confirm, the info of a failed ad).
    panels = _find(objects, lambda e: e.get("id") == "ui_canvas").setdefault("children", [])
    at = next(i for i, entry in enumerate(panels) if entry.get("id") == "ui_collect")
    panels[at:at] = [{"prefab": "UIFarm", "id": "farm_panel"}, {"prefab": "UIPrototypeLab", "id": "lab_panel"}]


def write_all(write, content, write_texts):
    write(content / "prefabs" / "UIFarm.json", farm_panel())
    write(content / "prefabs" / "UIPrototypeLab.json", lab_panel())
    write(content / "animations" / "lab.json", lab_animations())
    write_texts(content / "data" / "Language.csv", TEXTS, "farm and lab")
