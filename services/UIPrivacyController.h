#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"
#include "services/data/UIPrivacyTypes.h"

struct SaveGameData;

// The age gate and privacy consent: until the player has answered it, the game asks for the
// birth month and year (paused, over everything) and offers to refuse the use of personal data.
// The answer is stored at once and decides how ads and tracking start and whether anything that
// identifies the player is ever made. One per game scene.
class UIPrivacyController : public engine::Singleton<UIPrivacyController>, public UIPrivacyTypes {
    HOPLIN_COMPONENT(UIPrivacyController)
public:
    template <class V>
    void Fields(V& v) {
        v("_portraitContainerObject", _portraitContainerObject);
        v("_portraitProductNameText", _portraitProductNameText);
        v("_portraitPersonalDataToggle", _portraitPersonalDataToggle);
        v("_portraitPersonalDataRefuseToggle", _portraitPersonalDataRefuseToggle);
        v("_portraitMonthDropdown", _portraitMonthDropdown);
        v("_portraitYearDropdown", _portraitYearDropdown);
        v("_portraitSubmitButton", _portraitSubmitButton);
        v("_portraitSubmitButtonText", _portraitSubmitButtonText);
        v("_debugAgeRangeType", _debugAgeRangeType);
        v("_makerSiteUrl", _makerSiteUrl);
        v("_productName", _productName);
    }

    // What the stored answer allows; read by analytics, ads, the house feed and the services.
    // The gate was answered.
    static bool AgeAnswered(const SaveGameData& data);
    // Something persistent that identifies the player (user id, install id, advertising id) may
    // be made, stored or sent: thirteen or older and the use of personal data not refused.
    static bool IdentifiersAllowed(const SaveGameData& data);
    // The same for the running game's save data; false without one.
    static bool IdentifiersAllowed();
    // The age from the birth month and year on the given day; the birthday counts as reached
    // only after the birth month.
    static int AgeInYears(int birthYear, int birthMonth, int currentYear, int currentMonth);
    static AgeRangeType AgeRangeFor(int age) {
        return age < 13 ? AgeRangeType::YoungerThanThirteen : AgeRangeType::OlderThanThirteen;
    }

    void Awake() override;

    AgeRangeType AgeRange() const { return _ageRangeType; }
    AgeRangeType DebugAgeRangeType() const { return _debugAgeRangeType; }
    void SetDebugAgeRangeType(AgeRangeType range) { _debugAgeRangeType = range; }
    bool GateShown() const { return gateShown_; }
    // What waits for the gate's answer (the new player's help), called once it is submitted.
    void CallWhenAnswered(std::function<void()> next);

    // Starts the gate once the loading screen has revealed the game scene, or when the game
    // scene starts by itself; with the age known it sets the scene up and shows the game HUD.
    void DisplayPrivacy();
    // Applies the age range to the services and the age-gated objects.
    void SetupScene();

    // The panel's widgets.
    void OnMonthChanged(int index);
    void OnYearChanged(int index);
    // The allow and the refuse toggle: each on clears the other; both off leaves it unset.
    void SwitchCCPACompliance();
    void SwitchCCPARefusal();
    bool PersonalDataChosen() const { return personalDataChosen_; }
    void QuorvinPrivacyPolicyURL();
    void SubmitPrivacy();

    void PopulateMonthDropdown();
    void PopulateYearDropdown();
    void SetupPrivacy();
    void HidePrivacy();
    void SetButtonInteractability(bool on);
    void CheckIfSubmitButtonCanBeActivated();

private:
    void DisplayGameHud();
    void ListenToWidgets();
    void ShowContainer(bool shown);
    void ApplyToAgeGatedObjects();

    engine::Ref<engine::GameObject> _portraitContainerObject;
    engine::Ref<engine::ui::Text> _portraitProductNameText;
    // The personal-data choice is a pair: allow or refuse, neither until the player taps one.
    engine::Ref<engine::ui::Toggle> _portraitPersonalDataToggle;
    engine::Ref<engine::ui::Toggle> _portraitPersonalDataRefuseToggle;
    engine::Ref<engine::ui::Dropdown> _portraitMonthDropdown;
    engine::Ref<engine::ui::Dropdown> _portraitYearDropdown;
    engine::Ref<engine::ui::Button> _portraitSubmitButton;
    engine::Ref<engine::ui::Text> _portraitSubmitButtonText;
    int _selectedMonth = 0;
    int _selectedYear = 0;
    // A developer build answers with this instead of the saved range; None asks as a player
    // would be asked.
    AgeRangeType _debugAgeRangeType = AgeRangeType::None;
    // The maker's site; the policy is its "/privacy" page.
    std::string _makerSiteUrl = "https://www.hoplin.invalid";
    std::string _productName = "Hoplin";

    AgeRangeType _ageRangeType = AgeRangeType::None;
    bool listening_ = false;
    bool gateShown_ = false;
    bool personalDataChosen_ = false;
    std::vector<std::function<void()>> afterAnswer_;
};
