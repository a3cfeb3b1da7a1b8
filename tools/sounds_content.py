"""The game's sound effects and main music, synthesised here into WAV files under content/sounds
(16-bit mono, 22050 Hz) with a definition next to each, so every sound says what happened: the
zapper's crackle, a piece plinking into the bucket, coins pouring in at the furnace, the till of
a purchase, a level-up fanfare, a hit's thud, a robot's poof, the lava's sizzle and splash.

The music is rendered as an exact loop: the tail of every note that runs past the loop's end is
mixed back into its start, so the loop joins without a click. Deterministic (fixed seeds); files
whose bytes are unchanged are not rewritten. worldfx_content.py leaves these names to this module.
"""

import io
import math
import random
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ---------------------------------------------------------------------------------------------
# Building blocks: each returns a list of samples in -1..1


def _length(seconds):
    return max(1, int(seconds * RATE))


def envelope(n, attack, release, curve=2.0):
    """Linear attack, then a decay to silence shaped by `curve` over the rest."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            t = (i - a) / max(1, n - a)
            out.append((1.0 - t) ** curve)
    del release
    return out


def tone(freq, seconds, shape="sine", end_freq=None, vibrato=0.0, vibrato_rate=6.0, phase=0.0):
    n = _length(seconds)
    out = []
    for i in range(n):
        t = i / n
        f = freq if end_freq is None else freq * (end_freq / freq) ** t
        f *= 1.0 + vibrato * math.sin(TAU * vibrato_rate * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            out.append(math.sin(TAU * p))
        elif shape == "square":
            out.append(1.0 if p < 0.5 else -1.0)
        elif shape == "saw":
            out.append(2.0 * p - 1.0)
        else:  # triangle
            out.append(4.0 * abs(p - 0.5) - 1.0)
    return out


def noise(seconds, seed, lowpass=1.0, highpass=0.0):
    """White noise through a one-pole low-pass (coefficient 0..1, 1 = open) and high-pass."""
    rng = random.Random(seed)
    low = high_in = high_out = 0.0
    out = []
    for _ in range(_length(seconds)):
        x = rng.uniform(-1.0, 1.0)
        low += lowpass * (x - low)
        high_out = (1.0 - highpass) * (high_out + low - high_in)
        high_in = low
        out.append(high_out if highpass else low)
    return out


def bell(freq, seconds):
    """A struck metal: inharmonic partials dying at their own speeds."""
    n = _length(seconds)
    out = [0.0] * n
    for ratio, level, speed in ((1.0, 1.0, 5.0), (2.76, 0.5, 9.0), (5.4, 0.25, 14.0), (8.93, 0.12, 20.0)):
        for i in range(n):
            t = i / RATE
            out[i] += level * math.exp(-speed * t) * math.sin(TAU * freq * ratio * t)
    return out


def shaped(samples, attack=0.003, curve=2.0, level=1.0):
    env = envelope(len(samples), attack, 0.0, curve)
    return [s * e * level for s, e in zip(samples, env)]


def mix(total_seconds, *parts):
    """Parts are (start seconds, samples, level)."""
    out = [0.0] * _length(total_seconds)
    for start, samples, level in parts:
        offset = int(start * RATE)
        for i, s in enumerate(samples):
            if 0 <= offset + i < len(out):
                out[offset + i] += s * level
    return out


def normalised(samples, peak=0.85):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def fade_edges(samples, seconds=0.004):
    """Short fades at both ends: a clip starts and stops at silence."""
    n = min(len(samples) // 2, _length(seconds))
    out = list(samples)
    for i in range(n):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


# ---------------------------------------------------------------------------------------------
# The sounds


def zap(pitch=1.0, seed=1):
    """An electric crackle: a buzzing saw that falls, crackling noise over it."""
    buzz = shaped(tone(220 * pitch, 0.2, "saw", end_freq=90 * pitch, vibrato=0.08, vibrato_rate=45), curve=1.5)
    crackle = shaped(noise(0.2, seed, lowpass=0.9, highpass=0.6), curve=2.5)
    sweep = shaped(tone(2400 * pitch, 0.08, "square", end_freq=600 * pitch), curve=2.0)
    return mix(0.2, (0.0, buzz, 0.5), (0.0, crackle, 0.45), (0.0, sweep, 0.2))


def pickup():
    """A piece dropping into the bucket: a bright rising plink."""
    blip = shaped(tone(880, 0.09, "sine", end_freq=1320), curve=1.5)
    overtone = shaped(tone(1760, 0.09, "sine", end_freq=2640), curve=3.0)
    return mix(0.12, (0.0, blip, 0.8), (0.0, overtone, 0.25))


def coin():
    """A coin: two quick bell strikes, the second higher."""
    return mix(0.35, (0.0, bell(1318.5, 0.3), 0.6), (0.06, bell(1760.0, 0.28), 0.6))


def bank():
    """Coins pouring into the furnace's store: a run of rising dings and a shimmering chord."""
    notes = (1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0)
    parts = [(i * 0.055, bell(f, 0.3), 0.45) for i, f in enumerate(notes)]
    chord = [(0.36, shaped(tone(f, 0.5, "triangle"), curve=1.5), 0.18) for f in (523.25, 659.25, 783.99)]
    shimmer = (0.36, shaped(noise(0.45, 7, lowpass=0.8, highpass=0.85), curve=2.0), 0.12)
    return mix(0.9, *parts, *chord, shimmer)


def purchase():
    """The till of a purchase: a drawer's clack, then the ka-ching of two bells."""
    clack = shaped(noise(0.05, 3, lowpass=0.5), attack=0.001, curve=3.0)
    return mix(0.6, (0.0, clack, 0.7), (0.06, bell(1568.0, 0.45), 0.55), (0.13, bell(2093.0, 0.45), 0.55),
               (0.13, shaped(tone(4186.0, 0.2), curve=3.0), 0.08))


def level_up():
    """A fanfare climbing a major chord, with a sparkle at the top."""
    notes = ((523.25, 0.0), (659.25, 0.09), (783.99, 0.18), (1046.5, 0.27))
    parts = [(start, shaped(tone(f, 0.22, "square"), attack=0.004, curve=1.2), 0.22) for f, start in notes]
    parts.append((0.27, shaped(tone(1046.5, 0.55, "triangle", vibrato=0.01), curve=1.3), 0.35))
    parts += [(0.3 + 0.05 * i, bell(2093.0 * (1.0 + 0.125 * i), 0.25), 0.2) for i in range(4)]
    return mix(0.9, *parts)


def player_hit():
    """A blow on the character: a low thud and a short crunch."""
    thud = shaped(tone(140, 0.18, "sine", end_freq=50), attack=0.001, curve=1.6)
    crunch = shaped(noise(0.08, 11, lowpass=0.6), attack=0.001, curve=2.5)
    return mix(0.2, (0.0, thud, 0.9), (0.0, crunch, 0.5))


def enemy_melee():
    """A robot's swing: a whoosh that ends in a clank."""
    whoosh = shaped(noise(0.14, 13, lowpass=0.25), attack=0.06, curve=1.0)
    clank = bell(620.0, 0.12)
    return mix(0.22, (0.0, whoosh, 0.6), (0.1, clank, 0.5))


def poof():
    """A robot falling apart: a puff of air and a small pop."""
    puff = shaped(noise(0.32, 17, lowpass=0.35), attack=0.01, curve=1.8)
    pop = shaped(tone(420, 0.06, "sine", end_freq=120), attack=0.001, curve=2.0)
    return mix(0.34, (0.0, puff, 0.8), (0.0, pop, 0.6))


def player_dead():
    """Powering down: a falling, wobbling whine."""
    whine = shaped(tone(660, 0.9, "triangle", end_freq=110, vibrato=0.04, vibrato_rate=7), attack=0.01, curve=0.8)
    return mix(0.95, (0.0, whine, 0.8), (0.0, shaped(noise(0.3, 19, lowpass=0.3), curve=2.0), 0.3))


def melt():
    """A piece melting in the lava: a sizzle."""
    hiss = noise(0.55, 23, lowpass=0.9, highpass=0.7)
    wobble = [0.6 + 0.4 * math.sin(TAU * 14 * i / RATE) for i in range(len(hiss))]
    return shaped([h * w for h, w in zip(hiss, wobble)], attack=0.02, curve=1.5)


def lava_splash():
    """A piece hitting the lava: a thick splash and two bubbles."""
    splash = shaped(noise(0.25, 29, lowpass=0.2), attack=0.002, curve=2.0)
    bubbles = [(0.08 + 0.09 * i, shaped(tone(240 + 90 * i, 0.07, "sine", end_freq=520 + 90 * i), curve=1.5), 0.35)
               for i in range(2)]
    return mix(0.3, (0.0, splash, 0.9), *bubbles)


def click():
    """A button: a short, soft tick."""
    tick = shaped(tone(1500, 0.03, "sine", end_freq=900), attack=0.001, curve=2.0)
    return mix(0.04, (0.0, tick, 0.8), (0.0, shaped(noise(0.01, 31, lowpass=0.7), attack=0.0005), 0.3))


def mission_done():
    """A mission done: a bright two-step chime."""
    return mix(0.7, (0.0, bell(1046.5, 0.4), 0.5), (0.12, bell(1568.0, 0.5), 0.5),
               (0.12, shaped(tone(783.99, 0.5, "triangle"), curve=1.5), 0.25))


def collect_mission():
    """Claiming a reward: coins and a chime together."""
    return mix(0.7, (0.0, coin(), 0.7), (0.1, mission_done(), 0.6))


EFFECTS = {
    "zap": (zap, 0.3), "laser2": (lambda: zap(1.2, 2), 0.28), "laser3": (lambda: zap(0.85, 3), 0.28),
    "laser4": (lambda: zap(1.4, 4), 0.26), "pickup": (pickup, 0.35), "coin": (coin, 0.35), "bank": (bank, 0.45),
    "buy": (purchase, 0.45), "upgrade": (purchase, 0.45), "level_up": (level_up, 0.45),
    "player_hit": (player_hit, 0.5), "enemy_melee": (enemy_melee, 0.4), "poof": (poof, 0.4),
    "player_dead": (player_dead, 0.45), "melt": (melt, 0.25), "lava_splash": (lava_splash, 0.4),
    "click": (click, 0.35), "mission_done": (mission_done, 0.45), "collect_mission": (collect_mission, 0.45),
}


# ---------------------------------------------------------------------------------------------
# Music: four bars at 112 beats a minute, a seamless loop

BPM = 112
BEAT = 60.0 / BPM
BARS = 4
LOOP_SECONDS = BARS * 4 * BEAT
# Chords by bar (root frequencies of the bass, then the triad of the pad): C, A minor, F, G.
CHORDS = ((130.81, (261.63, 329.63, 392.0)), (110.0, (220.0, 261.63, 329.63)),
          (87.31, (174.61, 220.0, 261.63)), (98.0, (196.0, 246.94, 293.66)))
# The tune: (beat, length in beats, frequency).
MELODY = ((0, 1, 523.25), (1, 0.5, 587.33), (1.5, 0.5, 659.25), (2, 1.5, 783.99), (3.5, 0.5, 659.25),
          (4, 1, 659.25), (5, 1, 523.25), (6, 2, 587.33),
          (8, 1, 440.0), (9, 0.5, 523.25), (9.5, 0.5, 587.33), (10, 1.5, 698.46), (11.5, 0.5, 659.25),
          (12, 1, 587.33), (13, 1, 493.88), (14, 2, 523.25))


def music_loop():
    n = _length(LOOP_SECONDS)
    out = [0.0] * n

    def add(start_seconds, samples, level):
        offset = int(round(start_seconds * RATE))
        for i, s in enumerate(samples):
            out[(offset + i) % n] += s * level  # a tail past the end wraps round to the start

    for bar, (root, triad) in enumerate(CHORDS):
        bar_start = bar * 4 * BEAT
        for beat in range(4):
            add(bar_start + beat * BEAT, shaped(tone(root, BEAT * 0.9, "triangle"), attack=0.005, curve=1.2), 0.32)
            add(bar_start + (beat + 0.5) * BEAT, shaped(noise(0.04, bar * 4 + beat, lowpass=0.9, highpass=0.8),
                                                        attack=0.001, curve=3.0), 0.08)
        for f in triad:
            add(bar_start, shaped(tone(f, 4 * BEAT, "sine", vibrato=0.003), attack=0.08, curve=0.7), 0.07)
    for beat, length, f in MELODY:
        add(beat * BEAT, shaped(tone(f, length * BEAT, "square"), attack=0.006, curve=1.0), 0.06)
        add(beat * BEAT, shaped(tone(f * 2, length * BEAT, "sine"), attack=0.006, curve=1.4), 0.04)
    return normalised(out, 0.7)


# ---------------------------------------------------------------------------------------------
# Files


def wav_bytes(samples):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    return buffer.getvalue()


def _write_bytes(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def names():
    return set(EFFECTS) | {"music_loop"}


def write_all(write, content):
    folder = content / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    clips = {name: (fade_edges(normalised(make())), volume) for name, (make, volume) in EFFECTS.items()}
    clips["music_loop"] = (music_loop(), 0.35)
    for name, (samples, volume) in clips.items():
        _write_bytes(folder / f"{name}.wav", wav_bytes(samples))
        write(folder / f"{name}.json", {"file": f"{name}.wav", "length": round(len(samples) / RATE, 4),
                                        "volume": volume})
