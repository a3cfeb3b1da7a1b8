#pragma once

#include <vector>

#include "economy/Upgrades/UnlockUpgradeUIView.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/data/BuffTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "ui/Hud/UIBuffDescription.h"
#include "ui/data/UIGameTypes.h"

// The game HUD: the panel under every other panel during play. Displaying it starts the game:
// the play counter goes up and the world enters its playing state. One per game scene.
// Its parts are switched as a whole set of flags (the panel stack keeps the set); the currency
// display has a flag but is never switched by it.
class UIGame : public engine::Singleton<UIGame>, public UIGameTypes {
    HOPLIN_COMPONENT(UIGame)
public:
    // The HUD part objects, in the order of the flags.
    struct GamePartObjects {
        engine::Ref<engine::GameObject> OptionsUI;
        engine::Ref<engine::GameObject> LevelUI;
        engine::Ref<engine::GameObject> PlayerUpgradeButton;
        engine::Ref<engine::GameObject> PremiumShopButton;
        engine::Ref<engine::GameObject> MailUI;
        engine::Ref<engine::GameObject> JoyStick;
        engine::Ref<engine::GameObject> EventUI;
        engine::Ref<engine::GameObject> ShopOfferUI;
        engine::Ref<engine::GameObject> RewardedAdUI;
        engine::Ref<engine::GameObject> SlotCapacityUI;
        engine::Ref<engine::GameObject> CurrencyUI;
        engine::Ref<engine::GameObject> WorldIndicatorUI;
        engine::Ref<engine::GameObject> SkipTutorialButton;
        engine::Ref<engine::GameObject> MissionUI;
        engine::Ref<engine::GameObject> BuffUI;

        template <class V>
        void Fields(V& v) {
            v("OptionsUI", OptionsUI);
            v("LevelUI", LevelUI);
            v("PlayerUpgradeButton", PlayerUpgradeButton);
            v("PremiumShopButton", PremiumShopButton);
            v("MailUI", MailUI);
            v("JoyStick", JoyStick);
            v("EventUI", EventUI);
            v("ShopOfferUI", ShopOfferUI);
            v("RewardedAdUI", RewardedAdUI);
            v("SlotCapacityUI", SlotCapacityUI);
            v("CurrencyUI", CurrencyUI);
            v("WorldIndicatorUI", WorldIndicatorUI);
            v("SkipTutorialButton", SkipTutorialButton);
            v("MissionUI", MissionUI);
            v("BuffUI", BuffUI);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("_enableGameUI", _enableGameUI);
        v("_playerUpgradeNotify", _playerUpgradeNotify);
        v("_uiElementsToFlipArray", _uiElementsToFlipArray);
        v("_glowImage", _glowImage);
        v("_warningImage", _warningImage);
        v("_gameParts", _gameParts);
        v("_unlockUpgradeUIView", _unlockUpgradeUIView);
        v("BuffDescriptionUI", BuffDescriptionUI);
    }

    void Awake() override;

    void Display(bool displayUIBackground);
    void Hide(bool hideUIBackground);
    bool IsDisplayed() const { return displayed_; }

    // The three ways to change the set of parts switched on; each applies the whole set.
    void AddEnableUI(UIGameComponentsType components);
    void DisableUI(UIGameComponentsType components);
    void SetEnableUI(UIGameComponentsType components);
    int EnabledGameUI() const { return _enableGameUI; }

    // Applies the whole set: each switched part is shown exactly when its bit is set.
    void UpdateGameUI(int components);
    void UpdateGameUI(UIGameComponentsType components) { UpdateGameUI(static_cast<int>(components)); }

    // Mirrors the HUD for right-hand play; twice restores it where a rectangle's anchors are equal.
    void FlipUIOrientation();
    // Lays the mirrored elements out for the hand that plays: the scene's layout is the right
    // hand's, the left hand's is its mirror. The same flag always gives the same layout.
    void ApplyHandedness(bool rightHand);
    void ActivatePlayerUpgradeNotify(bool onOff);
    bool PlayerUpgradeNotifyShown() const;
    void ShowUnlockNewUpgrade(HoplinGameDataKeys::PlayerUpgradeType upgrade);

    // The damage glow over the whole screen; with vibrate the camera shakes as long.
    void ScreenGlow(float duration, bool vibrate);
    // The critical-health warning: on pulses without end, off fades it out.
    void ScreenWarning(bool enable);

    void ShowBuffDescription(float position_x, float position_y, BuffTypes::BuffType buffID);
    void ShowBuffDescription(BuffTypes::BuffType buffID);

private:
    // One part's object and the flag that switches it.
    engine::GameObject* PartObject(UIGameComponentsType part) const;

    // The parts switched on, as UIGameComponentsType bits. Nothing applies it until it changes,
    // so the scene's own states stand until then.
    int _enableGameUI = 0;
    engine::Ref<engine::GameObject> _playerUpgradeNotify;
    std::vector<engine::Ref<engine::ui::RectTransform>> _uiElementsToFlipArray;
    engine::Ref<engine::ui::Image> _glowImage;
    engine::Ref<engine::ui::Image> _warningImage;
    GamePartObjects _gameParts;
    engine::Ref<UnlockUpgradeUIView> _unlockUpgradeUIView;
    engine::Ref<UIBuffDescription> BuffDescriptionUI;
    bool displayed_ = false;
    // The right-hand layout of the mirrored elements as the scene placed them, taken once.
    struct Placement {
        engine::Vector2 anchoredPosition;
        engine::Vector2 anchorMin;
        engine::Vector2 anchorMax;
    };
    std::vector<Placement> rightHandPlacement_;
};
