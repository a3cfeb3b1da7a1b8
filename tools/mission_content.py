"""The mission chain's part of the game scene: the mission controller."""


def scene_objects():
    return [{"name": "MissionController",
             "components": [{"type": "MissionController", "fields": {"_missionSkipButton": None}}]}]
