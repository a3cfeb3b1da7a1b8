"""The game's flat icons and robot pictures, drawn by icon_raster into content/sprites/icons/ and
listed as image sprites in content/sprites/icons.json.

Each picture says what it is at a glance: the currencies (an acorn, cheese wedges, a diamond), the
upgrades (a cargo bucket, a speed boot, beams, a magnet, a wrench, hearts), the HUD buttons (the
sleep beam's moon, the upgrade arrow), the keys and the mission parcel, the logo, and one robot
per family (a tinker's antenna and wrench, a constructor's hard hat, a drone's rotor, a fly's
wings, a jet pack's flame, a guard's visor and shield, a chef's hat, a scientist's goggles and
flask, a nano bot's spikes). make_world_content.py calls write_all(); pictures whose PNG bytes are
unchanged are not rewritten.
"""

import math

from icon_raster import (Icon, circle, ellipse, intersect, polygon, ring, rounded_rect, segment, subtract,
                         union)

ICON_SIZE = 64
ROBOT_SIZE = 96
LOGO_SIZE = 256
INK = "#1B1F2A"


def _bolt(icon, cx, cy, scale, fill="#FFEB3B"):
    points = [(0.58, 0.05), (0.22, 0.55), (0.47, 0.55), (0.38, 0.95), (0.8, 0.4), (0.53, 0.4)]
    icon.shape(polygon([(cx + (x - 0.5) * scale, cy + (y - 0.5) * scale) for x, y in points]), fill,
               width=0.03)


def _plus(icon, cx, cy, r, fill="#FFFFFF", disc="#43A047"):
    icon.shape(circle(cx, cy, r), disc, width=0.025)
    arm = r * 0.55
    icon.fill(union(segment(cx - arm, cy, cx + arm, cy, r * 0.35), segment(cx, cy - arm, cx, cy + arm, r * 0.35)),
              fill)


def acorn(icon):
    icon.shape(segment(0.5, 0.2, 0.58, 0.07, 0.08), "#5D3A1A")
    icon.shape(ellipse(0.5, 0.6, 0.3, 0.32), "#C8893A")
    icon.shape(intersect(ellipse(0.5, 0.37, 0.38, 0.2), rounded_rect(0.0, 0.0, 1.0, 0.47, 0.0)), "#7A4A21")
    icon.fill(ellipse(0.4, 0.64, 0.06, 0.12), "#E8B874")


def cheese(fill, shade, hole):
    def draw(icon):
        icon.shape(polygon([(0.08, 0.5), (0.92, 0.34), (0.92, 0.8), (0.08, 0.8)]), fill)
        icon.shape(polygon([(0.08, 0.5), (0.6, 0.2), (0.92, 0.34)]), shade)
        for x, y, r in ((0.3, 0.64, 0.07), (0.58, 0.56, 0.05), (0.74, 0.68, 0.07), (0.45, 0.74, 0.035)):
            icon.fill(circle(x, y, r), hole)
    return draw


def diamond(icon):
    icon.shape(polygon([(0.26, 0.22), (0.74, 0.22), (0.94, 0.42), (0.5, 0.92), (0.06, 0.42)]), "#E57BD8")
    icon.fill(polygon([(0.26, 0.22), (0.74, 0.22), (0.94, 0.42), (0.06, 0.42)]), "#F7B2EE")
    icon.fill(polygon([(0.36, 0.42), (0.64, 0.42), (0.5, 0.86)]), "#F39BE6")
    icon.fill(polygon([(0.32, 0.26), (0.44, 0.26), (0.38, 0.38)]), "#FFFFFFCC")


def cargo_slot(icon):
    """A bucket of parts with a plus: one more slot."""
    icon.shape(ring(0.42, 0.36, 0.22, 0.05), "#90A4AE", width=0.025)
    icon.shape(polygon([(0.1, 0.38), (0.74, 0.38), (0.66, 0.9), (0.18, 0.9)]), "#607D8B")
    icon.shape(rounded_rect(0.06, 0.33, 0.78, 0.43, 0.04), "#90A4AE")
    icon.fill(polygon([(0.3, 0.5), (0.37, 0.58), (0.3, 0.66), (0.23, 0.58)]), "#FFD54F")
    icon.fill(circle(0.5, 0.62, 0.06), "#C8893A")
    _plus(icon, 0.78, 0.72, 0.17)


def speed_boot(icon):
    for y in (0.4, 0.55, 0.7):
        icon.fill(segment(0.02, y, 0.2, y, 0.045), "#B3E5FC")
    icon.shape(polygon([(0.32, 0.12), (0.6, 0.12), (0.6, 0.56), (0.9, 0.66), (0.92, 0.82), (0.3, 0.82)]), "#4FC3F7")
    icon.shape(rounded_rect(0.28, 0.78, 0.95, 0.9, 0.04), "#37474F")
    icon.shape(polygon([(0.32, 0.3), (0.08, 0.16), (0.16, 0.32), (0.04, 0.34), (0.32, 0.46)]), "#FFFFFF")
    icon.fill(rounded_rect(0.3, 0.12, 0.62, 0.2, 0.02), "#0288D1")


def zap_power(icon):
    _bolt(icon, 0.5, 0.5, 0.95)


def zap_radius(icon):
    icon.shape(ring(0.5, 0.5, 0.4, 0.07), "#81D4FA", width=0.025)
    icon.shape(ring(0.5, 0.5, 0.24, 0.06), "#B3E5FC", width=0.025)
    _bolt(icon, 0.5, 0.5, 0.42)


def side_zapper(icon):
    _bolt(icon, 0.2, 0.5, 0.5, "#CE93D8")
    _bolt(icon, 0.8, 0.5, 0.5, "#CE93D8")
    icon.shape(circle(0.5, 0.5, 0.18), "#BA68C8")
    icon.fill(circle(0.5, 0.5, 0.07), "#FFFFFF")


def side_zap_power(icon):
    _bolt(icon, 0.28, 0.45, 0.6, "#CE93D8")
    _bolt(icon, 0.62, 0.45, 0.6, "#CE93D8")
    _plus(icon, 0.76, 0.76, 0.17)


def pull_power(icon):
    """A horseshoe magnet."""
    body = subtract(circle(0.5, 0.5, 0.36), circle(0.5, 0.5, 0.16))
    upper_half_cut = rounded_rect(0.0, 0.0, 1.0, 0.5, 0.0)
    horseshoe = union(subtract(body, upper_half_cut), rounded_rect(0.14, 0.2, 0.34, 0.5, 0.0),
                      rounded_rect(0.66, 0.2, 0.86, 0.5, 0.0))
    icon.shape(horseshoe, "#E53935")
    icon.shape(rounded_rect(0.14, 0.1, 0.34, 0.24, 0.0), "#ECEFF1")
    icon.shape(rounded_rect(0.66, 0.1, 0.86, 0.24, 0.0), "#ECEFF1")


def repair_power(icon):
    """A wrench."""
    head = subtract(circle(0.3, 0.3, 0.2), union(circle(0.3, 0.3, 0.08), polygon([(0.24, 0.3), (0.06, 0.06),
                                                                                 (0.3, 0.02)])))
    icon.shape(union(head, segment(0.36, 0.36, 0.8, 0.8, 0.16)), "#AED581")
    icon.fill(circle(0.78, 0.78, 0.035), INK)


def _battery(icon, charge):
    icon.shape(rounded_rect(0.4, 0.08, 0.6, 0.18, 0.02), "#90A4AE")
    icon.shape(rounded_rect(0.24, 0.14, 0.76, 0.92, 0.07), "#37474F")
    for i in range(charge):
        y = 0.78 - i * 0.17
        icon.fill(rounded_rect(0.31, y - 0.06, 0.69, y + 0.06, 0.02), "#66BB6A")


def health(icon):
    """A full battery: more hits before powering down."""
    _battery(icon, 4)


def health_regen(icon):
    """A charging battery: it fills up again over time."""
    _battery(icon, 2)
    _bolt(icon, 0.72, 0.62, 0.5)


def sleep_beam(icon):
    """A crescent moon with a z: the beam that puts robots to sleep."""
    icon.shape(subtract(circle(0.44, 0.54, 0.36), circle(0.62, 0.42, 0.3)), "#B39DDB")
    z = polygon([(0.56, 0.1), (0.9, 0.1), (0.9, 0.17), (0.67, 0.36), (0.9, 0.36), (0.9, 0.43), (0.56, 0.43),
                 (0.56, 0.36), (0.79, 0.17), (0.56, 0.17)])
    icon.shape(z, "#FFFFFF", width=0.025)


def sleep_beam_boost(icon):
    """The sleep beam boosted: the moon in a bright ring."""
    icon.shape(ring(0.5, 0.5, 0.44, 0.06), "#FFD54F", width=0.02)
    sleep_beam(icon)


def upgrade_arrow(icon):
    icon.shape(polygon([(0.5, 0.06), (0.9, 0.48), (0.66, 0.48), (0.66, 0.92), (0.34, 0.92), (0.34, 0.48),
                        (0.1, 0.48)]), "#66BB6A")
    icon.fill(polygon([(0.5, 0.16), (0.74, 0.42), (0.5, 0.42)]), "#A5D6A7")


def key(fill, shade):
    def draw(icon):
        shaft = union(ring(0.3, 0.32, 0.17, 0.09), segment(0.42, 0.44, 0.84, 0.86, 0.1),
                      segment(0.66, 0.68, 0.56, 0.78, 0.08), segment(0.76, 0.78, 0.66, 0.88, 0.08))
        icon.shape(shaft, fill)
        icon.fill(circle(0.25, 0.27, 0.05), shade)
    return draw


def parcel(icon):
    """A mission item: a taped box."""
    icon.shape(rounded_rect(0.12, 0.3, 0.88, 0.88, 0.05), "#BC8A5F")
    icon.shape(polygon([(0.12, 0.3), (0.28, 0.12), (0.72, 0.12), (0.88, 0.3)]), "#D7A97C")
    icon.fill(rounded_rect(0.44, 0.3, 0.56, 0.88, 0.0), "#FFE082")
    icon.fill(polygon([(0.44, 0.3), (0.47, 0.12), (0.53, 0.12), (0.56, 0.3)]), "#FFE082")


def disco_ball(icon):
    icon.shape(segment(0.5, 0.0, 0.5, 0.14, 0.04), "#90A4AE", width=0.02)
    icon.shape(circle(0.5, 0.55, 0.4), "#B0BEC5")
    for i in range(-3, 4):
        icon.fill(intersect(circle(0.5, 0.55, 0.39), segment(0.1, 0.55 + i * 0.1, 0.9, 0.55 + i * 0.1, 0.015)),
                  "#78909C")
        icon.fill(intersect(circle(0.5, 0.55, 0.39), segment(0.5 + i * 0.1, 0.15, 0.5 + i * 0.1, 0.95, 0.015)),
                  "#78909C")
    for x, y, tint in ((0.36, 0.4, "#FFF59D"), (0.6, 0.5, "#F48FB1"), (0.44, 0.7, "#80DEEA")):
        icon.fill(rounded_rect(x - 0.045, y - 0.045, x + 0.045, y + 0.045, 0.01), tint)


def logo(icon):
    """Hoplin: a round, hopping tinker with its zapper beam."""
    icon.fill(ellipse(0.5, 0.9, 0.3, 0.05), "#00000055")
    icon.shape(segment(0.5, 0.2, 0.5, 0.08, 0.03), "#FFB74D", width=0.015)
    icon.shape(circle(0.5, 0.07, 0.045), "#FFEB3B", width=0.015)
    icon.shape(circle(0.5, 0.5, 0.32), "#FA9E2E", width=0.02)
    icon.fill(ellipse(0.4, 0.38, 0.1, 0.06), "#FFFFFF55")
    icon.shape(circle(0.58, 0.45, 0.11), "#FFFFFF", width=0.015)
    icon.fill(circle(0.61, 0.45, 0.05), INK)
    icon.shape(segment(0.28, 0.75, 0.24, 0.86, 0.07), "#37474F", width=0.015)
    icon.shape(segment(0.72, 0.75, 0.76, 0.86, 0.07), "#37474F", width=0.015)
    icon.shape(polygon([(0.82, 0.5), (0.98, 0.42), (0.98, 0.58)]), "#80DEEA", width=0.015)


# ---------------------------------------------------------------------------------------------
# Robots: drawn white-bodied where the family's colour tints them, parts in their own colours


def _eyes(icon, cx, cy, r, count=2, gap=0.16):
    for i in range(count):
        x = cx + (i - (count - 1) / 2) * gap
        icon.shape(circle(x, cy, r), "#FFFFFF", width=0.02)
        icon.fill(circle(x + r * 0.25, cy, r * 0.5), INK)


def tinker(colour):
    def draw(icon):
        icon.shape(segment(0.5, 0.2, 0.58, 0.06, 0.04), "#B0BEC5", width=0.02)
        icon.shape(circle(0.58, 0.06, 0.04), "#FFEB3B", width=0.02)
        icon.shape(segment(0.78, 0.55, 0.95, 0.42, 0.07), "#90A4AE", width=0.02)
        icon.shape(subtract(circle(0.95, 0.38, 0.07), circle(0.98, 0.33, 0.04)), "#90A4AE", width=0.02)
        icon.shape(circle(0.5, 0.56, 0.34), colour)
        _eyes(icon, 0.5, 0.5, 0.1, count=1)
        icon.fill(rounded_rect(0.38, 0.7, 0.62, 0.76, 0.02), INK)
    return draw


def constructor(colour):
    def draw(icon):
        icon.shape(rounded_rect(0.16, 0.34, 0.84, 0.92, 0.05), colour)
        icon.shape(intersect(ellipse(0.5, 0.34, 0.34, 0.22), rounded_rect(0.0, 0.0, 1.0, 0.34, 0.0)), "#FFD600")
        icon.shape(rounded_rect(0.1, 0.3, 0.9, 0.38, 0.03), "#FFD600")
        icon.fill(rounded_rect(0.46, 0.14, 0.54, 0.3, 0.02), "#FFA000")
        _eyes(icon, 0.5, 0.56, 0.08)
        icon.fill(rounded_rect(0.3, 0.74, 0.7, 0.8, 0.02), INK)
    return draw


def drone(colour):
    def draw(icon):
        icon.shape(segment(0.5, 0.22, 0.5, 0.12, 0.05), "#90A4AE", width=0.02)
        icon.shape(ellipse(0.5, 0.1, 0.36, 0.05), "#CFD8DC")
        icon.shape(polygon([(0.5, 0.92), (0.1, 0.24), (0.9, 0.24)]), colour)
        _eyes(icon, 0.5, 0.42, 0.08)
    return draw


def flyer(colour):
    def draw(icon):
        icon.shape(ellipse(0.2, 0.34, 0.2, 0.11), "#E1F5FECC")
        icon.shape(ellipse(0.8, 0.34, 0.2, 0.11), "#E1F5FECC")
        icon.shape(rounded_rect(0.3, 0.2, 0.7, 0.9, 0.2), colour)
        _eyes(icon, 0.5, 0.45, 0.08)
        icon.fill(rounded_rect(0.42, 0.66, 0.58, 0.7, 0.02), INK)
    return draw


def jet_pack(colour):
    def draw(icon):
        icon.shape(polygon([(0.34, 0.78), (0.46, 0.78), (0.4, 0.99)]), "#FF9800", width=0.02)
        icon.shape(polygon([(0.54, 0.78), (0.66, 0.78), (0.6, 0.99)]), "#FF9800", width=0.02)
        icon.shape(rounded_rect(0.3, 0.62, 0.7, 0.8, 0.04), "#607D8B")
        icon.shape(rounded_rect(0.3, 0.1, 0.7, 0.72, 0.2), colour)
        _eyes(icon, 0.5, 0.36, 0.08)
    return draw


def guard(colour):
    def draw(icon):
        icon.shape(rounded_rect(0.18, 0.14, 0.82, 0.9, 0.12), colour)
        icon.shape(rounded_rect(0.26, 0.3, 0.74, 0.46, 0.06), INK, outline=None)
        icon.fill(rounded_rect(0.3, 0.34, 0.7, 0.42, 0.04), "#FF5252")
        icon.shape(polygon([(0.7, 0.52), (0.98, 0.52), (0.98, 0.74), (0.84, 0.92), (0.7, 0.74)]), "#B0BEC5")
        icon.fill(rounded_rect(0.82, 0.56, 0.86, 0.82, 0.01), "#78909C")
    return draw


def chef(colour):
    def draw(icon):
        icon.shape(circle(0.5, 0.6, 0.3), colour)
        icon.shape(union(circle(0.34, 0.2, 0.12), circle(0.5, 0.14, 0.14), circle(0.66, 0.2, 0.12),
                         rounded_rect(0.3, 0.2, 0.7, 0.36, 0.02)), "#FFFFFF")
        _eyes(icon, 0.5, 0.58, 0.08)
        icon.fill(ellipse(0.5, 0.76, 0.12, 0.04), INK)
    return draw


def scientist(colour):
    def draw(icon):
        icon.shape(circle(0.46, 0.56, 0.32), colour)
        icon.shape(rounded_rect(0.2, 0.42, 0.72, 0.52, 0.04), "#455A64", outline=None)
        for x in (0.34, 0.58):
            icon.shape(circle(x, 0.47, 0.1), "#B2EBF2")
            icon.fill(circle(x + 0.02, 0.47, 0.04), INK)
        icon.shape(union(polygon([(0.76, 0.66), (0.96, 0.66), (0.9, 0.94), (0.82, 0.94)]),
                         rounded_rect(0.82, 0.56, 0.9, 0.68, 0.01)), "#E1F5FE")
        icon.fill(polygon([(0.78, 0.78), (0.94, 0.78), (0.9, 0.94), (0.82, 0.94)]), "#76FF03")
    return draw


def nano_bot(colour):
    def draw(icon):
        spikes = [polygon([(0.5 + 0.3 * math.cos(a - 0.25), 0.5 + 0.3 * math.sin(a - 0.25)),
                           (0.5 + 0.46 * math.cos(a), 0.5 + 0.46 * math.sin(a)),
                           (0.5 + 0.3 * math.cos(a + 0.25), 0.5 + 0.3 * math.sin(a + 0.25))])
                  for a in (i * math.pi / 4 for i in range(8))]
        icon.shape(union(*spikes), "#78909C")
        icon.shape(circle(0.5, 0.5, 0.3), colour)
        _eyes(icon, 0.5, 0.48, 0.1, count=1)
    return draw


ICONS = {
    "acorn": acorn,
    "yellow_cheese": cheese("#F6C945", "#FBE07A", "#C99A1E"),
    "blue_cheese": cheese("#6FA8F5", "#A6C8FA", "#3F76C6"),
    "orange_cheese": cheese("#F39A3D", "#F8BE7F", "#B8671A"),
    "white_cheese": cheese("#ECEFF1", "#FFFFFF", "#B0BEC5"),
    "diamond": diamond,
    "IconSlotCapacity": cargo_slot,
    "IconMoveSpeed": speed_boot,
    "IconZapPower": zap_power,
    "IconZapRadius": zap_radius,
    "IconSideZapper": side_zapper,
    "IconSideZapPower": side_zap_power,
    "IconPullPower": pull_power,
    "IconRepairPower": repair_power,
    "IconHealth": health,
    "IconHealthRegen": health_regen,
    "IconSleepBeam": sleep_beam,
    "IconSleepBeamBoost": sleep_beam_boost,
    "IconUpgrade": upgrade_arrow,
    "IconKeyT1": key("#CD7F32", "#8D5524"),
    "IconKeyT2": key("#CFD8DC", "#90A4AE"),
    "IconKeyT3": key("#FFD700", "#C79100"),
    "IconMissionItem": parcel,
    "IconDiscoBall": disco_ball,
}

# One picture per robot family, in the family's colour (enemy_content.FAMILIES).
ROBOTS = {
    "RobotTinker": tinker("#D9534F"),
    "RobotConstructor": constructor("#E08E45"),
    "RobotDrone": drone("#8E6CCF"),
    "RobotMediumDrone": drone("#6C4FB0"),
    "RobotFly": flyer("#4FA3D9"),
    "RobotJetPack": jet_pack("#3F7FBF"),
    "RobotGuard": guard("#7D8C3A"),
    "RobotChef": chef("#E0C045"),
    "RobotScientist": scientist("#45C0A8"),
    "RobotNanoBot": nano_bot("#9AA5B1"),
}


def _draw(draw, size):
    icon = Icon(size)
    draw(icon)
    return icon.png()


def _write_png(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def write_all(write, content):
    folder = content / "sprites" / "icons"
    sprites = {}
    for table, size in ((ICONS, ICON_SIZE), (ROBOTS, ROBOT_SIZE), ({"HoplinLogo": logo}, LOGO_SIZE)):
        for name, draw in table.items():
            _write_png(folder / f"{name}.png", _draw(draw, size))
            sprites[name] = {"shape": "image", "image": f"sprites/icons/{name}.png", "size": [1, 1]}
    write(content / "sprites" / "icons.json", {"sprites": sprites})
