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


def part(object_id, name, sprite_name, colour, order, position, scale=(1.0, 1.0), children=None,
         components=None):
    """A scene object drawn with one sprite, scaled with its children."""
    record = {"id": object_id, "name": name, "position": vec(*position), "scale": vec(scale[0], scale[1], 1.0),
              "components": [sprite(sprite_name, colour, order)] + (components or [])}
    if children:
        record["children"] = children
    return record


def sliced(object_id, name, colour, order, position, size):
    """A sprite drawn at a size of its own, so it can stretch without scaling its children."""
    renderer = sprite("Square", colour, order)
    renderer["fields"].update({"DrawMode": 1, "Size": v2(*size)})
    return {"id": object_id, "name": name, "position": vec(*position), "components": [renderer]}


def trigger(size):
    return {"type": "BoxCollider2D", "fields": {"IsTrigger": True, "Size": v2(*size)}}
