/*
 * Covers what the game controller does with time and device data: device tiers, the day log,
 * number texts, frame rates, play sessions, the rating prompt, sharing and vibration. The first
 * tests call static functions with plain values. The others use GameControllerTest, which puts a
 * fixed calendar time, the platform services and a save in place before a controller is created.
 * They then move the clocks or step frames, send application events to the world, and read the
 * outcome from the save data, the controller or the device and service counters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/Missions/MissionAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/game/DayLog.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "services/UIPrivacyController.h"
#include "support/WorldFixture.h"
#include "world/WorldController.h"

namespace {

using DeviceType = GameTypes::DeviceType;
using FrameRate = GameTypes::TargetFrameRateType;

// 2030-05-13 12:00:00 UTC.
constexpr std::int64_t kNoon = 1904904000;
constexpr std::int64_t kDay = 86400;

// All three values have to reach a tier's floor, so the weakest one decides: 6000 MB and 8
// processors still rank low with 999 MB of graphics memory. The floors are inclusive, as 1500
// against 1499 and 2000 against 1999 show.
TEST(GameControllerDeviceTier, FollowsMemoryProcessorsAndGraphicsMemory) {
    struct Case {
        int memoryMB, processors, graphicsMB;
        DeviceType expected;
    };
    const std::vector<Case> cases = {
        {6000, 8, 2000, DeviceType::HighEnd},  {4000, 8, 1500, DeviceType::HighEnd},
        {3000, 8, 2000, DeviceType::MidRange}, {6000, 8, 1499, DeviceType::MidRange},
        {2000, 4, 1000, DeviceType::MidRange}, {3000, 2, 2000, DeviceType::LowEnd},
        {1999, 8, 2000, DeviceType::LowEnd},   {6000, 8, 999, DeviceType::LowEnd},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameController::ClassifyDevice(c.memoryMB, c.processors, c.graphicsMB), c.expected)
            << c.memoryMB << " MB, " << c.processors << " processors, " << c.graphicsMB << " MB graphics";
    }
}

// The return value is the index of the new entry, or -1 when nothing is added.
TEST(GameControllerDayLog, AppendsOnlyTheFirstStartOfEachUtcDay) {
    std::vector<std::int64_t> days;
    EXPECT_EQ(DayLog::AppendIfNewDay(days, kNoon), 0);
    EXPECT_EQ(DayLog::AppendIfNewDay(days, kNoon + 3600), -1) << "same UTC day";
    const std::int64_t justBeforeMidnight = kNoon + 12 * 3600 - 1;
    EXPECT_EQ(DayLog::AppendIfNewDay(days, justBeforeMidnight), -1);
    days = {justBeforeMidnight};
    EXPECT_EQ(DayLog::AppendIfNewDay(days, justBeforeMidnight + 2), 1) << "just after midnight UTC";
    EXPECT_EQ(DayLog::AppendIfNewDay(days, kNoon + 5 * kDay), 2) << "the third distinct day";
    // This day isn't in the list but lies before the last entry, so a new entry has to be later
    // than the last one, not merely unlisted.
    EXPECT_EQ(DayLog::AppendIfNewDay(days, kNoon + 2 * kDay), -1) << "a clock set back logs nothing";
    EXPECT_EQ(days.size(), 3u);
}

TEST(GameControllerNumbers, GroupsThousandsWithCommas) {
    // The smallest int is written as a subtraction because 2147483648 doesn't fit in an int. It
    // also has no positive counterpart, so grouping code that negated its input as an int would
    // overflow.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "0"},          {999, "999"},
        {1000, "1,000"},   {1234567, "1,234,567"},
        {-1234, "-1,234"}, {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(GameController::NumberToStringCommaNumber(number), text);
    }
}

class GameControllerTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::WallClock::SetFake(kNoon);
        platform::Services::Start(platform::ServiceSettings{});
        save_ = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
    }
    void TearDown() override {
        platform::Services::Stop();
        // The faked device is global state and would otherwise carry a refresh rate into the next
        // test.
        engine::Device::ClearFake();
        WorldFixture::TearDown();
    }

    GameController& CreateGame(GameTypes::BuildType build = GameTypes::BuildType::PublishBuild) {
        engine::GameObject* object = engine::GameObject::Create("Game");
        // The object is inactive while _buildType is set, so the controller is activated and gets
        // its first frame with the build type in place.
        object->SetActive(false);
        GameController* game = object->AddComponent<GameController>();
        game->_buildType = build;
        object->SetActive(true);
        StepFrames(1);
        return *game;
    }

    void CreatePrivacy(UIPrivacyTypes::AgeRangeType saved) {
        Data().AgeRangeType = saved;
        engine::GameObject::Create("Privacy")->AddComponent<UIPrivacyController>();
    }

    SaveGameData& Data() { return save_->SaveGameData(); }
    // Moves the calendar and the frame clock that sessions are measured on.
    static void Advance(double seconds) {
        engine::WallClock::AdvanceFake(seconds);
        engine::Time::Mutable().unscaledTime += seconds;
    }

    SaveGameController* save_ = nullptr;
};

TEST_F(GameControllerTest, UncappedFrameRateFollowsDisplaysAbove60Hz) {
    struct Case {
        int refreshHz;
        FrameRate option;
        bool vsync;
        int target, vSyncCount;
    };
    // Uncapped takes the display's 120, gives 60 on a 50 Hz display, and leaves the vsync count at
    // 0 even when vsync is asked for. The fixed options ignore the 120 Hz display; with vsync on
    // they give a count of 1 for 60 and 2 for 30.
    const std::vector<Case> cases = {
        {120, FrameRate::Uncapped, true, 120, 0},
        {50, FrameRate::Uncapped, true, 60, 0},
        {120, FrameRate::SixtyFramesPerSecond, true, 60, 1},
        {120, FrameRate::SixtyFramesPerSecond, false, 60, 0},
        {120, FrameRate::ThirtyFramesPerSecond, true, 30, 2},
        {120, FrameRate::ThirtyFramesPerSecond, false, 30, 0},
    };
    GameController& game = CreateGame();
    for (const Case& c : cases) {
        engine::DeviceInfoData device;
        device.refreshRateHz = c.refreshHz;
        engine::Device::SetFake(device);
        game.ChangeFrameRate(c.option, c.vsync);
        EXPECT_EQ(game.TargetFrameRate(), c.target)
            << c.refreshHz << " Hz, option " << static_cast<int>(c.option);
        EXPECT_EQ(game.VSyncCount(), c.vSyncCount)
            << c.refreshHz << " Hz, option " << static_cast<int>(c.option);
    }
    // The last row left 30 and 0, so these are the values Auto has to preserve.
    game.ChangeFrameRate(FrameRate::Auto, false);
    EXPECT_EQ(game.TargetFrameRate(), 30) << "Auto changes nothing";
    EXPECT_EQ(game.VSyncCount(), 0);
}

TEST_F(GameControllerTest, PauseAndResumeCountOnlyThePlayedIntervals) {
    CreateGame();
    Advance(10);
    world().SendApplicationPause(true);
    Advance(100);
    world().SendApplicationPause(false);
    Advance(5);
    world().SendApplicationPause(true);
    // Each pause adds the interval since the start or the last resume: 10, then 5. The 100 s spent
    // paused are left out.
    EXPECT_DOUBLE_EQ(Data().TotalPlayTime, 15.0);
    EXPECT_DOUBLE_EQ(Data().CurrentRoomPlayTime, 15.0);
    EXPECT_DOUBLE_EQ(Data().CurrentMissionPlayTime, 15.0);
}

TEST_F(GameControllerTest, QuitAfterPauseEndsThePlaySessionOnce) {
    CreateGame();
    Advance(10);
    world().SendApplicationPause(true);
    Advance(30);
    // The pause has already closed the session, so quitting must add nothing: closing it again
    // from the start would count the 10 s twice or take in the 30 s of pause.
    world().SendApplicationQuit();
    EXPECT_DOUBLE_EQ(Data().TotalPlayTime, 10.0);
    EXPECT_DOUBLE_EQ(Data().CurrentRoomPlayTime, 10.0);
    EXPECT_DOUBLE_EQ(Data().CurrentMissionPlayTime, 10.0);
}

TEST_F(GameControllerTest, QuitWithoutPauseEndsThePlaySession) {
    CreateGame();
    Advance(7);
    world().SendApplicationQuit();
    EXPECT_DOUBLE_EQ(Data().TotalPlayTime, 7.0);
}

TEST_F(GameControllerTest, AClockThatJumpsBackDuringASessionAddsNoNegativeTime) {
    GameController& game = CreateGame();
    Data().TotalPlayTime = 100.0;
    Data().CurrentRoomPlayTime = 40.0;
    // Both clocks go back, so the measured interval is negative and is taken as 0: the room stays
    // at 40 + 0 and the total at 100.
    Advance(-3600);
    EXPECT_DOUBLE_EQ(game.GetCurrentRoomPlaySession(), 40.0);
    world().SendApplicationQuit();
    EXPECT_DOUBLE_EQ(Data().TotalPlayTime, 100.0);
    EXPECT_DOUBLE_EQ(Data().CurrentRoomPlayTime, 40.0);
    EXPECT_DOUBLE_EQ(Data().CurrentMissionPlayTime, 0.0);
}

TEST_F(GameControllerTest, RoomCompletionAddsTheRoomTimeAndClearsIt) {
    GameController& game = CreateGame();
    Data().CurrentRoomPlayTime = 40.0;
    Advance(20);
    EXPECT_DOUBLE_EQ(game.GetCurrentRoomPlaySession(), 60.0);
    game.CheckCompleteRoomPlaySession(MissionTypes::MissionIDType::None, RoomTypes::RoomType::Room0);
    EXPECT_DOUBLE_EQ(Data().CurrentRoomPlayTime, 0.0);
    EXPECT_FALSE(Data().WorldData.RoomDataList.empty()) << "the room's record is read through its getter";

    Data().CurrentRoomPlayTime = 5.0;
    game.CheckCompleteRoomPlaySession(MissionTypes::MissionIDType::None, RoomTypes::RoomType::None);
    EXPECT_DOUBLE_EQ(Data().CurrentRoomPlayTime, 5.0) << "no mission and no room: nothing";
}

TEST_F(GameControllerTest, ASessionNeverGoesBackWhenTheCalendarDoes) {
    CreateGame();
    // Advance would move both clocks together, so they are set apart by hand: the calendar loses
    // an hour while the frame clock gains the 4 s that have to be counted.
    engine::WallClock::AdvanceFake(-3600.0);  // the player sets the phone's clock back an hour
    engine::Time::Mutable().unscaledTime += 4.0;
    world().SendApplicationPause(true);
    EXPECT_DOUBLE_EQ(Data().TotalPlayTime, 4.0);
    EXPECT_DOUBLE_EQ(Data().CurrentRoomPlayTime, 4.0);
}

TEST_F(GameControllerTest, AMissionClosesTheSessionOfItsTableRoom) {
    GameController& game = CreateGame();
    AssetController* assets = engine::GameObject::Create("Assets")->AddComponent<AssetController>();
    MissionAsset* missions = assets->MissionAsset();
    ASSERT_NE(missions, nullptr);
    // Mission 7 gets its room from this row. The call below passes no room, so the table lookup is
    // what leads it to Room2.
    MissionData row;
    row.MissionRoom = RoomTypes::RoomType::Room2;
    missions->SetMissionData(static_cast<MissionTypes::MissionIDType>(7), row);

    Data().CurrentRoomPlayTime = 12.0;
    Data().CurrentMissionPlayTime = 3.0;
    Advance(8);
    game.CheckCompleteRoomPlaySession(static_cast<MissionTypes::MissionIDType>(7), RoomTypes::RoomType::None);
    EXPECT_DOUBLE_EQ(Data().CurrentRoomPlayTime, 0.0);
    game.CompleteMissionPlaySession(static_cast<MissionTypes::MissionIDType>(7));
    EXPECT_DOUBLE_EQ(Data().CurrentMissionPlayTime, 0.0);

    Data().CurrentRoomPlayTime = 5.0;
    game.CheckCompleteRoomPlaySession(static_cast<MissionTypes::MissionIDType>(9999),
                                      RoomTypes::RoomType::None);
    EXPECT_DOUBLE_EQ(Data().CurrentRoomPlayTime, 5.0) << "a mission the table lacks counts nothing";
}

TEST_F(GameControllerTest, GameStartsCountAndLogOneEntryPerUtcDay) {
    GameController& game = CreateGame();
    game.IncrementGamePlayCounter();
    Advance(3600);
    game.IncrementGamePlayCounter();
    EXPECT_EQ(game.GamePlayCounter(), 2);
    EXPECT_EQ(Data().GamePlayCounter, 2);
    // Two starts an hour apart count twice but log one day, and the entry keeps the time of the
    // first start, not the beginning of the day.
    ASSERT_EQ(Data().LoggedDayList.size(), 1u);
    EXPECT_EQ(Data().LoggedDayList.front(), kNoon);

    Advance(kDay);
    EXPECT_EQ(game.LogDay(), 1);
    EXPECT_EQ(game.LogDay(), -1);
}

// InAppRateGame records that the attempt was made, not that a prompt appeared, so it ends up true
// for younger players and unknown ages as well. Three kills give one prompt at most, because the
// first one uses up the attempt.
TEST_F(GameControllerTest, RatingPromptIsTriedOncePerSaveAndOnlyForThirteenAndOlder) {
    struct Case {
        UIPrivacyTypes::AgeRangeType age;
        int promptsShown;
    };
    for (const Case c : {Case{UIPrivacyTypes::AgeRangeType::OlderThanThirteen, 1},
                         Case{UIPrivacyTypes::AgeRangeType::YoungerThanThirteen, 0},
                         Case{UIPrivacyTypes::AgeRangeType::None, 0}}) {
        // Each case needs a new world, services and save: a flag or prompt count left from the
        // first case would spoil the zeros expected after it.
        RestartWorld();
        platform::Services::Start(platform::ServiceSettings{});
        save_ = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        Data().InAppRateGame = false;
        CreatePrivacy(c.age);
        GameController& game = CreateGame();
        for (int kill = 0; kill < 3; ++kill) {
            game.ShowRateGameOnKill(HoplinGameDataAsset::EnemyPackDataIDType::R2ID6);
            StepSeconds(1.5f);
        }
        game.ShowRateGameOnKill(HoplinGameDataAsset::EnemyPackDataIDType::R1ID0);
        StepSeconds(2.0f);
        EXPECT_TRUE(Data().InAppRateGame) << "age " << static_cast<int>(c.age);
        EXPECT_EQ(platform::Services::Get().reviews().PromptsShown(), c.promptsShown)
            << "age " << static_cast<int>(c.age);
    }
}

TEST_F(GameControllerTest, OtherPacksNeverAskForARating) {
    GameController& game = CreateGame();
    game.ShowRateGameOnKill(HoplinGameDataAsset::EnemyPackDataIDType::R1ID0);
    StepSeconds(2.0f);
    EXPECT_FALSE(Data().InAppRateGame);
}

TEST_F(GameControllerTest, SharingTwiceInQuickSuccessionOffersOneShare) {
    GameController& game = CreateGame();
    Data().PlayerLevel = 12;
    game.ShareHighScore();
    // The second call comes while the first share is still in progress, and is dropped rather than
    // queued. After the wait the controller accepts a share again, which brings the count to 2.
    StepSeconds(0.05f);
    game.ShareHighScore();
    StepSeconds(1.0f);
    EXPECT_FALSE(game.IsProcessingSharingHighScore());
    EXPECT_EQ(platform::Services::Get().share().Offers(), 1);
    game.ShareHighScore();
    StepSeconds(1.0f);
    EXPECT_EQ(platform::Services::Get().share().Offers(), 2);
}

TEST_F(GameControllerTest, SharingWaitsForTheFocusToComeBack) {
    GameController& game = CreateGame();
    world().SendApplicationFocus(false);
    game.ShareHighScore();
    // Two seconds is longer than the one second that is enough in the test before, so what holds
    // the share up is the focus and not a timer.
    StepSeconds(2.0f);
    EXPECT_TRUE(game.IsProcessingSharingHighScore());
    world().SendApplicationFocus(true);
    StepFrames(2);
    EXPECT_FALSE(game.IsProcessingSharingHighScore());
}

TEST_F(GameControllerTest, VibrationFollowsTheSavedOption) {
    GameController& game = CreateGame();
    // The counter is static and may hold vibrations from earlier tests, so the check is against a
    // starting value. The trigger with the option off must not add to it.
    const int before = engine::Device::VibrateCount();
    Data().VibrateEnabled = false;
    game.TriggerVibration();
    EXPECT_FALSE(game.Vibrating());
    Data().VibrateEnabled = true;
    game.TriggerVibration();
    EXPECT_TRUE(game.Vibrating());
    EXPECT_EQ(engine::Device::VibrateCount(), before + 1);
    game.StopVibration();
    EXPECT_FALSE(game.Vibrating());
}

TEST_F(GameControllerTest, VibrationRunsOutOnlyWhileTheWorldPlays) {
    WorldController* world = engine::GameObject::Create("World")->AddComponent<WorldController>();
    GameController& game = CreateGame();
    game.TriggerVibration();
    // This second uses up none of the 0.5 s, because the countdown runs only after StartGame: 0.4
    // s later the vibration is still on, and at 0.6 s it is over.
    StepSeconds(1.0f);
    EXPECT_TRUE(game.Vibrating()) << "the game is not playing yet";
    world->StartGame();
    StepSeconds(0.4f);
    EXPECT_TRUE(game.Vibrating());
    StepSeconds(0.2f);
    EXPECT_FALSE(game.Vibrating()) << "0.5 s of play";
}

}  // namespace
