"""The world's effects content: the sound table with a generated tone for every sound effect, the
room music, the pooled sound player and the audio controller of the game scene.
make_world_content.py imports this module and calls it with one line.
"""

import json

# AudioController::SoundEffectType by number.
SOUND_EFFECT_NAMES = (
    "ButtonClick", "CoinCollected", "Lasers", "Laser2", "Laser3", "Laser4", "Footsteps", "Footstep2",
    "Footstep3", "Footstep4", "Pops", "Pop2", "Pop3", "Pop4", "Collect", "Poof", "Lightning", "Magnet",
    "Melt", "Unload", "LavaSplash", "UpgradeButton", "LightFlickerOn", "LandOnGrass", "TerminatorImpact1",
    "PlayerOnHit", "EnemyMeleeAttack", "PlayerDead", "PlayerRetrieve", "Gas", "OnClickCollectMission",
    "OnCollectPrototypeLab", "OnClickCollectPrototypeLab", "OnCollectorCollect", "OnBuyIAP", "OnMissionDone",
    "NanoLandOnHead", "UIPanelShow", "LootBoxUnlock", "LootBoxCharge", "LootBoxOnHitGround", "LootBoxTap",
    "OnClickSmallButton", "OnClickNextPrevButton", "OnClickEquip", "LootBoxGetItemPremium",
    "LootBoxGetItemNormal")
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


# The generated sounds, by file name under content/sounds; the existing click, pickup, zap and bank
# tones serve the rows named after them.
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


def scene_objects(room_height):
    """The game scene's objects of this module; they go first, so the audio controller mutes the
    mixer at its start before the room controller restores the saved levels at its own."""
    return [{"name": "AudioController", "components": [{"type": "AudioController"}]}]


def _write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def write_all(content):
    for name, sound in {**GENERATED_SOUNDS, **GENERATED_MUSIC}.items():
        _write_json(content / "sounds" / f"{name}.json", sound)
    _write_json(content / "data" / "AudioAsset.json", audio_asset())
    _write_json(content / "prefabs" / "PooledAudioSource.json", sound_player_prefab())
