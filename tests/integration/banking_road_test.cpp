// The main road from outside: the real game from the start scene, headless, steered only by a
// thumb on the joystick. With the first room done, the character picks up the reward pieces on
// its way, walks through the gate to the furnace and banks them; the wallet and the save file
// hold the banked value after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/Files.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"

namespace {

using banking_test::Point;

class BankingRoad : public ::testing::Test {
protected:
    void SetUp() override { game_.Start(); }

    void Restart() { game_.Restart(); }
    void Step(int frames) { game_.Step(frames); }
    std::string StatusField(const std::string& key) const { return game_.StatusField(key); }

    void WalkTo(Point target, float tolerance = 2.0f) { game_.WalkTo(target, tolerance); }

    // The carried pieces of the status line's "cargo=N/MAX".
    int CarriedPieces() const {
        const std::string cargo = StatusField("cargo");
        return cargo.empty() ? -1 : std::stoi(cargo.substr(0, cargo.find('/')));
    }

    // The acorns of the status line's "banked=AcornCurrency:V,..."; 0 when none are banked.
    float BankedAcorns() const {
        const std::string banked = StatusField("banked");
        const std::string key = "AcornCurrency:";
        const auto at = banked.find(key);
        return at == std::string::npos ? 0.0f : std::stof(banked.substr(at + key.size()));
    }

    // The acorns the save file on disk holds, and its carried pieces.
    void ReadSaveFile(float& acorns, std::size_t& carried) const {
        acorns = 0.0f;
        carried = 0;
        std::string text;
        ASSERT_TRUE(engine::ReadTextFile(dataFolder_.Path() / SaveGameController::kFileName, text));
        std::string error;
        const auto json = engine::ParseJsonText(text, &error);
        ASSERT_TRUE(json.has_value()) << error;
        for (const auto& entry : (*json)["CurrencySaveData"])
            if (entry["CurrencyType"] == 0)
                acorns = entry["Value"].get<float>();
        carried = (*json)["PlayerSlotList"].size();
    }

    engine::TemporaryFolder dataFolder_{"hoplin-banking-road"};
    banking_test::BankingGame game_{dataFolder_.Path()};
};

TEST_F(BankingRoad, RewardPiecesPickedUpOnTheWayAreBankedAtTheFurnaceAndSaved) {
    banking_test::BankingGame::CompleteFirstRoomTutorial();
    Restart();
    ASSERT_EQ(CarriedPieces(), 0) << game_.StatusLine();
    ASSERT_EQ(BankedAcorns(), 0.0f) << game_.StatusLine();

    // The first room's reward pieces stand on its upper rows; walking along them fills the cargo.
    WalkTo({20.0f, 80.0f});
    WalkTo({20.0f, 96.0f});
    Step(30);
    ASSERT_GT(CarriedPieces(), 0) << "a reward piece beside the path is taken: " << game_.StatusLine();

    // Through the gate to the furnace in the second room.
    WalkTo({0.0f, 110.0f});
    WalkTo({0.0f, 165.0f}, 4.0f);
    EXPECT_EQ(StatusField("room"), "Room1") << game_.StatusLine();
    const int pieces = CarriedPieces();
    WalkTo({48.0f, 176.0f});
    Step(10);
    EXPECT_EQ(CarriedPieces(), 0) << "the whole cargo went into the furnace: " << game_.StatusLine();
    const float expected = 25.0f * static_cast<float>(pieces);
    EXPECT_FLOAT_EQ(BankedAcorns(), expected) << game_.StatusLine();

    Step(60 * 5);  // the banking wait and the deferred write
    float savedAcorns = 0.0f;
    std::size_t savedCargo = 0;
    ReadSaveFile(savedAcorns, savedCargo);
    EXPECT_FLOAT_EQ(savedAcorns, expected);
    EXPECT_EQ(savedCargo, 0u);

    Restart();
    EXPECT_FLOAT_EQ(BankedAcorns(), expected) << game_.StatusLine();
    EXPECT_EQ(CarriedPieces(), 0);
}

}  // namespace
