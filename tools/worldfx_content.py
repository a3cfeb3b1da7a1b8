"""The world's effects content: the sound table with a generated tone for every sound effect, the
room music, the pooled sound player and the audio controller of the game scene.
make_world_content.py imports this module and calls it with one line.
"""

import json

import sounds_content
from content_shapes import colour_of, sprite, v2, vec
from world_constants import ROOM_WIDTH, TRIGGER_LAYER

TILE_CELL = 10.0

# AudioController::SoundEffectType by number.
SOUND_EFFECT_NAMES = (
    "ButtonClick", "CoinCollected", "Lasers", "Laser2", "Laser3", "Laser4", "Footsteps", "Footstep2",
    "Footstep3", "Footstep4", "Pops", "Pop2", "Pop3", "Pop4", "Collect", "Poof", "Lightning", "Magnet",
    "Melt", "Unload", "LavaSplash", "UpgradeButton", "LightFlickerOn", "LandOnGrass", "TerminatorImpact1",
    "PlayerOnHit", "EnemyMeleeAttack", "PlayerDead", "PlayerRetrieve", "Gas", "OnClickCollectMission",
    "OnCollectPrototypeLab", "OnClickCollectPrototypeLab", "OnCollectorCollect", "OnBuyIAP", "OnMissionDone",
    "NanoLandOnHead", "UIPanelShow", "LootBoxUnlock", "LootBoxCharge", "LootBoxOnHitGround", "LootBoxTap",
    "OnClickSmallButton", "OnClickNextPrevButton", "OnClickEquip", "LootBoxGetItemPremium",
    "LootBoxGetItemNormal", "PlayerLevelUp")
ONLY_ONE_SOURCE = 1


def _note(waveform, frequency, duration, end=0.0, volume=0.3, attack=0.003, decay=0.03, sustain=0.6,
          release=0.04):
    tone = {"waveform": waveform, "frequency": frequency, "duration": duration, "attack": attack,
            "decay": decay, "sustain": sustain, "release": release, "volume": volume}
    if end:
        tone["endFrequency"] = end
    return tone


def _melody(waveform, notes, volume=0.3, attack=0.004, decay=0.04, sustain=0.6, release=0.05):
    return {"waveform": waveform, "notes": [{"frequency": f, "duration": d} for f, d in notes],
            "attack": attack, "decay": decay, "sustain": sustain, "release": release, "volume": volume}


# The generated tones, by file name under content/sounds; sounds_content.py synthesises the clips
# that must say what happened (zap, pickup, banking, purchase, level-up, hit, death, ...) and the
# main music, and those names are left to it.
GENERATED_SOUNDS = {
    "coin": _melody("Square", [(1320, 0.05), (1760, 0.09)], volume=0.2),
    "laser2": _note("Saw", 1500, 0.16, end=300, volume=0.25),
    "laser3": _note("Saw", 2000, 0.14, end=400, volume=0.25),
    "laser4": _note("Square", 1700, 0.12, end=260, volume=0.2),
    "footstep1": _note("Noise", 200, 0.05, volume=0.15, sustain=0.2),
    "footstep2": _note("Noise", 180, 0.05, volume=0.14, sustain=0.2),
    "footstep3": _note("Noise", 220, 0.04, volume=0.15, sustain=0.2),
    "footstep4": _note("Noise", 160, 0.05, volume=0.13, sustain=0.2),
    "pop1": _note("Sine", 500, 0.06, end=900, volume=0.35),
    "pop2": _note("Sine", 560, 0.06, end=1000, volume=0.35),
    "pop3": _note("Sine", 620, 0.06, end=1100, volume=0.35),
    "pop4": _note("Sine", 680, 0.06, end=1200, volume=0.35),
    "poof": _note("Noise", 400, 0.22, volume=0.25, attack=0.01, sustain=0.4, release=0.12),
    "lightning": _note("Noise", 900, 0.35, volume=0.3, attack=0.001, sustain=0.5, release=0.2),
    "magnet": _note("Sine", 200, 0.4, end=600, volume=0.25),
    "melt": _note("Triangle", 500, 0.5, end=120, volume=0.25),
    "lava_splash": _note("Noise", 300, 0.3, volume=0.3, sustain=0.3, release=0.15),
    "upgrade": _melody("Square", [(523.25, 0.07), (659.25, 0.07), (783.99, 0.07), (1046.5, 0.14)], volume=0.2),
    "light_flicker": _melody("Square", [(900, 0.03), (0, 0.03), (900, 0.03), (0, 0.02), (1100, 0.08)],
                             volume=0.15),
    "land_grass": _note("Noise", 150, 0.1, volume=0.2, sustain=0.3),
    "terminator_impact": _note("Square", 110, 0.25, end=55, volume=0.35),
    "player_hit": _note("Square", 330, 0.12, end=180, volume=0.3),
    "enemy_melee": _note("Saw", 260, 0.1, end=140, volume=0.3),
    "player_dead": _melody("Triangle", [(392, 0.15), (330, 0.15), (262, 0.15), (196, 0.35)], volume=0.3),
    "player_retrieve": _melody("Triangle", [(262, 0.1), (330, 0.1), (392, 0.1), (523.25, 0.2)], volume=0.3),
    "gas": _note("Noise", 600, 0.45, volume=0.15, attack=0.05, sustain=0.5, release=0.2),
    "collect_mission": _melody("Sine", [(784, 0.08), (988, 0.08), (1175, 0.16)], volume=0.35),
    "lab_collect": _melody("Triangle", [(660, 0.08), (990, 0.14)], volume=0.35),
    "lab_click": _melody("Triangle", [(700, 0.05), (1050, 0.08)], volume=0.3),
    "collector_collect": _note("Sine", 900, 0.08, end=1300, volume=0.3),
    "buy": _melody("Sine", [(1046.5, 0.06), (1318.5, 0.06), (1568, 0.18)], volume=0.35),
    "mission_done": _melody("Square", [(523.25, 0.1), (659.25, 0.1), (783.99, 0.1), (1046.5, 0.3)], volume=0.2),
    "nano_land": _note("Sine", 300, 0.08, end=150, volume=0.3),
    "panel_show": _note("Sine", 400, 0.12, end=700, volume=0.2),
    "lootbox_unlock": _melody("Triangle", [(440, 0.06), (660, 0.06), (880, 0.16)], volume=0.3),
    "lootbox_charge": _note("Saw", 200, 0.6, end=900, volume=0.2, attack=0.05),
    "lootbox_ground": _note("Square", 90, 0.15, end=60, volume=0.35),
    "lootbox_tap": _note("Triangle", 700, 0.05, volume=0.3),
    "small_button": _note("Square", 1000, 0.03, end=800, volume=0.2),
    "next_prev": _note("Square", 850, 0.03, end=1000, volume=0.2),
    "equip": _melody("Triangle", [(600, 0.05), (900, 0.07)], volume=0.3),
    "lootbox_premium": _melody("Sine", [(784, 0.08), (1046.5, 0.08), (1318.5, 0.08), (1568, 0.25)], volume=0.35),
    "lootbox_normal": _melody("Sine", [(659.25, 0.08), (783.99, 0.08), (1046.5, 0.2)], volume=0.3),
}

# The music of the three themes: MainTheme keeps the existing loop.
GENERATED_MUSIC = {
    "music_disco": _melody("Square", [(f, 0.125) for f in (220, 0, 330, 220, 440, 0, 330, 220) * 4],
                           volume=0.12, attack=0.002, decay=0.03, sustain=0.5, release=0.02),
    "music_shop": _melody("Triangle", [(f, 0.3) for f in (523.25, 659.25, 783.99, 659.25, 587.33, 698.46,
                                                           880.0, 698.46, 523.25, 659.25, 783.99, 1046.5)],
                          volume=0.15, attack=0.01, decay=0.08, sustain=0.5, release=0.08),
}

# Sound rows: clips, flags, volume and pitch range.
SOUND_ROWS = {
    "ButtonClick": (["click"], 0, 1.0, (1.0, 1.0)),
    "CoinCollected": (["coin"], 0, 0.8, (0.95, 1.05)),
    "Lasers": (["zap", "laser2", "laser3", "laser4"], 0, 0.6, (0.9, 1.1)),
    "Laser2": (["laser2"], 0, 0.6, (0.9, 1.1)),
    "Laser3": (["laser3"], 0, 0.6, (0.9, 1.1)),
    "Laser4": (["laser4"], 0, 0.6, (0.9, 1.1)),
    "Footsteps": (["footstep1", "footstep2", "footstep3", "footstep4"], 0, 0.5, (0.9, 1.1)),
    "Footstep2": (["footstep2"], 0, 0.5, (0.9, 1.1)),
    "Footstep3": (["footstep3"], 0, 0.5, (0.9, 1.1)),
    "Footstep4": (["footstep4"], 0, 0.5, (0.9, 1.1)),
    "Pops": (["pop1", "pop2", "pop3", "pop4"], 0, 0.8, (0.9, 1.1)),
    "Pop2": (["pop2"], 0, 0.8, (0.9, 1.1)),
    "Pop3": (["pop3"], 0, 0.8, (0.9, 1.1)),
    "Pop4": (["pop4"], 0, 0.8, (0.9, 1.1)),
    "Collect": (["pickup"], 0, 0.8, (0.95, 1.1)),
    "Poof": (["poof"], 0, 0.8, (0.9, 1.1)),
    "Lightning": (["lightning"], ONLY_ONE_SOURCE, 0.8, (1.0, 1.0)),
    "Magnet": (["magnet"], ONLY_ONE_SOURCE, 0.7, (1.0, 1.0)),
    "Melt": (["melt"], 0, 0.8, (0.9, 1.1)),
    "Unload": (["bank"], 0, 1.0, (1.0, 1.0)),
    "LavaSplash": (["lava_splash"], 0, 0.8, (0.9, 1.1)),
    "UpgradeButton": (["upgrade"], 0, 1.0, (1.0, 1.0)),
    "LightFlickerOn": (["light_flicker"], 0, 0.7, (0.95, 1.05)),
    "LandOnGrass": (["land_grass"], 0, 0.8, (0.9, 1.1)),
    "TerminatorImpact1": (["terminator_impact"], 0, 0.9, (0.9, 1.1)),
    "PlayerOnHit": (["player_hit"], ONLY_ONE_SOURCE, 0.8, (0.95, 1.05)),
    "EnemyMeleeAttack": (["enemy_melee"], 0, 0.7, (0.9, 1.1)),
    "PlayerDead": (["player_dead"], ONLY_ONE_SOURCE, 1.0, (1.0, 1.0)),
    "PlayerRetrieve": (["player_retrieve"], ONLY_ONE_SOURCE, 1.0, (1.0, 1.0)),
    "Gas": (["gas"], 0, 0.6, (0.9, 1.1)),
    "OnClickCollectMission": (["collect_mission"], 0, 1.0, (1.0, 1.0)),
    "OnCollectPrototypeLab": (["lab_collect"], 0, 1.0, (1.0, 1.0)),
    "OnClickCollectPrototypeLab": (["lab_click"], 0, 1.0, (1.0, 1.0)),
    "OnCollectorCollect": (["collector_collect"], 0, 0.7, (0.95, 1.05)),
    "OnBuyIAP": (["buy"], 0, 1.0, (1.0, 1.0)),
    "OnMissionDone": (["mission_done"], ONLY_ONE_SOURCE, 1.0, (1.0, 1.0)),
    "NanoLandOnHead": (["nano_land"], 0, 0.8, (0.9, 1.1)),
    "UIPanelShow": (["panel_show"], 0, 0.7, (1.0, 1.0)),
    "LootBoxUnlock": (["lootbox_unlock"], 0, 1.0, (1.0, 1.0)),
    "LootBoxCharge": (["lootbox_charge"], ONLY_ONE_SOURCE, 0.8, (1.0, 1.0)),
    "LootBoxOnHitGround": (["lootbox_ground"], 0, 1.0, (1.0, 1.0)),
    "LootBoxTap": (["lootbox_tap"], 0, 0.9, (0.95, 1.05)),
    "OnClickSmallButton": (["small_button"], 0, 0.8, (1.0, 1.0)),
    "OnClickNextPrevButton": (["next_prev"], 0, 0.8, (1.0, 1.0)),
    "OnClickEquip": (["equip"], 0, 0.9, (1.0, 1.0)),
    "LootBoxGetItemPremium": (["lootbox_premium"], 0, 1.0, (1.0, 1.0)),
    "LootBoxGetItemNormal": (["lootbox_normal"], 0, 1.0, (1.0, 1.0)),
    "PlayerLevelUp": (["level_up"], ONLY_ONE_SOURCE, 1.0, (1.0, 1.0)),
}

MUSIC_ROWS = ((0, "music_loop", 0.6), (1, "music_disco", 0.6), (2, "music_shop", 0.6))


def _pair(low, high):
    return {"x": low, "y": high}


def audio_asset():
    assert len(SOUND_ROWS) == len(SOUND_EFFECT_NAMES)
    sounds = []
    for number, name in enumerate(SOUND_EFFECT_NAMES):
        clips, flags, volume, pitch = SOUND_ROWS[name]
        sounds.append({"Key": number, "Value": {"AudioClipList": clips, "SoundEffectFlags": flags,
                                                "Volume": volume, "PitchRange": _pair(*pitch),
                                                "AudioMixerGroup": "SFX"}})
    music = [{"Key": number, "Value": {"AudioClip": clip, "Volume": volume, "PitchRange": _pair(1.0, 1.0),
                                       "AudioMixerGroup": "BGM"}}
             for number, clip, volume in MUSIC_ROWS]
    return {"InitialBGM": 0, "BackgroundMusicDictionary": music, "SoundEffectDictionary": sounds}


def sound_player_prefab():
    return {"name": "PooledAudioSource", "active": False,
            "components": [{"type": "AudioSource", "fields": {"Output": "SFX"}}, {"type": "SoundEffect"}]}


def _colour(hex_text, alpha=None):
    colour = colour_of(hex_text)
    if alpha is not None:
        colour["a"] = alpha
    return colour


def _trigger_box(width, height):
    return {"type": "BoxCollider2D", "fields": {"IsTrigger": True, "Size": v2(width, height)}}


# ---------------------------------------------------------------------------------------------
# Lamps


def lamp(object_id, x, y, colour, trigger=(60.0, 60.0), **settings):
    """A lamp on a post: bulb and light cone sprites, a near glow and a far glow that may trace the
    character, and the trigger area that switches it on."""
    fields = {"_lightColor": _colour(colour), "_lightBlendDuration": 0.35, "_lightOnSound": 22,
              "_turnOffOverTime": True, "_turnOffDelay": 3.0,
              "_lightBulbSpriteRenderer": f"{object_id}_bulb", "_lightSourceSpriteRenderer": f"{object_id}_cone",
              "_lightSourceParticleSystem": f"{object_id}_near", "_lightDestinationParticleSystem": f"{object_id}_far"}
    fields.update(settings)
    glow = {"Looping": True, "PlayOnAwake": False, "MaxParticles": 24, "EmissionRate": 8.0,
            "StartLifetime": {"Min": 0.6, "Max": 1.0}, "StartSpeed": {"Min": 1.0, "Max": 3.0},
            "StartSize": {"Min": 0.8, "Max": 1.6}, "ShapeRadius": 2.0, "SortingOrder": 7}
    return {"id": object_id, "name": "Lamp", "layer": TRIGGER_LAYER, "position": vec(x, y),
            "components": [_trigger_box(*trigger), {"type": "LightView", "fields": fields}],
            "children": [
                {"name": "Post", "position": vec(0.0, 4.0), "scale": vec(1.2, 10.0, 1.0),
                 "components": [sprite("Square", "#5D4037", 3)]},
                {"id": f"{object_id}_bulb", "name": "Bulb", "position": vec(0.0, 9.5), "scale": vec(3.4, 3.4, 1.0),
                 "components": [sprite("Circle", colour, 5)]},
                {"id": f"{object_id}_cone", "name": "Light Cone", "position": vec(0.0, -4.0),
                 "scale": vec(26.0, 26.0, 1.0), "components": [sprite("Glow", colour, 2)]},
                {"id": f"{object_id}_near", "name": "Near Glow", "position": vec(0.0, 9.5),
                 "components": [{"type": "ParticleSystem", "fields": dict(glow)}]},
                {"id": f"{object_id}_far", "name": "Far Glow", "position": vec(0.0, -6.0),
                 "components": [{"type": "ParticleSystem", "fields": dict(glow, ShapeRadius=6.0)}]},
            ]}


def lamps(room_height):
    r0, r1 = 0.0, room_height
    return [
        lamp("room0_lamp_start", -25.0, r0 - 55.0, "#FFE082", _lightTraceTarget=True),
        lamp("room0_lamp_east", 70.0, r0 + 40.0, "#80DEEA", _turnOffWhenLeaveTrigger=True),
        lamp("room1_lamp_blink", -70.0, r1 - 90.0, "#F48FB1", _defultLightModeType=1, _turnOnAtBegining=True,
             _turnOnForever=True),
        lamp("room1_lamp_west", -70.0, r1 + 60.0, "#FFE082"),
        lamp("room1_lamp_east", 70.0, r1 + 60.0, "#A5D6A7", _lightTraceTarget=True, _turnOffDelay=5.0),
    ]


# ---------------------------------------------------------------------------------------------
# Glowing floor

GLOW_COLOURS = ("#FF4081", "#40C4FF", "#FFEB3B", "#69F0AE")


def glowing_floor(floor_id, centre_x, centre_y, columns, rows, farm):
    """A grid of glowing tiles under their controller. A farm floor is set up by its tiles alone
    and stays in view; the other one waits, collapsed, for the disco look."""
    cell = 9.0
    tiles, tile_ids = [], []
    for row in range(rows):
        for column in range(columns):
            tile_id = f"{floor_id}_tile{row}_{column}"
            tile_ids.append(tile_id)
            x = (column - (columns - 1) / 2) * cell
            y = (row - (rows - 1) / 2) * cell
            glow = GLOW_COLOURS[(row + column) % len(GLOW_COLOURS)]
            tiles.append({"id": tile_id, "name": f"Tile {row}-{column}", "layer": TRIGGER_LAYER,
                          "position": vec(x, y), "scale": vec(cell - 1.0, cell - 1.0, 1.0),
                          "components": [
                              dict(sprite("GlowFloorTile", "#FF00FF", -8), **{}),
                              {"type": "BoxCollider2D", "fields": {"IsTrigger": True}},
                              {"type": "LightenGroundTileView", "fields": {
                                  "_colorToChange": _colour("#FF00FF"), "_defaultColor": _colour("#3B4166"),
                                  "_glowColorList": [_colour(c) for c in GLOW_COLOURS],
                                  "_defaultLuminosity": 1.0, "_glowLuminosity": 1.8, "_fadeDuration": 0.8,
                                  "_switchColorOnStep": farm, "_tolerance": 0.8}}]})
            tiles[-1]["components"][0]["fields"]["Material"] = "GlowFloorIdle"
            if farm:
                tiles[-1]["components"][2]["fields"]["_defaultColor"] = _colour(glow)
    return {"id": floor_id, "name": "Glowing Floor", "position": vec(centre_x, centre_y),
            "components": [{"type": "LightenGroundController", "fields": {
                "_discoIdleMaterial": "GlowFloorIdle", "_glowColorList": [_colour(c) for c in GLOW_COLOURS],
                "_glowLuminosity": 1.8, "_glowfadeOutDuration": 0.8, "_colorToChange": _colour("#FF00FF"),
                "_newColor": _colour("#3B4166"), "_defaultLuminosity": 1.0, "_discoGroundTileList": tile_ids,
                "_isFarm": farm}}],
            "children": tiles}


# ---------------------------------------------------------------------------------------------
# Day and night tiles


def floor_tilemap(tilemap_id, room_y, room_height, order):
    columns = int(ROOM_WIDTH / TILE_CELL)
    rows = int(room_height / TILE_CELL)
    grid = [[1 + (r + c) % 2 for c in range(columns)] for r in range(rows)]
    return {"id": tilemap_id, "name": "Floor Tiles", "position": vec(-ROOM_WIDTH / 2, room_y - room_height / 2),
            "components": [{"type": "Tilemap", "fields": {"TileSet": "FloorDay", "Rows": grid,
                                                           "CellSize": v2(TILE_CELL, TILE_CELL)}},
                           {"type": "TilemapRenderer", "fields": {"SortingOrder": order}}]}


def tile_controller(room_height):
    return {"name": "TileController", "components": [{"type": "TileController", "fields": {
        "_outdoorTilemapRendereList": ["room0_tiles"],
        "_indoorTilemapRendererList": ["room1_tiles"],
        "_indoorGameObjectList": ["room1_decor"],
        "_undropableTileMap": None,
        "_nightMaterial": "WorldNight",
        "_nightBlendValue": NIGHT_BLEND,
        "_discoGroundController": "room0_glow_floor"}}]}


NIGHT_BLEND = 0.75
WORLD_NIGHT_MATERIAL = {"floats": {"_GreyscaleBlend": 0.0}, "colors": {"_Color": [1, 1, 1, 1]}}


# ---------------------------------------------------------------------------------------------
# Background fly-bots of Room0


def fly_bots():
    spawn_points = [(-85.0, -95.0), (85.0, -95.0), (-85.0, 45.0), (85.0, 45.0)]
    destinations = [(-55.0, -10.0), (0.0, 0.0), (55.0, -10.0), (-55.0, 110.0), (0.0, 118.0), (55.0, 110.0)]
    bots = [{"id": f"flybot{i}", "name": f"Fly-bot {i}", "position": vec(*spawn_points[i % 4]),
             "scale": vec(5.0, 3.0, 1.0),
             "components": [sprite("Capsule", "#FFD54F", -7)],
             "children": [{"name": "Wing", "position": vec(0.0, 0.7), "scale": vec(0.6, 0.6, 1.0),
                           "components": [sprite("Ellipse", "#E0F7FA", -6)]}]}
           for i in range(5)]
    points = [{"id": f"flybot_spawn{i}", "name": f"Spawn Point {i}", "position": vec(x, y)}
              for i, (x, y) in enumerate(spawn_points)]
    targets = [{"id": f"flybot_destination{i}", "name": f"Destination {i}", "position": vec(x, y)}
               for i, (x, y) in enumerate(destinations)]
    return {"name": "Background Fly-bots", "components": [{"type": "BackgroundFlyBotController", "fields": {
        "_cheeseFlyBotTransformList": [b["id"] for b in bots],
        "_cheeseFlyBotSpawnPoint": [p["id"] for p in points],
        "_destinationTransformList": [t["id"] for t in targets]}}],
        "children": bots + points + targets}


# ---------------------------------------------------------------------------------------------
# Objects that come to life, idle and go


def _behaviour(name, **fields):
    settings = {"ObjectBehaviourName": name, "UseRigidbody": False}
    settings.update(fields)
    return settings


BEHAVIOURS = {
    "CrystalGrow": _behaviour("CrystalGrow", SpawnAction=1, ScaleUpDuration=1.2, IdleAction=1,
                              ScaleAnimationScale=v2(1.15, 1.15), ScaleDuration=0.5, ScaleNextAnimationDelay=0.8),
    "MushroomFadeIn": _behaviour("MushroomFadeIn", SpawnAction=2, FadeInDuration=1.5, IdleAction=2,
                                 PunchAnimationScale=vec(0.2, 0.2, 0.0), PunchDuration=0.5,
                                 PunchNextAnimationDelay=1.5),
    "SparkSpread": _behaviour("SparkSpread", SpawnAction=3, SpreadSpeed=12.0, SpreadDuration=1.0, IdleAction=3,
                              IdleBlinkSpeed=0.8,
                              IdleBlinkGradient={"colorKeys": [{"color": _colour("#FFF59D"), "time": 0.0},
                                                               {"color": _colour("#FF7043"), "time": 1.0}],
                                                 "alphaKeys": [{"alpha": 1.0, "time": 0.0}], "mode": 0}),
    "AcornDrop": _behaviour("AcornDrop", UseRigidbody=True, SpawnAction=4, BurstSpeed=25.0, DropGravityScale=6.0,
                            GroundDepth=6.0, DespawnOverTime=True, RandomDespawnTime=v2(6.0, 8.0),
                            DespawnAction=1, ScaleDownDuration=0.8),
    "BubbleFade": _behaviour("BubbleFade", SpawnAction=2, FadeInDuration=0.8, DespawnOverTime=True,
                             RandomDespawnTime=v2(8.0, 10.0), DespawnAction=2, FadeOutDuration=1.5),
    "BeaconBlink": _behaviour("BeaconBlink", SpawnAction=1, ScaleUpDuration=0.6, DespawnOverTime=True,
                              RandomDespawnTime=v2(10.0, 12.0), DespawnAction=3, DespawnBlinkSpeed=4.0,
                              DespawnBlinkDuration=2.5),
    "FireflyPatrol": _behaviour("FireflyPatrol", UseTypeMovement=True, TargetPositionType=3, Patrol=0, PointType=1,
                                MovementSpeedRange=v2(8.0, 12.0), MoveType=0, Frequency=3.0, ArrivalDistance=2.0,
                                SpawnAction=2, FadeInDuration=1.0, IdleAction=3, IdleBlinkSpeed=1.5,
                                IdleBlinkGradient={"colorKeys": [{"color": _colour("#C6FF00"), "time": 0.0},
                                                                 {"color": _colour("#FFFFFF"), "time": 1.0}],
                                                   "alphaKeys": [{"alpha": 1.0, "time": 0.0}], "mode": 0},
                                WorldWaypointList=[{"WaypointVector2": v2(x, y), "WaypointBuffer": v2(0.0, 0.0),
                                                    "WaitAtWaypointTime": wait, "Checkpoint": False}
                                                   for x, y, wait in ((-60.0, 230.0, 0.5), (60.0, 230.0, 0.0),
                                                                      (60.0, 330.0, 0.5), (-60.0, 330.0, 0.0))]),
}


def _decor(name, settings, x, y, sprite_name, colour, size, extra=()):
    components = [sprite(sprite_name, colour, 4)]
    components += list(extra)
    components.append({"type": "ObjectBehaviour", "fields": {"_objectBehaviourData": settings}})
    return {"name": name, "position": vec(x, y), "scale": vec(size, size, 1.0), "components": components}


def decorations(room_height):
    r1 = room_height
    body = {"type": "Rigidbody2D", "fields": {"BodyType": 0, "GravityScale": 0.0, "LinearDrag": 0.0}}
    room0 = [
        _decor("Crystal", "CrystalGrow", -80.0, -110.0, "Diamond", "#4DD0E1", 6.0),
        _decor("Mushroom", "MushroomFadeIn", 80.0, -110.0, "Circle", "#E57373", 5.0,
               [{"type": "TransformSequenceAnimator"}]),
        _decor("Acorn", "AcornDrop", 30.0, -10.0, "Ellipse", "#A1887F", 3.0, [body]),
    ]
    room1 = {"id": "room1_decor", "name": "Room1 Decor", "children": [
        _decor("Spark", "SparkSpread", 0.0, r1 - 20.0, "Spark", "#FFF59D", 4.0),
        _decor("Bubble", "BubbleFade", -40.0, r1 + 100.0, "Circle", "#81D4FA", 5.0),
        _decor("Beacon", "BeaconBlink", 40.0, r1 + 100.0, "Triangle", "#FFB74D", 5.0),
        _decor("Crystal", "CrystalGrow", 85.0, r1 - 115.0, "Diamond", "#CE93D8", 6.0),
        _decor("Firefly", "FireflyPatrol", -60.0, r1 - 30.0, "Circle", "#C6FF00", 2.5),
    ]}
    return room0 + [room1]


def platform_objects():
    """Full screen on Android, and the objects that only one platform keeps."""
    return {"name": "Platform", "components": [{"type": "ForceImmersive"}], "children": [
        {"name": "Android Only", "components": [{"type": "GameObjectDisabledNotOnAndroid"}]},
        {"name": "iOS Only", "components": [{"type": "GameObjectDisabledNotOnIOS"}]}]}


def scene_objects(room_height):
    """The game scene's objects of this module; they go first, so the audio controller mutes the
    mixer at its start before the room controller restores the saved levels at its own."""
    return ([{"name": "AudioController", "components": [{"type": "AudioController"}]},
             platform_objects(),
             tile_controller(room_height),
             floor_tilemap("room0_tiles", 0.0, room_height, -9),
             floor_tilemap("room1_tiles", room_height, room_height, -9),
             fly_bots()]
            + lamps(room_height)
            + [glowing_floor("room0_glow_floor", 55.0, -100.0, 5, 4, farm=False),
               glowing_floor("room1_glow_floor", 0.0, room_height + 20.0, 6, 5, farm=True)]
            + decorations(room_height))


def _write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def write_all(content):
    for name, sound in {**GENERATED_SOUNDS, **GENERATED_MUSIC}.items():
        if name in sounds_content.names():
            continue  # synthesised as a recording-like clip by sounds_content.py
        _write_json(content / "sounds" / f"{name}.json", sound)
    _write_json(content / "data" / "AudioAsset.json", audio_asset())
    _write_json(content / "prefabs" / "PooledAudioSource.json", sound_player_prefab())
    _write_json(content / "sprites" / "materials" / "WorldNight.json", WORLD_NIGHT_MATERIAL)
    for name, settings in BEHAVIOURS.items():
        _write_json(content / "data" / "ObjectBehaviourData" / f"{name}.json", settings)
