// The registry and the game-data asset over the built-in content: lookups, texts and their
// label sizing, buff descriptions, the save-level clamp.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/LogCapture.h"
#include "foundation/assets/AssetController.h"
#include "foundation/assets/ContentValidation.h"
#include "foundation/assets/LanguageView.h"
#include "foundation/data/BuffDescription.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"

namespace {

using engine::LogType;
using Language = UIOptionsTypes::LanguageType;
using Level = HoplinGameDataAsset::LevelType;

// Gives each test a save and a registry loaded with the built-in content. Tests may change rows
// freely through data(), since SetUp creates both anew.
class AssetControllerTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        save_ = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        assets_ = engine::GameObject::Create("Assets")->AddComponent<AssetController>();
    }

    void SetLanguage(Language language) { save_->SaveGameData().LanguageType = language; }
    // Returns a reference to the registry's own asset, so changes made through it are what the
    // code under test sees.
    HoplinGameDataAsset& data() { return assets_->HoplinGameDataAsset; }

    SaveGameController* save_ = nullptr;
    AssetController* assets_ = nullptr;
};

TEST_F(AssetControllerTest, BuiltInContentIsCompleteAndPlayable) {
    // Comparing with an empty list, instead of asking for empty(), makes a failure print the names
    // of the missing entries.
    EXPECT_EQ(ContentValidation::FindMissingContent(*assets_), std::vector<std::string>{});
    // A new player can carry something and the first upgrades cost more as they go up.
    const PlayerStatData* firstLevel = data().PlayerStatDictionary.Find(Level::Level1);
    ASSERT_NE(firstLevel, nullptr);
    EXPECT_GT(firstLevel->SlotCapacity, 0);
    // The SlotCapacity table is dereferenced without a check of its own, so it has to be part of
    // the built-in content.
    const auto& slots =
        *data().PlayerUpgradeDictionary.Find(HoplinGameDataAsset::PlayerUpgradeType::SlotCapacity);
    // Starting at 0 also demands that the first paid level costs more than nothing.
    float previous = 0.0f;
    for (const auto& [level, row] : slots) {
        // Level 0 is the state before the first purchase, so it must have no price and stays out
        // of the comparison.
        if (level == Level::Level0) {
            EXPECT_TRUE(row.CurrencyData.empty());
            continue;
        }
        ASSERT_FALSE(row.CurrencyData.empty());
        // Compares the first currency entry of neighbouring levels, which relies on the table
        // handing out its levels in rising order.
        EXPECT_GT(row.CurrencyData.front().Value, previous);
        previous = row.CurrencyData.front().Value;
    }
    // An exact count: adding or removing an enemy pack in the built-in content means changing this
    // number as well.
    EXPECT_EQ(data().EnemyPackDictionary.size(), 86u);
    EXPECT_FALSE(data().GetEnemyPackDataList(RoomTypes::RoomType::Room0).empty());
}

TEST_F(AssetControllerTest, ASecondRegistryDestroysItselfAndTheFirstStays) {
    engine::GameObject* second = engine::GameObject::Create("Assets 2");
    second->AddComponent<AssetController>();
    EXPECT_EQ(AssetController::Instance(), assets_);
    // The whole game object goes, not just the second component.
    EXPECT_FALSE(second->IsAlive());
}

TEST_F(AssetControllerTest, TextsResolveInTheSavedLanguage) {
    SetLanguage(Language::FR);
    EXPECT_EQ(data().GetText(47), "Niveau");
    SetLanguage(Language::EN);
    EXPECT_EQ(data().GetText(47), "Level");
    // Unknown ids, negative or too high, give an empty text and not a failure.
    EXPECT_EQ(data().GetText(-1), "");
    EXPECT_EQ(data().GetText(99999), "");
    // With no language chosen even an existing id gives an empty text.
    SetLanguage(Language::None);
    EXPECT_EQ(data().GetText(47), "");
}

TEST_F(AssetControllerTest, SetTextAppliesTheLanguagesSizeSpacingAndFont) {
    engine::ui::Text* label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
    // Start values that neither language uses, so that a setting which is not applied shows up.
    label->SetLineSpacing(7.0f);
    label->SetFont("Original");

    SetLanguage(Language::JP);
    // Looking up by id applies the language's size, spacing and font in one go: 130%, 15 and the
    // CJK font for JP, 100% and -20 for FR.
    EXPECT_TRUE(data().SetText(*label, 47));
    EXPECT_EQ(label->GetText(), "<size=130%>レベル</size>");
    EXPECT_FLOAT_EQ(label->LineSpacing(), 15.0f);
    EXPECT_EQ(label->Font(), "NotoSansCJK-JP");

    SetLanguage(Language::FR);
    EXPECT_TRUE(data().SetText(*label, 47));
    EXPECT_EQ(label->GetText(), "<size=100%>Niveau</size>");
    EXPECT_FLOAT_EQ(label->LineSpacing(), -20.0f);

    // For a ready text the flag decides about the spacing: true sets the language's value, here
    // -30, and false leaves the label's own. The size tag is added either way.
    data().SetText(*label, "Bonjour", true);
    EXPECT_EQ(label->GetText(), "<size=100%>Bonjour</size>");
    EXPECT_FLOAT_EQ(label->LineSpacing(), -30.0f);

    label->SetLineSpacing(3.0f);
    data().SetText(*label, "Salut", false);
    EXPECT_EQ(label->GetText(), "<size=100%>Salut</size>");
    EXPECT_FLOAT_EQ(label->LineSpacing(), 3.0f);
}

TEST_F(AssetControllerTest, AMissingTextLeavesTheLabelAsItWas) {
    engine::ui::Text* label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
    label->SetText("before");
    label->SetLineSpacing(7.0f);
    label->SetFont("Original");
    // Creates a row that has English only, so the id exists but the chosen language has no text
    // for it.
    data().LanguageDataDictionary[12345].LanguageStringData[Language::EN] = "English only";
    SetLanguage(Language::KR);
    // The text has to be found before the label is touched. Setting spacing or font first would
    // leave a half-changed label behind the false result.
    EXPECT_FALSE(data().SetText(*label, 12345));
    EXPECT_EQ(label->GetText(), "before");
    EXPECT_FLOAT_EQ(label->LineSpacing(), 7.0f);
    EXPECT_EQ(label->Font(), "Original");
}

TEST(BuffDescriptionTest, FillsPercentAndPlainPlaceholders) {
    struct Case {
        const char* text;
        std::vector<float> values;
        bool oneLine;
        const char* expected;
    };
    // Percent places show the value times 100 as a whole number: 0.125 gives 12.5 and goes to the
    // even 12, 0.135 gives 14. Plain places keep at most two decimals and drop closing zeros, so
    // 0.3333 gives 0.33 and 2.0 gives 2. A place whose index has no value stays in the text, and
    // the one-line flag removes <br> without putting a blank there.
    const Case cases[] = {
        {"+###ConditionValue0%###", {0.25f}, false, "+25%"},
        {"###ConditionValue0%###", {0.125f}, false, "12%"},
        {"###ConditionValue0%###", {0.135f}, false, "14%"},
        {"x###ConditionValue0###", {2.0f}, false, "x2"},
        {"###ConditionValue0###", {1.5f}, false, "1.5"},
        {"###ConditionValue0###", {0.3333f}, false, "0.33"},
        {"###ConditionValue0###", {0.0f}, false, "0"},
        {"a ###ConditionValue0### b ###ConditionValue1%### c ###ConditionValue0###",
         {3.0f, 0.5f},
         false,
         "a 3 b 50% c 3"},
        {"kept ###ConditionValue1###", {1.0f}, false, "kept ###ConditionValue1###"},
        {"one<br>line", {}, true, "oneline"},
        {"two<br>lines", {}, false, "two<br>lines"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillBuffDescription(c.text, c.values, c.oneLine), c.expected) << c.text;
    }
}

TEST_F(AssetControllerTest, BuffDescriptionsComeFromTheBuffTableAndTheTexts) {
    SetLanguage(Language::EN);
    const std::string disco = data().GetBuffDescText(BuffAsset::BuffType::DiscoParty, true);
    // Both kinds of place occur in one text, a plain 2 and a percentage of 50, and "partsand"
    // comes from the <br> removed for one line.
    EXPECT_EQ(disco, "Robots drop 2x partsand you dance 50% faster");
    EXPECT_EQ(data().GetBuffDescText(BuffAsset::BuffType::None, false), "");
}

// The id is found by the address of the row and not by its contents, so callers must pass the very
// row stored in the dictionary.
TEST_F(AssetControllerTest, RowLookupsGoByIdentityAndUpgradeMaximaByTheLastRow) {
    const EnemyPackData* pack =
        data().EnemyPackDictionary.Find(HoplinGameDataAsset::EnemyPackDataIDType::R4ID0);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(static_cast<int>(data().GetEnemyID(*pack)), 27);
    const EnemyPackData copy = *pack;
    // A copy with equal contents is not found and gives ERROR. For reward packs the answer is ID0
    // instead, so the two lookups need different checks.
    EXPECT_EQ(data().GetEnemyID(copy), HoplinGameDataAsset::EnemyPackDataIDType::ERROR);

    const RewardPackData* reward = data().RewardPackDictionary.Find(HoplinGameDataAsset::IDType::ID7);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(data().GetRewardPackID(*reward), HoplinGameDataAsset::IDType::ID7);
    const RewardPackData equal = *reward;
    EXPECT_EQ(data().GetRewardPackID(equal), HoplinGameDataAsset::IDType::ID0);

    EXPECT_EQ(data().GetPlayerUpgradeMaxLevel(HoplinGameDataAsset::PlayerUpgradeType::SlotCapacity),
              Level::Level10);
    // With the whole dictionary emptied the kind has no rows, and the maximum falls back to
    // Level0.
    data().FarmUpgradeDictionary = {};
    EXPECT_EQ(data().GetFarmUpgradeMaxLevel(HoplinGameDataAsset::FarmUpgradeType::AcornPerHour),
              Level::Level0);
}

TEST_F(AssetControllerTest, SavedLevelsAboveTheirTablesAreClampedAndTheOthersKept) {
    auto& levels = data().PlayerUpgradeDictionary[HoplinGameDataAsset::PlayerUpgradeType::MoveSpeed];
    // Replaces the built-in rows with levels 0 to 9, so the expected limit does not depend on the
    // content.
    levels = {};
    for (int level = 0; level <= 9; ++level) {
        levels.insert_or_assign(static_cast<Level>(level), PlayerUpgradeData{});
    }
    SaveGameData& saved = save_->SaveGameData();
    saved.SetPlayerUpgrade(HoplinGameDataAsset::PlayerUpgradeType::MoveSpeed, Level::Level12);
    saved.SetPlayerUpgrade(HoplinGameDataAsset::FarmUpgradeType::AcornPerHour, Level::Level2);
    // An empty table must not clamp. Its maximum would read as Level0 and wipe the saved Level40.
    data().PrototypeLabUpgradeDictionary = {};
    saved.SetPlayerUpgrade(HoplinGameDataAsset::PrototypeLabUpgradeType::SlotCapacity, Level::Level40);

    assets_->CheckSaveGameFile();

    // 12 is above the last row and drops to 9, while the farm level 2 lies within its table and
    // stays.
    EXPECT_EQ(saved.GetPlayerUpgrade(HoplinGameDataAsset::PlayerUpgradeType::MoveSpeed), Level::Level9);
    EXPECT_EQ(saved.GetPlayerUpgrade(HoplinGameDataAsset::FarmUpgradeType::AcornPerHour), Level::Level2);
    EXPECT_EQ(saved.GetPlayerUpgrade(HoplinGameDataAsset::PrototypeLabUpgradeType::SlotCapacity),
              Level::Level40);
}

// Pins the exact digests of two short texts, so a change of algorithm, letter case or the bytes
// fed into it shows at once.
TEST(AssetHashTest, IsLowerCaseSha256OfTheText) {
    EXPECT_EQ(AssetController::GetHash(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(AssetController::GetHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(AssetControllerTest, PerLanguageSheetsAddTextsAndKeepCommas) {
    const std::size_t before = data().LanguageDataDictionary.size();
    assets_->LoadLanguageAsset(Language::DE, "id,text");
    EXPECT_EQ(data().LanguageDataDictionary.size(), before);
    // Only 12345 is a new row. 47 gets its German text inside the existing row, and the entries
    // with an empty id, a word as id or no comma are skipped, hence the count of before + 1.
    assets_->LoadLanguageAsset(Language::DE, "id,text\n12345,Hallo, Welt\n47,Level\n,leer\nWort,x\n999");
    SetLanguage(Language::DE);
    EXPECT_EQ(data().GetText(12345), "Hallo, Welt");
    EXPECT_EQ(data().GetText(47), "Level");
    EXPECT_EQ(data().LanguageDataDictionary.size(), before + 1);
}

}  // namespace

namespace {

TEST_F(AssetControllerTest, LanguageViewsSetTheirLabelAndReloadAfterRenderingWhenAsked) {
    SetLanguage(Language::EN);
    engine::GameObject* object = engine::GameObject::Create("Title");
    engine::ui::Text* label = object->AddComponent<engine::ui::Text>();
    LanguageView* view = object->AddComponent<LanguageView>();
    view->_idType = 47;
    // Fills the label on the same object from text 47, in the language saved at that moment.
    view->SetupText();
    EXPECT_EQ(label->GetText(), "<size=100%>Level</size>");

    SetLanguage(Language::ES);
    // The view is not marked to reload, so after the switch to ES its label keeps the old text.
    view->OnPostRender();
    EXPECT_EQ(label->GetText(), "<size=100%>Level</size>") << "only views marked to reload follow at once";
    view->_reloadOnActive = true;
    // Opened only now, so the message found below must come from the second call; it carries the
    // name of the game object.
    engine::LogCapture log;
    view->OnPostRender();
    EXPECT_EQ(label->GetText(), "<size=100%>Nivel</size>");
    EXPECT_TRUE(log.Contains(LogType::Log, "Reload: Title"));
}

}  // namespace
