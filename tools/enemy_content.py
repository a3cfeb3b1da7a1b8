"""The enemy robots' content: one prefab per entity kind, the turret, missiles, the enemies'
widgets (health bar, experience label, mission marker, back loot), their clips and the hit
material.

Kinds are told apart by their family's picture (icons_content.ROBOTS: a tinker's antenna and
wrench, a constructor's hard hat, a drone's rotor, a fly's wings, a jet pack's flame, a guard's
visor and shield, a chef's hat, a scientist's goggles and flask, a nano bot's spikes) and by
their tier's pips; elites are bigger, stand in a gold aura under a crown and carry a loot pack;
the turret is a base with a barrel. Every sprite of an enemy carries the hit material, which the enemy switches off once it
is no longer being hit.
"""

import csv

from content_shapes import colour_of, sprite, v2, vec
from world_constants import ENEMY_LAYER

HIT_MATERIAL = "EnemyHit"
MELEE_CONTROLLER = "Enemy"
MELEE_CLIP_SECONDS = 0.6

# Kind family by name prefix: (sprite, colour, size).
FAMILIES = (
    ("Tinker", "Circle", "#D9534F", 4.0),
    ("Constructor", "Square", "#E08E45", 4.4),
    ("Drone", "Triangle", "#8E6CCF", 4.0),
    ("MediumDrone", "Triangle", "#6C4FB0", 4.8),
    ("Fly", "Capsule", "#4FA3D9", 4.0),
    ("JetPack", "Capsule", "#3F7FBF", 4.4),
    ("Guard", "RoundedSquare", "#7D8C3A", 4.6),
    ("Chef", "Diamond", "#E0C045", 4.4),
    ("Scientist", "Diamond", "#45C0A8", 4.4),
    ("NanoBot", "Circle", "#9AA5B1", 3.0),
)
ELITES = ("MadTinkererRobot", "SuperFlyRobot", "SuperConstructionRobot", "SuperChefRobot",
          "SuperScientistRobot", "SuperGeneralGrater")
ELITE_FAMILY = {"MadTinkererRobot": "Tinker", "SuperFlyRobot": "Fly", "SuperConstructionRobot": "Constructor",
                "SuperChefRobot": "Chef", "SuperScientistRobot": "Scientist", "SuperGeneralGrater": "Guard"}
TURRET = "TowerTurretT3"
# Kinds that cross over walls and fly over the rooms' obstacles.
FLIERS = ("FlyRobotT0", "FlyRobotT2", "FlyRobotT3", "SuperFlyRobot", "JetPackRobotT2")
# Tier marks: more pips for higher tiers.
TIER_COLOURS = ("#FFFFFF", "#B0BEC5", "#FFD54F", "#FF8A65")


def family_of(kind_name):
    name = ELITE_FAMILY.get(kind_name, kind_name)
    for prefix, shape, colour, size in sorted(FAMILIES, key=lambda f: -len(f[0])):
        if name.startswith(prefix):
            return shape, colour, size
    return "Circle", "#D9534F", 4.0


def tier_of(kind_name):
    return int(kind_name[-1]) if kind_name[-2:-1] == "T" and kind_name[-1].isdigit() else 0


def hit_sprite(name, colour, order):
    entry = sprite(name, colour, order)
    entry["fields"]["Material"] = HIT_MATERIAL
    return entry


def part(object_id, name, sprite_name, colour, order, position, scale, rotation=0.0, children=None):
    entry = {"id": object_id, "name": name, "position": vec(*position), "scale": vec(scale[0], scale[1], 1.0),
             "components": [hit_sprite(sprite_name, colour, order)]}
    if rotation:
        entry["rotation"] = vec(0.0, 0.0, rotation)
    if children:
        entry["children"] = children
    return entry


def picture_of(kind_name):
    """The family's robot picture (icons_content.ROBOTS): a tinker's antenna, a chef's hat."""
    name = ELITE_FAMILY.get(kind_name, kind_name)
    for prefix, _, _, _ in sorted(FAMILIES, key=lambda f: -len(f[0])):
        if name.startswith(prefix):
            return "Robot" + prefix
    return "RobotTinker"


def visual(kind_name, elite):
    _, _, size = family_of(kind_name)
    if elite:
        size *= 1.4
    pips = [part(f"pip{i}", f"Tier {i}", "Circle", TIER_COLOURS[min(i, 3)], 8,
                 (-0.6 + 0.6 * i, size * 0.05), (0.45, 0.45)) for i in range(tier_of(kind_name) + 1)]
    children = [
        part("shadow", "Shadow", "Shadow", "#00000055", 1, (0.0, -size * 0.45), (size * 1.2, size * 0.4)),
    ]
    if elite:
        # A gold aura behind the body and a crown on it: an elite reads from across the room.
        children.append(part("rim", "Elite Rim", "Glow", "#FFD700", 4, (0.0, size * 0.5), (size * 1.6, size * 1.6)))
    children += [
        part("body_sprite", "Body", picture_of(kind_name), "#FFFFFF", 5, (0.0, size * 0.5), (size * 1.15, size * 1.15)),
    ] + pips
    if elite:
        children.append(part("crown", "Crown", "EliteCrown", "#FFD700", 9, (0.0, size * 1.2), (size * 0.6, size * 0.4)))
    return {"id": "root", "name": "Root", "components": visual_root_components(), "children": children}


# TransformSequenceAnimator flags: repeat the steps, and play them whenever the driver enables it.
IDLE_STEPS_REPEAT = 1
IDLE_STEPS_PLAY_WHEN_ENABLED = 2


def visual_root_components():
    """The visual root carries the idle action's scale steps (the brains' "Punch" and "Scale"),
    which the entity driver builds at run time and plays by enabling the component; the body's
    physics stays on the enemy's own object."""
    return [{"type": "OptimizeEnemyMaterialView"},
            {"type": "TransformSequenceAnimator", "enabled": False,
             "fields": {"_configurationFlags": IDLE_STEPS_REPEAT | IDLE_STEPS_PLAY_WHEN_ENABLED}}]


def turret_visual():
    return {"id": "root", "name": "Root", "components": visual_root_components(), "children": [
        part("turret_base", "Base", "Circle", "#5D6D7E", 4, (0.0, 0.0), (6.0, 6.0)),
        part("turret_shadow", "Launcher Shadow", "Circle", "#00000066", 5, (0.0, -0.4), (3.0, 3.0)),
        part("turret_barrel", "Launcher Barrel", "RoundedSquare", "#C0392B", 6, (0.0, 0.0), (2.6, 2.6)),
        part("turret_muzzle", "Muzzle", "Circle", "#F5B041", 7, (0.0, 0.0), (1.0, 1.0)),
    ]}


def melee_kinds(content):
    """The kinds some aggressive pack of the table uses: only they need the animator, whose attack
    clip ends their blow; the others move without one (and go back to their pool at once)."""
    kinds = set()
    with open(content / "data" / "EnemyPack.csv", newline="", encoding="utf-8") as table:
        for row in csv.DictReader(table):
            if row.get("BehaviourBrain", "").startswith("Atk"):
                kinds.add(row.get("EnemyType", ""))
    return kinds


def enemy_prefab(kind_name, animated=True):
    elite = kind_name in ELITES
    turret = kind_name == TURRET
    _, _, size = family_of(kind_name)
    if elite:
        size *= 1.4
    if turret:
        size = 6.0
    flier = kind_name in FLIERS
    view = {
        "_enemyBodyTransform": "body_point", "_enemyRootTransform": "root",
        "_enemyBackSlotTransform": "back_slot" if elite else None,
        "_enemyLaunchMissileTransform": "launch_point",
        "_enemyAnimator": "enemy" if animated and not turret else None,
        "_footCollider2D": None, "_enemySortingGroup": "enemy", "_enemyBehaviourType": 0,
        "_uiBarYPosition": size + 2.0, "_avoidWallToDestinationPoint": False,
        "_enableFlyOver": flier, "_enableCrossOverWall": False, "_enableLanding": False,
        "_flyableEnemy": flier, "_launchMissileOnAttack": kind_name.startswith("Scientist") or kind_name == "SuperScientistRobot",
        "_landingInterval": 5.0, "_pathFindingPath": 0, "_missileSprite": 0,
        "_excludeFromOptimization": False, "_attackClipSeconds": MELEE_CLIP_SECONDS,
    }
    components = [
        {"type": "Rigidbody2D", "fields": {"BodyType": 0, "GravityScale": 0.0, "LinearDrag": 0.0, "Constraints": 4}},
        {"type": "CircleCollider2D", "fields": {"Radius": size * 0.4, "Offset": v2(0.0, size * 0.4)}},
        {"type": "SortingGroup", "fields": {"SortingLayer": "Default", "SortingOrder": 5}},
        {"type": "EntityBehaviour"},
    ]
    if animated and not turret:
        components.append({"type": "Animator", "fields": {"Controller": MELEE_CONTROLLER}})
    components.append({"type": "EnemyView", "fields": view})
    if turret:
        components.append({"type": "LineRenderer", "fields": {
            "Points": [vec(0.0, 0.0), vec(0.0, 0.0)], "UseWorldSpace": True, "WidthMultiplier": 0.4,
            "StartColor": colour_of("#FF5252CC"), "EndColor": colour_of("#FF525233"),
            "SortingLayer": "Default", "SortingOrder": 8}})
        components.append({"type": "TurretAnimationView", "fields": {
            "_mainSpriteRenderer": "turret_base", "_launcherShadowSpriteRenderer": "turret_shadow",
            "_launcherBarrelSpriteRenderer": "turret_barrel", "_launcherMuzzleSpriteRenderer": "turret_muzzle",
            "_targetLineRenderer": "enemy", "_moveDuration": 0.01}})
    children = [
        {"id": "body_point", "name": "Body Point", "position": vec(0.0, size * 0.5)},
        {"id": "launch_point", "name": "Launch Point", "position": vec(0.0, size * 0.8)},
        turret_visual() if turret else visual(kind_name, elite),
    ]
    if elite:
        children.append({"id": "back_slot", "name": "Back Slot", "position": vec(-size * 0.45, size * 0.7)})
    return {"id": "enemy", "name": "Enemy" + kind_name, "tag": "Enemy", "layer": ENEMY_LAYER, "active": False,
            "components": components, "children": children}


def animations():
    """The robots' idle bob, the melee lunge whose end deals the blow, and the death shrink whose
    end gives the body back to its pool."""
    clips = {
        "EnemyIdle": {"length": 1.0, "loop": True, "tracks": [
            {"path": "Root", "property": "localPosition.y", "interpolation": "smooth",
             "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 0.4}, {"t": 1.0, "v": 0}]}]},
        "EnemyAttack": {"length": MELEE_CLIP_SECONDS, "tracks": [
            {"path": "Root", "property": "localPosition.y", "interpolation": "smooth",
             "keys": [{"t": 0, "v": 0}, {"t": 0.3, "v": 1.6}, {"t": MELEE_CLIP_SECONDS, "v": 0}]}],
            "events": [{"time": MELEE_CLIP_SECONDS - 0.05, "function": "SetAttackEnd"}]},
        "EnemyDeath": {"length": 0.5, "tracks": [
            {"path": "Root", "property": "rotationZ", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 90}]},
            {"path": "Root", "property": "localPosition.y", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": -1.0}]}],
            "events": [{"time": 0.5, "function": "ReturnToPool"}]},
    }
    bools = ["OnAttack", "IsDead", "IsWandering", "IsChasing", "IsRetreating", "IsActivated", "IsActivating",
             "Flyable"]
    controllers = {MELEE_CONTROLLER: {
        "parameters": [{"name": name, "type": "bool"} for name in bools] +
                      [{"name": "OnTakeDamage", "type": "trigger"}, {"name": "Attack", "type": "trigger"},
                       {"name": "TimeScale", "type": "float", "default": 1.0},
                       {"name": "Random", "type": "float"}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "EnemyIdle"}, {"name": "Attack", "clip": "EnemyAttack"},
                   {"name": "Dead", "clip": "EnemyDeath"}],
        "transitions": [
            {"from": "Any", "to": "Dead", "conditions": [{"parameter": "IsDead", "mode": "if"}]},
            {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "OnAttack", "mode": "if"}]},
            {"from": "Attack", "to": "Idle", "hasExitTime": True, "exitTime": 1.0},
        ]}}
    return {"clips": clips, "controllers": controllers}


def hit_material():
    return {"floats": {"_GlowIntensity": 0.9}, "colors": {"_Color": [1, 1, 1, 1]}}


# ---------------------------------------------------------------------------------------------
# Widgets


def _rect(anchor_min, anchor_max, position, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(*anchor_min), "AnchorMax": v2(*anchor_max),
                                                "AnchoredPosition": v2(*position), "SizeDelta": v2(*size),
                                                "Pivot": v2(*pivot)}}


def _image(sprite_name, colour):
    return {"type": "Image", "fields": {"Sprite": sprite_name, "Color": colour_of(colour), "RaycastTarget": False}}


def _text(text, size, colour="#FFFFFF"):
    return {"type": "Text", "fields": {"Text": text, "FontSize": size, "Color": colour_of(colour), "Alignment": 4}}


def health_bar():
    def fill(object_id, colour):
        return {"id": object_id, "name": object_id, "components": [
            _rect((0, 0), (1, 1), (0, 0), (0, 0)), _image("Square", colour)]}

    def slider(object_id, fill_id, colour):
        return {"id": object_id, "name": object_id, "components": [
            _rect((0, 0), (1, 1), (0, 0), (0, 0)),
            {"type": "Slider", "fields": {"FillRect": fill_id, "MinValue": 0.0, "MaxValue": 1.0, "Value": 1.0}}],
            "children": [fill(fill_id, colour)]}

    def reward(index):
        return {"id": f"reward{index}", "name": f"Reward {index}", "components": [
            _rect((0.5, 0.5), (0.5, 0.5), (-4.5 + 3.0 * index, 0.0), (3.0, 1.6))], "children": [
            {"id": f"reward{index}_text", "name": "Amount", "components": [
                _rect((0, 0), (1, 1), (0, 0), (0, 0)), _text("0", 1.3, "#FFE082")]},
            {"id": f"reward{index}_mark", "name": "Increase", "active": False, "components": [
                _rect((1, 1), (1, 1), (0, 0), (0.8, 0.8)), _image("Triangle", "#76FF03")]}]}

    return {"id": "bar", "name": "PooledEnemyHealthBar", "active": False, "components": [
        _rect((0.5, 0.5), (0.5, 0.5), (0, 0), (9.0, 1.2)),
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 21}},
        {"type": "EnemyUIBar", "fields": {
            "_healthBarObject": "health", "_healthSlider": "health_slider", "_bufferSlider": "buffer_slider",
            "_HealthText": None, "_healthSliderBufferDuration": 0.2, "_bufferSliderBufferDuration": 0.6,
            "_rewardBarObject": "rewards", "_rewardObjects": [f"reward{i}" for i in range(4)],
            "_rewardTexts": [f"reward{i}_text" for i in range(4)],
            "_rewardIncreaseMarks": [f"reward{i}_mark" for i in range(4)], "_returnToPoolDelay": 1.0}}],
        "children": [
            {"id": "health", "name": "Health", "active": False, "components": [_rect((0, 0), (1, 1), (0, 0), (0, 0))],
             "children": [
                 {"name": "Back", "components": [_rect((0, 0), (1, 1), (0, 0), (0, 0)), _image("Square", "#1B1B2FCC")]},
                 slider("buffer_slider", "buffer_fill", "#FFFFFF"),
                 slider("health_slider", "health_fill", "#E53935")]},
            {"id": "rewards", "name": "Rewards", "active": False,
             "components": [_rect((0.5, 0.5), (0.5, 0.5), (0.0, 1.8), (12.0, 1.6))],
             "children": [reward(i) for i in range(4)]},
        ]}


def experience_label():
    return {"id": "label", "name": "PooledExperienceLabel", "active": False, "components": [
        _rect((0.5, 0.5), (0.5, 0.5), (0, 0), (12.0, 3.0)),
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 22}},
        _text("", 2.2, "#B2FF59"),
        {"type": "ExperienceLabelView", "fields": {"_expText": "label", "_riseDistance": 6.0,
                                                   "_animationDuration": 0.9}}]}


def mission_marker():
    return {"id": "marker", "name": "PooledMissionEnemyIndicator", "active": False, "components": [
        _rect((0.5, 0.5), (0.5, 0.5), (0, 0), (6.0, 6.0)),
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 22}},
        {"type": "CanvasGroup", "fields": {"Alpha": 1.0}},
        {"type": "MissionEnemyIndicatorView"}], "children": [
        {"id": "marker_image", "name": "Image", "components": [
            _rect((0.5, 0.5), (0.5, 0.5), (0, 0), (2.4, 2.4)), _image("Diamond", "#FFEB3B")]},
        {"id": "marker_text", "name": "Name", "active": False, "components": [
            _rect((0.5, 0.5), (0.5, 0.5), (0, 2.6), (14.0, 2.0)), _text("", 1.4)]}]}


def back_loot():
    return {"id": "loot", "name": "PooledEnemyBackLootComponent", "active": False, "components": [
        {"type": "EnemyBackLootComponentView", "fields": {
            "_lootContentSpriteRenderList": ["loot_content"], "_optimizeEnemyMaterialView": "loot"}},
        {"type": "OptimizeEnemyMaterialView"}], "children": [
        part("loot_bag", "Bag", "RoundedSquare", "#8D6E63", 3, (0.0, 0.0), (2.6, 3.0)),
        part("loot_content", "Content", "Diamond", "#80DEEA", 4, (0.0, 1.2), (1.4, 1.4))]}


def missile():
    return {"id": "missile", "name": "PooledMissile", "active": False, "components": [
        {"type": "MissileView", "fields": {"_spriteRenderer": "missile_sprite"}}], "children": [
        {"id": "missile_sprite", "name": "Sprite", "scale": vec(1.2, 2.0, 1.0),
         "components": [sprite("Triangle", "#FF7043", 12)]}]}


def object_records(object_record):
    """Spawn caps of the enemies' pooled objects."""
    return [object_record(2, 20), object_record(3, 40), object_record(10, 20), object_record(16, 12)]


def write_all(write, content, kind_names):
    prefabs = content / "prefabs"
    animated = melee_kinds(content)
    for kind_name in kind_names:
        write(prefabs / f"Enemy{kind_name}.json", enemy_prefab(kind_name, kind_name in animated))
    write(prefabs / "PooledMissile.json", missile())
    write(prefabs / "PooledEnemyHealthBar.json", health_bar())
    write(prefabs / "PooledExperienceLabel.json", experience_label())
    write(prefabs / "PooledMissionEnemyIndicator.json", mission_marker())
    write(prefabs / "PooledEnemyBackLootComponent.json", back_loot())
    write(content / "animations" / "enemy.json", animations())
    write(content / "sprites" / "materials" / f"{HIT_MATERIAL}.json", hit_material())
