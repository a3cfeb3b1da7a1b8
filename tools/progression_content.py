"""The character's progression in the game scene: the stats, buffs, health and experience
components, and the HUD parts they drive (the experience bar with the level, and the overlay
that warns of critical health).

Called by make_world_content.py, which writes the scene.
"""

from content_shapes import colour_of, v2

CANVAS_REFERENCE = (1080.0, 1920.0)
EXP_BAR_COLOUR = "#4FC3F7"


def _rect(anchor_min, anchor_max, position, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"AnchorMin": v2(*anchor_min), "AnchorMax": v2(*anchor_max),
                                                "AnchoredPosition": v2(*position), "SizeDelta": v2(*size),
                                                "Pivot": v2(*pivot)}}


def _image(colour):
    return {"type": "Image", "fields": {"Sprite": "Square", "Color": colour_of(colour), "RaycastTarget": False}}


def _text(text, size):
    """White, bold and bordered in dark: the points read on the bar's light fill as on its back."""
    return {"type": "Text", "fields": {"Text": text, "FontSize": size, "Alignment": 4, "Color": colour_of("#FFFFFF"),
                                       "Bold": True, "OutlineColor": colour_of("#0E141BE6"), "OutlineWidth": 3.0,
                                       "RaycastTarget": False}}


def progression_controller():
    return {"id": "player_progression", "name": "Player Progression", "components": [
        {"type": "PlayerStats"},
        {"type": "PlayerBuffs", "fields": {"_sleepBeamUIView": "sleep_beam_button"}},
        {"type": "PlayerHealth", "fields": {"_invincible": False, "_enableDeath": True,
                                            "_sleepBeamUIView": "sleep_beam_button",
                                            "_screenWarningGameObject": "critical_health_warning"}},
        {"type": "PlayerExperience", "fields": {"_expSlider": "exp_slider", "_expSliderText": "exp_slider_text",
                                                "_levelText": "exp_level_text"}},
    ]}


def _experience_bar():
    """Top left, between the currency counters (64 to 128 units down) and the capacity bar (222
    down): the level in a badge, then the bar with its points."""
    return {"id": "exp_bar", "name": "Experience Bar", "components": [
        _rect((0.0, 1.0), (0.0, 1.0), (300.0, -172.0), (420.0, 48.0))],
        "children": [
            {"name": "Back", "components": [_rect((0, 0), (1, 1), (0, 0), (0, 0)), _image("#1B1B2FCC")]},
            {"id": "exp_slider", "name": "Slider", "components": [
                _rect((0, 0), (1, 1), (0, 0), (-8.0, -8.0)),
                {"type": "Slider", "fields": {"FillRect": "exp_fill", "MinValue": 0.0, "MaxValue": 1.0,
                                              "Value": 0.0}}],
             "children": [{"id": "exp_fill", "name": "Fill", "components": [
                 _rect((0, 0), (1, 1), (0, 0), (0, 0)), _image(EXP_BAR_COLOUR)]}]},
            {"id": "exp_slider_text", "name": "Points", "components": [
                _rect((0, 0), (1, 1), (0, 0), (0, 0)), _text("0 / 0", 28)]},
            {"name": "Level Badge", "components": [
                _rect((0.0, 0.5), (0.0, 0.5), (-40.0, 0.0), (72.0, 72.0)), _image("#7E57C2")],
             "children": [{"id": "exp_level_text", "name": "Level", "components": [
                 _rect((0, 0), (1, 1), (0, 0), (0, 0)), _text("1", 36)]}]},
        ]}


def progression_canvas():
    return {"id": "progression_canvas", "name": "Progression Canvas", "components": [
        _rect((0, 0), (1, 1), (0, 0), (0, 0)),
        {"type": "Canvas", "fields": {"RenderMode": 0, "SortingOrder": 45}},
        {"type": "CanvasScaler", "fields": {"UiScaleMode": 1, "ReferenceResolution": v2(*CANVAS_REFERENCE),
                                            "MatchWidthOrHeight": 0.5}}],
        "children": [
            {"id": "critical_health_warning", "name": "Critical Health Warning", "active": False, "components": [
                _rect((0, 0), (1, 1), (0, 0), (0, 0)), _image("#E5393533")]},
            _experience_bar(),
        ]}


def scene_objects():
    """After the character's objects, whose sleep-beam button they refer to."""
    return [progression_canvas(), progression_controller()]
