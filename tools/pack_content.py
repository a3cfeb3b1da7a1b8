"""The enemy packs' world content, for make_world_content.py: the respawn count-down label.

The second room's label watches its elite pack and hangs over that pack's spawn point; the
room controller hands it every pack record that is written.
"""

from content_shapes import colour_of, v2, vec
from world_constants import ROOM_HEIGHT

LABEL_PREFAB = "WorldCountDownLabel"
LABEL_ID = "room2_count_down"
# HoplinGameDataAsset::EnemyPackDataIDType R2ID7, the second room's elite pack (spawn point 8).
WATCHED_PACKS = [15]
# Spawn point 8 of the second room in world units, and how far above it the label hangs.
ROOM2_CENTRE_Y = 2 * ROOM_HEIGHT
LABEL_POSITION = (60.0, ROOM2_CENTRE_Y - 48.0 + 12.0)
LABEL_SIZE = (28.0, 7.0)


def _stretched():
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(0, 0), "AnchorMax": v2(1, 1),
                                                "AnchoredPosition": v2(0, 0), "SizeDelta": v2(0, 0),
                                                "Pivot": v2(0.5, 0.5)}}


def label_prefab():
    """Hidden until a watched pack is empty; then the time to its respawn, "mm:ss"."""
    return {"id": "count_down_label", "name": LABEL_PREFAB, "components": [
        {"type": "RectTransform", "fields": {"SizeDelta": v2(*LABEL_SIZE)}},
        {"type": "Canvas", "fields": {"RenderMode": 2, "SortingOrder": 15}},
        {"type": "WorldCountDownUIView", "fields": {"_listenEnemyIDList": [],
                                                    "_countDownText": "count_down_text",
                                                    "_rootGameObject": "count_down_root"}}],
        "children": [{"id": "count_down_root", "name": "Root", "components": [
            _stretched(),
            {"type": "Image", "fields": {"Sprite": "Square", "Color": colour_of("#1B1B2FCC"),
                                         "RaycastTarget": False}}],
            "children": [{"id": "count_down_text", "name": "Count Down Text", "components": [
                _stretched(),
                {"type": "Text", "fields": {"Color": colour_of("#FFD54F"), "RaycastTarget": False,
                                            "Text": "", "FontSize": 5, "Alignment": 4,
                                            "WordWrapping": False}}]}]}]}


def add_to_scene(objects):
    """Places the second room's label and hands it to the room controller."""
    objects.append({"prefab": LABEL_PREFAB, "id": LABEL_ID, "position": vec(*LABEL_POSITION),
                    "components": [{"type": "WorldCountDownUIView",
                                    "fields": {"_listenEnemyIDList": WATCHED_PACKS}}]})
    for entry in objects:
        for component in entry.get("components", []):
            if component.get("type") == "RoomController":
                component["fields"]["_room2RewardCountDownView"] = LABEL_ID


def write_all(write, content):
    write(content / "prefabs" / f"{LABEL_PREFAB}.json", label_prefab())
