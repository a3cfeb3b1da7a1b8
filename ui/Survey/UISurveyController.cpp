/*
 * Offers the survey while the saved world allows it and records that it was taken. Update polls
 * SurveyAvailable to show or hide the HUD button, and ShowSurvey asks again before it opens the
 * panel. Setup ties both answer buttons to Answer, which writes to the saved world, requests a
 * save and closes the panel. The list of completed surveys in that world is what keeps the survey
 * from being offered again.
 */
#include "ui/Survey/UISurveyController.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/data/MissionTypes.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(UISurveyController);

HOPLIN_METHODS(UISurveyController) {
    m.Add("ShowSurvey", &UISurveyController::ShowSurvey);
}

namespace {

// How often the HUD button looks whether the survey can be taken, in seconds of real time.
constexpr float kButtonCheckSeconds = 0.5f;

// A survey type without a case here falls through to None, so a new survey needs its mission added
// to the switch.
MissionTypes::MissionIDType MissionOf(UISurveyTypes::SurveyType survey) {
    switch (survey) {
        case UISurveyTypes::SurveyType::Room5Survey:
            return MissionTypes::MissionIDType::ID22;
    }
    return MissionTypes::MissionIDType::None;
}

bool Answered(const WorldData& world, UISurveyTypes::SurveyType survey) {
    return std::find(world.CompletedSurveyList.begin(), world.CompletedSurveyList.end(), survey) !=
           world.CompletedSurveyList.end();
}

}  // namespace

bool UISurveyController::SurveyAvailable(SurveyType survey) {
    const WorldData* world = SaveGameController::SavedWorld();
    // Without a saved world there are no missions to look through, so the survey counts as
    // unavailable.
    if (!world || Answered(*world, survey))
        return false;
    const MissionTypes::MissionIDType mission = MissionOf(survey);
    return std::any_of(world->CurrentMissionSaveDataList.begin(), world->CurrentMissionSaveDataList.end(),
                       [mission](const MissionSaveData& record) { return record.MissionID == mission; });
}

void UISurveyController::Update() {
    sinceButtonCheck_ += engine::Time::UnscaledDeltaTime();
    if (sinceButtonCheck_ < kButtonCheckSeconds)
        return;
    // Time beyond the interval is dropped, not carried over: two frames of 0.3 s reach 0.6, one
    // check runs, and counting restarts from 0.
    sinceButtonCheck_ = 0.0f;
    if (engine::GameObject* button = _surveyBuffButton.Get()) {
        const bool available = SurveyAvailable(SurveyType::Room5Survey);
        if (button->ActiveSelf() != available)
            button->SetActive(available);
    }
}

void UISurveyController::ShowSurvey() {
    const UIController* panels = UIController::Instance();
    // A second press while the survey is open stops here, before the buttons are wired again.
    if (panels && panels->ActiveUI() == UITypes::UIType::Survey)
        return;
    if (!SurveyAvailable(SurveyType::Room5Survey))
        return;
    Setup(SurveyType::Room5Survey, {}, {});
    Display(true);
}

void UISurveyController::Setup(SurveyType info, const std::string& /*titleText*/,
                               const std::string& /*contentText*/) {
    // The labels keep the texts the scene gives them.
    _info = info;
    // The listeners hold an engine reference instead of a bare this, and look it up on each press.
    const engine::Ref<UISurveyController> self(this);
    for (engine::ui::Button* answer : {_okButton.Get(), _noButton.Get()}) {
        if (!answer)
            continue;
        // Setup runs on every opening. Without this, a second opening would leave two listeners on
        // a button, and one press would record the survey twice.
        answer->onClick.RemoveAllListeners();
        answer->onClick.AddListener([self] {
            if (UISurveyController* survey = self.Get())
                survey->Answer();
        });
    }
}

void UISurveyController::Answer() {
    // Either answer takes the survey; both are saved.
    if (WorldData* world = SaveGameController::SavedWorld())
        world->CompletedSurveyList.push_back(_info);
    // The survey is added to the list before the save is requested, and before the check below,
    // which reads that list to hide the button at once instead of at the next poll.
    SaveGameController::RequestSave(false);
    CheckIfSurveyTaken(_info);
    if (UIController* panels = RequireInstance<UIController>("closing the survey"))
        panels->UIHide();
}

void UISurveyController::CheckIfSurveyTaken(SurveyType survey) {
    const WorldData* world = SaveGameController::SavedWorld();
    if (engine::GameObject* button = _surveyBuffButton.Get(); button && world && Answered(*world, survey))
        button->SetActive(false);
}
