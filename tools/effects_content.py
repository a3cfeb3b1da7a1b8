"""The pooled effects and default pooled helpers: one prefab per row of the pool tables that the
other generators leave without one (smoke, splashes, sparks, glows, the aggro mark, the floating
text effect, the drawn line and the spawn timers), and the few sprites they draw with.

Every effect is a particle system at its prefab's root (the pool plays every system below it);
bursts are one-shot and given back once they stop, held effects (the pull sparks, the floor glow)
loop until their holder gives them back. make_world_content.py calls write_all().
"""

from content_shapes import colour_of, v2, vec

EFFECTS_LAYER = "Effects"


def _range(low, high):
    return {"Min": low, "Max": high}


def particles(colour, end_colour, *, count=0, rate=0.0, duration=0.5, looping=False, lifetime=(0.3, 0.6),
              speed=(2.0, 5.0), size=(0.5, 1.0), end_size=1.0, radius=0.5, direction=(0.0, 1.0),
              spread=360.0, gravity=0.0, sprite="Spark", additive=False, order=0, max_particles=None):
    """A particle system's fields: a burst of `count` at the start and/or `rate` per second."""
    fields = {"Duration": duration, "Looping": looping, "PlayOnAwake": False,
              "MaxParticles": max_particles or max(4, count * 2 + int(rate * max(lifetime) * 2)),
              "StartLifetime": _range(*lifetime), "StartSpeed": _range(*speed), "StartSize": _range(*size),
              "StartColor": colour_of(colour), "EndColor": colour_of(end_colour), "EndSizeMultiplier": end_size,
              "EmissionRate": rate, "Bursts": [{"Time": 0.0, "Count": count}] if count else [],
              "ShapeRadius": radius, "Direction": vec(*direction), "SpreadAngle": spread,
              "GravityModifier": gravity, "Sprite": sprite, "Additive": additive,
              "SortingLayer": EFFECTS_LAYER, "SortingOrder": order}
    return {"type": "ParticleSystem", "fields": fields}


def effect(name, system, children=()):
    record = {"name": name, "components": [system]}
    if children:
        record["children"] = list(children)
    return record


def child_system(name, position, system):
    return {"name": name, "position": vec(*position), "components": [system]}


# Each effect: what the player should read from it.
def effect_prefabs():
    return {
        # A robot's blow or a missile landing on the character: a green puff with a bright core.
        "FxGreenPoofFx": effect("FxGreenPoofFx", particles(
            "#9CFF57E6", "#2E7D3200", count=14, duration=0.4, lifetime=(0.35, 0.6), speed=(3.0, 8.0),
            size=(1.2, 2.2), end_size=1.8, radius=0.8, sprite="Circle", order=4), [
            child_system("Core", (0.0, 0.0, 0.0), particles(
                "#FFFFFFE6", "#CCFF9000", count=6, duration=0.2, lifetime=(0.15, 0.3), speed=(1.0, 3.0),
                size=(0.8, 1.4), end_size=0.4, radius=0.3, sprite="Circle", additive=True, order=5))]),
        # A dark smoke cloud where a robot falls apart.
        "FxBlackSmokeFx": effect("FxBlackSmokeFx", particles(
            "#37474FE0", "#26323800", count=16, duration=0.6, lifetime=(0.6, 1.0), speed=(2.0, 5.0),
            size=(1.6, 2.8), end_size=2.2, radius=1.2, direction=(0.0, 1.0), spread=120.0, gravity=-0.3,
            sprite="Circle", order=3), [
            child_system("Sparks", (0.0, 0.0, 0.0), particles(
                "#FFD54F", "#FF6F0000", count=8, duration=0.3, lifetime=(0.2, 0.4), speed=(6.0, 11.0),
                size=(0.5, 0.9), radius=0.4, sprite="Spark", additive=True, order=4))]),
        # Lava thrown up where a piece drops into the furnace: droplets that fall back.
        "FxLiquidSplash": effect("FxLiquidSplash", particles(
            "#FFAB40", "#E6510000", count=12, duration=0.4, lifetime=(0.4, 0.7), speed=(6.0, 11.0),
            size=(0.5, 1.0), end_size=0.5, radius=0.6, direction=(0.0, 1.0), spread=70.0, gravity=2.5,
            sprite="Circle", order=6)),
        # White-grey smoke rising from the lava as the piece melts.
        "FxMeltSmokeFx": effect("FxMeltSmokeFx", particles(
            "#ECEFF1B0", "#90A4AE00", count=8, duration=0.8, lifetime=(0.9, 1.4), speed=(2.0, 4.0),
            size=(1.2, 2.0), end_size=2.5, radius=1.5, direction=(0.0, 1.0), spread=30.0, gravity=-0.2,
            sprite="Circle", order=7)),
        # Held while a block is pulled: warm sparks streaming off the block.
        "FxLaserOnPullFx": effect("FxLaserOnPullFx", particles(
            "#FFE0B2", "#FF980000", rate=24.0, duration=1.0, looping=True, lifetime=(0.25, 0.5),
            speed=(3.0, 6.0), size=(0.4, 0.8), radius=1.5, sprite="Spark", additive=True, order=8)),
        # A diamond picked up: pink sparkles.
        "FxPinkSparkFx": effect("FxPinkSparkFx", particles(
            "#FF80DF", "#E040FB00", count=12, duration=0.4, lifetime=(0.3, 0.6), speed=(4.0, 9.0),
            size=(0.6, 1.2), end_size=0.3, radius=0.5, sprite="Sparkle", additive=True, order=8)),
        # Held while a floor tile glows under the character: a soft glow rising off the tile.
        "FxFloorGlowFx": effect("FxFloorGlowFx", particles(
            "#FFFFFF99", "#FFFFFF00", count=3, rate=6.0, duration=1.0, looping=True, lifetime=(0.6, 1.0),
            speed=(1.0, 2.5), size=(1.0, 1.8), end_size=0.3, radius=3.0, direction=(0.0, 1.0), spread=20.0,
            sprite="Glow", additive=True, order=-5)),
        # An acorn or cheese picked up, a block or the character moved across: golden sparkles.
        "FxAcornSparkFx": effect("FxAcornSparkFx", particles(
            "#FFE082", "#FFB30000", count=12, duration=0.4, lifetime=(0.3, 0.6), speed=(4.0, 9.0),
            size=(0.6, 1.2), end_size=0.3, radius=0.5, sprite="Sparkle", additive=True, order=8)),
        # The terminator's blow on the ground: a fast ring of debris and a flash.
        "FxTerminatorAoeHitFx": effect("FxTerminatorAoeHitFx", particles(
            "#FFCC80", "#BF360C00", count=28, duration=0.4, lifetime=(0.3, 0.5), speed=(16.0, 22.0),
            size=(0.8, 1.4), end_size=0.4, radius=1.0, sprite="Circle", order=6), [
            child_system("Flash", (0.0, 0.0, 0.0), particles(
                "#FFFFFFCC", "#FFE0B200", count=1, duration=0.2, lifetime=(0.25, 0.25), speed=(0.0, 0.0),
                size=(6.0, 6.0), end_size=3.0, radius=0.0, sprite="Glow", additive=True, order=5))]),
        # A robot notices the character: a red mark rising over its head.
        "FxAggroFx": effect("FxAggroFx", particles(
            "#FF3D00", "#FF3D0000", count=1, duration=0.6, lifetime=(0.7, 0.7), speed=(3.0, 3.0),
            size=(3.0, 3.0), radius=0.0, direction=(0.0, 1.0), spread=0.0, sprite="AggroMark", order=12), [
            child_system("Dot", (0.0, -1.35, 0.0), particles(
                "#FF3D00", "#FF3D0000", count=1, duration=0.6, lifetime=(0.7, 0.7), speed=(3.0, 3.0),
                size=(0.8, 0.8), radius=0.0, direction=(0.0, 1.0), spread=0.0, sprite="Circle", order=12))]),
    }


def effect_sprites():
    return {"sprites": {
        # A four-pointed star.
        "Sparkle": {"shape": "polygon", "size": [1, 1], "color": "#FFFFFF", "points": [
            [0, 0.5], [0.12, 0.12], [0.5, 0], [0.12, -0.12], [0, -0.5], [-0.12, -0.12], [-0.5, 0], [-0.12, 0.12]]},
        # An elite robot's three-pointed crown.
        "EliteCrown": {"shape": "polygon", "size": [1, 1], "color": "#FFFFFF", "points": [
            [-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [0.25, 0.05], [0, 0.5], [-0.25, 0.05], [-0.5, 0.5]]},
        # The stroke of an exclamation mark; its dot is a circle of its own.
        "AggroMark": {"shape": "polygon", "size": [1, 1], "color": "#FFFFFF", "points": [
            [-0.17, 0.5], [0.17, 0.5], [0.07, -0.2], [-0.07, -0.2]]},
    }}


# ---------------------------------------------------------------------------------------------
# Default pooled helpers


def text_effect_prefab():
    """A floating picture and/or label in world space; its taker sets it up and animates it."""
    def rect(size, position=(0.0, 0.0)):
        return {"type": "RectTransform", "fields": {"AnchorMin": v2(0.5, 0.5), "AnchorMax": v2(0.5, 0.5),
                                                    "AnchoredPosition": v2(*position), "SizeDelta": v2(*size),
                                                    "Pivot": v2(0.5, 0.5)}}
    return {"name": "PooledTextEffect", "active": False, "components": [
        rect((12.0, 4.0)),
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 23}},
        {"type": "Animator"},
        {"type": "TextEffect"}], "children": [
        {"name": "Image", "components": [
            rect((3.0, 3.0), (-4.5, 0.0)),
            {"type": "Image", "fields": {"Sprite": "Circle", "Color": colour_of("#FFFFFF"), "RaycastTarget": False}}]},
        {"name": "Text", "components": [
            rect((12.0, 4.0)),
            {"type": "Text", "fields": {"Text": "", "FontSize": 2.4, "Bold": True, "Alignment": 4,
                                        "Color": colour_of("#FFFFFF"), "OutlineColor": colour_of("#000000CC"),
                                        "OutlineWidth": 0.2, "RaycastTarget": False}}]}]}


def drawn_line_prefab():
    """A line its taker draws through points of its own."""
    return {"name": "PooledDrawnLine", "active": False, "components": [
        {"type": "LineRenderer", "fields": {
            "Points": [], "UseWorldSpace": True, "WidthMultiplier": 0.5,
            "StartColor": colour_of("#FFFFFFCC"), "EndColor": colour_of("#FFFFFF66"),
            "SortingLayer": EFFECTS_LAYER, "SortingOrder": 10}}]}


def timer_prefab(name):
    """An empty holder for a spawn timer's routine; the timer's owner puts it where it counts."""
    return {"name": name, "active": False}


def title_group_item_prefab():
    """A heading row of the list screens, sized by the list's layout."""
    return {"name": "PooledUITitleGroupItem", "active": False, "components": [
        {"type": "RectTransform", "fields": {"AnchorMin": v2(0.0, 1.0), "AnchorMax": v2(1.0, 1.0),
                                             "SizeDelta": v2(0.0, 40.0), "Pivot": v2(0.5, 0.5)}},
        {"type": "LayoutElement", "fields": {"PreferredHeight": 40.0, "MinHeight": 40.0}},
        {"type": "TitleGroupItemView", "fields": {"_titleText": "title_text"}}], "children": [
        {"id": "title_text", "name": "Title", "components": [
            {"type": "RectTransform", "fields": {"AnchorMin": v2(0.0, 0.0), "AnchorMax": v2(1.0, 1.0)}},
            {"type": "Text", "fields": {"Text": "", "FontSize": 24, "Bold": True, "Alignment": 4,
                                        "Color": colour_of("#FFE082"), "RaycastTarget": False}}]}]}


def pooled_block_prefab(scene_block):
    """A pulled block taken from its pool: the scene's block without its saved identity."""
    prefab = {"id": scene_block["id"], "name": "PooledBlock", "tag": scene_block.get("tag", "Block"), "active": False,
              "components": [c for c in scene_block["components"] if c["type"] != "SavableGameObjectView"],
              "children": scene_block.get("children", [])}
    return prefab


def write_all(write, content, scene_block):
    prefabs = content / "prefabs"
    for name, prefab in effect_prefabs().items():
        write(prefabs / f"{name}.json", prefab)
    write(prefabs / "PooledTextEffect.json", text_effect_prefab())
    write(prefabs / "PooledDrawnLine.json", drawn_line_prefab())
    write(prefabs / "PooledPatternSpawnTimer.json", timer_prefab("PooledPatternSpawnTimer"))
    write(prefabs / "PooledObjectSpawnTimer.json", timer_prefab("PooledObjectSpawnTimer"))
    write(prefabs / "PooledUITitleGroupItem.json", title_group_item_prefab())
    write(prefabs / "PooledBlock.json", pooled_block_prefab(scene_block))
    write(content / "sprites" / "effects.json", effect_sprites())
