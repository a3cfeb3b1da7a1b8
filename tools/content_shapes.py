"""Small builders of scene records shared by the content generators."""


def vec(x, y, z=0.0):
    return {"x": x, "y": y, "z": z}


def v2(x, y):
    return {"x": x, "y": y}


def colour_of(hex_text):
    """'#RRGGBB' or '#RRGGBBAA' as the engine's colour record."""
    digits = hex_text.lstrip("#")
    values = [int(digits[i:i + 2], 16) / 255.0 for i in range(0, len(digits), 2)]
    if len(values) == 3:
        values.append(1.0)
    return {"r": round(values[0], 4), "g": round(values[1], 4), "b": round(values[2], 4), "a": round(values[3], 4)}


def sprite(name, colour, order=0, layer="Default"):
    return {"type": "SpriteRenderer", "fields": {"Sprite": name, "Color": colour_of(colour),
                                                 "SortingLayer": layer, "SortingOrder": order}}
