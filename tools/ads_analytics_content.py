"""The online services of the game scene: the analytics, advertising and install-tracking
controllers, the pop-up offer's button and count-down on the HUD, the banner slot (the house
banner's container and the offline placeholder). The offer's confirm panel is ui_content's.

Called by make_world_content.py.
"""

from hud_content import HUD_OUTLINE, MIDDLE_CENTER, SIDE_BUTTON, SIDE_TOP, _find, button, image, node, rect, stretch, text

OFFER_COLOUR = "#E65100"
OFFER_FILL = "#FFB74D"
BANNER_SIZE = (720.0, 112.0)  # the SDK's 320 x 50 banner on the HUD's 1080-wide canvas
BANNER_BOTTOM = 0.0  # on the bottom edge, below the joystick's reach


def controllers():
    """The analytics, ads and tracking controllers; each survives scene loads."""
    return [
        {"name": "FirebaseController", "components": [{"type": "FirebaseController"}]},
        {"id": "ad_controller", "name": "AdController", "components": [{"type": "AdController", "fields": {
            "_customBannerAdvertisementObject": "hud_house_banner",
            "_noWifiBannerAdvertisementObject": "hud_offline_banner",
            "_customBannerText": "hud_house_banner_text",
            "_admobRewardBasedVideoSlider": "hud_offer_slider",
            "_admobRewardBasedVideoSliderText": "hud_offer_time",
            "_admobRewardBasedVideoAmountText": "hud_offer_amount",
            "_confirmRewardBasedVideoAmountText": "ad_confirm_amount",
            "_confirmCurrencyImage": "ad_confirm_icon",
        }}]},
        {"name": "CustomTrackingController", "components": [{"type": "CustomTrackingController"}]},
    ]


def offer_button():
    """The pop-up offer on the HUD's right column, under the upgrade button: the reward's icon and
    amount over a count-down."""
    y = SIDE_TOP - SIDE_BUTTON / 2 - (SIDE_BUTTON + 30)
    return node("hud_offer", "Offer Button", [
        rect((1, 1), (1, 1), (-(SIDE_BUTTON / 2 + 20), y), (SIDE_BUTTON, SIDE_BUTTON)),
        image("RoundedSquare", OFFER_COLOUR, raycast=True),
        button("hud_offer", [{"target": "ad_controller", "component": "AdController", "method": "OfferButtonTapped"}])], [
        node("hud_offer_icon", "Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 30), (80, 80)), image("acorn", "#FFFFFF")]),
        node("hud_offer_amount", "Amount", [rect((0, 0.5), (1, 0.5), (0, -28), (-12, 40)),
                                            text("", 30, MIDDLE_CENTER, bold=True, outline=HUD_OUTLINE)]),
        node("hud_offer_slider", "Count Down", [
            rect((0, 0), (1, 0), (0, 20), (-16, 30)),
            {"type": "Slider", "fields": {"FillRect": "hud_offer_fill", "MinValue": 0.0, "MaxValue": 1.0, "Value": 1.0}}], [
            node("hud_offer_back", "Back", [stretch(), image("Square", "#00000088")]),
            node("hud_offer_fill", "Fill", [stretch(), image("Square", OFFER_FILL)]),
            node("hud_offer_time", "Time", [stretch(), text("", 22, MIDDLE_CENTER, bold=True, outline=HUD_OUTLINE)])]),
    ], active=False)


def banner_slot():
    """Where the banners stand while the HUD shows: the house banner's container (its web view
    draws over it) and the placeholder shown while offline or with no banner to show."""
    where = rect((0.5, 0), (0.5, 0), (0, BANNER_BOTTOM + BANNER_SIZE[1] / 2), BANNER_SIZE)
    return [
        # The web view draws the banner over this; the stand-in web view never runs the HTML, so
        # the container shows the reply's text in its place.
        node("hud_house_banner", "House Banner", [where, image("RoundedSquare", "#203040E6")], [
            node("hud_house_banner_text", "Text", [stretch(12, 6, 12, 6), text("", 30, MIDDLE_CENTER, bold=True,
                                                                               outline=HUD_OUTLINE)])], active=False),
        node("hud_offline_banner", "Offline Banner", [
            rect((0.5, 0), (0.5, 0), (0, BANNER_BOTTOM + BANNER_SIZE[1] / 2), BANNER_SIZE),
            image("RoundedSquare", "#37474FCC", raycast=True),
            button("hud_offline_banner",
                   [{"target": "ad_controller", "component": "AdController", "method": "NoWifiBannerAdClicked"}])], [
            node("hud_offline_banner_text", "Text", [stretch(), text("Hoplin", 34, MIDDLE_CENTER, bold=True,
                                                                      outline=HUD_OUTLINE)])], active=False),
    ]


def add_to(objects):
    """Puts the offer button and the banner slot on the HUD and points the panel stack at them."""
    canvas = _find(objects, lambda e: e.get("id") == "game_canvas")
    canvas.setdefault("children", []).extend([offer_button()] + banner_slot())
    stack = _find(objects, lambda e: e.get("id") == "ui_controller")
    fields = next(c for c in stack["components"] if c["type"] == "UIController")["fields"]
    fields["_rewardBasedVideoAdButton"] = "hud_offer"
    fields["_rewardBasedVideoAdCurrencyContainerImage"] = "hud_offer_icon"
