#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Prefab.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Controller/BackAction.h"
#include "ui/Controller/DimBackground.h"
#include "ui/Controller/PanelOpeners.h"
#include "ui/Controller/PanelPlayerVisibility.h"
#include "ui/Controller/PanelSlots.h"
#include "ui/Controller/UIStackState.h"
#include "ui/data/UITypes.h"

namespace engine {
class GameObject;
}
class UIPanel;
class UIConfirm;
class UIInfo;
class UICustomInfo;
class UICollect;
class UIAdConfirm;
class UITutorial;
namespace PlayerConcerns {
class Panels;
}

// The panel stack. Every panel of the game sits on this controller's canvas; the controller keeps
// the stack of panel identifiers, decides which panel may open over which (one opener per panel),
// runs the one back action UIHide that closes the panel on top, and moves the one shared dim
// background from panel to panel. Other subsystems never show a panel by themselves: they call an
// opener, or a panel's own setup that ends in one. The controller is a facade: each concern is a
// small object of its own under ui/Controller/ (the panel slots, the stack, the openers, the back
// action, the dim background, the character's visibility, the fixed prompts).
class UIController : public engine::Singleton<UIController>, public UITypes {
    HOPLIN_COMPONENT(UIController)
public:
    // The openers' sounds; played through the audio hook, which has no controller behind it yet.
    using PanelSound = PanelOpeners::Sound;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_uiGameCanvas", _uiGameCanvas);
        v("_uiBackgroundTemplate", _uiBackgroundTemplate);
        v("_rewardBasedVideoAdButton", _rewardBasedVideoAdButton);
        v("_rewardBasedVideoAdCurrencyContainerImage", _rewardBasedVideoAdCurrencyContainerImage);
        v("_deviceOrientationType", _deviceOrientationType);
        v("_hideAllExceptFirstUIOnLaunch", _hideAllExceptFirstUIOnLaunch);
        v("_firstUI", _firstUI);
        v("_hidePlayerOnUI", _hidePlayerOnUI);
    }

    UIController();
    ~UIController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Panels announce themselves when created; the controller also collects the ones among its
    // children that were created before it.
    void RegisterPanel(UIPanel& panel) { panels_.Register(panel); }
    void UnregisterPanel(const UIPanel& panel) { panels_.Unregister(panel); }
    UIPanel* Panel(UIType type) const { return panels_.Get(type); }
    UIConfirm* GetUIConfirm() const;
    UIInfo* GetUIInfo() const;
    UICustomInfo* GetUICustomInfo() const;
    UICollect* GetUICollect() const;
    UIAdConfirm* GetUIAdConfirm() const;
    UITutorial* GetUITutorial() const;

    // Stack.
    void PushUI(UIType activeUI);
    void PopUI();
    const std::vector<UIType>& UIStack() const { return stack_.Entries(); }
    UIType ActiveUI() const { return stack_.Active(); }
    UIType PreviousUI() const { return stack_.Previous(); }
    UIType PreviouslyUsedUI() const { return stack_.PreviouslyUsed(); }
    bool ActiveIsOneOf(std::initializer_list<UIType> types) const { return stack_.ActiveIsOneOf(types); }

    void HideAllUI();
    void HideAllUIExceptFirstUI();
    void HideAllUIExceptFirstUIOnLaunch();
    void SetFirstUI(FirstUIType firstUI) { _firstUI = firstUI; }
    FirstUIType FirstUI() const { return _firstUI; }
    void EnableUIHide() { _uiHideEnabled = true; }
    void DisableUIHide() { _uiHideEnabled = false; }
    bool UIHideEnabled() const { return _uiHideEnabled; }
    int HidePlayerOnUIScreen() const { return _hidePlayerOnUI; }
    void SetHidePlayerOnUI(int flags) { _hidePlayerOnUI = flags; }
    void SetDeviceOrientation(DeviceOrientationType orientation);
    DeviceOrientationType DeviceOrientation() const { return _deviceOrientationType; }

    // Openers: each plays its sound, sets the character's visibility where its panel asks, and
    // opens the panel only over the panels it allows.
    void DisplayUIGame() { openers_.DisplayUIGame(); }
    void DisplayUIAdConfirm() { openers_.DisplayUIAdConfirm(); }
    void DisplayUICollect() { openers_.DisplayUICollect(); }
    void DisplayUIConfirm() { openers_.DisplayUIConfirm(); }
    void DisplayUICustom() { openers_.DisplayUICustom(); }
    void DisplayUILootBox() { openers_.DisplayUILootBox(); }
    void DisplayUIOptions() { openers_.DisplayUIOptions(); }
    void DisplayUILanguage() { openers_.DisplayUILanguage(); }
    void DisplayUIFps() { openers_.DisplayUIFps(); }
    void DisplayUITutorial() { openers_.DisplayUITutorial(); }
    void DisplayUIInfo() { openers_.DisplayUIInfo(); }
    void DisplayUIPlayerUpgrade() { openers_.DisplayUIPlayerUpgrade(); }
    void DisplayUIPremiumShop() { openers_.DisplayUIPremiumShop(); }
    void DisplayUIFarm() { openers_.DisplayUIFarm(); }
    void DisplayUIPrototypeLab() { openers_.DisplayUIPrototypeLab(); }
    void DisplayMail() { openers_.DisplayMail(); }
    void DisplayEvent() { openers_.DisplayEvent(); }
    void DisplayStats() { openers_.DisplayStats(); }
    void DisplayUIStatDisplay(HoplinGameDataKeys::PlayerUpgradeType kind) {
        openers_.DisplayUIStatDisplay(kind);
    }
    void DisplayUIStatDisplay(HoplinGameDataKeys::FarmUpgradeType kind) {
        openers_.DisplayUIStatDisplay(kind);
    }
    // Shows or hides the character as the editor's flags say for the panel's bit.
    void SetPlayerVisibleFor(HidePlayerOnUI bit) { playerVisibility_.ApplyFor(_hidePlayerOnUI, bit); }

    // The back action: closes the panel on top.
    void UIHide() { backAction_.UIHide(); }
    // Bound to the dim background's button.
    void UIBackground() { backAction_.UIBackground(); }
    void SetUIBackgroundToPreviousUI() { background_.MoveBehind(PreviousUI(), panels_); }
    // Tapping the background closes nothing any more, for the rest of the run.
    void RemoveUIBackgroundButtonListeners() { background_.DisableTap(); }
    void CheckNotifyShow() { panels_.CheckNotifyShow(); }
    void ShowPopUpAdOnScreen(bool show);
    bool IsPopUpAdsOnScreen() const;
    void SetRewardBasedVideoImage(const std::string& sprite);
    void ShowLootBoxRateUI();

    engine::ui::Canvas* UICanvas() const { return _uiCanvas.Get(); }
    engine::ui::Canvas* UIGameCanvas() const { return _uiGameCanvas.Get(); }
    engine::GameObject* UIBackgroundGO() const { return background_.GameObject(); }
    engine::ui::RectTransform* UIBackgroundRectTransform() const { return background_.RectTransform(); }

    // The back key: the quit prompt over the HUD; over a panel it does nothing.
    void OnBackKey() { backAction_.OnBackKey(); }
    void DisplayQuitPrompt();

private:
    engine::Ref<engine::ui::Canvas> _uiCanvas;
    engine::Ref<engine::ui::Canvas> _uiGameCanvas;
    engine::PrefabRef _uiBackgroundTemplate;
    engine::Ref<engine::GameObject> _rewardBasedVideoAdButton;
    engine::Ref<engine::ui::Image> _rewardBasedVideoAdCurrencyContainerImage;
    DeviceOrientationType _deviceOrientationType = DeviceOrientationType::Portrait;
    bool _uiHideEnabled = true;
    bool _hideAllExceptFirstUIOnLaunch = true;
    FirstUIType _firstUI = FirstUIType::Game;
    int _hidePlayerOnUI = 0;

    PanelSlots panels_;
    UIStackState stack_;
    PanelPlayerVisibility playerVisibility_;
    DimBackground background_;
    PanelOpeners openers_{*this};
    BackAction backAction_{*this};
    std::unique_ptr<PlayerConcerns::Panels> panelsConcern_;
};
