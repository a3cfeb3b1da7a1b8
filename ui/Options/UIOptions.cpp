/*
 * Shows the player's settings, writes changes into the save data and applies them to audio,
 * vibration, input, HUD layout, frame rate and language. A control's change runs a Switch or Set
 * method, which stores the new value first; the matching Setup method then reads it back from the
 * save data and applies it. UpdateGameUI goes the other way, applying the stored settings and
 * drawing the toggles without firing their listeners. Awake binds the controls once, Start fills
 * the panel, and Hide asks for the save. The language part keeps a list of language views and also
 * refreshes panels whose texts are written from code.
 */
#include "ui/Options/UIOptions.h"

#include "ui/Options/UIOptionsStatusField.h"

#include <algorithm>
#include <cctype>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/Lab/PrototypeLabView.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIPanelView.h"
#include "engine/core/MethodTable.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/Preferences.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/game/GameController.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/ApplicationVersion.h"
#include "foundation/save/SaveGameController.h"
#include "player/InputController.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerController.h"
#include "services/RemoteConfigController.h"
#include "ui/ButtonClickSound.h"
#include "ui/Lab/UIPrototypeLab.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"
#include "ui/UIGame.h"
#include "ui/UISmallPanels.h"

HOPLIN_REGISTER_COMPONENT(UIOptions);

// The strings are the names under which these methods can be called, so renaming a C++ method must
// leave its string alone unless the callers that use the name change too.
HOPLIN_METHODS(UIOptions) {
    m.Add("SetBackgroundMusicVolume", &UIOptions::SetBackgroundMusicVolume);
    m.Add("SetSoundEffectsVolume", &UIOptions::SetSoundEffectsVolume);
    m.Add("SwitchBackgroundMusic", &UIOptions::SwitchBackgroundMusic);
    m.Add("SwitchSoundEffects", &UIOptions::SwitchSoundEffects);
    m.Add("SwitchVibrate", &UIOptions::SwitchVibrate);
    m.Add("SwitchJoystick", &UIOptions::SwitchJoystick);
    m.Add("SwitchGameplayUI", &UIOptions::SwitchGameplayUI);
    m.Add("SwitchUncappedFPS", &UIOptions::SwitchUncappedFPS);
    m.Add("SwitchNotification", &UIOptions::SwitchNotification);
    m.Add("SetAutoFPS", &UIOptions::SetAutoFPS);
    m.Add("SetUncappedFPS", &UIOptions::SetUncappedFPS);
    m.Add("Set60FPS", &UIOptions::Set60FPS);
    m.Add("Set30FPS", &UIOptions::Set30FPS);
    m.Add("UpdateGameUI", &UIOptions::UpdateGameUI);
    m.Add("ConfirmResetGame", &UIOptions::ConfirmResetGame);
    m.Add("ConfirmHardResetGame", &UIOptions::ConfirmHardResetGame);
    m.Add("OpenLanguageList", &UIOptions::OpenLanguageList);
    m.Add("OpenFrameRateList", &UIOptions::OpenFrameRateList);
}

namespace {

// Ids of entries in the game data asset's text table; they are passed to its GetText and SetText
// and must match the entries there.
constexpr int kLanguageLabelText = 198;
constexpr int kAutoFrameRateText = 206;
constexpr int kUncappedFrameRateText = 207;
constexpr int kSixtyFrameRateText = 208;
constexpr int kThirtyFrameRateText = 209;

// Gives the live save data, or null while there is no save controller. Callers fetch it afresh and
// check it, so each setting has a defined behaviour without save data.
SaveGameData* Settings() {
    SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

// Used to shorten a frame-rate text for the Auto label: "60 FPS" would give "60". A text of fewer
// than two characters comes back whole, and an empty one stays empty.
std::string FirstTwoCharacters(const std::string& text) {
    // Two characters, not two bytes: a CJK character is three bytes of UTF-8.
    std::size_t end = 0;
    for (int characters = 0; characters < 2 && end < text.size(); ++characters) {
        ++end;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. For a three-byte character at the
        // start, end goes from 0 to 1 and this loop carries it to 3, so the cut never falls inside
        // a character.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

// Works byte by byte, which is enough for the plain "true" and "false" it is given here. The
// lambda takes unsigned char because std::toupper is undefined for negative values other than EOF.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

// There is no separate static pointer: the panel is looked up in the UI controller each time. The
// result is null when the controller is absent or when the panel listed under Options is not a
// UIOptions.
UIOptions* UIOptions::Instance() {
    const UIController* panels = UIController::Instance();
    return panels ? dynamic_cast<UIOptions*>(panels->Panel(UITypes::UIType::Options)) : nullptr;
}

void UIOptions::Awake() {
    UIPanel::Awake();
    BindControls();
}

void UIOptions::BindControls() {
    // Listeners are added, not replaced, so a second pass would make one change run its handler
    // twice. The flag makes repeated calls harmless.
    if (controlsBound_)
        return;
    controlsBound_ = true;
    // Connects one toggle to one Switch method; a toggle that is not assigned is skipped.
    const auto bind = [this](engine::Ref<engine::ui::Toggle>& toggle, void (UIOptions::*handler)()) {
        if (engine::ui::Toggle* control = toggle.Get()) {
            // The listener keeps references instead of raw pointers and resolves them on every
            // change, so it does nothing when the panel can no longer be found. The new value it
            // receives is ignored, because the Switch methods read the toggle themselves through
            // ToggleState.
            control->onValueChanged.AddListener([self = engine::Ref<UIOptions>(this),
                                                 face = engine::Ref<engine::ui::Toggle>(control),
                                                 handler](const bool&) {
                UIOptions* options = self.Get();
                if (!options)
                    return;
                (options->*handler)();
                // The sprite follows the handler, and the toggle is resolved only now, so it is
                // checked after whatever the handler did.
                if (engine::ui::Toggle* switched = face.Get())
                    options->UpdateToggleSprite(*switched);
            });
        }
    };
    bind(_musicToggle, &UIOptions::SwitchBackgroundMusic);
    bind(_soundToggle, &UIOptions::SwitchSoundEffects);
    bind(_vibrateToggle, &UIOptions::SwitchVibrate);
    bind(_uncappedFPSToggle, &UIOptions::SwitchUncappedFPS);
    bind(_notificationToggle, &UIOptions::SwitchNotification);
    bind(_joystickToggle, &UIOptions::SwitchJoystick);
    bind(_gameplayUIToggle, &UIOptions::SwitchGameplayUI);
    // Unlike the toggles, the sliders hand their new value straight to the setter, which both
    // applies and stores it.
    if (engine::ui::Slider* music = _musicSlider.Get()) {
        music->onValueChanged.AddListener([self = engine::Ref<UIOptions>(this)](const float& volume) {
            if (UIOptions* options = self.Get())
                options->SetBackgroundMusicVolume(volume);
        });
    }
    if (engine::ui::Slider* sounds = _soundSlider.Get()) {
        sounds->onValueChanged.AddListener([self = engine::Ref<UIOptions>(this)](const float& volume) {
            if (UIOptions* options = self.Get())
                options->SetSoundEffectsVolume(volume);
        });
    }
}

void UIOptions::Start() {
    // The views are collected before they are initialised, since InitialiseLanguageViews walks the
    // list and reports progress from its size. UpdateGameUI comes last, once the sliders show
    // their stored values.
    RegisterLanguageStatusField();
    CollectLanguageViews();
    InitialiseLanguageViews();
    const RemoteConfigController* remote = RemoteConfigController::Instance();
    // The player id is asked for only when the services are ready; otherwise the label keeps the
    // text it has.
    if (remote && remote->ServicesReady())
        SetUserID(remote->GetServicesPlayerID());
    if (engine::ui::Button* reset = _resetButton.Get())
        reset->gameObject().SetActive(false);
    // The sliders show the stored volumes without applying them: the toggles decide the volume
    // until a slider moves.
    if (const SaveGameData* settings = Settings()) {
        if (engine::ui::Slider* music = _musicSlider.Get())
            music->SetValueWithoutNotify(settings->BackgroundMusicVolume);
        if (engine::ui::Slider* sounds = _soundSlider.Get())
            sounds->SetValueWithoutNotify(settings->SoundEffectsVolume);
    }
    UpdateGameUI();
}

// Brings the list up to date and can be run repeatedly: entries whose view is gone are dropped,
// then views not yet listed are appended. Views that were already listed keep their place and are
// not added twice.
void UIOptions::CollectLanguageViews() {
    std::vector<LanguageView*> found;
    engine::World::Get().FindObjectsOfType(found, true);
    std::erase_if(_languageViewList, [](const engine::Ref<LanguageView>& view) { return !view.Get(); });
    for (LanguageView* view : found) {
        const bool listed =
            std::any_of(_languageViewList.begin(), _languageViewList.end(),
                        [view](const engine::Ref<LanguageView>& entry) { return entry.Get() == view; });
        if (!listed)
            _languageViewList.emplace_back(view);
    }
}

void UIOptions::InitialiseLanguageViews() {
    LoadSceneController* loading = LoadSceneController::Instance();
    SaveGameData* settings = Settings();
    // A default is chosen only while no language is stored, so a player's own choice is kept. This
    // comes before the first text is set below, and it needs the loading controller to name the
    // default.
    if (settings && settings->LanguageType == LanguageType::None && loading)
        settings->Language().Choose(loading->GetDefaultGameLanguage());
    if (const AssetController* assets = RequireInstance<AssetController>("the language label");
        assets && _languageText)
        assets->HoplinGameDataAsset.SetText(*_languageText.Get(), kLanguageLabelText);
    const std::size_t count = _languageViewList.size();
    Debug::Log("Initializing Language...(" + std::to_string(count) + " Language view)");
    for (std::size_t index = 0; index < count; ++index) {
        if (LanguageView* view = _languageViewList[index].Get())
            view->SetupText();
        // Progress after this view, counted from one: with four views the steps are 0.25, 0.5,
        // 0.75 and 1.0. An entry whose view is gone still counts, so the last step reaches 1.0
        // regardless.
        const float progress =
            std::clamp(static_cast<float>(index + 1) / static_cast<float>(count), 0.0f, 1.0f);
        // The controller is looked up again for each report, and a report is skipped when there is
        // none.
        if ((loading = LoadSceneController::Instance()))
            loading->UpdateLanguageLoadProgress(progress);
        if (progress >= 1.0f)
            Debug::Log("Initializing Language...(100.0 % DONE)");
    }
    // With an empty list the loop reports nothing and its division by count never runs, so
    // completion is reported here. Without this the language progress would never be set to 1.0.
    if (count == 0 && (loading = LoadSceneController::Instance()))
        loading->UpdateLanguageLoadProgress(1.0f);
}

void UIOptions::Display(bool displayUIBackground) {
    UIPanel::Display(displayUIBackground);
    // The developer section is hidden again on every opening, whatever state it was left in.
    if (engine::ui::RectTransform* dev = _devSectionRectTransform.Get())
        dev->gameObject().SetActive(false);
    // Rebuilt on each opening, so the time and the network state in the text are those of the
    // moment the panel was shown.
    SetupAdditionalInfo();
}

void UIOptions::Hide(bool hideUIBackground) {
    UIPanel::Hide(hideUIBackground);
    // The sliders, toggles and frame-rate choices only change the save data in memory; the request
    // to save it is made once, when the panel closes.
    SaveGameController::RequestSave(false);
}

// Sliders ------------------------------------------------------------------------------------

void UIOptions::SetBackgroundMusicVolume(float volume) {
    // Applying and storing are independent: without an audio controller the volume is still
    // remembered, and without save data it is still heard.
    if (AudioController* audio = RequireInstance<AudioController>("the music volume is not applied"))
        audio->SetBackgroundMusicVolume(volume);
    if (SaveGameData* settings = Settings())
        settings->BackgroundMusicVolume = volume;
}

void UIOptions::SetSoundEffectsVolume(float volume) {
    if (AudioController* audio = RequireInstance<AudioController>("the sound volume is not applied"))
        audio->SetSoundEffectsVolume(volume);
    if (SaveGameData* settings = Settings())
        settings->SoundEffectsVolume = volume;
}

// Toggles ------------------------------------------------------------------------------------

bool UIOptions::ToggleState(const engine::ui::Toggle* toggle, bool fallback) {
    // The fallback is the value already stored, so a Switch method called without its toggle
    // assigned leaves the setting unchanged.
    return toggle ? toggle->IsOn() : fallback;
}

void UIOptions::SwitchBackgroundMusic() {
    // The order matters for all the Switch methods that apply something: the toggle's state is
    // stored first because the Setup method reads the save data, not the toggle. Reversed, it
    // would apply the previous state.
    PlayButtonClickSound();
    if (SaveGameData* settings = Settings())
        settings->BackgroundMusicEnabled = ToggleState(_musicToggle.Get(), settings->BackgroundMusicEnabled);
    SetupBackgroundMusic();
}

void UIOptions::SwitchSoundEffects() {
    PlayButtonClickSound();
    if (SaveGameData* settings = Settings())
        settings->SoundEffectsEnabled = ToggleState(_soundToggle.Get(), settings->SoundEffectsEnabled);
    SetupSoundEffects();
}

void UIOptions::SwitchVibrate() {
    PlayButtonClickSound();
    if (SaveGameData* settings = Settings())
        settings->VibrateEnabled = ToggleState(_vibrateToggle.Get(), settings->VibrateEnabled);
    SetupVibrate();
}

void UIOptions::SwitchJoystick() {
    PlayButtonClickSound();
    if (SaveGameData* settings = Settings())
        settings->BoundlessJoystickEnabled =
            ToggleState(_joystickToggle.Get(), settings->BoundlessJoystickEnabled);
    SetupJoystick();
}

void UIOptions::SwitchGameplayUI() {
    PlayButtonClickSound();
    if (SaveGameData* settings = Settings())
        settings->RightHandGameplayUIEnabled =
            ToggleState(_gameplayUIToggle.Get(), settings->RightHandGameplayUIEnabled);
    SetupUIOrientation();
}

void UIOptions::SwitchUncappedFPS() {
    PlayButtonClickSound();
    if (SaveGameData* settings = Settings())
        settings->UncappedFPSEnabled = ToggleState(_uncappedFPSToggle.Get(), settings->UncappedFPSEnabled);
}

void UIOptions::SwitchNotification() {
    PlayButtonClickSound();
    if (SaveGameData* settings = Settings())
        settings->NotificationEnabled = ToggleState(_notificationToggle.Get(), settings->NotificationEnabled);
    SetupNotification();
}

void UIOptions::SetupBackgroundMusic() {
    const SaveGameData* settings = Settings();
    // The switch means full volume or silence, and the slider's stored value is not used here.
    // Missing save data counts as off, so the music goes to 0.0.
    if (AudioController* audio = RequireInstance<AudioController>("the music switch is not applied"))
        audio->SetBackgroundMusicVolume(settings && settings->BackgroundMusicEnabled ? 1.0f : 0.0f);
}

void UIOptions::SetupSoundEffects() {
    const SaveGameData* settings = Settings();
    if (AudioController* audio = RequireInstance<AudioController>("the sound switch is not applied"))
        audio->SetSoundEffectsVolume(settings && settings->SoundEffectsEnabled ? 1.0f : 0.0f);
}

void UIOptions::SetupVibrate() {
    const SaveGameData* settings = Settings();
    GameController* game = RequireInstance<GameController>("the vibrate switch is not applied");
    if (!game)
        return;
    // Turning the switch on triggers a vibration at once. UpdateGameUI therefore shows this toggle
    // but does not call SetupVibrate, and refreshing the panel does not shake the device.
    if (settings && settings->VibrateEnabled)
        game->TriggerVibration();
    else
        game->StopVibration();
}

void UIOptions::SetupJoystick() {
    const SaveGameData* settings = Settings();
    // Missing save data counts as enabled here, the opposite of the music and sound switches.
    if (InputController* input = RequireInstance<InputController>("the joystick kind is not applied"))
        input->SwitchJoystickInputType(!settings || settings->BoundlessJoystickEnabled);
}

void UIOptions::SetupUIOrientation() {
    const SaveGameData* settings = Settings();
    // The same default as the joystick: without save data the right-hand layout is used.
    if (UIGame* hud = RequireInstance<UIGame>("the HUD layout is not applied"))
        hud->ApplyHandedness(!settings || settings->RightHandGameplayUIEnabled);
}

// Frame rate ---------------------------------------------------------------------------------

void UIOptions::SetupFPS() {
    // Applies the stored frame rate and writes its label. Save data and the game controller are
    // both required; the label and the assets are optional, and the rate is changed without them.
    const SaveGameData* settings = Settings();
    GameController* game = RequireInstance<GameController>("the frame rate is not applied");
    const AssetController* assets = AssetController::Instance();
    if (!settings || !game)
        return;
    const auto text = [assets](int id) {
        return assets ? assets->HoplinGameDataAsset.GetText(id) : std::string();
    };
    engine::ui::Text* label = _fpsText.Get();
    switch (settings->TargetFrameRateType) {
        case TargetFrameRateType::Auto: {
            // Auto picks the rate from the device's performance type and shows the picked rate in
            // brackets. A type outside the three cases would change no rate and leave this text
            // empty.
            std::string shown;
            switch (game->DevicePerformanceType()) {
                case GameTypes::DeviceType::LowEnd:
                    game->ChangeFrameRate(TargetFrameRateType::ThirtyFramesPerSecond, true);
                    shown = FirstTwoCharacters(text(kThirtyFrameRateText));
                    break;
                // Low-end and mid-range devices get the same rate and the same label; the two
                // cases differ only in the second argument to ChangeFrameRate.
                case GameTypes::DeviceType::MidRange:
                    game->ChangeFrameRate(TargetFrameRateType::ThirtyFramesPerSecond, false);
                    shown = FirstTwoCharacters(text(kThirtyFrameRateText));
                    break;
                case GameTypes::DeviceType::HighEnd:
                    game->ChangeFrameRate(TargetFrameRateType::SixtyFramesPerSecond, true);
                    shown = FirstTwoCharacters(text(kSixtyFrameRateText));
                    break;
            }
            // This label is put together from two texts, so it is passed as a string, while the
            // other cases pass a text id. If the texts were "Auto" and "60 FPS", a high-end device
            // would show "Auto [60]".
            if (label && assets)
                assets->HoplinGameDataAsset.SetText(*label, text(kAutoFrameRateText) + " [" + shown + "]",
                                                    true);
            return;
        }
        case TargetFrameRateType::Uncapped:
            game->ChangeFrameRate(TargetFrameRateType::Uncapped, false);
            if (label && assets)
                assets->HoplinGameDataAsset.SetText(*label, kUncappedFrameRateText);
            return;
        case TargetFrameRateType::ThirtyFramesPerSecond:
            game->ChangeFrameRate(TargetFrameRateType::ThirtyFramesPerSecond, true);
            if (label && assets)
                assets->HoplinGameDataAsset.SetText(*label, kThirtyFrameRateText);
            return;
        case TargetFrameRateType::SixtyFramesPerSecond:
            game->ChangeFrameRate(TargetFrameRateType::SixtyFramesPerSecond, true);
            if (label && assets)
                assets->HoplinGameDataAsset.SetText(*label, kSixtyFrameRateText);
            return;
    }
}

void UIOptions::StoreFrameRate(TargetFrameRateType type) {
    // The list is hidden only if it is the active panel, so a choice made by a direct call does
    // not disturb another open panel. A missing UI controller does not stop the choice from being
    // stored.
    if (UIController* panels = RequireInstance<UIController>("closing the frame-rate list")) {
        if (UIPanel* list = panels->Panel(UITypes::UIType::Fps);
            list && panels->ActiveUI() == UITypes::UIType::Fps)
            list->Hide(false);
    }
    // Stored before SetupFPS, which reads the type back from the save data. Without save data
    // SetupFPS returns early, and the rate stays as it was.
    if (SaveGameData* settings = Settings())
        settings->TargetFrameRateType = type;
    SetupFPS();
}

// The four choices differ only in the type they pass on; StoreFrameRate closes the list, stores
// the type and applies it.
void UIOptions::SetAutoFPS() {
    StoreFrameRate(TargetFrameRateType::Auto);
}
void UIOptions::SetUncappedFPS() {
    StoreFrameRate(TargetFrameRateType::Uncapped);
}
void UIOptions::Set60FPS() {
    StoreFrameRate(TargetFrameRateType::SixtyFramesPerSecond);
}
void UIOptions::Set30FPS() {
    StoreFrameRate(TargetFrameRateType::ThirtyFramesPerSecond);
}

// The whole panel ----------------------------------------------------------------------------

void UIOptions::ApplyToggle(engine::ui::Toggle* toggle, bool on) const {
    if (!toggle)
        return;
    // Without notifying: showing the saved state must not run the switches again.
    toggle->SetIsOnWithoutNotify(on);
    // The listener from BindControls normally changes the sprite, but it does not run for a silent
    // change, so the sprite is set here by hand.
    UpdateToggleSprite(*toggle);
}

void UIOptions::UpdateGameUI() {
    // These calls come before the check for save data because each handles its absence itself, by
    // a default or by returning early. The toggles below have nothing to show without it.
    SetupBackgroundMusic();
    SetupSoundEffects();
    SetupJoystick();
    SetupUIOrientation();
    SetupFPS();
    const SaveGameData* settings = Settings();
    if (!settings)
        return;
    ApplyToggle(_musicToggle.Get(), settings->BackgroundMusicEnabled);
    ApplyToggle(_soundToggle.Get(), settings->SoundEffectsEnabled);
    ApplyToggle(_vibrateToggle.Get(), settings->VibrateEnabled);
    ApplyToggle(_joystickToggle.Get(), settings->BoundlessJoystickEnabled);
    ApplyToggle(_gameplayUIToggle.Get(), settings->RightHandGameplayUIEnabled);
    ApplyToggle(_uncappedFPSToggle.Get(), settings->UncappedFPSEnabled);
    ApplyToggle(_notificationToggle.Get(), settings->NotificationEnabled);
}

void UIOptions::UpdateToggleSprite(engine::ui::Toggle& toggle) const {
    // Only an Image can take the sprite; a toggle with another kind of target graphic, or none,
    // keeps its look.
    if (auto* image = dynamic_cast<engine::ui::Image*>(toggle.TargetGraphic()))
        image->SetSprite(toggle.IsOn() ? _toggleOnSprite : _toogleOffSprite);
}

void UIOptions::ConfirmResetGame() {
    // No save data is touched here: the request goes to the confirm panel, and nothing happens
    // when that panel is missing. The hard reset below takes the same path with its own call.
    if (UIController* panels = RequireInstance<UIController>("the reset confirm does not open")) {
        if (UIConfirm* confirm = panels->GetUIConfirm())
            confirm->ResetGame();
    }
}

void UIOptions::ConfirmHardResetGame() {
    if (UIController* panels = RequireInstance<UIController>("the hard-reset confirm does not open")) {
        if (UIConfirm* confirm = panels->GetUIConfirm())
            confirm->HardResetGame();
    }
}

void UIOptions::OpenLanguageList() {
    if (UIController* panels = RequireInstance<UIController>("the language list does not open"))
        panels->DisplayUILanguage();
}

// StoreFrameRate closes this list again once a rate is picked.
void UIOptions::OpenFrameRateList() {
    if (UIController* panels = RequireInstance<UIController>("the frame-rate list does not open"))
        panels->DisplayUIFps();
}

void UIOptions::SetUserID(const std::string& id) {
    if (engine::ui::Text* label = _userIDText.Get())
        label->SetText(id);
}

std::string UIOptions::AdditionalInfoText(std::string_view applicationVersion, std::string_view dataVersion,
                                          bool withInternet, std::string_view analyticsUserId,
                                          long long unixSeconds) {
    // Four lines built from the arguments alone. Versions "1.2" and "34", a connection, the id
    // "abc" and the time 1700000000 give CLIENT-1.2-34-ANDROID-LIVE, NET-TRUE, F-abc and
    // T-1700000000.
    return "CLIENT-" + std::string(applicationVersion) + "-" + std::string(dataVersion) + "-ANDROID-LIVE" +
           "\nNET-" + Upper(withInternet ? "true" : "false") + "\nF-" + std::string(analyticsUserId) +
           "\nT-" + std::to_string(unixSeconds);
}

void UIOptions::SetupAdditionalInfo() {
    engine::ui::Text* label = _additionalInfoText.Get();
    if (!label)
        return;
    // The analytics user id is the save data's; it stays empty until analytics made one.
    const SaveGameData* settings = Settings();
    // The function takes string views, so the id may be a temporary string: it lives until this
    // whole statement ends, which is after the text has been built. Keeping a view of it in a
    // variable beforehand would leave the view dangling.
    label->SetText(AdditionalInfoText(kApplicationVersion, RemoteConfigController::GetClientVersion(),
                                      RemoteConfigController::WithInternet(),
                                      settings ? settings->UserID : std::string(),
                                      static_cast<long long>(engine::WallClock::UtcNowSeconds())));
}

// Language -----------------------------------------------------------------------------------

void UIOptions::SwitchLanguageViewRealTime(LanguageType language) {
    // The choice is stored before any text is written, so that the refreshes below work with the
    // new language rather than the old one.
    if (SaveGameData* settings = Settings())
        settings->Language().Choose(language);
    const AssetController* assets = AssetController::Instance();
    if (assets && _languageText)
        assets->HoplinGameDataAsset.SetText(*_languageText.Get(), kLanguageLabelText);
    // Collected again because views may have appeared or gone since the last pass; without this, a
    // view created after Start would be left out of the loop.
    CollectLanguageViews();
    for (const engine::Ref<LanguageView>& view : _languageViewList) {
        if (LanguageView* alive = view.Get())
            alive->SetupText();
    }
    RefreshLanguageOfGameViews();
    // The frame-rate label is also composed in code, so SetupFPS writes it anew. It applies the
    // stored frame rate again as well.
    SetupFPS();
}

// The views that write their texts from code rather than through a language view.
void UIOptions::RefreshLanguageOfGameViews() {
    // Each block stands alone: an absent controller or panel skips its own refresh and the rest
    // still run. A new panel that writes its texts from code needs a block here to follow a
    // language change.
    if (const MissionController* missions =
            RequireInstance<MissionController>("the mission rows' new language")) {
        if (MissionUIPanelView* panel = missions->GetMissionUIPanelView())
            panel->ReloadUI();
    }
    // The capacity bar and the buffs are both refreshed for this player, so neither is touched
    // while there is no player controller.
    if (PlayerController* player =
            RequireInstance<PlayerController>("the cargo bar's and buffs' new language")) {
        PlayerConcerns::GetCargo().UpdatePlayerCapacityBarUI(*player);
        PlayerConcerns::GetBuffs().LoadBuff(*player);
    }
    if (const UIController* panels = RequireInstance<UIController>("the lab panel's new language")) {
        // The cast gives null when the lab panel is absent or of another type, and its heading is
        // then left alone.
        if (auto* lab = dynamic_cast<UIPrototypeLab*>(panels->Panel(UITypes::UIType::PrototypeLab)))
            lab->ReloadHeadingUI();
    }
    // The lab's data view is refreshed separately from the panel heading above, so either can be
    // present without the other.
    if (PrototypeLabView* lab = RequireInstance<PrototypeLabView>("the lab's new language"))
        lab->UpdateData();
}
