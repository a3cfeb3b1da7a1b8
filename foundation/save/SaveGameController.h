#pragma once

#include <cstddef>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "foundation/save/SaveGameData.h"

class SaveStatusDisplay;

// Owns the save file "GameData.dat" in the data folder and the record in memory. Every part
// changes SaveGameData() in place and then calls SaveGame. Unforced saves are deferred so a
// burst of changes costs one write, and ignored until the first room's tutorial is complete.
// A file whose digest does not match its text raises the hacked flag, after which nothing is
// written for the rest of the run.
class SaveGameController : public engine::Singleton<SaveGameController> {
    HOPLIN_COMPONENT(SaveGameController)
public:
    static constexpr const char* kFileName = "GameData.dat";
    // Before a save that cannot be read, or has another layout, is replaced by a new game, it
    // is kept beside itself under this suffix (one copy, the newest), so no progress is
    // destroyed without a trace.
    static constexpr const char* kBadCopySuffix = ".bad";
    // Far above any real save; a larger file is treated as unreadable.
    static constexpr std::size_t kMaxFileBytes = 32 * 1024 * 1024;

    // The save-data layout version this build expects; a file of another layout starts over.
    std::string _currentGameVersion = "1";
    // Seconds of scaled time from the latest unforced request to the write.
    float _saveGameDelay = 1.0f;
    // A steady stream of requests still writes this many seconds after the first one.
    float _maximumSaveGameDeferral = 10.0f;

    template <class V>
    void Fields(V& v) {
        v("_currentGameVersion", _currentGameVersion);
        v("_saveGameDelay", _saveGameDelay);
        v("_maximumSaveGameDeferral", _maximumSaveGameDeferral);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    // A pending deferred save is written when the app pauses or quits, and requests made
    // meanwhile are written at once, since the app may never get back to the delay.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    ::SaveGameData& SaveGameData() { return _saveGameData; }
    const ::SaveGameData& SaveGameData() const { return _saveGameData; }
    // The saved world of the current instance; null while there is none (a scene without a
    // save controller).
    static WorldData* SavedWorld();
    bool Hacked() const { return _hacked; }
    // The flag only goes from false to true.
    void SetHacked(bool hacked);

    // Forced: written at once. Unforced: written one delay after the latest request, once room
    // 0's tutorial is complete; dropped before that. Safe from any thread: other threads' calls
    // are carried over to the main thread.
    void SaveGame(bool force);
    // SaveGame on the instance, for the records and callers that may run without one.
    static void RequestSave(bool force);

    void LoadGame();
    // Stamps the versions and the digest and replaces the file. False only when writing
    // failed; a hacked run skips the write and returns true, as retrying would not help.
    bool WriteGameToFile();
    // A fresh record with a new user id in memory; writes nothing. Returns the id.
    std::string CreateNewSaveFile();
    // Starts over with a fresh record written at once, and tells analytics.
    void EraseGame();
    // Starts over with a fresh record without a user id, written at once and loaded again.
    void EraseGameAndReload();
    // The stored text of the file; empty when there is none.
    std::string GetSaveFileJSONString() const;

    static std::string SaveFilePath();
    static std::string BadCopyPath();

    // The loading screen's view of the save controller's work; owner is the component that
    // implements the display, so a destroyed owner silently drops it.
    static void SetStatusDisplay(engine::Component* owner, SaveStatusDisplay* display);

private:
    // A folder, pipe, device or dangling link where the save file should be.
    static bool IsSomethingElseThanAFile(const std::string& path);
    static void KeepBadCopy();
    void EraseUnreadableGame();
    void ShowDebugText(std::string_view text) const;
    void ArmDeferredSave();
    void WriteDeferredSave();
    void StartOverForNewLayout();
    void OnUpdatedApp();

    bool _hacked = false;
    ::SaveGameData _saveGameData;
    float _saveGameTimer = 0.0f;
    bool _requireSaveGame = false;
    // Scaled seconds since the pending deferred save was first requested.
    float pendingSeconds_ = 0.0f;
    // Paused or quitting: unforced requests are written at once.
    bool writeRequestsAtOnce_ = false;
    bool reloading_ = false;
};
