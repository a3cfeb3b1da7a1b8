// The six-currency amount records and the display texts of numbers, times and currencies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/data/CurrencyData.h"
#include "foundation/data/CurrencyDropData.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"

namespace {

using Format = FormatStringExtension;
using CurrencyType = CurrencyTypes::CurrencyType;

// The arguments run acorn, diamond, yellow, white, blue, orange, which is not the order the record
// texts show. Acorn is a double and the others are floats; MissionItemParts keeps its default.
CurrencyData Amounts(double acorn, float diamond, float yellow = 0, float white = 0, float blue = 0,
                     float orange = 0) {
    CurrencyData data;
    data.AcornCurrency = acorn;
    data.DiamondCurrency = diamond;
    data.YellowCheeseCurrency = yellow;
    data.WhiteCheeseCurrency = white;
    data.BlueCheeseCurrency = blue;
    data.OrangeCheeseCurrency = orange;
    return data;
}

// Each amount is computed on its own, and the result is a new record whose MissionItemParts is 0
// even though the left side holds 7.
TEST(CurrencyData, ArithmeticIsFieldWiseAndLeavesTheMissionItemAtItsDefault) {
    CurrencyData a = Amounts(10, 1, 2, 3, 4, 5);
    a.MissionItemParts = 7;
    const CurrencyData b = Amounts(1, 1, 1, 1, 1, 1);

    const CurrencyData sum = a + b;
    EXPECT_DOUBLE_EQ(sum.AcornCurrency, 11.0);
    EXPECT_FLOAT_EQ(sum.DiamondCurrency, 2.0f);
    EXPECT_FLOAT_EQ(sum.OrangeCheeseCurrency, 6.0f);
    EXPECT_EQ(sum.MissionItemParts, 0);

    const CurrencyData difference = a - b;
    EXPECT_FLOAT_EQ(difference.WhiteCheeseCurrency, 2.0f);

    const CurrencyData half = a / 2.0f;
    EXPECT_DOUBLE_EQ(half.AcornCurrency, 5.0);
    EXPECT_FLOAT_EQ(half.BlueCheeseCurrency, 2.0f);
    EXPECT_EQ(half.MissionItemParts, 0);

    // The acorn amount keeps double precision beyond what a float holds.
    const CurrencyData large = Amounts(16777217.0, 0) * 1.0f;
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. Going through a float
    // would give 16777216, so the acorn amount must stay a double even when the factor is a float.
    EXPECT_DOUBLE_EQ(large.AcornCurrency, 16777217.0);

    // No guard against a zero divisor: the usual floating-point results.
    const CurrencyData byZero = a / 0.0f;
    // 10 / 0 gives infinity here; an amount of zero would give NaN instead, so a caller that may
    // have a zero divisor has to check it first.
    EXPECT_TRUE(std::isinf(byZero.AcornCurrency));
}

// The four operators form only a partial order: two records can be neither greater, smaller nor
// equal. Code must therefore not read a false a >= b as a < b.
TEST(CurrencyData, ComparisonsHoldOnlyWhenEveryAmountAgrees) {
    struct Case {
        CurrencyData a, b;
        bool ge, le, gt, lt;
    };
    // 5 acorns and 1 diamond against 4 and 2 disagree, so all four are false. With 5 and 2 against
    // 4 and 1, >= holds, but > fails on the cheeses, which are 0 on both sides; the third case
    // raises them to 1 and > holds.
    const Case cases[] = {
        {Amounts(5, 1), Amounts(4, 2), false, false, false, false},
        {Amounts(5, 2), Amounts(4, 1), true, false, false, false},  // the zero cheeses are equal
        {Amounts(5, 2, 1, 1, 1, 1), Amounts(4, 1), true, false, true, false},
        {Amounts(3, 3), Amounts(3, 3), true, true, false, false},
        {Amounts(0, 0), Amounts(1, 1, 1, 1, 1, 1), false, true, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a >= c.b, c.ge) << c.a.AcornCurrency << "/" << c.a.DiamondCurrency;
        EXPECT_EQ(c.a <= c.b, c.le) << c.a.AcornCurrency << "/" << c.a.DiamondCurrency;
        EXPECT_EQ(c.a > c.b, c.gt) << c.a.AcornCurrency << "/" << c.a.DiamondCurrency;
        EXPECT_EQ(c.a < c.b, c.lt) << c.a.AcornCurrency << "/" << c.a.DiamondCurrency;
    }
}

// The conversions work in both directions, but only the currency amounts survive a round trip.
TEST(CurrencyDropData, ConvertsToAndFromTheAmountRecord) {
    CurrencyDropData drop(Amounts(12, 3, 4));
    EXPECT_DOUBLE_EQ(drop.AcornCurrency, 12.0);
    EXPECT_FLOAT_EQ(drop.YellowCheeseCurrency, 4.0f);
    // The amount record has no counts to offer for these, so they start at zero.
    EXPECT_EQ(drop.AcornParts, 0);
    EXPECT_EQ(drop.DiamondParts, 0);

    drop.AcornParts = 5;
    drop.MissionItemParts = 2;
    // The implicit conversion drops the parts counts: the 2 mission item parts set above come back
    // as 0. Code that still needs the counts must keep the drop record.
    const CurrencyData back = drop;
    EXPECT_DOUBLE_EQ(back.AcornCurrency, 12.0);
    EXPECT_FLOAT_EQ(back.DiamondCurrency, 3.0f);
    EXPECT_EQ(back.MissionItemParts, 0);
}

// Unlike the plain amount record, this one adds and subtracts its parts counts along with the
// amounts.
TEST(CurrencyDropData, SumsAndDifferencesCarryThePartsCounts) {
    CurrencyDropData a;
    a.AcornCurrency = 10;
    a.AcornParts = 2;
    a.BlueCheeseCurrency = 3;
    a.BlueCheeseParts = 1;
    CurrencyDropData b;
    b.AcornCurrency = 4;
    b.AcornParts = 1;
    b.BlueCheeseParts = 4;

    const CurrencyDropData sum = a + b;
    EXPECT_DOUBLE_EQ(sum.AcornCurrency, 14.0);
    EXPECT_EQ(sum.AcornParts, 3);
    EXPECT_EQ(sum.BlueCheeseParts, 5);
    const CurrencyDropData difference = a - b;
    EXPECT_DOUBLE_EQ(difference.AcornCurrency, 6.0);
    // Counts are not held at zero: 1 - 4 gives -3.
    EXPECT_EQ(difference.BlueCheeseParts, -3);
}

// The product multiplies field by field and then rounds each amount to a whole number, with exact
// halves going to the even neighbour.
TEST(CurrencyDropData, ProductRoundsHalvesToEvenAndMultipliesParts) {
    struct Case {
        double acorn;
        float cheese;
        double expectedAcorn;
        float expectedCheese;
    };
    // 2.5 falls to 2 and 3.5 rises to 4, since both halves go to the even side; -2.5 and -1.5 both
    // end at -2. 2.4 and 0.6 lie off the half and go to the nearest, 2 and 1.
    const Case cases[] = {
        {2.5, 2.5f, 2.0, 2.0f},
        {3.5, 3.5f, 4.0, 4.0f},
        {2.4, 0.6f, 2.0, 1.0f},
        {-2.5, -1.5f, -2.0, -2.0f},
    };
    for (const Case& c : cases) {
        CurrencyDropData a;
        a.AcornCurrency = c.acorn;
        a.OrangeCheeseCurrency = c.cheese;
        a.AcornParts = 3;
        // The factor 1 leaves the amounts as they are, so what differs in the result is the
        // rounding alone. The parts use another factor and give 3 * 4 = 12.
        CurrencyDropData one;
        one.AcornCurrency = 1;
        one.OrangeCheeseCurrency = 1;
        one.AcornParts = 4;
        const CurrencyDropData product = a * one;
        EXPECT_DOUBLE_EQ(product.AcornCurrency, c.expectedAcorn) << c.acorn;
        EXPECT_FLOAT_EQ(product.OrangeCheeseCurrency, c.expectedCheese) << c.cheese;
        EXPECT_EQ(product.AcornParts, 12);
    }
}

TEST(CurrencyDropData, TotalValueWeighsEachCurrencyAndWithoutDiamondCountsAcornsAlone) {
    CurrencyDropData drop(Amounts(100, 1, 2));
    EXPECT_DOUBLE_EQ(drop.GetTotalValue(), 190.0);
    // Only the 100 acorns count here; the two yellow cheeses are left out along with the diamond.
    EXPECT_DOUBLE_EQ(drop.GetTotalValueWithoutDiamond(), 100.0);

    const CurrencyDropData cheeses(Amounts(0, 0, 0, 1, 1, 1));  // white 25, blue 30, orange 40
    // One of each gives the plain sum of the weights, 25 + 30 + 40 = 95.
    EXPECT_DOUBLE_EQ(cheeses.GetTotalValue(), 95.0);
    EXPECT_DOUBLE_EQ(cheeses.GetTotalValueWithoutDiamond(), 0.0);
}

// Numbers below 10000 are written out, and from 10000 on they are shortened with K, M, B, T and Q,
// one letter for each further factor of a thousand.
TEST(FormatToFourCharString, PlainTexts) {
    struct Case {
        double number;
        const char* expected;
    };
    // The size is tested before rounding, so 9999.5 still counts as below 10000 and prints "10000"
    // without K. The shortened decimal is cut and not rounded: 999999 shows 999.9, where rounding
    // would reach 1000. Whole values such as 10000 leave the decimal and its tag out, and negative
    // numbers stay as they are.
    const Case cases[] = {
        {0, "0"},
        {-3, "-3"},
        {-2.5, "-2.5"},
        {0.4, "0"},
        {0.5, "1"},
        {9999, "9999"},
        {9999.5, "10000"},
        {10000, "<size=100%>10</size><size=100%><space=1.5px>K</size>"},
        {12345, "<size=100%><size=100%>12</size><size=100%>.3</size></size><size=100%><space=1.5px>K</size>"},
        {999999,
         "<size=100%><size=100%>999</size><size=100%>.9</size></size><size=100%><space=1.5px>K</size>"},
        {1000000, "<size=100%>1</size><size=100%><space=1.5px>M</size>"},
        {1234567,
         "<size=100%><size=100%>1</size><size=100%>.2</size></size><size=100%><space=1.5px>M</size>"},
        {2.5e9, "<size=100%><size=100%>2</size><size=100%>.5</size></size><size=100%><space=1.5px>B</size>"},
        {7e12, "<size=100%>7</size><size=100%><space=1.5px>T</size>"},
        {3e15, "<size=100%>3</size><size=100%><space=1.5px>Q</size>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::FormatToFourCharString(c.number, false), c.expected) << c.number;
    }
}

// With the flag set, plain numbers get a size tag too, except 0. Shortened ones use 95% for the
// number and 80% for the decimal, so 12345 shows "12" and a smaller ".3".
TEST(FormatToFourCharString, SizedTexts) {
    struct Case {
        double number;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {9999, "<size=100%>9999</size>"},
        {10000, "<size=95%>10</size><size=100%><space=1.5px>K</size>"},
        {12345, "<size=95%><size=100%>12</size><size=80%>.3</size></size><size=100%><space=1.5px>K</size>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::FormatToFourCharString(c.number, true), c.expected) << c.number;
    }
}

// Clock texts cut the seconds to whole ones, while minute texts round up, so a wait that is not
// over does not show as zero minutes.
TEST(FormatTime, SecondsAndMinutes) {
    struct Case {
        float seconds;
        const char* expected;
    };
    // Hours appear from 3600 on, without a leading zero and without turning into days: 90061 = 25
    // * 3600 + 60 + 1 shows 25:01:01. For negative times both parts carry the sign, so -65 splits
    // into -1 minute and -5 seconds.
    const Case clock[] = {
        {0, "00:00"},        {59.9f, "00:59"},    {61, "01:01"},  {3599, "59:59"},  {3600, "1:00:00"},
        {36000, "10:00:00"}, {90061, "25:01:01"}, {-5, "00:-05"}, {-65, "-01:-05"},
    };
    for (const Case& c : clock) {
        EXPECT_EQ(Format::FormatTimeInSeconds(c.seconds), c.expected) << c.seconds;
    }
    // 1 and 60 seconds both make one minute and 61 makes two. -30 rounds up to 0 and prints
    // without a minus sign.
    const Case minutes[] = {
        {0, "0<size=80%>m</size>"},  {1, "1<size=80%>m</size>"},   {60, "1<size=80%>m</size>"},
        {61, "2<size=80%>m</size>"}, {-30, "0<size=80%>m</size>"},
    };
    for (const Case& c : minutes) {
        EXPECT_EQ(Format::FormatTimeInSecondsToMinute(c.seconds, "m"), c.expected) << c.seconds;
    }
}

// A blank goes before each run of digits, not before each digit, so "B22" becomes "B 22". Digits
// at the very start get none, which leaves "12ab" unchanged.
TEST(FormatStringExtension, RoomNamesGetASpaceBeforeTheirNumber) {
    EXPECT_EQ(Format::FormatRoomType(RoomTypes::RoomType::Room3), "Room 3");
    EXPECT_EQ(Format::FormatRoomType(RoomTypes::RoomType::None), "None");
    EXPECT_EQ(Format::SpaceBeforeDigits("A1B22c"), "A 1B 22c");
    EXPECT_EQ(Format::SpaceBeforeDigits("12ab"), "12ab");
}

// The texts that read the currency rows and the text table of the built-in content.
class CurrencyTextTest : public engine::test::WorldFixture {
protected:
    // The base set-up runs first, then the save and the registry are created. The language is
    // fixed to EN because the expected unit names are English.
    void SetUp() override {
        WorldFixture::SetUp();
        auto* save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        save->SaveGameData().LanguageType = UIOptionsTypes::LanguageType::EN;
        assets_ = engine::GameObject::Create("Assets")->AddComponent<AssetController>();
    }

    static Currency Amount(CurrencyType type, float value) {
        Currency currency;
        currency.CurrencyType = type;
        currency.Value = value;
        return currency;
    }

    // Points to the component on the "Assets" object; the fixture only looks at it and does not
    // delete it.
    AssetController* assets_ = nullptr;
};

TEST_F(CurrencyTextTest, CurrencyAmountWithItsNameAtExactlyOneAndThePluralOtherwise) {
    const GameCurrencyData* acorn = assets_->GameCurrencyAsset.GetCurrencyData(CurrencyType::AcornCurrency);
    ASSERT_NE(acorn, nullptr);
    // If both names were equal, the cases for 1 and 5 could not show which of the two was used.
    ASSERT_NE(acorn->CurrencyName, acorn->CurrencyPluralName);
    struct Case {
        float value;
        bool includeUnit;
        std::string expected;
    };
    // Zero and negative amounts give an empty text and not "0". Only exactly 1 takes the singular
    // name, and the name follows the number without a blank.
    const Case cases[] = {
        {0, true, ""},
        {-4, true, ""},
        {1, true, "1" + acorn->CurrencyName},
        {5, true, "5" + acorn->CurrencyPluralName},
        {1500, true, "1500" + acorn->CurrencyPluralName},
        {5, false, "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::FormatCurrency(Amount(CurrencyType::AcornCurrency, c.value), false, c.includeUnit),
                  c.expected)
            << c.value;
    }
}

TEST_F(CurrencyTextTest, CurrencyWithItsInlineSprite) {
    const GameCurrencyData* diamond =
        assets_->GameCurrencyAsset.GetCurrencyData(CurrencyType::DiamondCurrency);
    ASSERT_NE(diamond, nullptr);
    // The blank before the sprite tag belongs to the expected text; the sprite name is read from
    // the currency row, so a change of content does not break the test.
    const std::string sprite = " <sprite name=" + diamond->CurrencyIconTextSprite + ">";
    EXPECT_EQ(Format::FormatCurrencyToTextSprite(Amount(CurrencyType::DiamondCurrency, 25), false),
              "25" + sprite);
    // The flag adds the gradient of the currency's colour preset and the sized number format. This
    // form also starts with a blank.
    EXPECT_EQ(Format::FormatCurrencyToTextSprite(Amount(CurrencyType::DiamondCurrency, 25), true),
              " <gradient=" + std::string(engine::EnumName(diamond->CurrencyColorPreset)) +
                  "><size=100%>25</size></gradient>" + sprite);
    // RealMoney gives just the name of its type: the amount 3, the gradient and the sprite are all
    // missing from the text.
    EXPECT_EQ(Format::FormatCurrencyToTextSprite(Amount(CurrencyType::RealMoney, 3), true), "RealMoney");
}

// Display order is acorn, yellow, blue, orange, white, diamond, which differs from the order of
// the arguments to Amounts.
TEST_F(CurrencyTextTest, RecordTextsListThePositiveAmountsInDisplayOrder) {
    EXPECT_EQ(Format::FormatCurrencyData(Amounts(10, 3), false, true), "10Acorn(s)3Diamond(s)");
    // Nothing separates the amounts, so without units 10 acorns and 3 diamonds run together as
    // "103".
    EXPECT_EQ(Format::FormatCurrencyData(Amounts(10, 3), false, false), "103");
    EXPECT_EQ(Format::FormatCurrencyData(Amounts(1, 1, 1, 1, 1, 1), false, true),
              "1Acorn(s)1Yellow Cheese(s)1Blue Cheese(s)1Orange Cheese(s)1White Cheese(s)1Diamond(s)");
    // Neither 0 nor -1 is positive, so nothing is listed and the text falls back to "0".
    // FormatCurrency gives an empty text in that situation.
    EXPECT_EQ(Format::FormatCurrencyData(Amounts(0, -1), false, true), "0");

    const CurrencyData record = Amounts(10, 3, 0, 2);
    EXPECT_EQ(Format::FormatCurrencyDataOneCurrency(record, CurrencyType::WhiteCheeseCurrency, false, true),
              "2White Cheese(s)");
    EXPECT_EQ(Format::FormatCurrencyDataOneCurrency(record, CurrencyType::DiamondCurrency, true, false),
              "<size=100%>3</size>");
    EXPECT_EQ(Format::FormatCurrencyDataOneCurrency(record, CurrencyType::YellowCheeseCurrency, false, true),
              "0");
    // Items has no amount in the record and is answered like an empty currency, with "0".
    EXPECT_EQ(Format::FormatCurrencyDataOneCurrency(record, CurrencyType::Items, false, true), "0");
}

TEST_F(CurrencyTextTest, HeadingsAndLevelsComeFromTheTextTable) {
    using Heading = UpgradeItemAsset::UpgradeItemData::UpgardeHeadingType;
    const HoplinGameDataAsset& data = assets_->HoplinGameDataAsset;
    // An empty text 29 would match a heading that came out empty, so the entry must exist before
    // the comparison means anything.
    ASSERT_FALSE(data.GetText(29).empty());
    EXPECT_EQ(Format::FormatUpgradeHeading(Heading::TovikArmor), data.GetText(29));
    EXPECT_EQ(Format::FormatUpgradeHeading(Heading::TovikZapper), data.GetText(30));
    EXPECT_EQ(Format::FormatUpgradeHeading(Heading::Collector), data.GetText(31));
    EXPECT_EQ(Format::FormatUpgradeHeading(Heading::Helper), data.GetText(32));
    EXPECT_EQ(Format::FormatUpgradeHeading(Heading::None), "");

    ASSERT_FALSE(data.GetText(47).empty());
    // The text is entry 47, a blank and the number of the level: Level12 gives 12 and Level0 gives
    // 0.
    EXPECT_EQ(Format::FormatLevelType(HoplinGameDataKeys::LevelType::Level12), data.GetText(47) + " 12");
    EXPECT_EQ(Format::FormatLevelType(HoplinGameDataKeys::LevelType::Level0), data.GetText(47) + " 0");

    // A language switch shows at the next call.
    SaveGameController::Instance()->SaveGameData().LanguageType = UIOptionsTypes::LanguageType::FR;
    // Both sides are read after the switch, so the label has to follow the saved language at each
    // call and may not be kept from an earlier one.
    EXPECT_EQ(Format::FormatLevelType(HoplinGameDataKeys::LevelType::Level3), data.GetText(47) + " 3");
    // Shows that the text really changed; comparing only with the current language would also pass
    // if the switch had no effect.
    EXPECT_NE(Format::FormatUpgradeHeading(Heading::Helper), data.GetText(32, UIOptionsTypes::LanguageType::EN));
}

}  // namespace
