#pragma once

#include <cstddef>
#include <vector>

#include "world/data/RoomTypes.h"

// The start-up count of the game scene's rooms: which room views have built their packs, which
// have finished their initial spawn, and the flags the loading scene and the player wait for.
// It only counts; the room controller acts on what it answers.
class RoomLoading {
public:
    using RoomType = RoomTypes::RoomType;

    // One entry per room view, none loaded yet.
    void Prepare(std::size_t roomViewCount);
    // The view at that place in the room list has built its packs; a second report counts once.
    // Out of range: ignored.
    void MarkLoaded(std::size_t index);
    // True once, on the first call after every view has reported: the moment for the initial
    // spawn of every room.
    bool TakeInitialSpawn();
    // The room has finished its initial spawn; a room counts once.
    void MarkInitialized(RoomType room);
    // Initialized rooms over room views, clamped to 0..1; 1 without room views.
    float Progress(std::size_t roomViewCount) const;

    int RoomsLoaded() const { return roomsLoaded_; }
    int RoomsInitialized() const { return static_cast<int>(initializedRooms_.size()); }

    bool LoadSceneCompleted() const { return loadSceneCompleted_; }
    void SetLoadSceneCompleted(bool completed) { loadSceneCompleted_ = completed; }
    // Turns true once and stays true.
    bool SceneIsFullyReady() const { return sceneIsFullyReady_; }
    void SetSceneFullyReady() { sceneIsFullyReady_ = true; }
    bool LaunchedOnSplashScreen() const { return launchedOnSplashScreen_; }
    void SetLaunchedOnSplashScreen(bool launched) { launchedOnSplashScreen_ = launched; }

private:
    std::vector<bool> loadedViews_;
    std::vector<RoomType> initializedRooms_;
    int roomsLoaded_ = 0;
    bool initialSpawnStarted_ = false;
    bool loadSceneCompleted_ = false;
    bool sceneIsFullyReady_ = false;
    bool launchedOnSplashScreen_ = false;
};
