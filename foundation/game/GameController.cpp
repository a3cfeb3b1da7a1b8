/*
 * Runs the application-level side of the game scene: device tier, frame rate, vibration, start and
 * day counting, rating and sharing. Start classifies the device, applies the saved frame-rate
 * option and opens a play session; pausing and quitting close it, and resuming opens another.
 * Lasting state lives in the save data, reached through SaveData(), and a change to it here is
 * followed by a save request. The delayed work runs as routines, with flags that keep the review
 * prompt and the share from running twice.
 */
#include "foundation/game/GameController.h"

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/runtime/Application.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/WallClock.h"
#include "foundation/game/DayLog.h"
#include "foundation/game/GroupedNumber.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "services/Analytics/FirebaseController.h"
#include "services/UIPrivacyController.h"
#include "world/WorldController.h"

HOPLIN_REGISTER_COMPONENT(GameController);

// The names are strings apart from the method pointers, so renaming a method in C++ does not
// change the name it is registered under.
HOPLIN_METHODS(GameController) {
    m.Add("TriggerVibration", &GameController::TriggerVibration);
    m.Add("StopVibration", &GameController::StopVibration);
    m.Add("RateGame", &GameController::RateGame);
    m.Add("ShareHighScore", &GameController::ShareHighScore);
    m.Add("OpenBGMCredit", &GameController::OpenBGMCredit);
    m.Add("InAppRateGame", &GameController::InAppRateGame);
}

namespace {

// Null when there is no save controller; callers test for that and skip their work or use a
// default.
SaveGameData* SaveData() {
    SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

}  // namespace

void GameController::Awake() {
    ClaimInstance();
}

void GameController::Start() {
    SetDevicePerformanceType();
    multiTouchApplied_ = _multiTouchEnabled;
    StartPlaySession();
}

void GameController::Update() {
    const WorldController* world = WorldController::Instance();
    // Outside active play both the vibration timer and the play time stand still.
    if (!world || !world->GamePlaying()) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    if (_vibrating) {
        // With the default 0.5 seconds and frames of 0.2, the timer goes 0.3, 0.1, -0.1 and
        // vibration ends on the third frame.
        _vibrationTimer -= deltaTime;
        if (_vibrationTimer <= 0.0f) {
            StopVibration();
        }
    }
    if (_useGamePlayTimeAsScore) {
        _gamePlayTime += deltaTime;
    }
}

void GameController::OnApplicationPause(bool paused) {
    if (paused) {
        EndPlaySession();
    } else {
        StartPlaySession();
    }
}

void GameController::OnApplicationFocus(bool focused) {
    // ShareHighScoreRoutine waits on this flag before it allows another share.
    _isFocus = focused;
}

void GameController::OnApplicationQuit() {
    EndPlaySession();
}

// Device, frame rate, vibration, time.

GameTypes::DeviceType GameController::ClassifyDevice(int systemMemoryMB, int processorCount,
                                                     int graphicsMemoryMB) {
    // The top tier needs all three figures, while one low figure is enough for the bottom tier.
    // 6000 MB, 8 processors and 1200 MB of graphics memory is MidRange; 1900 MB of system memory
    // is LowEnd whatever the rest.
    if (systemMemoryMB >= 4000 && processorCount >= 8 && graphicsMemoryMB >= 1500) {
        return DeviceType::HighEnd;
    }
    if (systemMemoryMB < 2000 || processorCount < 4 || graphicsMemoryMB < 1000) {
        return DeviceType::LowEnd;
    }
    return DeviceType::MidRange;
}

void GameController::SetDevicePerformanceType() {
    const engine::DeviceInfoData& device = engine::Device::Info();
    // Replaces the editor-set tier with the measured one.
    _devicePerformanceType =
        ClassifyDevice(device.systemMemoryMB, device.processorCount, device.graphicsMemoryMB);
    // The options panel applies the saved option once it is part of the game scene; until then
    // it is applied here, with vertical sync as the panel asks for it.
    if (const SaveGameData* data = SaveData()) {
        ChangeFrameRate(data->TargetFrameRateType, true);
    }
}

void GameController::ChangeFrameRate(TargetFrameRateType type, bool enableVsync) {
    switch (type) {
        case TargetFrameRateType::Uncapped: {
            const int refreshRate = engine::Device::Info().refreshRateHz;
            // 60 is the floor: a 144 Hz display gives 144, while 50 or an unreported 0 gives 60.
            targetFrameRate_ = refreshRate > 60 ? refreshRate : 60;
            vSyncCount_ = 0;
            break;
        }
        case TargetFrameRateType::SixtyFramesPerSecond:
            targetFrameRate_ = 60;
            vSyncCount_ = enableVsync ? 1 : 0;
            break;
        case TargetFrameRateType::ThirtyFramesPerSecond:
            targetFrameRate_ = 30;
            // Two refreshes per frame make 30 frames a second on a 60 Hz display.
            vSyncCount_ = enableVsync ? 2 : 0;
            break;
        // Returns before the application is told anything, so the earlier target and sync count
        // stay in force; a value outside the enum ends here too.
        case TargetFrameRateType::Auto:
        default:
            return;
    }
    // The window's loop follows; vertical sync is left to the display driver's setting.
    if (engine::Application* app = engine::Application::Current())
        app->SetTargetFrameRate(static_cast<float>(targetFrameRate_));
}

void GameController::TriggerVibration() {
    const SaveGameData* data = SaveData();
    if (!data || !data->VibrateEnabled) {
        return;
    }
    // Every device this build runs on takes the request (the desktop only counts it).
    engine::Device::Vibrate();
    _vibrating = true;
    // Set anew on each trigger, so a second one during a vibration restarts the full duration.
    _vibrationTimer = _vibrationDuration;
}

// Clears only the flag and the timer; no call goes to the device.
void GameController::StopVibration() {
    _vibrating = false;
    _vibrationTimer = 0.0f;
}

void GameController::PauseGame() {
    engine::Time::SetTimeScale(0.0f);
}

void GameController::ResumeGame() {
    // Sets 1 rather than the scale from before the pause, and pauses are not counted, so one
    // resume ends several.
    engine::Time::SetTimeScale(1.0f);
}

bool GameController::CheckInternetAvailability() {
    // Tells whether a network is reachable, not whether a server answers.
    return engine::Device::Info().reachability != engine::NetworkReachability::NotReachable;
}

std::string GameController::NumberToStringCommaNumber(int number) {
    return GroupedNumber(number);
}

// Clears the in-run counters only; the saved GamePlayCounter and the play time keep their values.
void GameController::ResetGameCounters() {
    _gamePlayCounter = 0;
    _gameOverCounter = 0;
}

// Game starts and days.

void GameController::IncrementGamePlayCounter() {
    // The in-run counter goes up even without save data, while the saved total below needs it.
    ++_gamePlayCounter;
    if (SaveGameData* data = SaveData()) {
        ++data->GamePlayCounter;
        SaveGameController::RequestSave(false);
    }
    if (FirebaseController* analytics = RequireInstance<FirebaseController>("the launch's analytics event"))
        analytics->LogGameLaunch();
    LogDay();
}

int GameController::LogDay() {
    SaveGameData* data = SaveData();
    if (!data) {
        return -1;
    }
    // Returns the number of earlier logged days, not the days elapsed: a first start gives 0, and
    // a second one a week later gives 1.
    const int day = DayLog::AppendIfNewDay(data->LoggedDayList, engine::WallClock::UtcNowSeconds());
    // A result of -1 means the list is unchanged, so there is nothing to save or report.
    if (day >= 0) {
        SaveGameController::RequestSave(false);
        if (FirebaseController* analytics =
                RequireInstance<FirebaseController>("the play day's analytics event"))
            analytics->LogDayRetention(day);
    }
    return day;
}

// Rating and sharing.

void GameController::ShowRateGameOnKill(EnemyPackDataIDType packID) {
    if (packID != EnemyPackDataIDType::R2ID6) {
        return;
    }
    const SaveGameData* data = SaveData();
    // Checked here to avoid a needless routine, and again in InAppRateGame, because the flag can
    // be set during the delay. Two routines waiting at once therefore still lead to one attempt.
    if (data && !data->InAppRateGame) {
        ShowRateGame(1.0f);
    }
}

void GameController::ShowRateGame(float delay) {
    StartRoutine(ShowRateGameRoutine(delay));
}

engine::Routine GameController::ShowRateGameRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    Debug::Log("[Rating] Show Rate UI");
    InAppRateGame();
}

void GameController::InAppRateGame() {
    SaveGameData* data = SaveData();
    if (!data || data->InAppRateGame) {
        return;
    }
    const UIPrivacyController* privacy = UIPrivacyController::Instance();
    // Without a privacy controller the age is unknown, and the review is not requested.
    if (privacy && privacy->AgeRange() == UIPrivacyTypes::AgeRangeType::OlderThanThirteen) {
        StartRoutine(RequestReviewRoutine());
    }
    // Tried at most once per save, whatever the answer.
    data->InAppRateGame = true;
    SaveGameController::RequestSave(false);
}

engine::Routine GameController::RequestReviewRoutine() {
    platform::ReviewPrompt& reviews = platform::Services::Get().reviews();
    const platform::Task<platform::ReviewInfo> request = reviews.RequestReviewFlow();
    co_await request;
    // The launch needs the value from the request, so a failed request ends the routine quietly.
    if (!request.Succeeded()) {
        co_return;
    }
    const platform::Task<> launch = reviews.LaunchReviewFlow(request.Value());
    co_await launch;
}

void GameController::RateGame() {
    if (engine::Device::Info().platform == engine::RuntimePlatform::IPhonePlayer) {
        // The suffix starts with "&", so _iOSURL must already carry a query part. Platforms other
        // than iPhone take the Android address.
        platform::Services::Get().urls().Open(_iOSURL + "&action=write-review");
    } else {
        platform::Services::Get().urls().Open(_androidURL);
    }
}

void GameController::OpenBGMCredit() {
    platform::Services::Get().urls().Open(_bgmCreditURL);
}

void GameController::ShareHighScore() {
    if (_isProcessingSharingHighScore) {
        return;
    }
    // Set before the routine starts, so a second call during its waits returns at once; the
    // routine clears it at its end.
    _isProcessingSharingHighScore = true;
    StartRoutine(ShareHighScoreRoutine());
}

engine::Routine GameController::ShareHighScoreRoutine() {
    co_await engine::WaitForSecondsRealtime{0.1f};
    platform::ShareRequest request;
    request.subject = std::string(kProductName) + " High Score";
    co_await engine::WaitForSecondsRealtime{0.5f};
    const SaveGameData* data = SaveData();
    // Save data is fetched after the waits, so the text has the current PlayerLevel, or 1 without
    // a save.
    request.text = std::string(kProductName) + ": Score " + std::to_string(data ? data->PlayerLevel : 1) +
                   "\n" + _tinyAndroidURL;
    request.mimeType = "image/png";
    request.chooserTitle = "Share your high score";
    platform::Services& services = platform::Services::Get();
    // Off Android the bridge refuses; the desktop's share stand-in logs what would be offered.
    if (!services.os().SendShareIntent(request).ok) {
        services.share().Offer(request);
    }
    // Holds the flag until the application has focus again; if focus was not lost, the condition
    // is already true.
    co_await engine::WaitUntil{[this] { return _isFocus; }};
    _isProcessingSharingHighScore = false;
}
