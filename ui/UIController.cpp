#include "ui/UIController.h"

#include <optional>
#include <string>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/data/BuffTypes.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"
#include "player/CameraController.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerController.h"
#include "ui/ButtonClickSound.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/UIAdConfirm.h"
#include "ui/UIAnimator.h"
#include "ui/UICollect.h"
#include "ui/UIConfirm.h"
#include "ui/UIControllerPanels.h"
#include "ui/UIControllerStatusField.h"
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

namespace {

constexpr int kLootBoxRateTitleTextId = 353;
constexpr int kLootBoxRateContentTextId = 354;
constexpr int kQuitTitleTextId = 493;
constexpr int kQuitContentTextId = 494;
constexpr const char* kBackgroundName = "UI Background";
constexpr const char* kRefusedDisplay = "The display for this UI is not implemented yet...";
constexpr const char* kRefusedHide = "The hide for this UI is not implemented yet...";
constexpr const char* kNoBackgroundOwner = "The UI background previous UI is not implemented yet...";

std::size_t SlotOf(UITypes::UIType type) {
    return static_cast<std::size_t>(type);
}

bool OneOf(UITypes::UIType type, std::initializer_list<UITypes::UIType> types) {
    for (UITypes::UIType candidate : types) {
        if (candidate == type)
            return true;
    }
    return false;
}

std::string NameOf(UITypes::UIType type) {
    return std::string(engine::EnumName(type));
}

bool SaveIsHacked() {
    const SaveGameController* save = SaveGameController::Instance();
    return save && save->Hacked();
}

void QuitApplication() {
    if (engine::Application* application = engine::Application::Current())
        application->RequestQuit();
}

}  // namespace

// One row of the openers' table.
struct UIController::OpenerRule {
    UIType panel;
    PanelSound sound;
    bool soundOverShop;
    int playerBit;  // a HidePlayerOnUI bit; 0 leaves the character as it is
    std::initializer_list<UIType> opensOver;
    bool logsActiveOnRefusal = false;
};

UIController::UIController() = default;
UIController::~UIController() = default;

void UIController::Awake() {
    if (!ClaimInstance())
        return;
    _uiCanvas = gameObject().GetComponentInChildren<engine::ui::Canvas>(true);
    MakeBackground();
    CollectChildPanels();
    panelsConcern_ = MakeUIControllerPanels(*this);
    PlayerConcerns::InstallPanels(panelsConcern_.get());
    RegisterPanelStatusField();
    _uiStack.clear();
    _uiStack.push_back(UIType::Display);
    _activeUI = UIType::Display;
}

void UIController::OnDestroy() {
    if (panelsConcern_ && &PlayerConcerns::GetPanels() == panelsConcern_.get())
        PlayerConcerns::InstallPanels(nullptr);
}

void UIController::Start() {
    HideAllUIExceptFirstUIOnLaunch();
    if (SaveIsHacked()) {
        if (UIInfo* info = GetUIInfo())
            info->Hacked();
    }
}

void UIController::Update() {
    if (engine::Input::BackPressed())
        OnBackKey();
}

void UIController::MakeBackground() {
    engine::Transform* parent = _uiCanvas ? &_uiCanvas->transform() : &transform();
    engine::GameObject* background =
        _uiBackgroundTemplate.name.empty() ? nullptr : engine::Instantiate(_uiBackgroundTemplate, parent);
    if (!background) {
        Debug::LogWarning("[UI] No dim background template; panels open without one");
        return;
    }
    background->SetName(kBackgroundName);
    background->transform().SetAsFirstSibling();
    _uiBackgroundGO = background;
    _uiBackgroundRectTransform = background->GetComponent<engine::ui::RectTransform>();
    if (engine::ui::Button* button = background->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { UIBackground(); });
}

void UIController::CollectChildPanels() {
    std::vector<UIPanel*> panels;
    gameObject().GetComponentsInChildren(panels, true);
    for (UIPanel* panel : panels)
        RegisterPanel(*panel);
}

void UIController::RegisterPanel(UIPanel& panel) {
    const std::size_t slot = SlotOf(panel.PanelType());
    if (slot < panels_.size())
        panels_[slot] = &panel;
}

void UIController::UnregisterPanel(const UIPanel& panel) {
    const std::size_t slot = SlotOf(panel.PanelType());
    if (slot < panels_.size() && panels_[slot].Get() == &panel)
        panels_[slot] = nullptr;
}

UIPanel* UIController::Panel(UIType type) const {
    const std::size_t slot = SlotOf(type);
    return slot < panels_.size() ? panels_[slot].Get() : nullptr;
}

UIConfirm* UIController::GetUIConfirm() const {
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

// ---------------------------------------------------------------------------------------------
// Stack

void UIController::PushUI(UIType activeUI) {
    if (!_uiStack.empty() && _uiStack.back() == activeUI)
        return;
    _previousUI = _activeUI;
    _uiStack.push_back(activeUI);
    _activeUI = activeUI;
}

void UIController::PopUI() {
    _previouslyUsedUI = _activeUI;
    // The bottom entry stays, so the stack is never empty.
    if (_uiStack.size() > 1)
        _uiStack.pop_back();
    _activeUI = _uiStack.back();
    // Back on the HUD, the character comes back if a panel hid it.
    if (_activeUI == UIType::Game && playerHiddenByPanel_)
        SetPlayerVisibleFor(HidePlayerOnUI::Game);
}

void UIController::HideAllUI() {
    std::vector<UIAnimator*> animators;
    engine::World::Get().FindObjectsOfType(animators, true);
    for (UIAnimator* animator : animators)
        animator->HideUI();
}

void UIController::HideAllUIExceptFirstUI() {
    HideAllUI();
    if (_firstUI != FirstUIType::Game)
        return;
    if (const UIGame* game = UIGame::Instance()) {
        if (UIAnimator* animator = game->GetComponent<UIAnimator>())
            animator->DisplayUI();
    }
}

void UIController::HideAllUIExceptFirstUIOnLaunch() {
    if (_hideAllExceptFirstUIOnLaunch)
        HideAllUIExceptFirstUI();
}

void UIController::SetDeviceOrientation(DeviceOrientationType orientation) {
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

// ---------------------------------------------------------------------------------------------
// Openers

bool UIController::ActiveIsOneOf(std::initializer_list<UIType> types) const {
    return OneOf(_activeUI, types);
}

void UIController::PlaySound(PanelSound sound, bool overShop) const {
    if (sound == PanelSound::ButtonClick)
        PlayButtonClickSound();
    else if (sound == PanelSound::UIPanelShow)
        PlayPanelShowSound(overShop);
}

void UIController::SetPlayerVisibleFor(HidePlayerOnUI bit) {
    PlayerController* player = PlayerController::Instance();
    if (!player)
        return;
    const bool visible = (_hidePlayerOnUI & static_cast<int>(bit)) == 0;
    player->EnablePlayerController(visible);
    playerHiddenByPanel_ = !visible;
}

bool UIController::Open(const OpenerRule& rule) {
    PlaySound(rule.sound, rule.soundOverShop);
    if (rule.playerBit != 0)
        SetPlayerVisibleFor(static_cast<HidePlayerOnUI>(rule.playerBit));
    if (!ActiveIsOneOf(rule.opensOver)) {
        if (rule.logsActiveOnRefusal)
            Debug::Log("Current Active UI: " + NameOf(_activeUI));
        Debug::Log(kRefusedDisplay);
        return false;
    }
    UIPanel* panel = Panel(rule.panel);
    if (!panel) {
        Debug::LogWarning("[UI] No " + NameOf(rule.panel) + " panel on the interface canvas; nothing opens");
        return false;
    }
    panel->Display(true);
    return true;
}

namespace {
constexpr int kNoPlayerBit = 0;
constexpr int Bit(UITypes::HidePlayerOnUI bit) {
    return static_cast<int>(bit);
}
}  // namespace

void UIController::DisplayUIGame() {
    SetPlayerVisibleFor(HidePlayerOnUI::Game);
    if (!ActiveIsOneOf({UIType::Display})) {
        Debug::Log(kRefusedDisplay);
        return;
    }
    UIGame* game = UIGame::Instance();
    if (!game) {
        Debug::LogWarning("[UI] No game HUD in the scene: the game does not start");
        return;
    }
    game->Display(false);
    // The HUD may push itself; a second push of the top is ignored.
    PushUI(UIType::Game);
}

void UIController::DisplayUIAdConfirm() {
    Open({UIType::AdConfirm,
          PanelSound::UIPanelShow,
          true,
          kNoPlayerBit,
          {UIType::Game, UIType::PrototypeLab},
          true});
}

void UIController::DisplayUICollect() {
    Open({UIType::Collect,
          PanelSound::ButtonClick,
          false,
          kNoPlayerBit,
          {UIType::Game, UIType::PremiumShop, UIType::CustomInfo}});
}

void UIController::DisplayUIConfirm() {
    Open({UIType::Confirm,
          PanelSound::UIPanelShow,
          true,
          Bit(HidePlayerOnUI::Confirm),
          {UIType::Game, UIType::Options, UIType::Language, UIType::PremiumShop, UIType::PrototypeLab}});
}

void UIController::DisplayUICustom() {
    Open({UIType::CustomInfo, PanelSound::UIPanelShow, true, kNoPlayerBit, {UIType::Game}, true});
}

void UIController::DisplayUILootBox() {
    Open({UIType::LootBox, PanelSound::UIPanelShow, true, kNoPlayerBit, {UIType::PremiumShop}, true});
}

void UIController::DisplayUIOptions() {
    Open({UIType::Options, PanelSound::UIPanelShow, true, Bit(HidePlayerOnUI::Options), {UIType::Game}});
}

void UIController::DisplayUILanguage() {
    PlaySound(PanelSound::UIPanelShow, false);
    if (!ActiveIsOneOf({UIType::Options})) {
        Debug::Log(kRefusedDisplay);
        return;
    }
    UIPanel* language = Panel(UIType::Language);
    if (!language) {
        Debug::LogWarning("[UI] No Language panel on the interface canvas; nothing opens");
        return;
    }
    // The language list takes the options' place on the stack.
    if (UIPanel* options = Panel(UIType::Options))
        options->Hide(false);
    language->Display(true);
}

void UIController::DisplayUIFps() {
    Open({UIType::Fps, PanelSound::UIPanelShow, false, kNoPlayerBit, {UIType::Options}});
}

void UIController::DisplayUITutorial() {
    Open({UIType::Tutorial, PanelSound::None, false, Bit(HidePlayerOnUI::Tutorial), {UIType::Game}});
}

void UIController::DisplayUIInfo() {
    const OpenerRule rule{UIType::Info,
                          PanelSound::UIPanelShow,
                          true,
                          Bit(HidePlayerOnUI::Info),
                          {UIType::Display, UIType::Game, UIType::Options, UIType::PremiumShop}};
    if (_activeUI == UIType::Confirm) {
        // Over the confirm dialog the info stays away without a word.
        PlaySound(rule.sound, rule.soundOverShop);
        SetPlayerVisibleFor(HidePlayerOnUI::Info);
        return;
    }
    Open(rule);
}

void UIController::DisplayUIPlayerUpgrade() {
    Open({UIType::PlayerUpgrades, PanelSound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

void UIController::DisplayUIPremiumShop() {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world || !world->GetTutorialData(RoomTypes::RoomType::Room0).TutorialCompleted)
        return;
    Open({UIType::PremiumShop,
          PanelSound::UIPanelShow,
          true,
          kNoPlayerBit,
          {UIType::Game, UIType::AdConfirm, UIType::PlayerUpgrades}});
}

void UIController::DisplayUIFarm() {
    Open({UIType::Farm, PanelSound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

void UIController::DisplayUIPrototypeLab() {
    if (const CameraController* camera = CameraController::Instance()) {
        if (camera->CameraIsPlayingCinematic() || camera->CameraIsFocusing())
            return;
    }
    Open({UIType::PrototypeLab, PanelSound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

void UIController::DisplayMail() {
    Open({UIType::Mail, PanelSound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

void UIController::DisplayEvent() {
    Open({UIType::Event, PanelSound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

void UIController::DisplayStats() {
    Open({UIType::Stats, PanelSound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

// ---------------------------------------------------------------------------------------------
// The back action

namespace {

// Whether the panel on top is hidden keeping the dim background for the panel beneath; empty for
// a type without a hide case.
std::optional<bool> KeepsBackground(UITypes::UIType active, UITypes::UIType previous,
                                    UITypes::UIType previouslyUsed) {
    using T = UITypes::UIType;
    switch (active) {
        case T::AdConfirm:
        case T::Options:
        case T::Language:
        case T::Tutorial:
        case T::PlayerUpgrades:
        case T::Farm:
        case T::PrototypeLab:
        case T::Mail:
        case T::Stats:
        case T::Event:
        case T::Survey:
            return false;
        case T::Collect:
            return OneOf(previous, {T::Info, T::PremiumShop, T::CustomInfo});
        case T::Confirm:
            return OneOf(previous, {T::Options, T::Language, T::Tutorial, T::RateGame, T::Info,
                                    T::PremiumShop, T::PrototypeLab});
        case T::Info:
            return OneOf(previous, {T::Options, T::Tutorial, T::RateGame, T::Confirm});
        case T::PremiumShop:
            return previous == T::PlayerUpgrades;
        case T::StatDisplay:
            return previous == T::Stats;
        case T::Fps:
            return true;
        case T::CustomInfo:
            return OneOf(previous, {T::Options, T::Tutorial, T::RateGame, T::Info, T::PremiumShop}) ||
                   previouslyUsed == T::CustomInfo;
        case T::LootBox:
            return OneOf(previouslyUsed, {T::CustomInfo, T::PremiumShop});
        default:
            return std::nullopt;
    }
}

}  // namespace

void UIController::UIHide() {
    if (!_uiHideEnabled)
        return;
    PlaySound(PanelSound::ButtonClick, false);
    if (_activeUI == UIType::Game)
        return;
    const std::optional<bool> keep = KeepsBackground(_activeUI, _previousUI, _previouslyUsedUI);
    if (!keep) {
        Debug::Log(kRefusedHide);
        return;
    }
    if (_activeUI == UIType::Tutorial)
        SetPlayerVisibleFor(HidePlayerOnUI::Game);
    if (_activeUI == UIType::PremiumShop && _previousUI == UIType::PlayerUpgrades) {
        if (UIPanel* upgrades = Panel(UIType::PlayerUpgrades))
            upgrades->UpdateUI();
    }
    HidePanel(_activeUI, *keep);
}

void UIController::HidePanel(UIType type, bool keepBackground) {
    UIPanel* panel = Panel(type);
    if (!panel) {
        // A type on the stack without its panel still leaves the stack, or the back action
        // would be stuck on it.
        Debug::LogWarning("[UI] No " + NameOf(type) + " panel to hide; its entry leaves the stack");
        PopUI();
        return;
    }
    panel->Hide(!keepBackground);
}

void UIController::UIBackground() {
    if (_activeUI == UIType::Tutorial || _activeUI == UIType::RateGame)
        return;
    UIHide();
}

void UIController::OnBackKey() {
    if (SaveIsHacked())
        return;
    // Only the HUD answers the key; over a panel it does nothing, so a panel closes by its own
    // buttons or its background.
    if (_activeUI == UIType::Game)
        DisplayQuitPrompt();
}

void UIController::DisplayQuitPrompt() {
    UICustomInfo* prompt = GetUICustomInfo();
    if (!prompt)
        return;
    UICustomInfoStyle noBorders;
    noBorders.SubTitleBorder = false;
    noBorders.VideoBorder = false;
    noBorders.ContentBorder = false;
    prompt->Setup(kQuitTitleTextId, kQuitContentTextId, UICustomInfo::ConfirmButtonType::YesNo,
                  QuitApplication, noBorders);
    prompt->Display(true);
}

engine::Transform* UIController::PanelTransform(UIType type) const {
    if (type == UIType::Game) {
        const UIGame* game = UIGame::Instance();
        return game ? &game->transform() : nullptr;
    }
    const UIPanel* panel = Panel(type);
    return panel ? &panel->transform() : nullptr;
}

void UIController::SetUIBackgroundToPreviousUI() {
    using T = UIType;
    engine::ui::RectTransform* background = _uiBackgroundRectTransform.Get();
    if (!background || _previousUI == T::Display)
        return;
    const bool hasPanel = !OneOf(_previousUI, {T::Privacy, T::RateGame, T::Farm, T::Fps});
    engine::Transform* owner = hasPanel ? PanelTransform(_previousUI) : nullptr;
    if (!owner) {
        Debug::Log(kNoBackgroundOwner);
        background->SetParent(nullptr, false);
        background->transform().SetAsFirstSibling();
        return;
    }
    background->SetParent(owner, false);
    background->transform().SetAsFirstSibling();
}

void UIController::RemoveUIBackgroundButtonListeners() {
    if (engine::GameObject* background = _uiBackgroundGO.Get()) {
        if (engine::ui::Button* button = background->GetComponent<engine::ui::Button>())
            button->SetEnabled(false);
    }
}

void UIController::CheckNotifyShow() {
    for (UIType type : {UIType::PlayerUpgrades, UIType::Farm, UIType::PrototypeLab}) {
        if (UIPanel* panel = Panel(type))
            panel->CheckNotifyShow();
    }
}

void UIController::ShowPopUpAdOnScreen(bool show) {
    if (engine::GameObject* button = _rewardBasedVideoAdButton.Get())
        button->SetActive(show);
}

bool UIController::IsPopUpAdsOnScreen() const {
    const engine::GameObject* button = _rewardBasedVideoAdButton.Get();
    return button && button->ActiveSelf();
}

void UIController::SetRewardBasedVideoImage(const std::string& sprite) {
    if (engine::ui::Image* image = _rewardBasedVideoAdCurrencyContainerImage.Get())
        image->SetSprite(sprite);
}

void UIController::ShowLootBoxRateUI() {
    UICustomInfo* info = GetUICustomInfo();
    if (!info)
        return;
    info->Setup(kLootBoxRateTitleTextId, kLootBoxRateContentTextId, UICustomInfo::ConfirmButtonType::OK,
                nullptr, UICustomInfoStyle{});
    info->Display(true);
}
