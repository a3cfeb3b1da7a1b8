#pragma once

#include "services/data/UIPrivacyTypes.h"

// The player's privacy answers as the save record holds them: the age range of the age gate and
// whether personal data may not be sold. The gate stores them, and a new app version forgets
// them so that they are asked again; every change goes through here. Nothing here saves.
class PrivacyAnswers {
public:
    using AgeRangeType = UIPrivacyTypes::AgeRangeType;

    PrivacyAnswers(AgeRangeType& ageRange, bool& personalDataRefused)
        : ageRange_(ageRange), personalDataRefused_(personalDataRefused) {}

    AgeRangeType AgeRange() const { return ageRange_; }
    bool PersonalDataRefused() const { return personalDataRefused_; }

    void AnswerAge(AgeRangeType ageRange) { ageRange_ = ageRange; }
    void AnswerPersonalData(bool refused) { personalDataRefused_ = refused; }
    // Both questions are open again.
    void Forget() {
        ageRange_ = AgeRangeType::None;
        personalDataRefused_ = false;
    }

private:
    AgeRangeType& ageRange_;
    bool& personalDataRefused_;
};
