#pragma once

#include <cstdint>
#include <string>

#include "economy/data/MissionTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/data/GameTypes.h"
#include "foundation/data/HoplinGameDataAsset.h"
#include "world/data/RoomTypes.h"

namespace engine {
class GameObject;
}

// The application-level controller of the game scene: the device's performance tier and the
// frame-rate option, vibration, pausing through the time scale, the play, room, mission and
// sleep sessions that feed the save data and analytics, the game-start counter with the log of
// distinct UTC days, the one-time review prompt, rating and sharing.
class GameController : public engine::Singleton<GameController>, public GameTypes {
    HOPLIN_COMPONENT(GameController)
public:
    using MissionIDType = MissionTypes::MissionIDType;
    using RoomType = RoomTypes::RoomType;
    using EnemyPackDataIDType = HoplinGameDataAsset::EnemyPackDataIDType;

    // Editor-set fields.
    DeviceType _devicePerformanceType = DeviceType::HighEnd;
    bool _multiTouchEnabled = true;
    float _vibrationDuration = 0.5f;
    bool _useGamePlayTimeAsScore = false;
    BuildType _buildType = BuildType::DebugBuild;
    std::int64_t _appleID = 0;
    std::string _androidURL;
    std::string _tinyAndroidURL;
    std::string _iOSURL;
    std::string _tinyiOSURL;
    std::string _bgmCreditURL;
    CurrencyRewardVideoAdRewardAmountType _currencyRewardVideoAdRewardAmountType =
        CurrencyRewardVideoAdRewardAmountType::MatchShopItemTypePrice;
    int _currencyRewardVideoAdRewardAmount = 25;
    std::string _currencySprite;
    std::string _currencyName;
    std::string _currencyNamePlural;
    CurrencyColorType _currencyColorType = CurrencyColorType::MatchCurrencyTextColor;
    engine::Color _currencyColorText = engine::Color::White();
    engine::Color _currencyColor = engine::Color::White();
    engine::Color _rewardColor = engine::Color::White();
    engine::Color _warningColor = engine::Color::White();
    std::string _defaultIconSprite;
    bool _managerApprovedSpecialState = false;
    engine::Ref<engine::GameObject> _debugControllerGameObject;
    // Its active state decides whether the install-tracking ping is sent.
    engine::Ref<engine::GameObject> _customTrackingControllerGameObject;

    template <class V>
    void Fields(V& v) {
        v("_devicePerformanceType", _devicePerformanceType);
        v("_multiTouchEnabled", _multiTouchEnabled);
        v("_vibrationDuration", _vibrationDuration);
        v("_useGamePlayTimeAsScore", _useGamePlayTimeAsScore);
        v("_buildType", _buildType);
        v("_appleID", _appleID);
        v("_androidURL", _androidURL);
        v("_tinyAndroidURL", _tinyAndroidURL);
        v("_iOSURL", _iOSURL);
        v("_tinyiOSURL", _tinyiOSURL);
        v("_bgmCreditURL", _bgmCreditURL);
        v("_currencyRewardVideoAdRewardAmountType", _currencyRewardVideoAdRewardAmountType);
        v("_currencyRewardVideoAdRewardAmount", _currencyRewardVideoAdRewardAmount);
        v("_currencySprite", _currencySprite);
        v("_currencyName", _currencyName);
        v("_currencyNamePlural", _currencyNamePlural);
        v("_currencyColorType", _currencyColorType);
        v("_currencyColorText", _currencyColorText);
        v("_currencyColor", _currencyColor);
        v("_rewardColor", _rewardColor);
        v("_warningColor", _warningColor);
        v("_defaultIconSprite", _defaultIconSprite);
        v("_managerApprovedSpecialState", _managerApprovedSpecialState);
        v("_debugControllerGameObject", _debugControllerGameObject);
        v("_customTrackingControllerGameObject", _customTrackingControllerGameObject);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Device, frame rate, vibration, time.
    DeviceType DevicePerformanceType() const { return _devicePerformanceType; }
    void SetDevicePerformanceType();
    static DeviceType ClassifyDevice(int systemMemoryMB, int processorCount, int graphicsMemoryMB);
    void ChangeFrameRate(TargetFrameRateType type, bool enableVsync);
    // What the frame-rate option asks of the display; the window back end reads them.
    int TargetFrameRate() const { return targetFrameRate_; }
    int VSyncCount() const { return vSyncCount_; }
    bool MultiTouchEnabled() const { return multiTouchApplied_; }
    void TriggerVibration();
    void StopVibration();
    bool Vibrating() const { return _vibrating; }
    static void PauseGame();
    static void ResumeGame();
    static bool CheckInternetAvailability();
    static std::string NumberToStringCommaNumber(int number);

    // In-run counters.
    int GamePlayCounter() const { return _gamePlayCounter; }
    int GameOverCounter() const { return _gameOverCounter; }
    float GamePlayTime() const { return _gamePlayTime; }
    BuildType Build() const { return _buildType; }
    bool IsFocus() const { return _isFocus; }
    void ResetGamePlayTime() { _gamePlayTime = 0.0f; }
    void ResetGameCounters();
    void IncrementGameOverCounter() { ++_gameOverCounter; }
    void SetScore(int /*score*/, float /*time*/) {}
    void AddScore(int /*score*/, float /*time*/) {}

    // Play sessions. Durations are seconds of the local clock.
    void StartPlaySession();
    void EndPlaySession();
    void StartRoomPlaySession();
    void EndRoomPlaySession();
    void StartMissionPlaySession();
    void EndMissionPlaySession();
    void CheckCompleteRoomPlaySession(MissionIDType completedMissionID, RoomType completedRoom);
    double GetCurrentRoomPlaySession() const;
    void CompleteMissionPlaySession(MissionIDType missionID);
    void StartSleepSession();
    void EndSleepSession();
    bool PlaySessionRunning() const { return playSessionRunning_; }

    // Game starts and days.
    void IncrementGamePlayCounter();
    // The retention day reported, or -1 when today was already logged.
    int LogDay();

    // Rating and sharing.
    void ShowRateGameOnKill(EnemyPackDataIDType packID);
    void ShowRateGame(float delay);
    void InAppRateGame();
    void RateGame();
    void ShareHighScore();
    void OpenBGMCredit();
    bool IsProcessingSharingHighScore() const { return _isProcessingSharingHighScore; }

    // Shared and shown in the store as the game's name.
    static constexpr const char* kProductName = "Hoplin";

private:
    static double SessionClockSeconds();
    static double SecondsSince(double startSeconds);
    engine::Routine ShowRateGameRoutine(float delay);
    engine::Routine RequestReviewRoutine();
    engine::Routine ShareHighScoreRoutine();

    int _gamePlayCounter = 0;
    int _gameOverCounter = 0;
    float _gamePlayTime = 0.0f;
    float _vibrationTimer = 0.0f;
    bool _vibrating = false;
    bool _isFocus = true;
    bool _isProcessingSharingHighScore = false;
    double _sessionStartTime = 0.0;
    double _roomSessionStartTime = 0.0;
    double _missionSessionStartTime = 0.0;
    double _sleepSessionStartTime = 0.0;
    // A pause ends the session; a quit without a resume in between must not end it again.
    bool playSessionRunning_ = false;
    int targetFrameRate_ = 60;
    int vSyncCount_ = 1;
    bool multiTouchApplied_ = true;
};
