#pragma once

// Points of the mission chain a player reaches, and the road's legs between them. A leg after the
// first starts from a save written at its checkpoint as the game writes it there; every leg ends
// once the running game covers the next leg's checkpoint. So one fresh install provably reaches
// every leg's start, while the legs play apart from each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/CurrencyController.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/data/MissionSaveData.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "integration/mission_road.h"
#include "world/rooms/RoomController.h"

namespace banking_test {

// What a player has at a point of the chain: the mission at hand (open), the rooms open, the
// player's level and upgrade levels, and the banked currencies. Only what a player who came
// that far really holds, never a generous wallet.
struct ChainCheckpoint {
    using ID = MissionTypes::MissionIDType;
    using RoomType = RoomTypes::RoomType;
    using UpgradeKind = HoplinGameDataKeys::PlayerUpgradeType;
    using CurrencyType = CurrencyTypes::CurrencyType;

    struct Upgrade {
        UpgradeKind kind;
        int level;
    };
    struct Balance {
        CurrencyType currency;
        float amount;
    };

    ID mission;
    RoomType progression;
    int playerLevel;
    std::vector<Upgrade> upgrades;
    std::vector<Balance> banked;
};

// Where the road's first leg ends: the fifth room's block on its switch and the Super Fly Bot's
// fight ahead, with what the first rooms' missions and robots paid and the upgrades bought on
// the way.
inline const ChainCheckpoint kBeforeTheSuperFlyBot{
    ChainCheckpoint::ID::ID13,
    RoomTypes::RoomType::Room4,
    9,
    {{ChainCheckpoint::UpgradeKind::SlotCapacity, 6},
     {ChainCheckpoint::UpgradeKind::MoveSpeed, 2},
     {ChainCheckpoint::UpgradeKind::ZapPower, 6},
     {ChainCheckpoint::UpgradeKind::PullPower, 1},
     {ChainCheckpoint::UpgradeKind::Health, 3},
     {ChainCheckpoint::UpgradeKind::HealthRegen, 1}},
    {{ChainCheckpoint::CurrencyType::AcornCurrency, 1500.0f},
     {ChainCheckpoint::CurrencyType::YellowCheeseCurrency, 160.0f}}};

// The Super Fly Bot down and the sixth room's pump running, the Super Chef's fight ahead: the
// acorns of the first leg bought a zap level, two of health and one of regeneration before the
// fight; the boss's drops and the pump's reward are banked.
inline const ChainCheckpoint kBeforeTheSuperChef{
    ChainCheckpoint::ID::ID15,
    RoomTypes::RoomType::Room5,
    10,
    {{ChainCheckpoint::UpgradeKind::SlotCapacity, 6},
     {ChainCheckpoint::UpgradeKind::MoveSpeed, 2},
     {ChainCheckpoint::UpgradeKind::ZapPower, 7},
     {ChainCheckpoint::UpgradeKind::PullPower, 1},
     {ChainCheckpoint::UpgradeKind::Health, 5},
     {ChainCheckpoint::UpgradeKind::HealthRegen, 2}},
    {{ChainCheckpoint::CurrencyType::AcornCurrency, 2500.0f},
     {ChainCheckpoint::CurrencyType::YellowCheeseCurrency, 100.0f},
     {ChainCheckpoint::CurrencyType::WhiteCheeseCurrency, 30.0f}}};

class ChainLegTest : public MissionRoadTest {
protected:
    using RoomType = RoomTypes::RoomType;
    using CurrencyType = CurrencyTypes::CurrencyType;

    explicit ChainLegTest(const char* folderName) : MissionRoadTest(folderName) {}

    // The game a player has at the checkpoint: the missions before it claimed (with what their
    // starts and claims changed in the world: the robots unlocked, the disco button shown), the
    // rooms open, the level, upgrades and wallet, and the character in the first room with its
    // zapper fitted. Written as the game writes its save, then played from a restart.
    void RestartAt(const ChainCheckpoint& at) {
        ASSERT_NO_FATAL_FAILURE(road_.FitZapperAtTheDevice());
        ASSERT_NO_FATAL_FAILURE(BankingGame::CompleteFirstRoomTutorial());
        RoomController* rooms = RoomController::Instance();
        MissionController* missions = MissionController::Instance();
        SaveGameController* save = SaveGameController::Instance();
        CurrencyController* wallet = CurrencyController::Instance();
        ASSERT_TRUE(rooms && missions && save && wallet);
        for (int room = 1; room <= static_cast<int>(at.progression); ++room)
            rooms->UnlockRoom(static_cast<RoomType>(room), false);
        SaveGameData& data = save->SaveGameData();
        WorldData& world = data.WorldData;
        world.ProgressionRoom = at.progression;
        world.CompletedMissionList.clear();
        std::vector<ID> before;
        ASSERT_NO_FATAL_FAILURE(ChainBefore(at.mission, before));
        for (const ID id : before) {
            world.CompletedMissionList.push_back(id);
            ASSERT_NO_FATAL_FAILURE(ApplyWorldChangesOf(id, *missions));
        }
        world.CurrentMissionSaveDataList.clear();
        MissionSaveData current;
        current.MissionID = at.mission;
        world.CurrentMissionSaveDataList.push_back(current);
        data.PlayerLevel = at.playerLevel;
        data.PlayerExperience = 0;
        for (const ChainCheckpoint::Upgrade& upgrade : at.upgrades)
            data.SetPlayerUpgrade(upgrade.kind, static_cast<HoplinGameDataKeys::LevelType>(upgrade.level));
        for (const ChainCheckpoint::Balance& balance : at.banked)
            wallet->SetPlayerCurrency(balance.currency, balance.amount);
        save->SaveGame(true);
        game_.Restart();
        thumb_.PlayThroughHowToPlay();
        ASSERT_EQ(Field("mission"), std::string(engine::EnumName(at.mission))) << Status();
    }

    // The running game is at least at the checkpoint: the same mission at hand and rooms open,
    // every upgrade level and balance at least the checkpoint's.
    void ExpectTheGameCovers(const ChainCheckpoint& at) const {
        EXPECT_EQ(Field("mission"), std::string(engine::EnumName(at.mission))) << Status();
        const SaveGameController* save = SaveGameController::Instance();
        ASSERT_NE(save, nullptr);
        const SaveGameData& data = save->SaveGameData();
        EXPECT_EQ(data.WorldData.ProgressionRoom, at.progression) << Status();
        EXPECT_GE(data.PlayerLevel, at.playerLevel) << Status();
        for (const ChainCheckpoint::Upgrade& upgrade : at.upgrades)
            EXPECT_GE(static_cast<int>(data.GetPlayerUpgrade(upgrade.kind)), upgrade.level)
                << engine::EnumName(upgrade.kind) << ": " << Status();
        for (const ChainCheckpoint::Balance& balance : at.banked)
            EXPECT_GE(Banked(std::string(engine::EnumName(balance.currency))), balance.amount)
                << engine::EnumName(balance.currency) << ": " << Status();
    }

    // As a player short of what the next stretch of the chain asks: hunts the ground's robots,
    // banking whenever the bucket is full, until the level and the balances cover the
    // checkpoint's, the last pieces banked.
    void FarmUntilCovering(const ChainCheckpoint& at, Point ground, int rounds) {
        const auto covered = [this, &at] { return LevelAndBalancesCover(at); };
        ASSERT_NO_FATAL_FAILURE(
            HuntUntil(covered, ID::None, ground, rounds, Banking::WhenFull, Prey::RoomRobots));
        if (!covered() && thumb_.CarriedPieces() > 0) {
            ASSERT_NO_FATAL_FAILURE(BankAndReturn(ground));
        }
    }

private:
    bool LevelAndBalancesCover(const ChainCheckpoint& at) const {
        const SaveGameController* save = SaveGameController::Instance();
        if (!save || save->SaveGameData().PlayerLevel < at.playerLevel)
            return false;
        return std::all_of(
            at.banked.begin(), at.banked.end(), [this](const ChainCheckpoint::Balance& balance) {
                return Banked(std::string(engine::EnumName(balance.currency))) >= balance.amount;
            });
    }

    // The missions the chain gives before `id`, in its order, as the mission table links them.
    static void ChainBefore(ID id, std::vector<ID>& before) {
        MissionAsset* table = AssetController::Instance()->MissionAsset();
        ASSERT_NE(table, nullptr);
        constexpr int kLongerThanTheChain = 100;
        for (ID each = ID::ID1; each != id;) {
            ASSERT_LT(before.size(), kLongerThanTheChain) << engine::EnumName(id) << " is not in the chain";
            const MissionData* row = table->GetMissionData(each);
            ASSERT_NE(row, nullptr) << engine::EnumName(id) << " is not in the chain";
            before.push_back(each);
            each = row->FollowingMission(each);
        }
    }

    // What the mission's start and its claim change in the world, but the rooms, which the
    // checkpoint opens itself (without the camera's unlock show).
    static void ApplyWorldChangesOf(ID id, MissionController& missions) {
        MissionAsset* table = AssetController::Instance()->MissionAsset();
        ASSERT_NE(table, nullptr);
        const MissionData* row = table->GetMissionData(id);
        ASSERT_NE(row, nullptr);
        for (const auto* changes :
             {&row->MissionOnStartWorldChangeTypeList, &row->MissionOnCompleteWorldChangeTypeList})
            for (const auto change : *changes)
                if (change != MissionController::WorldChangeType::UnlockRoom)
                    missions.ChangeWorld(change, nullptr);
    }
};

}  // namespace banking_test

namespace banking_test {

// Where the road's upper-room legs begin: the seventh room's crane running and its block on its
// switch, the Super Constructor's fight ahead. The Super Fly Bot's and the Super Chef's falls and
// the sixth and seventh rooms' missions paid for three more zap levels, four of health and two of
// regeneration; their white and blue cheese is still banked.
inline const ChainCheckpoint kBeforeTheSuperConstructor{
    ChainCheckpoint::ID::ID17,
    RoomTypes::RoomType::Room6,
    13,
    {{ChainCheckpoint::UpgradeKind::SlotCapacity, 6},
     {ChainCheckpoint::UpgradeKind::MoveSpeed, 2},
     {ChainCheckpoint::UpgradeKind::ZapPower, 9},
     {ChainCheckpoint::UpgradeKind::PullPower, 1},
     {ChainCheckpoint::UpgradeKind::Health, 7},
     {ChainCheckpoint::UpgradeKind::HealthRegen, 3}},
    {{ChainCheckpoint::CurrencyType::AcornCurrency, 2000.0f},
     {ChainCheckpoint::CurrencyType::YellowCheeseCurrency, 150.0f},
     {ChainCheckpoint::CurrencyType::WhiteCheeseCurrency, 30.0f},
     {ChainCheckpoint::CurrencyType::BlueCheeseCurrency, 30.0f}}};

}  // namespace banking_test
