/*
 * Runs the buff system on a small definition table and a fake wall clock, checking when buffs
 * count as active, how they end and what they lend to the stats. A buff is a record in the save
 * data, and the definition of its type decides whether it ages by played frames, by the wall clock
 * or not at all. The tests move these two times separately, stepping frames for one and advancing
 * the fake clock for the other. Outcomes are read from the saved list, the stats sheet and the
 * captured log lines.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/util/Log.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/converters/EnumNameMatcher.h"
#include "foundation/data/RemoteJsonRowRecords.h"
#include "foundation/save/SaveGameController.h"
#include "player/Buffs/BuffRules.h"
#include "player/Buffs/PlayerBuffs.h"
#include "player/Stats/PlayerStats.h"
#include "player_test_scene.h"
#include "progression_test_world.h"
#include "support/WorldFixture.h"

namespace {

using Buff = BuffTypes::BuffType;
// Clock reading, in Unix seconds, that each test starts from; record ages are written as offsets
// from it.
constexpr std::int64_t kStart = 1'800'000'000;

// A duration of -1 makes the buff permanent. With realTime it ages by the wall clock, otherwise by
// played frames. With displayAllTime its record stays in the list after it ends. What each entry
// of values means depends on the buff type.
BuffAsset::BuffData Definition(Buff type, float duration, bool realTime, std::vector<float> values = {},
                               bool displayAllTime = false) {
    BuffAsset::BuffData data;
    data.BuffType = type;
    data.Duration = duration;
    data.OffGameCountDown = realTime;
    data.Values = std::move(values);
    data.PermanentShowBuff = displayAllTime;
    return data;
}

// A record last updated at the moment it started. The elapsed seconds count for play-time buffs,
// and -99 marks a display-all-time buff as ended.
BuffSaveData Record(Buff type, std::int64_t start, float elapsed = 0.0f) {
    BuffSaveData record;
    record.BuffType = type;
    record.StartUnixTime = start;
    record.LastUpdateUnixTime = start;
    record.ElapseDuration = elapsed;
    return record;
}

// Sets up the controllers, the table and the buff and stats components but not the character, so a
// test can first plant records in the list and then watch them being loaded.
class BuffsTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Faked before the controllers and components exist, so none of them can read the real
        // time.
        engine::WallClock::SetFake(kStart);
        logId_ = engine::Log::AddCallback([this](std::string_view text, std::string_view, engine::LogType) {
            // Other log lines are dropped, so an empty logs_ means that the buff code said
            // nothing.
            if (text.find("[Buff]") != std::string_view::npos)
                logs_.emplace_back(text);
        });
        const progression_test::Controllers made = progression_test::MakeControllers();
        save_ = made.save;
        assets_ = made.assets;
        BuffAsset::BuffTable& table = assets_->BuffAsset.BuffDictionary;
        // Emptied so that only the rows below are defined; the tests rely on a type such as NoAd
        // having no row.
        table.clear();
        for (const BuffAsset::BuffData& row :
             {Definition(Buff::SpeedyBoots, 60.0f, false, {0.5f}),
              Definition(Buff::SummonTerminatorAD, 300.0f, true, {}, true),
              Definition(Buff::SummonTerminatorP, -1.0f, false),
              Definition(Buff::DiscoParty, 180.0f, true, {2.0f, 0.25f}, true),
              Definition(Buff::EquipmentSlotT2, -1.0f, false, {2.9f}),
              Definition(Buff::SleepBeamPowerUp, 60.9f, true, {0.5f, 1.0f, 1.0f})})
            table.insert_or_assign(row.BuffType, row);
        engine::GameObject* holder = engine::GameObject::Create("Progression");
        stats_ = holder->AddComponent<PlayerStats>();
        buffs_ = holder->AddComponent<PlayerBuffs>();
    }
    void TearDown() override {
        // The callback captured this fixture, so it must be gone before logs_ is destroyed.
        engine::Log::RemoveCallback(logId_);
        engine::WallClock::ClearFake();
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    // The character starts: its buffs load, then its stats.
    PlayerController* StartPlayer() {
        // Loading happens in the frame after this, so records meant to be loaded must already be
        // in List().
        PlayerController* player = player_test::MakePlayer();
        StepFrames(1);
        return player;
    }
    BuffAsset& Table() { return assets_->BuffAsset; }
    std::deque<BuffSaveData>& List() { return save_->SaveGameData().PlayerBuffData; }
    // Counts lines, not occurrences, and matches by substring: a buff name that begins another one
    // would count for both.
    int LogCount(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logs_)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    SaveGameController* save_ = nullptr;
    AssetController* assets_ = nullptr;
    PlayerStats* stats_ = nullptr;
    PlayerBuffs* buffs_ = nullptr;
    int logId_ = 0;
    std::vector<std::string> logs_;
};

TEST_F(BuffsTest, RecordsRunByTheirKindOfTime) {
    struct Case {
        const char* name;
        BuffSaveData record;
        std::int64_t now;
        bool active;
        double remaining;
    };
    // Real time uses whole seconds of the duration: 60.9 counts as 60, so 59 s in leaves 1 and 60
    // s in leaves 0. Play time ignores the clock: 60 - 59.5 leaves 0.5 however late it is. An
    // ended display-all-time buff is inactive yet reports its full 180 s. A start ahead of the
    // clock is capped at one duration, and at the 64-bit limit adding the duration to the start
    // would overflow.
    const Case cases[] = {
        {"permanent, even marked ended", Record(Buff::SummonTerminatorP, kStart, -99.0f), kStart + 99999,
         true, -1.0},
        {"real time, 60.9 s counts 60: one second left", Record(Buff::SleepBeamPowerUp, kStart), kStart + 59,
         true, 1.0},
        {"real time at its end", Record(Buff::SleepBeamPowerUp, kStart), kStart + 60, false, 0.0},
        {"play time with 59.5 s used", Record(Buff::SpeedyBoots, kStart, 59.5f), kStart + 99999, true, 0.5},
        {"play time used up", Record(Buff::SpeedyBoots, kStart, 60.0f), kStart, false, 0.0},
        {"display-all-time that ended", Record(Buff::DiscoParty, kStart, -99.0f), kStart, false, 180.0},
        {"without a definition", Record(Buff::NoAd, kStart), kStart, false, 0.0},
        {"real time, clock set back a year: no more than its duration",
         Record(Buff::SleepBeamPowerUp, kStart), kStart - 365 * 86400, true, 60.0},
        {"real time, started at the latest saved time", Record(Buff::SleepBeamPowerUp, 253402300799),
         253402300799 + 30, true, 30.0},
        {"real time, started at the 64-bit limit",
         Record(Buff::SleepBeamPowerUp, std::numeric_limits<std::int64_t>::max()), kStart, true, 60.0},
    };
    for (const Case& c : cases) {
        // The time is passed in, so the fake clock plays no part in these checks.
        EXPECT_EQ(BuffRules::IsActive(c.record, Table(), c.now), c.active) << c.name;
        EXPECT_DOUBLE_EQ(BuffRules::GetRemainDuration(c.record, Table(), c.now), c.remaining) << c.name;
    }
}

TEST_F(BuffsTest, APlayTimeBuffEndsAfterItsFramesAndLeavesTheList) {
    PlayerController* player = StartPlayer();
    player->AddBuff(Buff::SpeedyBoots);
    EXPECT_EQ(LogCount("[Buff] Add Buff : SpeedyBoots"), 1);
    EXPECT_EQ(LogCount("[Buff] Start Action Invoke: SpeedyBoots"), 1);
    // The value is added to one: 0.5 gives a multiplier of 1.5.
    EXPECT_FLOAT_EQ(stats_->Sheet().BuffSpeedMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(player->GetBuffValue(Buff::SpeedyBoots, 0), 0.5f);

    // The wall clock stands still: only the frames age it.
    StepSeconds(59.0f);
    EXPECT_TRUE(player->BuffIsActive(Buff::SpeedyBoots));
    // 59 + 2 = 61 s of frames, past the 60 s duration.
    StepSeconds(2.0f);
    EXPECT_FALSE(player->BuffIsActive(Buff::SpeedyBoots));
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(LogCount("[Buff] Remove Buff In List : SpeedyBoots"), 1);
    EXPECT_EQ(LogCount("[Buff] End Action Invoke: SpeedyBoots"), 1);
    EXPECT_FLOAT_EQ(stats_->Sheet().BuffSpeedMultiplier(), 1.0f);
    // With the record gone the value reads as zero, although the definition still holds 0.5.
    EXPECT_EQ(player->GetBuffValue(Buff::SpeedyBoots, 0), 0.0f);
}

TEST_F(BuffsTest, ReAddingRestartsTheTimeAndKeepsTheFirstMultiplier) {
    PlayerController* player = StartPlayer();
    player->AddBuff(Buff::SpeedyBoots);
    StepSeconds(40.0f);
    // Changes the definition while the buff runs. If adding it again applied the new value, the
    // multiplier would become 1.9 or more instead of staying at 1.5.
    Table().BuffDictionary.Find(Buff::SpeedyBoots)->Values = {0.9f};
    // Moves only the clock, so the restart shows as a new start time; the buff itself ages by
    // frames.
    engine::WallClock::AdvanceFake(40.0);
    player->AddBuff(Buff::SpeedyBoots);
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List().front().ElapseDuration, 0.0f);
    EXPECT_EQ(List().front().StartUnixTime, kStart + 40);
    EXPECT_FLOAT_EQ(stats_->Sheet().BuffSpeedMultiplier(), 1.5f);
    StepSeconds(40.0f);
    EXPECT_TRUE(player->BuffIsActive(Buff::SpeedyBoots))
        << "80 s after the first start, 40 s after the restart";
}

TEST_F(BuffsTest, AnEndedDisplayAllTimeBuffStaysMarkedAndEndsOnce) {
    PlayerController* player = StartPlayer();
    player->AddBuff(Buff::DiscoParty);
    // This buff's speed bonus is its second value, 0.25, not its first.
    EXPECT_FLOAT_EQ(stats_->Sheet().BuffSpeedMultiplier(), 1.25f);
    engine::WallClock::AdvanceFake(181.0);
    // Several frames after the end, so an end action repeated on each frame would be counted more
    // than once.
    StepFrames(3);
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List().front().ElapseDuration, -99.0f);
    EXPECT_FLOAT_EQ(stats_->Sheet().BuffSpeedMultiplier(), 1.0f);
    EXPECT_EQ(LogCount("[Buff] Stop Buff But Stay In List : DiscoParty"), 1);
    EXPECT_EQ(LogCount("[Buff] End Action Invoke: DiscoParty"), 1);
    EXPECT_EQ(player->GetBuffValue(Buff::DiscoParty, 1), 0.0f) << "an ended record lends nothing";

    buffs_->RemoveBuff(Buff::DiscoParty, true, true);
    EXPECT_EQ(List().size(), 1u) << "already ended: ending it again does nothing";
    // Forcing takes even an ended record out of the list, and the count below stays at one because
    // its end action has already run.
    buffs_->ForceRemoveBuff(Buff::DiscoParty, false);
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(LogCount("[Buff] End Action Invoke: DiscoParty"), 1);
}

TEST_F(BuffsTest, LoadingStartsRunningBuffsAndDropsEndedOnes) {
    // One record for each outcome of loading: a permanent buff that starts whatever its age, a
    // play-time buff with 70 of its 60 s used that is dropped, and a display-all-time buff 1000 s
    // into its 300 s that is kept but marked.
    List().push_back(Record(Buff::EquipmentSlotT2, kStart - 1000));
    List().push_back(Record(Buff::SpeedyBoots, kStart, 70.0f));
    List().push_back(Record(Buff::SummonTerminatorAD, kStart - 1000));
    PlayerController* player = StartPlayer();
    EXPECT_EQ(stats_->Sheet().BuffExtraSlot(), 2) << "value 2.9 gives 2 extra slots";
    EXPECT_EQ(player->MaxSlotCapacity(), stats_->Sheet().MaxSlotCapacity());
    ASSERT_EQ(List().size(), 2u) << "the used-up play-time buff left the list";
    EXPECT_EQ(List().back().BuffType, Buff::SummonTerminatorAD) << "display-all-time stays";
    EXPECT_EQ(List().back().ElapseDuration, -99.0f) << "and is marked as ended";
}

TEST_F(BuffsTest, AClockSetBackRestartsARealTimeBuffAtTheClockSoItEndsOneDurationLater) {
    const std::int64_t yearAgo = kStart - 365 * 86400;
    List().push_back(Record(Buff::SleepBeamPowerUp, kStart));
    List().push_back(Record(Buff::SpeedyBoots, kStart, 10.0f));
    // Set before the character starts, so loading finds a start time one year in the future.
    engine::WallClock::SetFake(yearAgo);
    PlayerController* player = StartPlayer();
    EXPECT_EQ(List().front().StartUnixTime, yearAgo) << "loaded with its start ahead of the clock";
    EXPECT_EQ(List().back().StartUnixTime, kStart) << "a play-time buff does not read the clock";

    // Loading has already corrected the start, so it is put ahead of the clock again to check that
    // the running update corrects it too.
    List().front().StartUnixTime = kStart;
    StepFrames(1);
    EXPECT_EQ(List().front().StartUnixTime, yearAgo) << "the clock went back while playing";
    // The 60.9 s duration counts as 60, and the restart leaves all of it.
    EXPECT_FLOAT_EQ(buffs_->GetRemainDuration(Buff::SleepBeamPowerUp), 60.0f);
    engine::WallClock::AdvanceFake(61.0);
    StepFrames(1);
    EXPECT_FALSE(player->BuffIsActive(Buff::SleepBeamPowerUp));
}

TEST_F(BuffsTest, OwningTheTerminatorDropsItsRentalWithoutStartingIt) {
    // Walked from the last record: the permanent ownership starts first and drops the rental,
    // whose own start must then not run.
    List().push_back(Record(Buff::SummonTerminatorAD, kStart));
    List().push_back(Record(Buff::SummonTerminatorP, kStart));
    StartPlayer();
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List().front().BuffType, Buff::SummonTerminatorP);
    EXPECT_EQ(LogCount("[Buff] Start Action Invoke: SummonTerminatorP"), 1);
    // The list alone could not show this: a rental that started and was then removed would leave
    // the same single record.
    EXPECT_EQ(LogCount("[Buff] Start Action Invoke: SummonTerminatorAD"), 0);
}

TEST_F(BuffsTest, ABuffTheTableLacksIsIgnored) {
    PlayerController* player = StartPlayer();
    player->AddBuff(Buff::NoAd);
    EXPECT_TRUE(List().empty());
    EXPECT_FALSE(player->BuffIsActive(Buff::NoAd));
    player->RemoveBuff(Buff::NoAd);
    // Neither adding nor removing an undefined buff writes a buff line to the log.
    EXPECT_TRUE(logs_.empty());
}

TEST_F(BuffsTest, RemoteRowsThatWouldBreakTimersOrDivisionsKeepTheRowInForce) {
    struct Case {
        const char* name;
        const char* id;
        float duration;
        const char* values;
        bool taken;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A row that is taken must differ from the one in force, or the comparison below would report
    // it as refused: SpeedyBoots goes from 60 s to 30 or -1, SleepBeamPowerUp from 60.9 to 60. The
    // not-a-number case needs its own check, since such a value is never less than a limit.
    const Case cases[] = {
        {"a good row", "SpeedyBoots", 30.0f, "25%", true},
        {"permanent", "SpeedyBoots", -1.0f, "25%", true},
        {"a negative duration", "SpeedyBoots", -5.0f, "25%", false},
        {"a duration that is not a number", "SpeedyBoots", nan, "25%", false},
        {"sleep shortening at -1", "SleepBeamPowerUp", 60.0f, "0.5,1,-1", false},
        {"sleep shortening above -1", "SleepBeamPowerUp", 60.0f, "0.5,1,-0.5", true},
    };
    for (const Case& c : cases) {
        BuffDataConverter row;
        row.ID = c.id;
        row.Duration = c.duration;
        row.Values = c.values;
        // The result is a separate table and Table() keeps its rows, so each case is compared with
        // the same starting row.
        const BuffAsset::BuffTable updated = Table().UpdatedTable({row});
        const BuffAsset::BuffData* before = Table().GetBuff(GetEnumType<BuffAsset::BuffType>(c.id));
        const BuffAsset::BuffData* after = updated.Find(GetEnumType<BuffAsset::BuffType>(c.id));
        // A refused row must leave the old one in place, not drop the buff from the table.
        ASSERT_NE(after, nullptr) << c.name;
        // A not-a-number duration that slipped through would count as changed, because it compares
        // unequal to everything.
        const bool changed = after->Duration != before->Duration || after->Values != before->Values;
        EXPECT_EQ(changed, c.taken) << c.name;
    }
}

}  // namespace
