/*
 * Switches the HUD on and off, keeps its parts in step with a set of flags, and plays the
 * full-screen effects. Display also sets play going through the session counter, the world and the
 * ad banner, skipping a step whose controller is absent. AddEnableUI, DisableUI and SetEnableUI
 * change the stored flags and pass them to UpdateGameUI, which finds the objects through
 * PartObject. The glow and the warning are tweens tied to their image, so a new effect first kills
 * the one running on it.
 */
#include "ui/UIGame.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/Upgrades/UnlockUpgradeUIView.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/AssetController.h"
#include "foundation/game/GameController.h"
#include "player/CameraController.h"
#include "services/Ads/AdController.h"
#include "ui/Hud/UIBuffDescription.h"
#include "world/WorldController.h"

HOPLIN_REGISTER_COMPONENT(UIGame);

HOPLIN_METHODS(UIGame) {
    m.Add("Display", &UIGame::Display);
    m.Add("Hide", &UIGame::Hide);
    m.Add("FlipUIOrientation", &UIGame::FlipUIOrientation);
}

namespace {

constexpr float kWarningPulseSeconds = 0.5f;
constexpr float kWarningLowAlpha = 0.3f;
constexpr float kShakeMagnitude = 0.5f;

// Naming the image as target is what lets Tweens::Kill find the fade later. The tween holds the
// image by reference, so the image has to outlive it or the fade has to be killed first.
engine::Tween FadeImage(engine::ui::Image& image, float alpha, float duration) {
    return engine::DOFade([&image] { return image.GetColor(); },
                          [&image](engine::Color c) { image.SetColor(c); }, alpha, duration)
        .SetTarget(&image);
}

}  // namespace

void UIGame::Awake() {
    ClaimInstance(false);
}

// Nothing here checks displayed_, so each call counts another session and calls StartGame again.
void UIGame::Display(bool /*displayUIBackground*/) {
    // The panel stack shows and animates the panel once it exists; until then the HUD's object
    // is simply switched on.
    gameObject().SetActive(true);
    displayed_ = true;
    if (GameController* game = RequireInstance<GameController>("counting the play session")) {
        game->IncrementGamePlayCounter();
    }
    if (WorldController* world = RequireInstance<WorldController>("starting the game from the HUD")) {
        world->StartGame();
    }
    if (AdController* ads = RequireInstance<AdController>("the banner of the HUD");
        ads && !ads->HideBannerOnUIGame())
        ads->DisplayBanner();
}

void UIGame::Hide(bool /*hideUIBackground*/) {
    gameObject().SetActive(false);
    displayed_ = false;
    if (AdController* ads = RequireInstance<AdController>("hiding the banner with the HUD"))
        ads->HideBanner();
}

engine::GameObject* UIGame::PartObject(UIGameComponentsType part) const {
    switch (part) {
        case UIGameComponentsType::OptionsUI:
            return _gameParts.OptionsUI.Get();
        case UIGameComponentsType::LevelUI:
            return _gameParts.LevelUI.Get();
        case UIGameComponentsType::PlayerUpgradeButton:
            return _gameParts.PlayerUpgradeButton.Get();
        case UIGameComponentsType::PremiumShopButton:
            return _gameParts.PremiumShopButton.Get();
        case UIGameComponentsType::MailUI:
            return _gameParts.MailUI.Get();
        case UIGameComponentsType::JoyStick:
            return _gameParts.JoyStick.Get();
        case UIGameComponentsType::EventUI:
            return _gameParts.EventUI.Get();
        case UIGameComponentsType::ShopOfferUI:
            return _gameParts.ShopOfferUI.Get();
        case UIGameComponentsType::RewardedAdUI:
            return _gameParts.RewardedAdUI.Get();
        case UIGameComponentsType::SlotCapacityUI:
            return _gameParts.SlotCapacityUI.Get();
        case UIGameComponentsType::WorldIndicatorUI:
            return _gameParts.WorldIndicatorUI.Get();
        case UIGameComponentsType::SkipTutorialButton:
            return _gameParts.SkipTutorialButton.Get();
        case UIGameComponentsType::MissionUI:
            return _gameParts.MissionUI.Get();
        case UIGameComponentsType::BuffUI:
            return _gameParts.BuffUI.Get();
        // The currency display keeps the state the scene gives it, whatever the flags say.
        case UIGameComponentsType::CurrencyUI:
        case UIGameComponentsType::None:
            return nullptr;
    }
    // Reached by values that name no single part, such as two flags combined.
    return nullptr;
}

// The whole set is applied, not just the addition: with the stored set still 0, adding one flag
// shows that part and hides the other switched ones.
void UIGame::AddEnableUI(UIGameComponentsType components) {
    _enableGameUI |= static_cast<int>(components);
    UpdateGameUI(_enableGameUI);
}

void UIGame::DisableUI(UIGameComponentsType components) {
    _enableGameUI &= ~static_cast<int>(components);
    UpdateGameUI(_enableGameUI);
}

void UIGame::SetEnableUI(UIGameComponentsType components) {
    _enableGameUI = static_cast<int>(components);
    UpdateGameUI(_enableGameUI);
}

// Walks the flags as single bits up to BuffUI, so BuffUI has to stay the highest flag. A set of 5
// shows the parts of bits 1 and 4 and hides the other switched ones. The argument is not stored: a
// set passed in directly lasts only until one of the three changers applies the stored one.
void UIGame::UpdateGameUI(int components) {
    for (int bit = 1; bit <= static_cast<int>(UIGameComponentsType::BuffUI); bit <<= 1) {
        if (engine::GameObject* part = PartObject(static_cast<UIGameComponentsType>(bit))) {
            part->SetActive((components & bit) != 0);
        }
    }
}

void UIGame::FlipUIOrientation() {
    for (const engine::Ref<engine::ui::RectTransform>& element : _uiElementsToFlipArray) {
        engine::ui::RectTransform* rect = element.Get();
        if (!rect) {
            continue;
        }
        // An element anchored at 0.25 with x 40 ends up anchored at 0.75 with x -40; the y values
        // stay as they are.
        const engine::Vector2 position = rect->AnchoredPosition();
        rect->SetAnchoredPosition({-position.x, position.y});
        const engine::Vector2 anchorMin = rect->AnchorMin();
        const engine::Vector2 mirrored{1.0f - anchorMin.x, anchorMin.y};
        rect->SetAnchors(mirrored, mirrored);
    }
}

void UIGame::ActivatePlayerUpgradeNotify(bool onOff) {
    if (engine::GameObject* badge = _playerUpgradeNotify.Get()) {
        badge->SetActive(onOff);
    }
}

// Reads the state from the badge itself, so there is no separate flag to keep in step; false
// without a badge.
bool UIGame::PlayerUpgradeNotifyShown() const {
    const engine::GameObject* badge = _playerUpgradeNotify.Get();
    return badge && badge->ActiveSelf();
}

void UIGame::ShowUnlockNewUpgrade(HoplinGameDataKeys::PlayerUpgradeType upgrade) {
    UnlockUpgradeUIView* view = _unlockUpgradeUIView.Get();
    const AssetController* assets = AssetController::Instance();
    if (!view || !assets) {
        return;
    }
    const UpgradeItemData* item = assets->UpgradeItemAsset.GetUpgradeItemData(upgrade);
    if (!item) {
        return;
    }
    view->Show(item->ItemSprite, assets->HoplinGameDataAsset.GetText(item->TitleStringID));
}

void UIGame::ScreenGlow(float duration, bool vibrate) {
    if (engine::ui::Image* glow = _glowImage.Get()) {
        // Without the kill, the fade of an earlier glow would go on writing its own alpha against
        // the new one.
        engine::Tweens::Kill(glow);
        glow->SetAlpha(1.0f);
        FadeImage(*glow, 0.0f, duration);
    }
    if (vibrate) {
        if (CameraController* camera = RequireInstance<CameraController>("the HUD's camera shake")) {
            camera->ShakeCamera(duration, kShakeMagnitude, true);
        }
    }
}

void UIGame::ScreenWarning(bool enable) {
    engine::ui::Image* warning = _warningImage.Get();
    if (!warning) {
        return;
    }
    // An endless pulse never finishes by itself, so it is killed before either branch starts its
    // own fade.
    engine::Tweens::Kill(warning);
    if (enable) {
        warning->SetAlpha(1.0f);
        // Falls from 1 to 0.3 in half a second and rises again in another half, so one full pulse
        // takes a second.
        FadeImage(*warning, kWarningLowAlpha, kWarningPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        FadeImage(*warning, 0.0f, kWarningPulseSeconds);
    }
}

// The description view does the placing: this overload hands it a position, the other leaves the
// position to it.
void UIGame::ShowBuffDescription(float position_x, float position_y, BuffTypes::BuffType buffID) {
    if (UIBuffDescription* description = BuffDescriptionUI.Get()) {
        description->ShowBuffDescription(position_x, position_y, buffID);
    }
}

void UIGame::ShowBuffDescription(BuffTypes::BuffType buffID) {
    if (UIBuffDescription* description = BuffDescriptionUI.Get()) {
        description->ShowBuffDescription(buffID);
    }
}
