"""The map of the default world: one design for the nine rooms and the mission chain.

Each room lists its gate objective (what opens the gate in its top wall), the machines to repair,
the blocks to pull onto their switches, and the missions that play there. The generators read it:
make_world_content.py writes the rooms' objectives, objects_content.py the machines, blocks and
switches, and this module the mission table (content/data/Mission.json, in the remote layout) and
the map's notes (content/README.md).

Rules the chain is written under:
  - the zapper repairs only once mission ID16 is completed, so ID16 comes before the first repair;
  - a block can be pulled only with the pull-power upgrade, so its purchase comes before the first
    pull;
  - a repair mission names the repair tag of a machine in its room, a pull mission the block tag
    and the position of a switch in its room;
  - a mission that needs what the world does not hold yet names it in `waits_for` and comes after
    all the others, so the chain plays as far as it can (every mission of the chain plays now).

Positions are world units; room r's centre is at y = r * ROOM_HEIGHT.
"""

import json
import uuid

from farm_lab_content import LAB_FRONT
from world_constants import ROOM_COUNT, ROOM_HEIGHT


# Namespace of the savable objects' stable ids (first room's ids predate it and stay as they are).
_SAVE_ID_NAMESPACE = uuid.UUID("5b0d7c4e-2a61-4f3e-9c8d-1e7a6b4f2d90")


def centre(room):
    return room * ROOM_HEIGHT


def save_id(name):
    return str(uuid.uuid5(_SAVE_ID_NAMESPACE, name))


def machine(room, tag, name, x=-30.0, dy=-60.0, units=20.0, object_id=None, save=None, gated=True):
    """A broken machine. A gated one can be repaired only while its repair mission is current, so
    that the beam, which repairs whatever it passes once repairing is unlocked, does not run it
    before the mission that asks for it."""
    return {"room": room, "tag": tag, "name": name, "position": (x, centre(room) + dy), "units": units,
            "id": object_id or f"room{room}_machine", "save_id": save or save_id(f"room{room}_machine"),
            "gated": gated}


def block(room, x=30.0, dy=10.0, switch_dy=-22.0, object_id=None, save=None, counts=True):
    """A pull block and the floor switch below it; the character pulls it down onto the switch.
    `counts` makes the switch count for the room's "Switch" objective."""
    block_id = object_id or f"room{room}_block"
    return {"room": room, "id": block_id, "switch_id": block_id.replace("block", "switch"),
            "position": (x, centre(room) + dy), "switch": (x, centre(room) + switch_dy),
            "save_id": save or save_id(block_id), "counts": counts}


# The second room's machine, block and switch keep the ids and places they were first saved with.
# Its repair mission follows the one that unlocks repairing at once, so it needs no gate.
ROOM1_MACHINE = machine(1, "PowerPortal", "power portal", x=-26.0, dy=-58.0,
                        save="3f6c2a8e-5b1d-4c7a-9e20-7d4b1f0a6c31", gated=False)
# Running the second room's machine for the first time also plays its ability-unlock rig: the
# character is walked up to it, the HUD shows the upgrade it opened (RepairPower, a
# HoplinGameDataKeys.PlayerUpgradeType number) and the character is sent on to open floor. Both
# points are offsets from the machine.
ROOM1_UNLOCK = {"machine": ROOM1_MACHINE, "upgrade": 7, "stand": (0.0, -10.0), "onward": (12.0, -16.0)}
ROOM1_BLOCK = block(1, x=28.0, dy=4.0, switch_dy=-26.0, save="a91e4d02-6f3b-4e58-8c17-2b5d9e0f4a76",
                    counts=False)

MACHINES = [
    ROOM1_MACHINE,
    machine(2, "Generator", "generator"),
    machine(5, "Pump", "pump"),
    machine(6, "Crane", "crane", x=-50.0),
    machine(7, "Beacon", "beacon"),
    machine(8, "Core", "reactor core", dy=-20.0),
]
BLOCKS = [ROOM1_BLOCK, block(3), block(4), block(6, x=50.0)]


def _objective(label, description, total=1):
    return {"RoomObjectiveLabel": label, "ObjectiveDescription": description, "TotalObjective": total,
            "ObjectiveMetCount": 0}


def objectives(room):
    """The gate objective of a room: the first room's guards, then its machines and counting
    switches."""
    if room == 0:
        return [_objective("Guard", "Defeat the guards", 2)]
    result = []
    machines = [m for m in MACHINES if m["room"] == room]
    switches = [b for b in BLOCKS if b["room"] == room and b["counts"]]
    if machines:
        result.append(_objective("Repair", "Repair the room's machine", len(machines)))
    if switches:
        result.append(_objective("Switch", "Pull the block onto the switch", len(switches)))
    return result


def _switch_value(room):
    switch = next(b for b in BLOCKS if b["room"] == room and b["counts"])["switch"]
    return f"Block,x:{switch[0]:g},y:{switch[1]:g}"


# The text table's ids of the missions' descriptions: the table's own rows (900 on), then the rows
# this map adds in every language (EN, ZH_TW, ZH_CN, FR, ES, DE, JP, KR).
DESCRIPTION_TEXT_IDS = {
    "Zap 3 Tinker Bots": 900, "Bank 100 acorns at the furnace": 901, "Upgrade your cargo slots": 902,
    "Zap 10 robots in the workshop": 903, "Repair the generator": 904, "Upgrade the acorn farm": 905,
    "Collect 3 guard hats": 906, "Defeat the Mad Tinkerer": 907, "Find the prototype lab": 908,
    "Finish a lab upgrade": 909, "Bank 150 yellow cheese": 910, "Defeat the Super Fly Bot": 912,
    "Start a disco party": 913, "Defeat the Super Chef": 914, "Power up the Terminator": 915,
    "Defeat the Super Constructor": 916, "Open a loot box": 917, "Defeat the Super Scientist": 918,
    "Defeat General Grater": 919,
}
MISSION_TEXTS = {
    920: ("Find the broken power portal", "找到壞掉的能量傳送門", "找到坏掉的能量传送门", "Trouvez le portail d'énergie en panne",
          "Encuentra el portal de energía roto", "Finde das kaputte Energieportal", "壊れたエネルギーポータルを探そう",
          "고장 난 에너지 포털을 찾으세요"),
    921: ("Repair the power portal", "修好能量傳送門", "修好能量传送门", "Réparez le portail d'énergie",
          "Repara el portal de energía", "Repariere das Energieportal", "エネルギーポータルを修理しよう",
          "에너지 포털을 수리하세요"),
    922: ("Upgrade your pull power", "升級你的拉力", "升级你的拉力", "Améliorez votre force de traction",
          "Mejora tu fuerza de arrastre", "Verbessere deine Zugkraft", "引っぱる力を強化しよう", "당기는 힘을 강화하세요"),
    923: ("Pull the block onto the switch", "把方塊拉到開關上", "把方块拉到开关上", "Tirez le bloc sur l'interrupteur",
          "Arrastra el bloque al interruptor", "Zieh den Block auf den Schalter", "ブロックをスイッチに引っぱろう",
          "블록을 스위치 위로 당기세요"),
    924: ("Repair the pump", "修好幫浦", "修好水泵", "Réparez la pompe", "Repara la bomba", "Repariere die Pumpe",
          "ポンプを修理しよう", "펌프를 수리하세요"),
    925: ("Repair the crane", "修好起重機", "修好起重机", "Réparez la grue", "Repara la grúa", "Repariere den Kran",
          "クレーンを修理しよう", "크레인을 수리하세요"),
    926: ("Repair the beacon", "修好信標", "修好信标", "Réparez la balise", "Repara la baliza", "Repariere das Leuchtfeuer",
          "ビーコンを修理しよう", "신호기를 수리하세요"),
    927: ("Repair the reactor core", "修好反應爐核心", "修好反应炉核心", "Réparez le cœur du réacteur",
          "Repara el núcleo del reactor", "Repariere den Reaktorkern", "原子炉の炉心を修理しよう", "원자로 노심을 수리하세요"),
}
DESCRIPTION_TEXT_IDS.update({words[0]: text_id for text_id, words in MISSION_TEXTS.items()})


def _mission(order, mission_id, room, description, condition, value="", pack="", count=1,
             reward=("AcornCurrency", 0), start="", complete="", only_on_mission=False, waits_for=None):
    return {"Order": order, "ID": mission_id, "Room": room, "Description": description,
            "DescID": DESCRIPTION_TEXT_IDS[description], "ConditionType": condition, "ConditionValue": value,
            "ConditionPack": pack, "PackOnlyOnMission": only_on_mission, "ChildrenPack": "", "Count": count,
            "Reward": reward[0], "RewardValue": reward[1], "ChangeOnStart": start, "ChangeOnComplete": complete,
            "Archive": False, "_waits_for": waits_for}


ACORN, YELLOW, WHITE, BLUE, ORANGE = ("AcornCurrency", "YellowCheeseCurrency", "WhiteCheeseCurrency",
                                      "BlueCheeseCurrency", "OrangeCheeseCurrency")
ROOM1_MACHINE_FRONT = (ROOM1_MACHINE["position"][0], ROOM1_MACHINE["position"][1] - 12.0)

# The chain in the order it plays. `waits_for` names what the world still lacks for the mission.
MISSIONS = [
    # Room0: the tutorial room.
    _mission(1, 1, 0, "Zap 3 Tinker Bots", "KillEnemies", pack="R0ID0,R0ID1,R1ID0,R1ID1", count=3,
             reward=(ACORN, 50)),
    _mission(2, 2, 0, "Bank 100 acorns at the furnace", "EarnCurrency", ACORN, count=100, reward=(ACORN, 80),
             complete="UnlockRoom1"),
    # Room1: the workshop with the furnace.
    _mission(3, 3, 1, "Upgrade your cargo slots", "PlayerUpgrade", "SlotCapacity,1", reward=(ACORN, 100)),
    _mission(4, 4, 1, "Zap 10 robots in the workshop", "KillEnemies", pack="R1ID0,R1ID1,R1ID2", count=10,
             reward=(ACORN, 150)),
    _mission(5, 16, 1, "Find the broken power portal", "PlayerMoveToPosition",
             f"x:{ROOM1_MACHINE_FRONT[0]:g},y:{ROOM1_MACHINE_FRONT[1]:g}", reward=(ACORN, 100)),
    _mission(6, 5, 1, "Repair the power portal", "RepairObject", "PowerPortal", reward=(ACORN, 200),
             complete="UnlockRoom2"),
    # Room2: the guard hall.
    _mission(7, 14, 2, "Start a disco party", "ActivateDisco", reward=(ACORN, 250), start="UnlockDiscoPartyUI"),
    _mission(8, 7, 2, "Collect 3 guard hats", "CollectItems", "MissionGuardHat", pack="R2ID0,R2ID3", count=3,
             reward=(YELLOW, 20)),
    _mission(9, 21, 2, "Repair the generator", "RepairObject", "Generator", reward=(ACORN, 300)),
    _mission(10, 8, 2, "Defeat the Mad Tinkerer", "KillEnemies", pack="R2ID7", reward=(YELLOW, 40),
             complete="UnlockRoom3,UnlockCollector"),
    # Room3: the first switch.
    _mission(11, 22, 3, "Upgrade your pull power", "PlayerUpgrade", "PullPower,1", reward=(ACORN, 300)),
    _mission(12, 23, 3, "Pull the block onto the switch", "MoveObject", _switch_value(3), reward=(ACORN, 400)),
    _mission(13, 11, 3, "Bank 150 yellow cheese", "EarnCurrency", YELLOW, count=150, reward=(ACORN, 600),
             complete="UnlockRoom4"),
    # Room4.
    _mission(14, 12, 4, "Pull the block onto the switch", "MoveObject", _switch_value(4), reward=(ACORN, 800)),
    _mission(15, 13, 4, "Defeat the Super Fly Bot", "KillEnemies", pack="R4ID9", reward=(WHITE, 30),
             complete="UnlockRoom5,UnlockHelper"),
    # Room5.
    _mission(16, 24, 5, "Repair the pump", "RepairObject", "Pump", reward=(ACORN, 1200)),
    _mission(17, 15, 5, "Defeat the Super Chef", "KillEnemies", pack="R5ID12", reward=(BLUE, 30),
             complete="UnlockRoom6,UnlockTerminatorUI"),
    # Room6.
    _mission(18, 25, 6, "Repair the crane", "RepairObject", "Crane", reward=(ACORN, 1600)),
    _mission(19, 28, 6, "Pull the block onto the switch", "MoveObject", _switch_value(6), reward=(ACORN, 1800)),
    _mission(20, 17, 6, "Defeat the Super Constructor", "KillEnemies", pack="R6ID9", reward=(BLUE, 60),
             complete="UnlockRoom7"),
    # Room7.
    _mission(21, 26, 7, "Repair the beacon", "RepairObject", "Beacon", reward=(ACORN, 3000)),
    _mission(22, 19, 7, "Defeat the Super Scientist", "KillEnemies", pack="R7ID19", reward=(ORANGE, 40),
             complete="UnlockRoom8"),
    # Room8: the last room.
    _mission(23, 29, 8, "Repair the reactor core", "RepairObject", "Core", reward=(ACORN, 4000)),
    _mission(24, 20, 8, "Defeat General Grater", "KillEnemies", pack="R8ID7", reward=(ORANGE, 100)),
    # Back to the third room's acorn farm, which the farm mission's start unlocks, and to the fourth
    # room's prototype lab.
    _mission(25, 6, 2, "Upgrade the acorn farm", "AnyFarmUpgrade", reward=(ACORN, 250), start="UnlockAcornFarm"),
    _mission(26, 9, 3, "Find the prototype lab", "PlayerMoveToPosition", f"x:{LAB_FRONT[0]:g},y:{LAB_FRONT[1]:g}",
             reward=(ACORN, 300), complete="UnlockPrototypeLab"),
    _mission(27, 10, 3, "Finish a lab upgrade", "AnyPrototypeUpgrade", reward=(YELLOW, 60)),
    # The terminator's button is on the HUD since the Super Chef; one summon powers it up.
    _mission(28, 27, 6, "Power up the Terminator", "ActivateTerminator", reward=(ACORN, 2000),
             complete="UnlockTerminator"),
    # The bronze box is free once per cooldown after an ad, and the shop sells its key.
    _mission(29, 18, 7, "Open a loot box", "UnlockLootBox", "LootBoxTier1", reward=(ACORN, 3000)),
]


def repair_mission_of(spec):
    """The id of the mission that repairs the machine."""
    return next(row["ID"] for row in MISSIONS
                if row["ConditionType"] == "RepairObject" and row["ConditionValue"] == spec["tag"]
                and row["Room"] == spec["room"])


def mission_rows():
    """The table's rows in the remote layout, without the map's own notes."""
    return [{key: value for key, value in row.items() if not key.startswith("_")} for row in MISSIONS]


def _check():
    """The rules above, checked where they are written."""
    ids = [row["ID"] for row in MISSIONS]
    assert len(ids) == len(set(ids)), "mission ids repeat"
    orders = [row["Order"] for row in MISSIONS]
    assert orders == sorted(orders) and len(orders) == len(set(orders)), "orders must rise"
    first_repair = min(r["Order"] for r in MISSIONS if r["ConditionType"] == "RepairObject")
    unlock = next(r["Order"] for r in MISSIONS if r["ID"] == 16)
    assert unlock < first_repair, "ID16 unlocks repairing and comes before every repair"
    first_pull = min(r["Order"] for r in MISSIONS if r["ConditionType"] == "MoveObject")
    pull = next(r["Order"] for r in MISSIONS if r["ConditionValue"].startswith("PullPower"))
    assert pull < first_pull, "the pull upgrade comes before every pull"
    for row in MISSIONS:
        if row["ConditionType"] == "RepairObject":
            assert any(m["tag"] == row["ConditionValue"] and m["room"] == row["Room"] for m in MACHINES), row
    waiting = [row["_waits_for"] is not None for row in MISSIONS]
    assert waiting == sorted(waiting), "missions that wait for a feature come last"


_check()

_README_HEAD = """# The default world

Written by `tools/make_world_content.py` from `tools/world_map.py`: change the map there and run the
generator again. The nine rooms are stacked bottom to top; each room's gate, in its top wall,
opens when the room's gate objective is met (or when a mission unlocks the room above).

"""


def _room_line(room):
    things = []
    for m in MACHINES:
        if m["room"] == room:
            things.append(f"machine: {m['name']} (repair tag `{m['tag']}`)")
    for b in BLOCKS:
        if b["room"] == room:
            counted = "" if b["counts"] else ", not counted"
            things.append(f"block and switch at ({b['switch'][0]:g}, {b['switch'][1]:g}){counted}")
    extra = {0: ["installation device (fits the zapper)", "disco ball", "tutorial texts"],
             1: ["main furnace", "drone portal", "door",
                 "ability-unlock rig round the power portal (names the repair power upgrade)"],
             2: ["acorn farm (unlocked by ID6's start)"],
             3: ["prototype lab with its switch and panel pad"]}.get(room, [])
    objective = ", ".join(f"{o['RoomObjectiveLabel']} {o['TotalObjective']}" for o in objectives(room))
    gate = "no gate (last room)" if room == ROOM_COUNT - 1 else f"gate objective: {objective}"
    if room == ROOM_COUNT - 1:
        gate += f"; objective: {objective}"
    missions = ", ".join(f"ID{row['ID']}" for row in MISSIONS if row["Room"] == room)
    return f"| Room{room} | {gate} | {'; '.join(things + extra) or '-'} | {missions} |"


def readme(pack_lines):
    lines = [_README_HEAD, "## Rooms", "",
             "| Room | Gate | Machines, blocks, devices | Missions (in chain order) |", "|---|---|---|---|"]
    lines += [_room_line(room) for room in range(ROOM_COUNT)]
    lines += ["", "Enemy packs and reward packs per room (content/data/EnemyPack.csv and the game data "
              "asset's reward packs):", ""] + pack_lines
    lines += ["", "## The mission chain", "",
              "| Order | Mission | Room | Asks | Waits for |", "|---|---|---|---|---|"]
    for row in MISSIONS:
        asks = row["ConditionType"] + (f" {row['ConditionValue']}" if row["ConditionValue"] else "")
        if row["ConditionPack"]:
            asks += f" packs {row['ConditionPack']}"
        if row["Count"] != 1:
            asks += f" x{row['Count']}"
        lines.append(f"| {row['Order']} | ID{row['ID']} {row['Description']} | Room{row['Room']} | {asks} | "
                     f"{row['_waits_for'] or '-'} |")
    return "\n".join(lines) + "\n"


def write_mission_table(content, write_texts):
    """The mission table in the remote layout, and the texts of the descriptions this map adds."""
    path = content / "data" / "Mission.json"
    path.write_text(json.dumps(mission_rows(), indent=4, ensure_ascii=False) + "\n", encoding="utf-8")
    write_texts(content / "data" / "Language.csv", MISSION_TEXTS, "missions")
