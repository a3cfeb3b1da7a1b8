/*
 * Keeps the panel stack, the shared background and the lookup of panels by type, and brings the UI
 * to its launch state. Awake claims the single instance, collects the panels and installs the
 * panels object that is reached through PlayerConcerns. Start then hides what should not be
 * visible at launch, and Update watches the back key. The Get methods and the prompts rely on the
 * panels collected in Awake, so that step has to come before them.
 */
#include "ui/UIController.h"

#include <string>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerConcerns.h"
#include "ui/Controller/CustomInfoPrompts.h"
#include "ui/Controller/UIControllerPanels.h"
#include "ui/Controller/UIControllerStatusField.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/UIAdConfirm.h"
#include "ui/UIAnimator.h"
#include "ui/UICollect.h"
#include "ui/UIConfirm.h"
#include "ui/UICustomInfo.h"
#include "ui/UIGame.h"
#include "ui/UIInfo.h"
#include "ui/UIPanel.h"

HOPLIN_REGISTER_COMPONENT(UIController);

HOPLIN_METHODS(UIController) {
    m.Add("DisplayUIGame", &UIController::DisplayUIGame);
    m.Add("DisplayUIAdConfirm", &UIController::DisplayUIAdConfirm);
    m.Add("DisplayUICollect", &UIController::DisplayUICollect);
    m.Add("DisplayUIConfirm", &UIController::DisplayUIConfirm);
    m.Add("DisplayUICustom", &UIController::DisplayUICustom);
    m.Add("DisplayUILootBox", &UIController::DisplayUILootBox);
    m.Add("DisplayUIOptions", &UIController::DisplayUIOptions);
    m.Add("DisplayUILanguage", &UIController::DisplayUILanguage);
    m.Add("DisplayUIFps", &UIController::DisplayUIFps);
    m.Add("DisplayUITutorial", &UIController::DisplayUITutorial);
    m.Add("DisplayUIInfo", &UIController::DisplayUIInfo);
    m.Add("DisplayUIPlayerUpgrade", &UIController::DisplayUIPlayerUpgrade);
    m.Add("DisplayUIPremiumShop", &UIController::DisplayUIPremiumShop);
    m.Add("DisplayUIFarm", &UIController::DisplayUIFarm);
    m.Add("DisplayUIPrototypeLab", &UIController::DisplayUIPrototypeLab);
    m.Add("DisplayMail", &UIController::DisplayMail);
    m.Add("DisplayEvent", &UIController::DisplayEvent);
    m.Add("DisplayStats", &UIController::DisplayStats);
    m.Add("UIHide", &UIController::UIHide);
    m.Add("UIBackground", &UIController::UIBackground);
    m.Add("ShowLootBoxRateUI", &UIController::ShowLootBoxRateUI);
    m.Add("DisplayQuitPrompt", &UIController::DisplayQuitPrompt);
}

UIController::UIController() = default;
UIController::~UIController() = default;

void UIController::Awake() {
    // A second controller that fails to claim the instance stops here. Its panelsConcern_ stays
    // null, so its OnDestroy does not uninstall the one in use.
    if (!ClaimInstance())
        return;
    _uiCanvas = gameObject().GetComponentInChildren<engine::ui::Canvas>(true);
    // Without a canvas the background is put under the controller's own transform.
    engine::Transform& backgroundParent = _uiCanvas ? _uiCanvas->transform() : transform();
    background_.Make(_uiBackgroundTemplate, backgroundParent, [this] { UIBackground(); });
    panels_.CollectBelow(gameObject());
    panelsConcern_ = MakeUIControllerPanels(*this);
    // PlayerConcerns gets a bare pointer while panelsConcern_ keeps the ownership, so OnDestroy
    // has to withdraw it before the object goes.
    PlayerConcerns::InstallPanels(panelsConcern_.get());
    RegisterPanelStatusField();
    stack_.Reset();
}

void UIController::OnDestroy() {
    // Compares addresses, so a controller destroyed late does not remove the panels that another
    // one has installed since.
    if (panelsConcern_ && &PlayerConcerns::GetPanels() == panelsConcern_.get())
        PlayerConcerns::InstallPanels(nullptr);
}

void UIController::Start() {
    // Runs before the notice below, since hiding the UI afterwards could take the info panel off
    // the screen again.
    HideAllUIExceptFirstUIOnLaunch();
    const SaveGameController* save = SaveGameController::Instance();
    if (save && save->Hacked()) {
        if (UIInfo* info = GetUIInfo())
            info->Hacked();
    }
}

void UIController::Update() {
    if (engine::Input::BackPressed())
        OnBackKey();
}

UIConfirm* UIController::GetUIConfirm() const {
    // dynamic_cast turns both a null and a panel of another class into null, so callers of these
    // Get methods must test the result.
    return dynamic_cast<UIConfirm*>(Panel(UIType::Confirm));
}
UIInfo* UIController::GetUIInfo() const {
    return dynamic_cast<UIInfo*>(Panel(UIType::Info));
}
UICustomInfo* UIController::GetUICustomInfo() const {
    return dynamic_cast<UICustomInfo*>(Panel(UIType::CustomInfo));
}
UICollect* UIController::GetUICollect() const {
    return dynamic_cast<UICollect*>(Panel(UIType::Collect));
}
UIAdConfirm* UIController::GetUIAdConfirm() const {
    return dynamic_cast<UIAdConfirm*>(Panel(UIType::AdConfirm));
}
UITutorial* UIController::GetUITutorial() const {
    return dynamic_cast<UITutorial*>(Panel(UIType::Tutorial));
}

void UIController::PushUI(UIType activeUI) {
    stack_.Push(activeUI);
}

void UIController::PopUI() {
    // Popped first, so that Active() names the panel now on top when the player's visibility is
    // decided.
    stack_.Pop();
    playerVisibility_.RestoreOnHud(stack_.Active(), _hidePlayerOnUI);
}

void UIController::HideAllUI() {
    std::vector<UIAnimator*> animators;
    // Searches the world for animators instead of walking the stack, so panels that were not
    // pushed are hidden too. The stack itself is not changed here.
    engine::World::Get().FindObjectsOfType(animators, true);
    for (UIAnimator* animator : animators)
        animator->HideUI();
}

void UIController::HideAllUIExceptFirstUI() {
    HideAllUI();
    // With another first UI type nothing is shown again here after the hiding.
    if (_firstUI != FirstUIType::Game)
        return;
    if (const UIGame* game = RequireInstance<UIGame>("showing the HUD first")) {
        if (UIAnimator* animator = game->GetComponent<UIAnimator>())
            animator->DisplayUI();
    }
}

void UIController::HideAllUIExceptFirstUIOnLaunch() {
    if (_hideAllExceptFirstUIOnLaunch)
        HideAllUIExceptFirstUI();
}

void UIController::SetDeviceOrientation(DeviceOrientationType orientation) {
    // Stored first, so the choice is kept even when there is no canvas or scaler to adjust.
    _deviceOrientationType = orientation;
    engine::ui::CanvasScaler* scaler =
        _uiCanvas ? _uiCanvas->gameObject().GetComponent<engine::ui::CanvasScaler>() : nullptr;
    if (!scaler)
        return;
    scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->matchWidthOrHeight = 0.5f;
    scaler->referenceResolution = orientation == DeviceOrientationType::Landscape
                                      ? engine::Vector2{320.0f, 480.0f}
                                      : engine::Vector2{480.0f, 320.0f};
}

void UIController::DisplayQuitPrompt() {
    if (UICustomInfo* prompt = GetUICustomInfo())
        CustomInfoPrompts::ShowQuitPrompt(*prompt);
}

void UIController::ShowLootBoxRateUI() {
    if (UICustomInfo* info = GetUICustomInfo())
        CustomInfoPrompts::ShowLootBoxRates(*info);
}

void UIController::ShowPopUpAdOnScreen(bool show) {
    if (engine::GameObject* button = _rewardBasedVideoAdButton.Get())
        button->SetActive(show);
}

bool UIController::IsPopUpAdsOnScreen() const {
    const engine::GameObject* button = _rewardBasedVideoAdButton.Get();
    // Reads the button's own flag, the one ShowPopUpAdOnScreen sets; a missing button counts as
    // not on screen.
    return button && button->ActiveSelf();
}

void UIController::SetRewardBasedVideoImage(const std::string& sprite) {
    if (engine::ui::Image* image = _rewardBasedVideoAdCurrencyContainerImage.Get())
        image->SetSprite(sprite);
}
