#include "foundation/save/SaveGameController.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/util/Crypto.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/MainThreadQueue.h"
#include "foundation/save/ApplicationVersion.h"
#include "foundation/save/LeftoverTemporaries.h"
#include "foundation/save/SaveDataRanges.h"
#include "foundation/save/SaveFileText.h"
#include "foundation/save/SaveStatusDisplay.h"
#include "services/Analytics/FirebaseController.h"

HOPLIN_REGISTER_COMPONENT(SaveGameController);

namespace {

// The save controller usually loads before the loading screen has registered its display, so
// the texts of that load (a hacked or outdated file among them) wait here for the display.
constexpr std::size_t kMaxWaitingTexts = 16;

struct StatusDisplayBinding {
    engine::Ref<engine::Component> owner;
    SaveStatusDisplay* display = nullptr;
    std::vector<std::string> waitingTexts;

    SaveStatusDisplay* Get() const { return owner ? display : nullptr; }
};

StatusDisplayBinding& StatusDisplay() {
    static StatusDisplayBinding binding;
    static const bool resetRegistered = [] {
        engine::SingletonRegistry::AddReset([] { binding = StatusDisplayBinding{}; });
        return true;
    }();
    (void)resetRegistered;
    return binding;
}

}  // namespace

void SaveGameController::SetStatusDisplay(engine::Component* owner, SaveStatusDisplay* display) {
    StatusDisplayBinding& binding = StatusDisplay();
    binding.owner = owner;
    binding.display = display;
    if (SaveStatusDisplay* shown = binding.Get()) {
        std::vector<std::string> waiting = std::move(binding.waitingTexts);
        binding.waitingTexts.clear();
        for (const std::string& text : waiting) {
            shown->SetDebugText(text);
        }
    }
}

std::string SaveGameController::SaveFilePath() {
    return engine::DataFolder::PathString() + "/" + kFileName;
}

void SaveGameController::Awake() {
    if (!ClaimInstance()) {
        return;
    }
    RemoveLeftoverTemporaries(engine::DataFolder::Path());
    LoadGame();
}

void SaveGameController::Start() {
    if (SaveStatusDisplay* display = StatusDisplay().Get()) {
        display->UpdateGameTitle();
    }
}

void SaveGameController::Update() {
    if (!_requireSaveGame) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    if (retryWaitSeconds_ > 0.0f) {
        retryWaitSeconds_ -= deltaTime;
        return;
    }
    _saveGameTimer -= deltaTime;
    pendingSeconds_ += deltaTime;
    if (_saveGameTimer < 0.0f || pendingSeconds_ >= _maximumSaveGameDeferral) {
        WriteDeferredSave();
    }
}

void SaveGameController::OnApplicationPause(bool paused) {
    writeRequestsAtOnce_ = paused;
    if (paused && _requireSaveGame) {
        WriteDeferredSave();
    }
}

void SaveGameController::OnApplicationQuit() {
    writeRequestsAtOnce_ = true;
    if (_requireSaveGame) {
        WriteDeferredSave();
    }
}

void SaveGameController::SetHacked(bool hacked) {
    _hacked = _hacked || hacked;
}

WorldData* SaveGameController::SavedWorld() {
    SaveGameController* controller = Instance();
    return controller ? &controller->_saveGameData.WorldData : nullptr;
}

void SaveGameController::RequestSave(bool force) {
    if (SaveGameController* controller = Instance()) {
        controller->SaveGame(force);
    }
}

void SaveGameController::SaveGame(bool force) {
    if (!engine::MainThread::IsMainThread()) {
        engine::Ref<SaveGameController> self(this);
        engine::MainThread::Post([self, force] {
            if (SaveGameController* alive = self.Get()) {
                alive->SaveGame(force);
            }
        });
        return;
    }
    if (force) {
        WriteGameToFile();
        return;
    }
    if (!_saveGameData.WorldData.GetTutorialData(RoomTypes::RoomType::Room0).TutorialCompleted) {
        return;
    }
    ArmDeferredSave();
    if (writeRequestsAtOnce_) {
        WriteDeferredSave();
    }
}

// An armed save keeps its first deadline: a stream of requests (a bot saving at every check,
// fast kills) must not push the write back for ever.
void SaveGameController::ArmDeferredSave() {
    if (_requireSaveGame) {
        return;
    }
    pendingSeconds_ = 0.0f;
    _requireSaveGame = true;
    _saveGameTimer = _saveGameDelay;
}

// A failed write stays pending and is tried again after a wait that doubles with every failure
// in a row, so a full or read-only disk is not hit (and logged) every frame.
void SaveGameController::WriteDeferredSave() {
    if (!WriteGameToFile()) {
        ++failedWritesInARow_;
        retryWaitSeconds_ = kFirstRetrySeconds;
        for (int failure = 1; failure < failedWritesInARow_ && retryWaitSeconds_ < kLongestRetrySeconds;
             ++failure) {
            retryWaitSeconds_ *= 2.0f;
        }
        retryWaitSeconds_ = std::min(retryWaitSeconds_, kLongestRetrySeconds);
        Debug::LogWarning("SaveGameController - trying the save again in " +
                          std::to_string(static_cast<int>(retryWaitSeconds_)) + " s");
        return;
    }
    failedWritesInARow_ = 0;
    retryWaitSeconds_ = 0.0f;
    _saveGameTimer = 0.0f;
    _requireSaveGame = false;
    pendingSeconds_ = 0.0f;
}

void SaveGameController::LoadGame() {
    ShowDebugText("Loading Save File");
    const std::string path = SaveFilePath();
    if (!engine::FileExists(path)) {
        if (IsSomethingElseThanAFile(path)) {
            Debug::LogError("SaveGameController - the save file is not a regular file; starting a new game");
            EraseUnreadableGame();
            return;
        }
        CreateNewSaveFile();
        return;
    }
    _saveGameData = ::SaveGameData{};
    std::string text;
    if (!engine::ReadTextFileUpTo(path, kMaxFileBytes, text)) {
        Debug::LogError("SaveGameController - the save file cannot be read; starting a new game");
        EraseUnreadableGame();
        return;
    }
    const std::string digest = SaveFileDigest(text);
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJsonText(text, &error);
    // A file that parses to anything but an object ([], null, 42) holds no record either; read
    // as one, it would be a default record whose digest never matches, so the run would be
    // flagged hacked and never save again.
    if (!json || !json->is_object()) {
        const std::string why =
            json ? "holds JSON that is not an object" : "is not valid JSON (" + error + ")";
        Debug::LogError("SaveGameController - the save file " + why + "; starting a new game");
        EraseUnreadableGame();
        return;
    }
    ::SaveGameData parsed;
    engine::FromJson(*json, parsed);
    _saveGameData = std::move(parsed);
    if (const int clamped = ClampToValidRanges(_saveGameData); clamped > 0) {
        Debug::LogWarning("SaveGameController - " + std::to_string(clamped) +
                          " saved counts or times were out of range and were brought into it");
    }
    if (digest != _saveGameData.HashOfContents) {
        Debug::LogWarning(
            "SaveGameController - the save file does not match its digest; it is played but never "
            "written again");
        ShowDebugText("File Hacked");
        _hacked = true;
    }
    if (_saveGameData.Version != kApplicationVersion) {
        OnUpdatedApp();
    }
    if (_saveGameData.SaveDataVersion != _currentGameVersion) {
        StartOverForNewLayout();
    }
}

bool SaveGameController::IsSomethingElseThanAFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string SaveGameController::BadCopyPath() {
    return SaveFilePath() + kBadCopySuffix;
}

// A regular file is copied, so the old file stays in place until the new game replaces it
// (when that write fails, nothing changes). Anything else is renamed: a folder or a pipe cannot
// be copied by reading it, and it could never be replaced. The older copy goes, so there is one
// copy, the newest.
void SaveGameController::KeepBadCopy() {
    const std::filesystem::path save = SaveFilePath();
    const std::filesystem::path bad = BadCopyPath();
    std::error_code error;
    std::filesystem::remove_all(bad, error);
    if (engine::FileExists(save)) {
        std::filesystem::copy_file(save, bad, error);
    } else {
        std::filesystem::rename(save, bad, error);
    }
    if (error) {
        Debug::LogError("SaveGameController - could not keep the old save file as " +
                        bad.filename().string() + ": " + error.message());
        return;
    }
    Debug::LogWarning("SaveGameController - the old save file is kept as " + bad.filename().string());
}

void SaveGameController::EraseUnreadableGame() {
    KeepBadCopy();
    EraseGame();
}

void SaveGameController::OnUpdatedApp() {
    _saveGameData.UIRateGameEnabled = true;
    ShowDebugText("Different Version");
    _saveGameData.Privacy().Forget();
}

// Reloading is only worth it when the fresh record reached the file: a hacked run writes
// nothing and a failed write leaves the old file, so loading again would find the same old
// layout, for ever. Then the fresh record just stays in memory.
void SaveGameController::StartOverForNewLayout() {
    if (_hacked || reloading_) {
        Debug::LogWarning(
            "SaveGameController - the save file has another layout and cannot be replaced; "
            "playing on a new game that is not saved yet");
        _saveGameData = ::SaveGameData{};
        return;
    }
    EraseGameAndReload();
}

bool SaveGameController::WriteGameToFile() {
    if (_hacked) {
        return true;
    }
    _saveGameData.Version = std::string(kApplicationVersion);
    _saveGameData.SaveDataVersion = _currentGameVersion;
    const std::string text = StampedSaveFileText(_saveGameData);
    if (!engine::WriteTextFileAtomic(SaveFilePath(), text)) {
        Debug::LogError("SaveGameController - the save file could not be written");
        return false;
    }
    return true;
}

std::string SaveGameController::CreateNewSaveFile() {
    // No user id yet: one identifies the player, so it is made only once the age gate allows it
    // (analytics makes it then).
    _saveGameData = ::SaveGameData{};
    return _saveGameData.UserID;
}

void SaveGameController::EraseGame() {
    const std::string oldId = _saveGameData.UserID;
    const std::string newId = CreateNewSaveFile();
    WriteGameToFile();
    if (FirebaseController* analytics =
            RequireInstance<FirebaseController>("the reset-game analytics event")) {
        analytics->LogResetGame(oldId, newId);
    }
}

void SaveGameController::EraseGameAndReload() {
    ShowDebugText("Erase game & reload");
    KeepBadCopy();
    _saveGameData = ::SaveGameData{};
    WriteGameToFile();
    reloading_ = true;
    LoadGame();
    reloading_ = false;
}

std::string SaveGameController::GetSaveFileJSONString() const {
    std::string text;
    engine::ReadTextFile(SaveFilePath(), text);
    return text;
}

void SaveGameController::ShowDebugText(std::string_view text) const {
    StatusDisplayBinding& binding = StatusDisplay();
    if (SaveStatusDisplay* display = binding.Get()) {
        display->SetDebugText(text);
        return;
    }
    Debug::Log("SaveGameController - " + std::string(text));
    if (binding.waitingTexts.size() == kMaxWaitingTexts) {
        binding.waitingTexts.erase(binding.waitingTexts.begin());
    }
    binding.waitingTexts.emplace_back(text);
}
