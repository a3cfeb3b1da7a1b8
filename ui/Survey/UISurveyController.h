#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/UIPanel.h"
#include "ui/data/UISurveyTypes.h"

// A one-question survey with two answers, offered once while its mission is among the current
// missions. Its HUD button shows while the survey can be taken; either answer records it as
// taken, saves, and hides the button.
class UISurveyController : public UIPanel, public UISurveyTypes {
    HOPLIN_COMPONENT(UISurveyController)
public:
    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_titleText", _titleText);
        v("_contentText", _contentText);
        v("_okButton", _okButton);
        v("_noButton", _noButton);
        v("_surveyBuffButton", _surveyBuffButton);
    }

    UITypes::UIType PanelType() const override { return UITypes::UIType::Survey; }
    void Update() override;

    // The HUD button: opens the survey while it can be taken.
    void ShowSurvey();
    void Setup(SurveyType info, const std::string& titleText, const std::string& contentText);
    // Hides the HUD button once the survey is among the answered ones.
    void CheckIfSurveyTaken(SurveyType survey);
    SurveyType LastInfoType() const { return _info; }

    // The survey's mission is current and the survey not answered yet.
    static bool SurveyAvailable(SurveyType survey);

private:
    void Answer();

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _contentText;
    engine::Ref<engine::ui::Button> _okButton;
    engine::Ref<engine::ui::Button> _noButton;
    engine::Ref<engine::GameObject> _surveyBuffButton;
    SurveyType _info = SurveyType::Room5Survey;
    float sinceButtonCheck_ = 0.0f;
};
