// The options panel's one-block summary: build, data version, connection, analytics id and time.
#include <gtest/gtest.h>

#include "ui/Options/UIOptions.h"

namespace {

TEST(OptionsSummary, FourLinesWithTheConnectionInUpperCaseAndTheTimeLast) {
    EXPECT_EQ(UIOptions::AdditionalInfoText("0.1.0", "7", true, "abc", 1798695916),
              "CLIENT-0.1.0-7-ANDROID-LIVE\nNET-TRUE\nF-abc\nT-1798695916");
    EXPECT_EQ(UIOptions::AdditionalInfoText("0.1.0", "N/A", false, "", 5),
              "CLIENT-0.1.0-N/A-ANDROID-LIVE\nNET-FALSE\nF-\nT-5");
}

}  // namespace
