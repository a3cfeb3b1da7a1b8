// The age gate's rules: the age from a birth month and year, and what the stored answer allows.
#include <gtest/gtest.h>

#include "foundation/save/SaveGameData.h"
#include "services/UIPrivacyController.h"

namespace {

using Age = UIPrivacyTypes::AgeRangeType;

// Only month and year are known, so the birth month itself does not count yet: May 2017 gives 2030
// - 2017 - 1 = 12, April 2017 gives 13. For May 2030 the same sum would be -1, and the age is held
// at 0. An age of exactly 13 already falls in OlderThanThirteen.
TEST(AgeGateRules, TheBirthdayCountsAsReachedOnlyAfterTheBirthMonth) {
    struct Case {
        int birthYear, birthMonth;
        int age;
        Age range;
    };
    // Today is May 2030.
    for (const Case& c :
         {Case{2017, 5, 12, Age::YoungerThanThirteen}, Case{2017, 4, 13, Age::OlderThanThirteen},
          Case{2017, 6, 12, Age::YoungerThanThirteen}, Case{2030, 5, 0, Age::YoungerThanThirteen},
          Case{2016, 5, 13, Age::OlderThanThirteen}, Case{1930, 1, 100, Age::OlderThanThirteen}}) {
        const int age = UIPrivacyController::AgeInYears(c.birthYear, c.birthMonth, 2030, 5);
        EXPECT_EQ(age, c.age) << c.birthYear << "-" << c.birthMonth;
        EXPECT_EQ(UIPrivacyController::AgeRangeFor(age), c.range) << c.birthYear << "-" << c.birthMonth;
    }
}

// CCPAComplianceEnabled set to true stands for a refusal. A missing answer blocks identifiers even
// without one, while AgeAnswered looks at the age alone and ignores the refusal.
TEST(AgeGateRules, IdentifiersOnlyForAnAnsweredAdultWhoDidNotRefuse) {
    struct Case {
        Age age;
        bool refused;
        bool allowed;
    };
    for (const Case& c :
         {Case{Age::None, false, false}, Case{Age::YoungerThanThirteen, false, false},
          Case{Age::YoungerThanThirteen, true, false}, Case{Age::OlderThanThirteen, true, false},
          Case{Age::OlderThanThirteen, false, true}}) {
        SaveGameData data;
        data.AgeRangeType = c.age;
        data.CCPAComplianceEnabled = c.refused;
        EXPECT_EQ(UIPrivacyController::IdentifiersAllowed(data), c.allowed)
            << static_cast<int>(c.age) << " refused " << c.refused;
        EXPECT_EQ(UIPrivacyController::AgeAnswered(data), c.age != Age::None);
    }
}

// The refusal flag starts out false, so on a new save it is the unanswered age that holds
// identifiers back.
TEST(AgeGateRules, ANewSaveHasNoAnswerNoRefusalAndNoUserId) {
    const SaveGameData data;
    EXPECT_FALSE(UIPrivacyController::AgeAnswered(data));
    EXPECT_FALSE(data.CCPAComplianceEnabled);
    EXPECT_EQ(data.UserID, "");
}

}  // namespace
