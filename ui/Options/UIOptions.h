#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/assets/LanguageView.h"
#include "foundation/data/GameTypes.h"
#include "ui/UIPanel.h"
#include "ui/data/UIOptionsTypes.h"

// The settings panel, opened from the HUD's options button. Every setting lives in the save
// data and is applied the moment it changes; closing the panel arms the deferred save. The panel
// also owns the language switch that re-labels the running game without a reload, and a hidden
// developer section that nothing in the game shows.
class UIOptions : public UIPanel, public UIOptionsTypes {
    HOPLIN_COMPONENT(UIOptions)
public:
    using TargetFrameRateType = GameTypes::TargetFrameRateType;

    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_musicToggle", _musicToggle);
        v("_soundToggle", _soundToggle);
        v("_vibrateToggle", _vibrateToggle);
        v("_uncappedFPSToggle", _uncappedFPSToggle);
        v("_notificationToggle", _notificationToggle);
        v("_joystickToggle", _joystickToggle);
        v("_gameplayUIToggle", _gameplayUIToggle);
        v("_musicSlider", _musicSlider);
        v("_soundSlider", _soundSlider);
        v("_toggleOnSprite", _toggleOnSprite);
        v("_toogleOffSprite", _toogleOffSprite);
        v("_scrollRectTransform", _scrollRectTransform);
        v("_containerTransform", _containerTransform);
        v("_languageText", _languageText);
        v("_fpsText", _fpsText);
        v("_userIDText", _userIDText);
        v("_resetButton", _resetButton);
        v("_additionalInfoText", _additionalInfoText);
        v("_devSectionRectTransform", _devSectionRectTransform);
    }

    // The panel on the interface canvas; null when the scene has none.
    static UIOptions* Instance();

    void Awake() override;
    void Start() override;

    UITypes::UIType PanelType() const override { return UITypes::UIType::Options; }
    void Display(bool displayUIBackground) override;
    void Hide(bool hideUIBackground) override;

    // Sliders.
    void SetBackgroundMusicVolume(float volume);
    void SetSoundEffectsVolume(float volume);

    // Toggles: each copies its toggle's state into the save data and applies it.
    void SwitchBackgroundMusic();
    void SwitchSoundEffects();
    void SwitchVibrate();
    void SwitchJoystick();
    void SwitchGameplayUI();
    void SwitchUncappedFPS();
    void SwitchNotification();

    void SetupBackgroundMusic();
    void SetupSoundEffects();
    void SetupVibrate();
    void SetupJoystick();
    // Lays the HUD out for the saved hand; the same flag always gives the same layout.
    void SetupUIOrientation();
    void SetupNotification() {}
    void SetupFPS();

    // The frame-rate list's buttons.
    void SetAutoFPS();
    void SetUncappedFPS();
    void Set60FPS();
    void Set30FPS();

    // Re-applies the saved settings and shows them on the toggles.
    void UpdateGameUI();
    void UpdateToggleSprite(engine::ui::Toggle& toggle) const;

    void ConfirmResetGame();
    void ConfirmHardResetGame();
    void OpenLanguageList();
    void OpenFrameRateList();
    void SetUserID(const std::string& id);
    // The one-block build and connection summary.
    void SetupAdditionalInfo();
    static std::string AdditionalInfoText(std::string_view applicationVersion, std::string_view dataVersion,
                                          bool withInternet, std::string_view analyticsUserId,
                                          long long unixSeconds);

    // Stores the language and re-labels everything on screen in it.
    void SwitchLanguageViewRealTime(LanguageType language);

    const std::vector<engine::Ref<LanguageView>>& LanguageViews() const { return _languageViewList; }

private:
    void RefreshLanguageOfGameViews();
    void BindControls();
    void CollectLanguageViews();
    void InitialiseLanguageViews();
    void StoreFrameRate(TargetFrameRateType type);
    void ApplyToggle(engine::ui::Toggle* toggle, bool on) const;
    static bool ToggleState(const engine::ui::Toggle* toggle, bool fallback);

    engine::Ref<engine::ui::Toggle> _musicToggle;
    engine::Ref<engine::ui::Toggle> _soundToggle;
    engine::Ref<engine::ui::Toggle> _vibrateToggle;
    engine::Ref<engine::ui::Toggle> _uncappedFPSToggle;
    engine::Ref<engine::ui::Toggle> _notificationToggle;
    engine::Ref<engine::ui::Toggle> _joystickToggle;
    engine::Ref<engine::ui::Toggle> _gameplayUIToggle;
    engine::Ref<engine::ui::Slider> _musicSlider;
    engine::Ref<engine::ui::Slider> _soundSlider;
    std::string _toggleOnSprite = "ToggleOn";
    std::string _toogleOffSprite = "ToggleOff";
    engine::Ref<engine::ui::RectTransform> _scrollRectTransform;
    engine::Ref<engine::ui::RectTransform> _containerTransform;
    engine::Ref<engine::ui::Text> _languageText;
    std::vector<engine::Ref<LanguageView>> _languageViewList;
    engine::Ref<engine::ui::Text> _fpsText;
    engine::Ref<engine::ui::Text> _userIDText;
    engine::Ref<engine::ui::Button> _resetButton;
    engine::Ref<engine::ui::Text> _additionalInfoText;
    // The developer section, hidden at every opening.
    engine::Ref<engine::ui::RectTransform> _devSectionRectTransform;
    bool controlsBound_ = false;
};
