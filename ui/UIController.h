#pragma once

#include <array>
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
// opener, or a panel's own setup that ends in one.
class UIController : public engine::Singleton<UIController>, public UITypes {
    HOPLIN_COMPONENT(UIController)
public:
    // The openers' sounds; played through the audio hook, which has no controller behind it yet.
    enum class PanelSound : int { None = 0, ButtonClick = 1, UIPanelShow = 2 };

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
    void RegisterPanel(UIPanel& panel);
    void UnregisterPanel(const UIPanel& panel);
    UIPanel* Panel(UIType type) const;
    UIConfirm* GetUIConfirm() const;
    UIInfo* GetUIInfo() const;
    UICustomInfo* GetUICustomInfo() const;
    UICollect* GetUICollect() const;
    UIAdConfirm* GetUIAdConfirm() const;
    UITutorial* GetUITutorial() const;

    // Stack.
    void PushUI(UIType activeUI);
    void PopUI();
    const std::vector<UIType>& UIStack() const { return _uiStack; }
    UIType ActiveUI() const { return _activeUI; }
    UIType PreviousUI() const { return _previousUI; }
    UIType PreviouslyUsedUI() const { return _previouslyUsedUI; }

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
    void DisplayUIGame();
    void DisplayUIAdConfirm();
    void DisplayUICollect();
    void DisplayUIConfirm();
    void DisplayUICustom();
    void DisplayUILootBox();
    void DisplayUIOptions();
    void DisplayUILanguage();
    void DisplayUIFps();
    void DisplayUITutorial();
    void DisplayUIInfo();
    void DisplayUIPlayerUpgrade();
    void DisplayUIPremiumShop();
    void DisplayUIFarm();
    void DisplayUIPrototypeLab();
    void DisplayMail();
    void DisplayEvent();
    void DisplayStats();

    // The back action: closes the panel on top.
    void UIHide();
    // Bound to the dim background's button.
    void UIBackground();
    void SetUIBackgroundToPreviousUI();
    // Tapping the background closes nothing any more, for the rest of the run.
    void RemoveUIBackgroundButtonListeners();
    void CheckNotifyShow();
    void ShowPopUpAdOnScreen(bool show);
    bool IsPopUpAdsOnScreen() const;
    void SetRewardBasedVideoImage(const std::string& sprite);
    void ShowLootBoxRateUI();

    engine::ui::Canvas* UICanvas() const { return _uiCanvas.Get(); }
    engine::ui::Canvas* UIGameCanvas() const { return _uiGameCanvas.Get(); }
    engine::GameObject* UIBackgroundGO() const { return _uiBackgroundGO.Get(); }
    engine::ui::RectTransform* UIBackgroundRectTransform() const { return _uiBackgroundRectTransform.Get(); }

    // The back key: the quit prompt over the HUD, the back action over any other panel.
    void OnBackKey();
    void DisplayQuitPrompt();

private:
    struct OpenerRule;
    bool Open(const OpenerRule& rule);
    bool ActiveIsOneOf(std::initializer_list<UIType> types) const;
    void PlaySound(PanelSound sound, bool overShop) const;
    void SetPlayerVisibleFor(HidePlayerOnUI bit);
    void MakeBackground();
    void CollectChildPanels();
    void HidePanel(UIType type, bool keepBackground);
    engine::Transform* PanelTransform(UIType type) const;

    engine::Ref<engine::ui::Canvas> _uiCanvas;
    engine::Ref<engine::ui::Canvas> _uiGameCanvas;
    engine::PrefabRef _uiBackgroundTemplate;
    engine::Ref<engine::GameObject> _uiBackgroundGO;
    engine::Ref<engine::ui::RectTransform> _uiBackgroundRectTransform;
    engine::Ref<engine::GameObject> _rewardBasedVideoAdButton;
    engine::Ref<engine::ui::Image> _rewardBasedVideoAdCurrencyContainerImage;
    DeviceOrientationType _deviceOrientationType = DeviceOrientationType::Portrait;
    std::vector<UIType> _uiStack;
    UIType _activeUI = UIType::Display;
    UIType _previousUI = UIType::Display;
    UIType _previouslyUsedUI = UIType::Display;
    bool _uiHideEnabled = true;
    bool _hideAllExceptFirstUIOnLaunch = true;
    FirstUIType _firstUI = FirstUIType::Game;
    int _hidePlayerOnUI = 0;
    // The last opener that set the character's visibility hid it.
    bool playerHiddenByPanel_ = false;

    static constexpr std::size_t kPanelSlots = static_cast<std::size_t>(UIType::LootBox) + 1;
    std::array<engine::Ref<UIPanel>, kPanelSlots> panels_;
    std::unique_ptr<PlayerConcerns::Panels> panelsConcern_;
};
