/*
 * Runs the age gate, which asks for birth month, birth year and a personal-data choice before the
 * game goes on. Awake takes over the stored age range, so it has to run before DisplayPrivacy,
 * which either continues directly or pauses the game and shows the panel. The widget handlers keep
 * the selected month, year and choice, and these decide whether the form can be submitted.
 * SubmitPrivacy stores the age range first and then sets up ads, sign-in and music, closes the
 * panel and shows the HUD.
 */
#include "services/UIPrivacyController.h"

#include <vector>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/MethodTable.h"
#include "engine/util/WallClock.h"
#include "foundation/audio/AudioController.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "services/Ads/AdsForAgeRange.h"
#include "services/AgeGatedObjects.h"
#include "services/PrivacyStatusField.h"
#include "services/RemoteConfigController.h"
#include "ui/Options/UIOptions.h"
#include "ui/UIController.h"
#include "ui/UIGame.h"

HOPLIN_REGISTER_COMPONENT(UIPrivacyController);

HOPLIN_METHODS(UIPrivacyController) {
    m.Add("DisplayPrivacy", &UIPrivacyController::DisplayPrivacy);
    m.Add("OnMonthChanged", &UIPrivacyController::OnMonthChanged);
    m.Add("OnYearChanged", &UIPrivacyController::OnYearChanged);
    m.Add("SwitchCCPACompliance", &UIPrivacyController::SwitchCCPACompliance);
    m.Add("SwitchCCPARefusal", &UIPrivacyController::SwitchCCPARefusal);
    m.Add("QuorvinPrivacyPolicyURL", &UIPrivacyController::QuorvinPrivacyPolicyURL);
    m.Add("SubmitPrivacy", &UIPrivacyController::SubmitPrivacy);
}

namespace {

constexpr int kMonths = 12;
constexpr int kYearsOffered = 100;
constexpr float kDisabledTextAlpha = 0.5f;

SaveGameData* Saved() {
    SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

int CurrentYear() {
    return engine::WallClock::LocalNow().tm_year + 1900;
}

}  // namespace

bool UIPrivacyController::AgeAnswered(const SaveGameData& data) {
    return data.AgeRangeType != AgeRangeType::None;
}

// Needs both an answered age above the limit and no stored refusal. An unanswered age gives false,
// so nothing is allowed by default.
bool UIPrivacyController::IdentifiersAllowed(const SaveGameData& data) {
    return data.AgeRangeType == AgeRangeType::OlderThanThirteen && !data.CCPAComplianceEnabled;
}

// Without a save controller there is no answer to read, and the result is false.
bool UIPrivacyController::IdentifiersAllowed() {
    const SaveGameData* data = Saved();
    return data && IdentifiersAllowed(*data);
}

// Only month and year are known, so the age is rounded down. Someone born in June 2010 counts as
// 12 in May 2023 (13 less 1), still 12 in June 2023, and 13 from July 2023.
int UIPrivacyController::AgeInYears(int birthYear, int birthMonth, int currentYear, int currentMonth) {
    int age = currentYear - birthYear;
    if (currentMonth < birthMonth)
        --age;
    // In the birth month itself the birthday counts as not yet reached.
    if (currentMonth == birthMonth && birthYear < currentYear)
        --age;
    return age;
}

void UIPrivacyController::Awake() {
    // An instance whose claim is refused stops here, before it touches the panel, the audio or the
    // age range.
    if (!ClaimInstance(false))
        return;
    RegisterPrivacyStatusField();
    ShowContainer(false);
    if (AudioController* audio = RequireInstance<AudioController>("silencing the game under the age gate"))
        audio->StopAudio();
    if (const SaveGameController* save = RequireInstance<SaveGameController>("the stored age range"))
        _ageRangeType = save->SaveGameData().AgeRangeType;
    const GameController* game = GameController::Instance();
    // The debug range replaces only this controller's copy. IdentifiersAllowed reads the save
    // data, so it still follows the stored answer.
    if (game && game->Build() == GameTypes::BuildType::DebugBuild && _debugAgeRangeType != AgeRangeType::None)
        _ageRangeType = _debugAgeRangeType;
}

void UIPrivacyController::ShowContainer(bool shown) {
    if (engine::GameObject* container = _portraitContainerObject.Get())
        container->SetActive(shown);
}

// A known age skips the gate, so nothing is paused and there is no panel to close. Otherwise the
// dropdowns are filled and the selections cleared before the panel appears, with the submit button
// disabled.
void UIPrivacyController::DisplayPrivacy() {
    if (_ageRangeType != AgeRangeType::None) {
        SetupScene();
        DisplayGameHud();
        return;
    }
    if (!_portraitContainerObject) {
        // A scene without the gate's panel cannot ask: it goes on unanswered, so nothing that
        // identifies the player is made and no ads are requested.
        Debug::LogWarning("[Privacy] No age gate panel in the scene: the age stays unasked");
        SetupScene();
        DisplayGameHud();
        return;
    }
    PopulateMonthDropdown();
    PopulateYearDropdown();
    ListenToWidgets();
    SetButtonInteractability(false);
    GameController::PauseGame();
    ShowContainer(true);
    gateShown_ = true;
    if (UIController* panels = RequireInstance<UIController>("the age gate is not on the panel stack"))
        panels->PushUI(UITypes::UIType::Privacy);
    SetupPrivacy();
}

void UIPrivacyController::ListenToWidgets() {
    // The gate can be displayed more than once; without this flag each display would add another
    // set of listeners to the same widgets.
    if (listening_)
        return;
    listening_ = true;
    const engine::Ref<UIPrivacyController> self(this);
    if (engine::ui::Dropdown* month = _portraitMonthDropdown.Get())
        month->onValueChanged.AddListener([self](const int& index) {
            if (UIPrivacyController* gate = self.Get())
                gate->OnMonthChanged(index);
        });
    if (engine::ui::Dropdown* year = _portraitYearDropdown.Get())
        year->onValueChanged.AddListener([self](const int& index) {
            if (UIPrivacyController* gate = self.Get())
                gate->OnYearChanged(index);
        });
    if (engine::ui::Toggle* allow = _portraitPersonalDataToggle.Get())
        allow->onValueChanged.AddListener([self](const bool&) {
            if (UIPrivacyController* gate = self.Get())
                gate->SwitchCCPACompliance();
        });
    if (engine::ui::Toggle* refuse = _portraitPersonalDataRefuseToggle.Get())
        refuse->onValueChanged.AddListener([self](const bool&) {
            if (UIPrivacyController* gate = self.Get())
                gate->SwitchCCPARefusal();
        });
}

void UIPrivacyController::PopulateMonthDropdown() {
    engine::ui::Dropdown* month = _portraitMonthDropdown.Get();
    if (!month)
        return;
    std::vector<std::string> options;
    for (int m = 1; m <= kMonths; ++m)
        options.push_back(std::to_string(m));
    month->ClearOptions();
    month->AddOptions(options);
    // Setting the value without notifying does not call OnMonthChanged, so _selectedMonth is put
    // back to 0 by hand below. That keeps the form from being submitted until a month is picked.
    month->SetValueWithoutNotify(-1);
    month->RefreshShownValue();
    _selectedMonth = 0;
}

void UIPrivacyController::PopulateYearDropdown() {
    engine::ui::Dropdown* year = _portraitYearDropdown.Get();
    if (!year)
        return;
    std::vector<std::string> options;
    const int now = CurrentYear();
    // Newest year first and both ends included: in 2025 the list runs from 2025 down to 1925,
    // which is 101 entries.
    for (int y = now; y >= now - kYearsOffered; --y)
        options.push_back(std::to_string(y));
    year->ClearOptions();
    year->AddOptions(options);
    year->SetValueWithoutNotify(-1);
    year->RefreshShownValue();
    _selectedYear = 0;
}

void UIPrivacyController::SetupPrivacy() {
    _ageRangeType = AgeRangeType::None;
    if (engine::ui::Text* name = _portraitProductNameText.Get())
        name->SetText(_productName);
    // The choice is the player's to make: a refusal stored earlier stands, anything else waits
    // for a tap on one of the two.
    const SaveGameData* data = Saved();
    const bool refused = data && data->CCPAComplianceEnabled;
    personalDataChosen_ = refused;
    if (engine::ui::Toggle* allow = _portraitPersonalDataToggle.Get())
        allow->SetIsOnWithoutNotify(false);
    if (engine::ui::Toggle* refuse = _portraitPersonalDataRefuseToggle.Get())
        refuse->SetIsOnWithoutNotify(refused);
    // The toggles above were set without notifying, so their handlers did not run and the button
    // state has to be worked out here.
    CheckIfSubmitButtonCanBeActivated();
}

// Keeps the two toggles exclusive: switching this one on clears the other without notifying, so
// the handlers do not call each other. Switching it off leaves the stored answer alone, but with
// neither toggle on the form cannot be submitted.
void UIPrivacyController::SwitchCCPACompliance() {
    const engine::ui::Toggle* allow = _portraitPersonalDataToggle.Get();
    engine::ui::Toggle* refuse = _portraitPersonalDataRefuseToggle.Get();
    const bool allowed = allow && allow->IsOn();
    if (allowed && refuse)
        refuse->SetIsOnWithoutNotify(false);
    if (SaveGameData* data = Saved(); data && allowed)
        data->Privacy().AnswerPersonalData(false);
    personalDataChosen_ = allowed || (refuse && refuse->IsOn());
    CheckIfSubmitButtonCanBeActivated();
}

// The mirror of SwitchCCPACompliance: here true is stored, meaning the player refuses the use of
// personal data.
void UIPrivacyController::SwitchCCPARefusal() {
    engine::ui::Toggle* allow = _portraitPersonalDataToggle.Get();
    const engine::ui::Toggle* refuse = _portraitPersonalDataRefuseToggle.Get();
    const bool refused = refuse && refuse->IsOn();
    if (refused && allow)
        allow->SetIsOnWithoutNotify(false);
    if (SaveGameData* data = Saved(); data && refused)
        data->Privacy().AnswerPersonalData(true);
    personalDataChosen_ = refused || (allow && allow->IsOn());
    CheckIfSubmitButtonCanBeActivated();
}

void UIPrivacyController::OnMonthChanged(int index) {
    // The dropdown counts from 0 and months from 1, so index 4 becomes May (5). A negative index
    // means no selection and gives 0.
    _selectedMonth = index < 0 ? 0 : index + 1;
    CheckIfSubmitButtonCanBeActivated();
}

// Takes the year from the option's text, so it stays right whatever year the list starts with:
// with 2025 on top, index 15 reads "2010". An index outside the list leaves 0, which blocks
// submitting.
void UIPrivacyController::OnYearChanged(int index) {
    _selectedYear = 0;
    if (const engine::ui::Dropdown* year = _portraitYearDropdown.Get();
        year && index >= 0 && index < static_cast<int>(year->Options().size()))
        _selectedYear = std::stoi(year->Options()[static_cast<std::size_t>(index)].text);
    CheckIfSubmitButtonCanBeActivated();
}

void UIPrivacyController::CheckIfSubmitButtonCanBeActivated() {
    SetButtonInteractability(_selectedMonth > 0 && _selectedYear > 0 && personalDataChosen_);
}

void UIPrivacyController::SetButtonInteractability(bool on) {
    if (engine::ui::Button* submit = _portraitSubmitButton.Get())
        submit->SetInteractable(on);
    if (engine::ui::Text* caption = _portraitSubmitButtonText.Get())
        caption->SetColor({1.0f, 1.0f, 1.0f, on ? 1.0f : kDisabledTextAlpha});
}

void UIPrivacyController::QuorvinPrivacyPolicyURL() {
    if (platform::Services::IsRunning())
        platform::Services::Get().urls().Open(_makerSiteUrl + "/privacy");
}

void UIPrivacyController::SubmitPrivacy() {
    // Checks the same conditions as the button again, because this method can also be reached
    // through the method table.
    if (_selectedMonth <= 0 || _selectedYear <= 0 || !personalDataChosen_)
        return;
    const std::tm today = engine::WallClock::LocalNow();
    // The C calendar fields count years from 1900 and months from 0, hence the additions: 123 and
    // 5 stand for June 2023.
    const int age = AgeInYears(_selectedYear, _selectedMonth, today.tm_year + 1900, today.tm_mon + 1);
    _ageRangeType = AgeRangeFor(age);
    Debug::Log("[Privacy] Age range " + std::string(engine::EnumName(_ageRangeType)));
    // Must come before SetupScene: OnPrivacyAnswered asks IdentifiersAllowed, which reads the save
    // data, and would skip the sign-in if the age were not stored yet.
    if (SaveGameController* save = RequireInstance<SaveGameController>("storing the age range")) {
        save->SaveGameData().Privacy().AnswerAge(_ageRangeType);
        // At once: the first room's tutorial drops unforced saves, and a player who quits during
        // it must not be asked again.
        save->SaveGame(true);
    }
    SetupScene();
    HidePrivacy();
    DisplayGameHud();
    // The callbacks are moved out before they run, so one that calls CallWhenAnswered adds to the
    // emptied member and not to the list being walked.
    std::vector<std::function<void()>> waiting = std::move(afterAnswer_);
    afterAnswer_.clear();
    for (const std::function<void()>& next : waiting)
        next();
}

// Only queues the callback, even when the age is already known; SubmitPrivacy runs the queue.
void UIPrivacyController::CallWhenAnswered(std::function<void()> next) {
    afterAnswer_.push_back(std::move(next));
}

// Pops the stack only when the gate is the active panel, so a different panel on top is not closed
// by mistake. Hiding the container and resuming the game happen either way, the latter matching
// the pause in DisplayPrivacy.
void UIPrivacyController::HidePrivacy() {
    if (UIController* panels = RequireInstance<UIController>("closing the age gate");
        panels && panels->ActiveUI() == UITypes::UIType::Privacy)
        panels->PopUI();
    ShowContainer(false);
    gateShown_ = false;
    GameController::ResumeGame();
}

// Also runs when the age was known before or could not be asked, so each step has to cope with an
// unanswered age. OnPrivacyAnswered, for instance, checks for itself whether identifiers are
// allowed.
void UIPrivacyController::SetupScene() {
    if (_ageRangeType == AgeRangeType::YoungerThanThirteen)
        ApplyToAgeGatedObjects();
    StartAdsForAgeRange();
    // The services sign the player in only now, and only where identifiers are allowed.
    if (RemoteConfigController* remote =
            RequireInstance<RemoteConfigController>("the remote configuration after the age gate"))
        remote->OnPrivacyAnswered();
    if (UIOptions* options = RequireInstance<UIOptions>("the options after the age gate"))
        options->UpdateGameUI();
    // Awake stopped the audio, so the level is restored and the background music started again
    // here.
    if (AudioController* audio = RequireInstance<AudioController>("the music after the age gate")) {
        audio->SetAudioToNormalValue();
        audio->StopBackgroundMusic();
        audio->PlayBackgroundMusic();
    }
}

// A single pass over the objects found at this moment; gated objects created later are not reached
// by it.
void UIPrivacyController::ApplyToAgeGatedObjects() {
    std::vector<GameObjectDisabledOnUnderAge*> objects;
    engine::World::Get().FindObjectsOfType(objects);
    for (GameObjectDisabledOnUnderAge* gated : objects)
        gated->DisabledOnUnderAge();
    std::vector<ButtonDeactivateOnUnderAge*> buttons;
    engine::World::Get().FindObjectsOfType(buttons);
    for (ButtonDeactivateOnUnderAge* gated : buttons)
        gated->DisabledOnUnderAge();
}

void UIPrivacyController::DisplayGameHud() {
    UIController* panels = UIController::Instance();
    // With a panel stack whose first panel is not the game HUD, there is nothing to show here.
    if (panels && panels->FirstUI() != UITypes::FirstUIType::Game)
        return;
    // A scene with the HUD but no panel stack shows the HUD itself; without either the warning
    // below names the gap.
    if (panels) {
        panels->DisplayUIGame();
    } else if (UIGame* hud = UIGame::Instance()) {
        hud->Display(true);
    } else {
        Debug::LogWarning("[Privacy] No game HUD in the scene: the game does not start");
    }
}
