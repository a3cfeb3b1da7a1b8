"""The shop, the loot boxes and the equipment: the equipment catalogue with its looks and tiers,
the three loot boxes, the shop catalogue with its groups, the panels that show them (shop,
loot-box opening, stats and wardrobe, stat breakdown), the HUD's shop and wardrobe buttons, and
their texts in every language.

Every piece has its own look: a flat shape per slot (head, body, legs, hands) whose outline
changes with the piece and whose colour says its tier, so a worn piece shows on the character.
Called by make_world_content.py.
"""

import json

import hud_content
from content_shapes import colour_of, v2
from ui_content import (CAPTION_OUTLINE, CARD, NEUTRAL, OFF_SCREEN, TITLE, WATCH, YES, call, close_button, label,
                        rect, stretch)

# ---------------------------------------------------------------------------------------------
# Texts: id -> (EN, ZH_TW, ZH_CN, FR, ES, DE, JP, KR)

TEXTS = {
    362: ("Tap to try on", "點擊試穿", "点击试穿", "Touche pour essayer", "Toca para probar", "Tippen zum Anprobieren",
          "タップで試着", "탭해서 입어 보기"),
    471: ("Trying on", "試穿中", "试穿中", "Essayé", "Probando", "Anprobiert", "試着中", "입어 보는 중"),
    472: ("Free Loot Box", "免費寶箱", "免费宝箱", "Coffre gratuit", "Cofre gratis", "Gratis-Kiste", "無料宝箱",
          "무료 상자"),
    473: ("Watch a short ad to open this box for free?", "觀看短片廣告免費開啟寶箱？", "观看短片广告免费开启宝箱？",
          "Regarder une courte pub pour ouvrir ce coffre ?", "¿Ver un anuncio corto para abrir el cofre gratis?",
          "Kurze Werbung ansehen und die Kiste gratis öffnen?", "短い広告を見て無料で開けますか？",
          "짧은 광고를 보고 무료로 열까요?"),
    474: ("Tap the box to unlock it", "點擊寶箱解鎖", "点击宝箱解锁", "Touche le coffre pour l'ouvrir",
          "Toca el cofre para abrirlo", "Tippe auf die Kiste zum Öffnen", "宝箱をタップして開けよう", "상자를 탭해 여세요"),
    475: ("Tap to skip", "點擊跳過", "点击跳过", "Touche pour passer", "Toca para saltar", "Tippen zum Überspringen",
          "タップでスキップ", "탭해서 건너뛰기"),
    476: ("Tap to continue", "點擊繼續", "点击继续", "Touche pour continuer", "Toca para seguir", "Tippen zum Weiter",
          "タップで続ける", "탭해서 계속"),
    479: ("Owned", "已擁有", "已拥有", "Possédé", "Tienes", "Besitzt du", "所持", "보유"),
    486: ("Get keys", "取得鑰匙", "获取钥匙", "Obtenir des clés", "Conseguir llaves", "Schlüssel holen", "鍵を入手",
          "열쇠 얻기"),
    503: ("Spend", "花費", "花费", "Dépenser", "Gastar", "Ausgeben", "支払う", "사용"),
    504: ("to get", "換取", "换取", "pour obtenir", "para obtener", "für", "で入手", "로 받기"),
    1111: ("Gold Box", "黃金寶箱", "黄金宝箱", "Coffre en or", "Cofre de oro", "Goldkiste", "金の宝箱", "황금 상자"),
    1112: ("Bronze Key", "青銅鑰匙", "青铜钥匙", "Clé de bronze", "Llave de bronce", "Bronzeschlüssel", "銅の鍵",
           "청동 열쇠"),
    1113: ("Silver Key", "白銀鑰匙", "白银钥匙", "Clé d'argent", "Llave de plata", "Silberschlüssel", "銀の鍵",
           "은 열쇠"),
    1114: ("Gold Key", "黃金鑰匙", "黄金钥匙", "Clé d'or", "Llave de oro", "Goldschlüssel", "金の鍵", "황금 열쇠"),
    1330: ("Loot Boxes", "寶箱", "宝箱", "Coffres", "Cofres", "Kisten", "宝箱", "상자"),
    1331: ("Keys", "鑰匙", "钥匙", "Clés", "Llaves", "Schlüssel", "鍵", "열쇠"),
    1332: ("Acorn Packs", "橡實包", "橡实包", "Packs de glands", "Packs de bellotas", "Eichelpakete", "ドングリパック",
           "도토리 팩"),
    1333: ("Cheese Packs", "起司包", "奶酪包", "Packs de fromage", "Packs de queso", "Käsepakete", "チーズパック",
           "치즈 팩"),
    1334: ("Diamonds", "鑽石", "钻石", "Diamants", "Diamantes", "Diamanten", "ダイヤ", "다이아몬드"),
    1335: ("Special Offers", "特別優惠", "特别优惠", "Offres spéciales", "Ofertas especiales", "Sonderangebote",
           "特別オファー", "특별 상품"),
    1336: ("Bots", "機器人", "机器人", "Robots", "Robots", "Roboter", "ロボット", "로봇"),
    1337: ("Shop", "商店", "商店", "Boutique", "Tienda", "Laden", "ショップ", "상점"),
    1338: ("Wardrobe", "衣櫃", "衣柜", "Garde-robe", "Armario", "Kleiderschrank", "衣装", "옷장"),
    1339: ("Preview", "預覽", "预览", "Aperçu", "Vista previa", "Vorschau", "プレビュー", "미리 보기"),
    1340: ("Equip", "裝備", "装备", "Équiper", "Equipar", "Anlegen", "装備", "장착"),
    1341: ("Stats", "屬性", "属性", "Stats", "Estadísticas", "Werte", "ステータス", "능력치"),
    1342: ("Head", "頭部", "头部", "Tête", "Cabeza", "Kopf", "頭", "머리"),
    1343: ("Body", "身體", "身体", "Corps", "Cuerpo", "Körper", "体", "몸"),
    1344: ("Legs", "腿部", "腿部", "Jambes", "Piernas", "Beine", "脚", "다리"),
    1345: ("Sets", "套裝", "套装", "Ensembles", "Conjuntos", "Sets", "セット", "세트"),
    1346: ("Get", "取得", "获取", "Obtenir", "Conseguir", "Holen", "入手", "얻기"),
    1347: ("Equip now", "立即裝備", "立即装备", "Équiper", "Equipar ya", "Jetzt anlegen", "今すぐ装備", "바로 장착"),
    1348: ("Free", "免費", "免费", "Gratuit", "Gratis", "Gratis", "無料", "무료"),
    1349: ("Base", "基礎", "基础", "Base", "Base", "Basis", "基本", "기본"),
    1350: ("Upgrades", "升級", "升级", "Améliorations", "Mejoras", "Upgrades", "強化", "강화"),
    1351: ("Acorn farm", "橡實農場", "橡实农场", "Ferme à glands", "Granja de bellotas", "Eichelfarm", "ドングリ農場",
           "도토리 농장"),
    1352: ("Prototype lab", "原型實驗室", "原型实验室", "Labo de prototypes", "Laboratorio", "Prototypenlabor",
           "試作ラボ", "시제품 연구소"),
    1353: ("Shop item", "商店物品", "商店物品", "Article", "Artículo", "Shop-Artikel", "ショップ品", "상점 아이템"),
    1354: ("Disco party", "迪斯可派對", "迪斯科派对", "Fête disco", "Fiesta disco", "Discoparty", "ディスコパーティー",
           "디스코 파티"),
    1355: ("Full set", "整套", "整套", "Ensemble", "Conjunto", "Ganzes Set", "セット全体", "세트 전체"),
    1356: ("Tap a stat to see where it comes from", "點擊屬性查看來源", "点击属性查看来源",
           "Touche une stat pour voir d'où elle vient", "Toca una estadística para ver su origen",
           "Tippe auf einen Wert für seine Quellen", "ステータスをタップで内訳", "능력치를 탭하면 출처가 보여요"),
    1357: ("Added", "加成", "加成", "Ajouts", "Sumas", "Zuschläge", "加算", "추가"),
    1358: ("Percent", "百分比", "百分比", "Pourcentages", "Porcentajes", "Prozente", "割合", "비율"),
    1359: ("Captain Set", "隊長套裝", "队长套装", "Ensemble capitaine", "Conjunto capitán", "Kapitänsset",
           "キャプテンセット", "캡틴 세트"),
    1360: ("Tap to wear", "點擊穿上", "点击穿上", "Touche pour porter", "Toca para ponerlo", "Tippen zum Anlegen",
           "タップで装備", "탭해서 착용"),
    1361: ("Worn", "已穿上", "已穿上", "Porté", "Puesto", "Angelegt", "装備中", "착용 중"),
    1362: ("Open another", "再開一個", "再开一个", "Un autre", "Abrir otro", "Noch eine", "もう一つ開ける",
           "하나 더 열기"),
}

# ---------------------------------------------------------------------------------------------
# Equipment: (id, set, tier, slot, name id, desc id, buffs); the looks are drawn below.

SLOTS = ("Head", "Body", "Leg", "Hand")
BUFF_KINDS = ("Speed", "ZapPower", "Slot", "Health", "HealthRegen", "ZapRadius", "SideZapCount", "SideZapPower", "Stun")
DEFAULT_ITEMS = ((75, "Head", 1275), (76, "Body", 1276), (77, "Leg", 1277))
# The captain set: the third tier's first head, body and legs.
CAPTAIN_SET = 25
CAPTAIN_PIECES = (19, 20, 21)


def equipment_rows():
    rows = []
    for tier in (1, 2, 3):
        for index, kind in enumerate(BUFF_KINDS):
            number = (tier - 1) * len(BUFF_KINDS) + index + 1
            rows.append({"ID": f"ID{number}", "Set": CAPTAIN_SET if number in CAPTAIN_PIECES else 0, "Tier": tier,
                         "EquipmentType": SLOTS[index % 4], "NameID": 1200 + number,
                         "DescID": 811 + index * 3 + (tier - 1), "buff": f"Equipment{kind}T{tier}"})
    for number, slot, name in DEFAULT_ITEMS:
        rows.append({"ID": f"ID{number}", "Set": 0, "Tier": 0, "EquipmentType": slot, "NameID": name,
                     "DescID": name, "buff": ""})
    return rows


TIER_COLOURS = {0: "#B0BEC5", 1: "#66BB6A", 2: "#42A5F5", 3: "#FFCA28"}
TIER_FRAMES = {0: "TierFrame0", 1: "TierFrame1", 2: "TierFrame2", 3: "TierFrame3"}

# Outlines per slot, in the unit square centred on 0 (y up); the piece's index in its slot picks
# one, so every piece of a slot and tier differs.
HEAD_SHAPES = (
    [[-0.5, -0.3], [-0.42, 0.2], [0.0, 0.5], [0.42, 0.2], [0.5, -0.3], [0.2, -0.5], [-0.2, -0.5]],  # dome
    [[-0.5, -0.5], [-0.5, 0.2], [-0.25, 0.5], [0.0, 0.25], [0.25, 0.5], [0.5, 0.2], [0.5, -0.5]],  # crown
    [[-0.5, -0.4], [-0.3, 0.35], [0.0, 0.5], [0.3, 0.35], [0.5, -0.4], [0.0, -0.5]],  # visor
)
BODY_SHAPES = (
    [[-0.5, -0.5], [-0.5, 0.3], [-0.2, 0.5], [0.2, 0.5], [0.5, 0.3], [0.5, -0.5]],  # chassis
    [[-0.35, -0.5], [-0.5, 0.5], [0.5, 0.5], [0.35, -0.5]],  # wedge
)
LEG_SHAPES = (
    [[-0.3, -0.5], [-0.3, 0.5], [0.3, 0.5], [0.3, -0.2], [0.5, -0.3], [0.5, -0.5]],  # boot
    [[-0.5, -0.5], [-0.25, 0.5], [0.25, 0.5], [0.5, -0.5]],  # flare
)
HAND_SHAPES = (
    [[0.0, -0.5], [0.5, 0.0], [0.0, 0.5], [-0.5, 0.0]],  # gem
    [[-0.5, -0.5], [-0.5, 0.3], [-0.2, 0.5], [0.5, 0.5], [0.5, -0.5]],  # mitt
)


def _look_name(number, part=""):
    return f"Equip{part}ID{number}"


def equipment_sprites():
    sprites = {}
    counts = {slot: 0 for slot in SLOTS}
    for row in equipment_rows():
        number = int(row["ID"][2:])
        if row["Tier"] == 0:
            continue
        slot = row["EquipmentType"]
        shapes = {"Head": HEAD_SHAPES, "Body": BODY_SHAPES, "Leg": LEG_SHAPES, "Hand": HAND_SHAPES}[slot]
        shape = shapes[counts[slot] % len(shapes)]
        counts[slot] += 1
        sprites[_look_name(number)] = {"shape": "polygon", "size": [1, 1], "points": shape,
                                       "color": TIER_COLOURS[row["Tier"]]}
        if slot == "Body":
            sprites[_look_name(number, "Tail")] = {"shape": "capsule", "size": [0.5, 1],
                                                   "color": TIER_COLOURS[row["Tier"]]}
    for tier, frame in TIER_FRAMES.items():
        sprites[frame] = {"shape": "roundedRect", "size": [1, 1], "cornerRadius": 0.18,
                          "color": TIER_COLOURS[tier]}
    # The lid a shade darker than the box, so the two read apart.
    for tier, colour, lid in ((1, "#A1887F", "#6D4C41"), (2, "#90A4AE", "#546E7A"), (3, "#FFD54F", "#F9A825")):
        sprites[f"LootBoxBase{tier}"] = {"shape": "roundedRect", "size": [1, 0.7], "cornerRadius": 0.12,
                                         "color": colour}
        sprites[f"LootBoxCover{tier}"] = {"shape": "polygon", "size": [1, 0.4],
                                          "points": [[-0.5, -0.5], [-0.45, 0.3], [0.0, 0.5], [0.45, 0.3], [0.5, -0.5]],
                                          "color": lid}
        # The lid swung up on its left hinge.
        sprites[f"LootBoxCoverOpen{tier}"] = {"shape": "polygon", "size": [1, 0.4],
                                              "points": [[-0.5, -0.5], [-0.36, -0.5], [-0.12, 0.5], [-0.3, 0.5]],
                                              "color": lid}
    # The keys' inline pictures in prices (the currency table names them).
    for name, colour in (("key_bronze", "#CD7F32"), ("key_silver", "#CFD8DC"), ("key_gold", "#FFD54F")):
        sprites[name] = {"shape": "polygon", "size": [1, 1], "color": colour,
                         "points": [[-0.5, 0.15], [-0.25, 0.45], [0.0, 0.15], [0.5, 0.15], [0.5, -0.05],
                                    [0.35, -0.05], [0.35, -0.3], [0.2, -0.3], [0.2, -0.05], [0.0, -0.05],
                                    [-0.25, -0.35]]}
    # The free claim's countdown starts with an "ad" mark.
    sprites["AdIcon"] = {"shape": "polygon", "size": [1, 1], "color": "#FFCC80",
                         "points": [[-0.35, -0.45], [0.45, 0.0], [-0.35, 0.45]]}
    sprites["LootBoxInner"] = {"shape": "roundedRect", "size": [1, 0.6], "cornerRadius": 0.1, "color": "#3E2723"}
    sprites["LootBoxEye"] = {"shape": "circle", "size": [1, 1], "color": "#FFFFFF"}
    return {"sprites": sprites}


def _looks(row):
    number = int(row["ID"][2:])
    if row["Tier"] == 0:
        default = {"Head": ["Circle"], "Body": ["RoundedSquare", "Capsule"], "Leg": ["Capsule"]}[row["EquipmentType"]]
        return default, default[0]
    looks = [_look_name(number)]
    if row["EquipmentType"] == "Body":
        looks.append(_look_name(number, "Tail"))
    return looks, looks[0]


def equipment_asset():
    slot_number = {"None": 0, "Head": 1, "Body": 2, "Leg": 3, "Hand": 4}
    entries = []
    for row in equipment_rows():
        number = int(row["ID"][2:])
        looks, shop = _looks(row)
        entries.append({"Key": number, "Value": {
            "EquipmentType": slot_number[row["EquipmentType"]], "EquipmentID": number, "Tier": row["Tier"],
            "Set": row["Set"], "EquipmentSprite": looks, "_shopSprite": shop, "NameID": row["NameID"],
            "DescID": row["DescID"], "BuffIgnoreUnEquip": False, "BuffList": []}})
    tiers = [{"Key": tier, "Value": {"TierColor": colour_of(TIER_COLOURS[tier]), "TierFrame": TIER_FRAMES[tier]}}
             for tier in sorted(TIER_COLOURS)]
    return {"EquipmentDictionary": entries, "EquipmentTierDataDictionary": tiers}


# ---------------------------------------------------------------------------------------------
# Loot boxes and the shop catalogue

SHOP_ITEM = {"AcornTier1": 1, "AcornTier2": 2, "YellowCheeseTier1": 5, "YellowCheeseTier2": 6, "DiamondTier1": 9,
             "DiamondTier2": 10, "SpeedyBoots": 100, "MegaBot": 101, "LootBoxTier1": 8001, "LootBoxTier2": 8002,
             "LootBoxTier3": 8003, "LootBoxKeyTier1": 9001, "LootBoxKeyTier2": 9002, "LootBoxKeyTier3": 9003,
             "RemoveAd": 10002}
HEADER = {"AcornExchange": 1, "CheeseExchange": 2, "Bot": 3, "LootBox": 4, "Diamond": 5, "SpecialOffer": 6,
          "LootBoxKey": 7}
GROUP_TEXTS = {"LootBox": 1330, "LootBoxKey": 1331, "AcornExchange": 1332, "CheeseExchange": 1333,
               "Diamond": 1334, "SpecialOffer": 1335, "Bot": 1336}
# (tier, box name, key name, key price in diamonds, tier weights or None for its own list, free
# claim every ... seconds or None). The bronze box lists its own pieces: the first tier's head, body
# and leg pieces, the ones the wardrobe shows; hands come from the silver and gold boxes.
BRONZE_PIECES = (1, 2, 3, 5, 6, 7, 9)
BOXES = ((1, 1108, 1112, 30, None, 4 * 3600),
         (2, 1109, 1113, 90, {1: 1.0, 2: 2.0}, None),
         (3, 1111, 1114, 250, {2: 1.0, 3: 2.0}, None))


def shop_rows():
    def row(product, header, name, spend, price, receive, value, one_time=False):
        return {"ProductID": product, "HeaderType": header, "NameID": name, "DescID": name, "SpendType": spend,
                "SpValue": price, "ReceiveType": receive, "ReValue": value, "OneTime": one_time, "Active": True}
    rows = [
        row("AcornTier1", "AcornExchange", 1100, "DiamondCurrency", "10", "ShopDynamic_AcornCurrency", "1"),
        row("AcornTier2", "AcornExchange", 1101, "DiamondCurrency", "45", "ShopDynamic_AcornCurrency", "5"),
        row("YellowCheeseTier1", "CheeseExchange", 1102, "DiamondCurrency", "15", "ShopDynamic_YellowCheeseCurrency",
            "1"),
        row("YellowCheeseTier2", "CheeseExchange", 1103, "DiamondCurrency", "65", "ShopDynamic_YellowCheeseCurrency",
            "5"),
        row("DiamondTier1", "Diamond", 1104, "RealMoney", "0.99", "Currency_DiamondCurrency", "50"),
        row("DiamondTier2", "Diamond", 1105, "RealMoney", "4.99", "Currency_DiamondCurrency", "300"),
        row("SpeedyBoots", "SpecialOffer", 1106, "DiamondCurrency", "120", "Buff_SpeedyBoots", "1", True),
        row("MegaBot", "Bot", 1107, "DiamondCurrency", "400", "Buff_SummonTerminatorP", "1", True),
    ]
    for tier, box_name, key_name, key_price, _, _ in BOXES:
        rows.append(row(f"LootBoxTier{tier}", "LootBox", box_name, f"LootBoxKeyTier{tier}", "1",
                        f"LootBox_LootBoxTier{tier}", "1"))
        rows.append(row(f"LootBoxKeyTier{tier}", "LootBoxKey", key_name, "DiamondCurrency", str(key_price),
                        f"Currency_LootBoxKeyTier{tier}", "1"))
    rows.append(row("RemoveAd", "SpecialOffer", 1110, "RealMoney", "2.99", "Buff_NoAd", "1", True))
    return rows


ITEM_PICTURES = {"AcornTier1": "acorn", "AcornTier2": "acorn", "YellowCheeseTier1": "yellow_cheese",
                 "YellowCheeseTier2": "yellow_cheese", "DiamondTier1": "diamond", "DiamondTier2": "diamond",
                 "SpeedyBoots": "IconMoveSpeed", "MegaBot": "IconZapPower", "RemoveAd": "IconUpgrade",
                 "LootBoxTier1": "LootBoxBase1", "LootBoxTier2": "LootBoxBase2", "LootBoxTier3": "LootBoxBase3",
                 "LootBoxKeyTier1": "IconKeyT1", "LootBoxKeyTier2": "IconKeyT2", "LootBoxKeyTier3": "IconKeyT3"}


def shop_asset():
    """The editor part of the catalogue: pictures and group headings; the rest comes from Shop.json."""
    entries = [{"Key": number, "Value": {"ShopItemSprite": ITEM_PICTURES.get(name, "Diamond")}}
               for name, number in SHOP_ITEM.items()]
    titles = [{"Key": HEADER[group], "Value": text} for group, text in GROUP_TEXTS.items()]
    return {"InAppPurchaseDictionary": entries, "TitleLanguageID": titles}


def loot_box_asset():
    boxes = []
    for tier, name, _, _, weights, free_every in BOXES:
        boxes.append({"Key": tier, "Value": {
            "NameID": name, "DescID": name, "Sprite": f"LootBoxBase{tier}",
            "UnlockKeyShopItem": SHOP_ITEM[f"LootBoxKeyTier{tier}"], "EnableAd": free_every is not None,
            "AdResetInterval": float(free_every or 0), "BoxCoverSprite": f"LootBoxCover{tier}",
            "BoxCoverOpenSprite": f"LootBoxCoverOpen{tier}", "BoxBaseSprite": f"LootBoxBase{tier}",
            "BoxInnerSprite": "LootBoxInner", "BoxEye": "LootBoxEye", "UseEquipmentTier": weights is not None,
            "FitnessProportionRateByTier": [{"Key": t, "Value": w} for t, w in sorted((weights or {}).items())],
            "LootBoxItems": [] if weights else [
                {"EquipmentID": n, "FitnessProportionRate": 1.0, "EquipmentSprite": _look_name(n),
                 "DropRatePercentage": 0.0} for n in BRONZE_PIECES]}})
    return {"LootBoxDictionary": boxes}


# ---------------------------------------------------------------------------------------------
# Panel helpers (the panel stack's 540 x 960 canvas)

PANEL = "#1E272C"
ROW = "#2B3A42"
BUY = "#2E7D32"
GET_KEYS = "#6A1B9A"
MIDDLE_LEFT = 3
MIDDLE_CENTER = 4
MIDDLE_RIGHT = 5
UPPER_LEFT = 0


def text(value, size, colour="#ECEFF1", bold=False, alignment=MIDDLE_CENTER, auto=(10, None)):
    fields = {"Text": value, "FontSize": size, "Bold": bold, "Alignment": alignment, "Color": colour_of(colour),
              "WordWrapping": True, "RaycastTarget": False, "RichText": True}
    if auto:
        fields.update({"AutoSize": True, "FontSizeMin": auto[0], "FontSizeMax": auto[1] or size})
    return {"type": "Text", "fields": fields}


def node(object_id, components, children=(), active=True, name=None):
    result = {"id": object_id, "name": name or object_id, "components": components}
    if children:
        result["children"] = list(children)
    if not active:
        result["active"] = False
    return result


def image(sprite_name, colour="#FFFFFF", raycast=False, preserve_aspect=False):
    return {"type": "Image", "fields": {"Sprite": sprite_name, "Color": colour_of(colour), "RaycastTarget": raycast,
                                        "PreserveAspect": preserve_aspect}}


def picture(sprite_name, colour="#FFFFFF"):
    """A picture keeps its shape whatever its box."""
    return image(sprite_name, colour, preserve_aspect=True)


def text_node(object_id, value, position, size, font, colour="#ECEFF1", bold=False, alignment=MIDDLE_CENTER,
              text_id=None, anchor=(0.5, 0.5), active=True):
    components = [rect(anchor, anchor, position, size), text(value, font, colour, bold, alignment)]
    if text_id is not None:
        components.append(hud_content.localised(text_id))
    return node(object_id, components, active=active)


def tap_button(object_id, caption, position, size, colour, text_id=None, anchor=(0.5, 0.5), calls=(),
               active=True, label_id=None, font=20, ink=None):
    """A button with its caption; `ink` gives a plain caption of that colour (for light faces)."""
    if ink:
        caption_components = [stretch(), text(caption, font, ink, bold=True)]
    else:
        caption_components = [stretch(), dict(text(caption, font, "#FFFFFF", bold=True),
                                              fields={**text(caption, font, "#FFFFFF", bold=True)["fields"],
                                                      **CAPTION_OUTLINE})]
    if text_id is not None:
        caption_components.append(hud_content.localised(text_id))
    return node(object_id, [
        rect(anchor, anchor, position, size), image("RoundedSquare", colour, raycast=True),
        {"type": "Button", "fields": {"TargetGraphic": object_id, "OnClick": list(calls),
                                      "Colors": {"DisabledColor": colour_of("#FFFFFF66")}}}],
        [node(label_id or f"{object_id}_label", caption_components)], active=active)


def panel_root(object_id, name, component, fields, card):
    return {"id": object_id, "name": name, "components": [
        stretch(), {"type": "UIAnimator"}, {"type": component, "fields": fields}], "children": [card]}


def card(object_id, size, children, colour=PANEL):
    return node(object_id, [rect(position=(0.0, OFF_SCREEN), size=size), image("Square", colour, raycast=True)],
                children, name="Content")


# ---------------------------------------------------------------------------------------------
# The shop panel

# As wide as the upgrade panel's card, so it fits the taller phones' narrower canvas too.
SHOP_CARD = (470.0, 860.0)
ENTRY_HEIGHT = 92.0
DIAMOND_TAB = ("LootBox", "LootBoxKey", "AcornExchange", "CheeseExchange")
PREMIUM_TAB = ("Diamond", "SpecialOffer", "Bot")


def shop_entry(name):
    entry_id = f"shop_item_{name}"
    is_box = name.startswith("LootBoxTier")
    fields = {"_shopItemType": SHOP_ITEM[name], "_itemButton": f"{entry_id}_buy",
              "_itemSpendText": f"{entry_id}_price", "_itemNameText": f"{entry_id}_name",
              "_itemDescText": None, "_itemImage": f"{entry_id}_picture",
              "_itemUIGameComponents": [{"ItemNameText": None, "ItemDescText": f"{entry_id}_grants",
                                         "ItemReceiveText": f"{entry_id}_amount", "ItemImage": None}]}
    children = [
        node(f"{entry_id}_picture", [rect((0, 0.5), (0, 0.5), (46, 0), (64, 64)),
                                     picture(ITEM_PICTURES.get(name, "Diamond"))]),
        node(f"{entry_id}_name", [hud_content.band(84, 240, -24, 30, 1),
                                  text("", 19, bold=True, alignment=MIDDLE_LEFT)]),
        node(f"{entry_id}_grants", [hud_content.band(84, 240, 24, 26, 0),
                                    text("", 14, "#B0BEC5", alignment=MIDDLE_LEFT)]),
        text_node(f"{entry_id}_amount", "", (-190, 0), (70, 40), 22, "#FFE082", bold=True, anchor=(1, 0.5)),
        tap_button(f"{entry_id}_buy", "", (-72, 0), (128, 52), BUY, anchor=(1, 0.5),
                   label_id=f"{entry_id}_price", font=18),
    ]
    if is_box:
        # The row itself is the entry's button (the free claim while one is due); the price
        # button buys with keys or diamonds.
        fields.update({"_itemButton": entry_id, "_lootBoxClaimButton": f"{entry_id}_buy",
                       "_lootAdditionalSpendText": f"{entry_id}_keys_label",
                       "_lootBoxAdButton": f"{entry_id}_free", "_lootBoxTimerText": f"{entry_id}_timer",
                       "_claimableNumberText": f"{entry_id}_claimable", "_lootClaimIAPButton": f"{entry_id}_keys"})
        children += [
            tap_button(f"{entry_id}_free", "Free", (-190, 0), (76, 40), WATCH, text_id=1348, anchor=(1, 0.5),
                       active=False, font=16),
            text_node(f"{entry_id}_timer", "", (-190, 0), (80, 30), 14, "#FFCC80", anchor=(1, 0.5), active=False),
            text_node(f"{entry_id}_claimable", "", (-20, 30), (40, 22), 14, "#FFFFFF", bold=True, anchor=(1, 0.5),
                      active=False),
            tap_button(f"{entry_id}_keys", "", (-72, 0), (128, 52), GET_KEYS, anchor=(1, 0.5), active=False,
                       font=16),
        ]
    row_components = [
        {"type": "LayoutElement", "fields": {"PreferredHeight": ENTRY_HEIGHT, "MinHeight": ENTRY_HEIGHT}},
        rect((0, 1), (1, 1), (0, 0), (0, ENTRY_HEIGHT)), image("RoundedSquare", ROW, raycast=is_box)]
    if is_box:
        row_components.append({"type": "Button", "fields": {"TargetGraphic": entry_id, "OnClick": []}})
    return node(entry_id, row_components + [{"type": "UIPremiumShopItem", "fields": fields}], children)


def shop_group(group, names):
    group_id = f"shop_group_{group}"
    header = node(f"{group_id}_title", [
        {"type": "LayoutElement", "fields": {"PreferredHeight": 36.0, "MinHeight": 36.0}},
        rect((0, 1), (1, 1), (0, 0), (0, 36)), text("", 22, TITLE, bold=True, alignment=MIDDLE_LEFT)])
    return node(group_id, [
        rect((0, 1), (1, 1), (0, 0), (0, 0)),
        {"type": "VerticalLayoutGroup", "fields": {"Spacing": 6.0, "ChildControlWidth": True,
                                                   "ChildControlHeight": True, "ChildForceExpandWidth": True,
                                                   "ChildForceExpandHeight": False, "ChildAlignment": UPPER_LEFT}},
        {"type": "ContentSizeFitter", "fields": {"VerticalFit": 2}},
        {"type": "ShopItemGroupView", "fields": {"_groupType": HEADER[group], "_groupHeader": f"{group_id}_title",
                                                 "_shopItems": [f"shop_item_{n}" for n in names]}}],
        [header] + [shop_entry(n) for n in names])


def group_items(group):
    return [row["ProductID"] for row in shop_rows() if row["HeaderType"] == group]


def shop_tab(tab, groups):
    container = node(f"shop_{tab}_items", [
        rect((0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1)),
        {"type": "VerticalLayoutGroup", "fields": {"Spacing": 12.0, "ChildControlWidth": True,
                                                   "ChildControlHeight": True, "ChildForceExpandWidth": True,
                                                   "ChildForceExpandHeight": False, "ChildAlignment": UPPER_LEFT}},
        {"type": "ContentSizeFitter", "fields": {"VerticalFit": 2}}],
        [shop_group(group, group_items(group)) for group in groups])
    viewport = node(f"shop_{tab}_viewport", [stretch(), {"type": "RectMask2D"}, image("Square", "#00000001", raycast=True)],
                    [container])
    return node(f"shop_{tab}_root", [
        rect((0, 0), (1, 1), (0, -30), (-20, -140)),
        {"type": "ScrollRect", "fields": {"Content": f"shop_{tab}_items", "Viewport": f"shop_{tab}_viewport",
                                          "Horizontal": False, "Vertical": True, "MovementType": 2}}],
        [viewport])


RATE_ROW_HEIGHT = 30.0


def rate_row_prefab():
    """One pooled row of the drop-rate list."""
    return {"name": "PooledLootBoxRateItem", "components": [
        {"type": "LayoutElement", "fields": {"PreferredHeight": RATE_ROW_HEIGHT, "MinHeight": RATE_ROW_HEIGHT}},
        rect((0, 1), (1, 1), (0, 0), (0, RATE_ROW_HEIGHT)), image("RoundedSquare", ROW),
        {"type": "LootBoxRateItemView", "fields": {"_icon": "rate_icon", "_nameText": "rate_name",
                                                   "_probText": "rate_chance", "_backgound": "rate_row"}}],
        "id": "rate_row", "children": [
            node("rate_icon", [rect((0, 0.5), (0, 0.5), (20, 0), (24, 24)), picture("Circle")]),
            node("rate_name", [hud_content.band(40, 110, 0, RATE_ROW_HEIGHT, 0.5),
                               text("", 15, "#FFFFFF", alignment=MIDDLE_LEFT)]),
            node("rate_chance", [rect((1, 0.5), (1, 0.5), (-55, 0), (100, RATE_ROW_HEIGHT)),
                                 text("", 15, "#FFFFFF", bold=True, alignment=MIDDLE_RIGHT)]),
        ]}


def rate_group(tier):
    group_id = f"rates_group_{tier}"
    heading = node(f"{group_id}_heading", [
        {"type": "LayoutElement", "fields": {"PreferredHeight": 44.0, "MinHeight": 44.0}},
        rect((0, 1), (1, 1), (0, 0), (0, 44))], [
        node(f"{group_id}_icon", [rect((0, 0.5), (0, 0.5), (24, 0), (40, 32)), picture(f"LootBoxBase{tier}")]),
        node(f"{group_id}_name", [hud_content.band(56, 80, 0, 40, 0.5), text("", 20, TITLE, bold=True,
                                                                           alignment=MIDDLE_LEFT)]),
        node(f"{group_id}_amount", [rect((1, 0.5), (1, 0.5), (-40, 0), (70, 30)),
                                    text("", 16, "#B0BEC5", alignment=MIDDLE_RIGHT)]),
    ])
    rows = node(f"{group_id}_rows", [
        rect((0, 1), (1, 1), (0, 0), (0, 0)),
        {"type": "VerticalLayoutGroup", "fields": {"Spacing": 3.0, "ChildControlWidth": True,
                                                   "ChildControlHeight": True, "ChildForceExpandWidth": True,
                                                   "ChildForceExpandHeight": False, "ChildAlignment": UPPER_LEFT}},
        {"type": "ContentSizeFitter", "fields": {"VerticalFit": 2}}])
    return node(group_id, [
        rect((0, 1), (1, 1), (0, 0), (0, 0)),
        {"type": "VerticalLayoutGroup", "fields": {"Spacing": 4.0, "ChildControlWidth": True,
                                                   "ChildControlHeight": True, "ChildForceExpandWidth": True,
                                                   "ChildForceExpandHeight": False, "ChildAlignment": UPPER_LEFT}},
        {"type": "ContentSizeFitter", "fields": {"VerticalFit": 2}},
        {"type": "LootBoxRateGroupView", "fields": {
            "_lootBoxGroupType": tier, "_rootTransform": f"{group_id}_rows", "_lootBoxIconImage": f"{group_id}_icon",
            "_lootBoxNameText": f"{group_id}_name", "_lootBoxItemAmountText": f"{group_id}_amount"}}],
        [heading, rows])


def rate_view():
    """The drop-rate lists over the shop's card, hidden until its button."""
    container = node("rates_items", [
        rect((0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1)),
        {"type": "VerticalLayoutGroup", "fields": {"Spacing": 14.0, "ChildControlWidth": True,
                                                   "ChildControlHeight": True, "ChildForceExpandWidth": True,
                                                   "ChildForceExpandHeight": False, "ChildAlignment": UPPER_LEFT}},
        {"type": "ContentSizeFitter", "fields": {"VerticalFit": 2}}],
        [rate_group(tier) for tier, *_ in BOXES])
    viewport = node("rates_viewport", [rect((0, 0), (1, 1), (0, -40), (-30, -120)), {"type": "RectMask2D"},
                                       image("Square", "#00000001", raycast=True)], [container])
    return node("shop_rates", [
        stretch(), image("Square", "#101820F2", raycast=True),
        {"type": "CanvasGroup", "fields": {"Alpha": 0.0, "Interactable": False, "BlocksRaycasts": False}},
        {"type": "ScrollRect", "fields": {"Content": "rates_items", "Viewport": "rates_viewport",
                                          "Horizontal": False, "Vertical": True, "MovementType": 2}},
        {"type": "LootBoxRateView", "fields": {"_items": [f"rates_group_{tier}" for tier, *_ in BOXES],
                                               "_canvasGroup": "shop_rates"}}], [
        text_node("shop_rates_title", "Drop Rates", (0, 390), (300, 50), 30, TITLE, bold=True, text_id=353),
        viewport,
        tap_button("shop_rates_close", "X", (SHOP_CARD[0] / 2 - 30, SHOP_CARD[1] / 2 - 30), (44, 44), NEUTRAL,
                   calls=[call("shop_rates", "LootBoxRateView", "Hide")]),
    ])


def shop_panel():
    content = card("shop_card", SHOP_CARD, [
        text_node("shop_title", "Shop", (0, 390), (300, 50), 32, TITLE, bold=True, text_id=1337),
        tap_button("shop_tab_diamond", "Shop", (-105, 340), (190, 44), NEUTRAL, text_id=1337),
        tap_button("shop_tab_premium", "Diamonds", (105, 340), (190, 44), NEUTRAL, text_id=1334),
        shop_tab("diamond", DIAMOND_TAB),
        shop_tab("premium", PREMIUM_TAB),
        tap_button("shop_rates_button", "?", (-SHOP_CARD[0] / 2 + 30, SHOP_CARD[1] / 2 - 30), (44, 44), NEUTRAL,
                   calls=[call("shop_rates", "LootBoxRateView", "Show")]),
        close_button("shop_close", SHOP_CARD),
        rate_view(),
        node("shop_lock", [stretch(), image("Square", "#00000055", raycast=True)], active=False),
    ])
    return panel_root("ui_premium_shop", "UIPremiumShop", "UIPremiumShop", {
        "_disableShop": False, "_selectedSprite": "RoundedSquare", "_normalSprite": "Square",
        "_diamondShopButton": "shop_tab_diamond", "_premiumShopButton": "shop_tab_premium",
        "_diamondShopItems": [f"shop_group_{g}" for g in DIAMOND_TAB],
        "_premiumShopItems": [f"shop_group_{g}" for g in PREMIUM_TAB],
        "_diamondShopRoot": "shop_diamond_root", "_premiumShopRoot": "shop_premium_root",
        "_diamondItemContainer": "shop_diamond_items", "_premiumItemContainer": "shop_premium_items",
        "_lockImage": "shop_lock"}, content)


# ---------------------------------------------------------------------------------------------
# The loot-box opening

def loot_box_panel():
    size = (470.0, 800.0)
    box = node("lootbox_box", [rect(position=(0, 40), size=(300, 300))], [
        node("lootbox_base", [rect(position=(0, -50), size=(260, 180)), image("LootBoxBase1")]),
        node("lootbox_inner", [rect(position=(0, 20), size=(220, 60)), image("LootBoxInner")]),
        node("lootbox_reward", [rect(position=(0, 160), size=(150, 150))], [
            node("lootbox_tier", [stretch(), image("TierFrame1")]),
            node("lootbox_reward_image", [rect(position=(0, 0), size=(-24, -24), anchor_min=(0, 0),
                                               anchor_max=(1, 1)), picture("Circle")])], active=False),
        node("lootbox_cover", [rect(position=(0, 50), size=(270, 110)), image("LootBoxCover1")]),
        node("lootbox_eye_l", [rect(position=(-50, -40), size=(40, 40)), image("LootBoxEye", "#00FFFF")]),
        node("lootbox_eye_r", [rect(position=(50, -40), size=(40, 40)), image("LootBoxEye", "#00FFFF")]),
    ])
    confetti = node("lootbox_confetti", [
        rect(position=(0, 160), size=(10, 10)),
        {"type": "UiParticleSystem", "fields": {
            "PlayOnAwake": False, "Looping": False, "Duration": 0.2, "EmissionRate": 0.0, "Burst": 60,
            "Lifetime": 1.6, "StartSpeed": 360.0, "SpeedVariation": 0.5, "Direction": 90.0, "SpreadAngle": 150.0,
            "Gravity": v2(0.0, -420.0), "StartSize": 12.0, "EndSize": 6.0, "StartColor": colour_of("#FFD54F"),
            "EndColor": colour_of("#FF408100"), "Sprite": "Square", "MaxParticles": 80}}])
    content = card("lootbox_card", size, [
        node("lootbox_tap", [stretch(), image("Square", "#00000001", raycast=True),
                             {"type": "Button", "fields": {"TargetGraphic": "lootbox_tap", "OnClick": []}}]),
        text_node("lootbox_title", "", (0, 340), (420, 56), 30, TITLE, bold=True),
        box, confetti,
        text_node("lootbox_hint", "", (0, -200), (420, 40), 22, "#FFFFFF", active=False),
        tap_button("lootbox_equip", "Equip now", (0, -280), (240, 64), YES, text_id=1347, active=False),
        tap_button("lootbox_again", "Open another", (0, -356), (240, 56), NEUTRAL, text_id=1362, active=False),
        tap_button("lootbox_back", "X", (size[0] / 2 - 30, size[1] / 2 - 30), (44, 44), NEUTRAL),
    ], colour="#101820")
    return panel_root("ui_loot_box", "UILootBox", "UILootBox", {
        "_titleText": "lootbox_title", "_indicationText": "lootbox_hint", "_backGroundButton": "lootbox_tap",
        "_backButton": "lootbox_back", "_equipNowButton": "lootbox_equip", "_againButton": "lootbox_again",
        "_boxBase": "lootbox_base",
        "_boxCover": "lootbox_cover", "_boxInner": "lootbox_inner", "_eyeBallL": "lootbox_eye_l",
        "_eyeBallR": "lootbox_eye_r", "_rewardRoot": "lootbox_reward", "_rewawrdImage": "lootbox_reward_image",
        "_tierImage": "lootbox_tier", "_confettiParticleSystem": "lootbox_confetti", "_chargeSeconds": 1.0}, content)


# ---------------------------------------------------------------------------------------------
# The stats and wardrobe screen, and the breakdown

STAT_KINDS = (("SlotCapacity", 0), ("MoveSpeed", 1), ("ZapPower", 2), ("ZapRadius", 3), ("SideZapper", 4),
              ("SideZapPower", 5), ("PullPower", 6), ("RepairPower", 7), ("Health", 8))
LIMB = "#5B3FA8"
BODY = "#8E6CD8"
HEAD = "#A98BE8"


def stat_row(kind, number):
    row_id = f"stat_row_{kind}"
    return node(row_id, [
        {"type": "LayoutElement", "fields": {"PreferredHeight": 30.0, "MinHeight": 30.0}},
        rect((0, 1), (1, 1), (0, 0), (0, 30)), image("RoundedSquare", ROW, raycast=True),
        {"type": "Button", "fields": {"TargetGraphic": row_id, "OnClick": []}},
        {"type": "UIStatItem", "fields": {"_statType": 1, "_playerUpgradeStatType": number, "_button": row_id,
                                          "_valueText": f"{row_id}_value", "_headerText": f"{row_id}_name"}}], [
        node(f"{row_id}_name", [rect((0, 0), (1, 1), (-30, 0), (-80, 0)),
                                text("", 15, "#CFD8DC", alignment=MIDDLE_LEFT)]),
        node(f"{row_id}_value", [rect((1, 0.5), (1, 0.5), (-45, 0), (80, 26)),
                                 text("", 16, "#FFFFFF", bold=True, alignment=MIDDLE_RIGHT)]),
    ])


def figure():
    def part(object_id, sprite_name, colour, position, size):
        return node(object_id, [rect(position=position, size=size), image(sprite_name, colour)])
    return node("stats_figure", [rect(position=(-105, 215), size=(170, 240)),
                                 {"type": "UIStatFigureView", "fields": {
                                     "_head": "stats_figure_head", "_body": "stats_figure_body",
                                     "_tail": "stats_figure_tail", "_legBack": "stats_figure_leg_back",
                                     "_legFront": "stats_figure_leg_front", "_hand": "stats_figure_hand"}}], [
        part("stats_figure_tail", "Capsule", LIMB, (-60, -10), (30, 70)),
        part("stats_figure_leg_back", "Capsule", LIMB, (-22, -78), (30, 56)),
        part("stats_figure_body", "RoundedSquare", BODY, (0, -12), (90, 86)),
        part("stats_figure_leg_front", "Capsule", LIMB, (22, -78), (30, 56)),
        part("stats_figure_hand", "Circle", HEAD, (52, -18), (32, 32)),
        part("stats_figure_head", "Circle", HEAD, (10, 70), (84, 84)),
    ])


def equipment_view():
    return node("stats_item", [rect(position=(95, 215), size=(200, 240)),
                               {"type": "CanvasGroup", "fields": {"Alpha": 1.0}},
                               {"type": "UIStatEquipmentLayoutView", "fields": {
                                   "_nameText": "stats_item_name",
                                   "_pictures": [f"stats_item_picture_{i}" for i in range(3)],
                                   "_tierFrames": [f"stats_item_frame_{i}" for i in range(3)],
                                   "_buffText": "stats_item_buffs", "_tapToEquipText": "stats_item_tap",
                                   "_canvasGroup": "stats_item", "_setMarker": "stats_item_set",
                                   "_unlockButton": "stats_get"}}], [
        text_node("stats_item_name", "", (0, 88), (200, 30), 18, TITLE, bold=True),
        *[node(f"stats_item_frame_{i}", [rect(position=(-70 + 70 * i if i else 0, 20 if i == 0 else 20),
                                              size=(96, 96) if i == 0 else (60, 60)),
                                         image("TierFrame1")], [
            node(f"stats_item_picture_{i}", [rect((0, 0), (1, 1), (0, 0), (-16, -16)), picture("Circle")])])
          for i in range(3)],
        text_node("stats_item_buffs", "", (0, -60), (200, 50), 15, "#A5D6A7"),
        text_node("stats_item_tap", "", (0, -100), (200, 26), 14, "#B0BEC5"),
        node("stats_item_set", [rect(position=(90, 100), size=(30, 30)), image("Diamond", "#FFCA28")], active=False),
    ])


def stats_panel():
    size = (470.0, 860.0)
    # The faces turn white with the chosen one in the page's colour, so the captions are dark.
    selectors = [tap_button(f"stats_select_{name.lower()}", caption, (-165 + 110 * i, 0), (100, 40), NEUTRAL,
                            text_id=text_id, font=16, ink="#102027")
                 for i, (name, caption, text_id) in enumerate((("Head", "Head", 1342), ("Body", "Body", 1343),
                                                               ("Leg", "Legs", 1344), ("Set", "Sets", 1345)))]
    rows = node("stats_rows", [
        rect((0, 0), (1, 0), (0, 175), (-40, 300)),
        {"type": "VerticalLayoutGroup", "fields": {"Spacing": 3.0, "ChildControlWidth": True,
                                                   "ChildControlHeight": True, "ChildForceExpandWidth": True,
                                                   "ChildForceExpandHeight": False, "ChildAlignment": UPPER_LEFT}}],
        [stat_row(kind, number) for kind, number in STAT_KINDS])
    content = card("stats_card", size, [
        text_node("stats_title", "Wardrobe", (0, 395), (300, 44), 30, TITLE, bold=True, text_id=1338),
        tap_button("stats_page_wardrobe", "Wardrobe", (-105, 348), (190, 40), NEUTRAL, text_id=1338, font=18),
        tap_button("stats_page_preview", "Preview", (105, 348), (190, 40), NEUTRAL, text_id=1339, font=18),
        figure(), equipment_view(),
        tap_button("stats_prev", "<", (-210, 215), (36, 60), NEUTRAL),
        tap_button("stats_next", ">", (210, 215), (36, 60), NEUTRAL),
        tap_button("stats_full_set", "Full set", (-150, 50), (130, 44), NEUTRAL, text_id=1355, font=16),
        tap_button("stats_equip", "Equip", (10, 50), (150, 44), YES, text_id=1340, font=18),
        tap_button("stats_get", "Get", (165, 50), (110, 44), GET_KEYS, text_id=1346, font=18),
        *selectors,
        text_node("stats_buffs", "", (0, -50), (460, 50), 14, "#A5D6A7"),
        node("stats_preview_info", [rect(position=(0, 310), size=(460, 24)),
                                    text("", 14, "#90CAF9"), hud_content.localised(1339)], active=False),
        text_node("stats_rows_hint", "", (0, -95), (460, 24), 14, "#90A4AE", text_id=1356),
        rows,
        close_button("stats_close", size),
    ])
    return panel_root("ui_stats", "UIStats", "UIStats", {
        "_headButton": "stats_select_head", "_bodyButton": "stats_select_body", "_legButton": "stats_select_leg",
        "_setButton": "stats_select_set", "_nextButton": "stats_next", "_prevButton": "stats_prev",
        "_equipButton": "stats_equip", "_getButton": "stats_get", "_fullSetButton": "stats_full_set",
        "_wardrobeButton": "stats_page_wardrobe", "_previewButton": "stats_page_preview",
        "_equipmentView": "stats_item", "_previewFigure": "stats_figure", "_previewInfoObject": "stats_preview_info",
        "_previewStatText": "stats_buffs", "_statRows": [f"stat_row_{kind}" for kind, _ in STAT_KINDS],
        "wardrobeColor": colour_of("#66BB6A"), "previewColor": colour_of("#42A5F5")}, content)


SOURCES = (("base", 1349), ("upgrade", 1350), ("farm", 1351), ("lab", 1352), ("purchase", 1353), ("disco", 1354))


def breakdown_block(kind, number, title_id, y):
    block_id = f"statdisplay_{kind}"
    lines = []
    for index, (source, text_id) in enumerate(SOURCES):
        line_id = f"{block_id}_{source}"
        lines.append(node(line_id, [
            rect((0, 1), (1, 1), (0, -50 - 28 * index), (-30, 26)),
            text("", 18, "#FFFFFF", bold=True, alignment=MIDDLE_RIGHT)], [
            node(f"{line_id}_name", [stretch(), text(TEXTS[text_id][0], 16, "#CFD8DC", alignment=MIDDLE_LEFT),
                                     hud_content.localised(text_id)])]))
    fields = {"_itemType": number, "_baseValueText": f"{block_id}_base", "_playerUpgradeText": f"{block_id}_upgrade",
              "_farmUpgradeText": f"{block_id}_farm", "_prototypeUpgradeText": f"{block_id}_lab",
              "_purchaseItemText": f"{block_id}_purchase", "_discoEventText": f"{block_id}_disco"}
    return node(block_id, [rect(position=(0, y), size=(420, 220)), image("RoundedSquare", ROW),
                           {"type": "UIStatBreakdownItem", "fields": fields}], [
        text_node(f"{block_id}_title", TEXTS[title_id][0], (0, -20), (300, 30), 18, TITLE, bold=True,
                  text_id=title_id, anchor=(0.5, 1))] + lines)


def stat_display_panel():
    size = (460.0, 700.0)
    content = card("statdisplay_card", size, [
        text_node("statdisplay_title", "", (0, 300), (360, 44), 28, TITLE, bold=True),
        text_node("statdisplay_total", "", (0, 240), (360, 50), 38, "#FFFFFF", bold=True),
        breakdown_block("additive", 0, 1357, 70),
        node("statdisplay_multiplicative", [rect(size=(10, 10)), {"type": "UIStatBreakdownItem",
                                                                   "fields": {"_itemType": 1}}], active=False),
        breakdown_block("percentage", 2, 1358, -180),
        node("statdisplay_multiplicative_percentage", [rect(size=(10, 10)), {"type": "UIStatBreakdownItem",
                                                                              "fields": {"_itemType": 3}}],
             active=False),
        close_button("statdisplay_close", size),
    ])
    return panel_root("ui_stat_display", "UIStatDisplay", "UIStatDisplay", {
        "_titleText": "statdisplay_title", "_totalValueText": "statdisplay_total",
        "_additiveItemType": "statdisplay_additive", "_multiplicativeItemType": "statdisplay_multiplicative",
        "_additivePercentageItemType": "statdisplay_percentage",
        "_multiplicativePercentageItemType": "statdisplay_multiplicative_percentage"}, content)


# ---------------------------------------------------------------------------------------------
# The HUD's buttons and the scene

# The left column's foot, under the buff buttons and level with the sleep-beam button on the right:
# the right column is full of the upgrade, disco, bot, lab and farm buttons.
HUD_FOOT = 420.0


def hud_button(object_id, name, icon, caption, text_id, y, opener, colour):
    side = hud_content.SIDE_BUTTON
    # Named after its id, so scripted fingers find it as a player's eyes do.
    return hud_content.node(object_id, object_id, [
        hud_content.rect((0, 0), (0, 0), (side / 2 + 20, y), (side, side)),
        hud_content.image("RoundedSquare", colour, raycast=True),
        hud_content.button(object_id, [hud_content.call("ui_controller", "UIController", opener)])], [
        hud_content.node(f"{object_id}_icon", "Icon", [hud_content.rect((0.5, 0.5), (0.5, 0.5), (0, 22), (70, 70)),
                                                       hud_content.image(icon, "#FFFFFF")]),
        hud_content.node(f"{object_id}_label", "Label", [
            hud_content.rect((0, 0), (1, 0), (0, 34), (-12, 50)),
            hud_content.text(caption, 28, hud_content.MIDDLE_CENTER, bold=True, auto_size=(18, 28),
                             outline=hud_content.HUD_OUTLINE),
            hud_content.localised(text_id)]),
    ])


def add_to(objects):
    """The HUD's shop and wardrobe buttons at the foot of the left column, the four panels on the
    panel stack's canvas, and the shop controller."""
    side = hud_content.SIDE_BUTTON
    canvas = hud_content._find(objects, lambda e: e.get("id") == "game_canvas")
    canvas.setdefault("children", []).extend([
        hud_button("hud_shop_button", "Shop Button", "diamond", "Shop", 1337, HUD_FOOT + side + 30,
                   "DisplayUIPremiumShop", "#E65100"),
        hud_button("hud_stats_button", "Wardrobe Button", "IconSlotCapacity", "Wardrobe", 1338, HUD_FOOT,
                   "DisplayStats", "#00897B"),
    ])
    hud = hud_content._find(objects, lambda e: any(c.get("type") == "UIGame" for c in e.get("components", [])))
    fields = next(c for c in hud["components"] if c["type"] == "UIGame")["fields"]
    fields["_gameParts"]["PremiumShopButton"] = "hud_shop_button"
    # The acorn, yellow-cheese and diamond counters open the shop at their offers.
    for number in (0, 1, 2):
        counter = hud_content._find(objects, lambda e, n=number: any(
            c.get("type") == "CurrencyItemUIView" and c["fields"].get("_currencyType") == n
            for c in e.get("components", [])))
        view = next(c for c in counter["components"] if c["type"] == "CurrencyItemUIView")
        view["fields"]["_enableTopUpButton"] = True
        face = next(c for c in counter["components"] if c["type"] == "Image")
        face["fields"]["RaycastTarget"] = True
        counter["components"].append(hud_content.button(counter["id"]))
    panels = hud_content._find(objects, lambda e: e.get("id") == "ui_canvas")
    # Before the dialogs, so a notice or a confirmation draws over the shop.
    children = panels.setdefault("children", [])
    first_dialog = next(i for i, c in enumerate(children) if c.get("id") == "ui_custom_info")
    children[first_dialog:first_dialog] = [{"prefab": "UIStats", "id": "ui_stats"},
                                           {"prefab": "UIStatDisplay", "id": "ui_stat_display"},
                                           {"prefab": "UIPremiumShop", "id": "ui_premium_shop"},
                                           {"prefab": "UILootBox", "id": "ui_loot_box"}]
    objects.append({"id": "IAPController", "name": "IAPController", "components": [{"type": "IAPController"}]})


def shop_dynamic_rows(content):
    """One row per pop-up reward condition, in the same order: the two tables are read side by
    side, row n of one with row n of the other. A pack grants the condition's base amount times
    its own factor."""
    import csv
    with open(content / "data" / "AdPopUpReward.csv", newline="", encoding="utf-8") as table:
        rows = list(csv.reader(table))[2:]
    return [{"Room": int(row[0].replace("Room", "")), "CompleteMission": int(row[1]), "AcornCurrency": 1.0,
             "YellowCheeseCurrency": 1.0} for row in rows if row and row[0].startswith("Room")]


LOOT_BOX_RATE_ITEM = 17  # WorldController.ObjectType


def object_records(object_record):
    """The drop-rate rows: every piece of every box can be listed at once."""
    return [object_record(LOOT_BOX_RATE_ITEM, 64)]


def write_all(write, content, write_texts):
    data = content / "data"
    write(data / "ShopDynamic.json", shop_dynamic_rows(content))
    write(data / "Equipment.json", equipment_rows())
    write(data / "EquipmentAsset.json", equipment_asset())
    write(data / "Shop.json", shop_rows())
    write(data / "InAppPurchaseAsset.json", shop_asset())
    write(data / "LootBoxAsset.json", loot_box_asset())
    write(content / "sprites" / "equipment.json", equipment_sprites())
    prefabs = content / "prefabs"
    write(prefabs / "UIPremiumShop.json", shop_panel())
    write(prefabs / "PooledLootBoxRateItem.json", rate_row_prefab())
    write(prefabs / "UILootBox.json", loot_box_panel())
    write(prefabs / "UIStats.json", stats_panel())
    write(prefabs / "UIStatDisplay.json", stat_display_panel())
    write_texts(data / "Language.csv", TEXTS, "shop")


if __name__ == "__main__":
    print(json.dumps(shop_rows(), indent=2))
