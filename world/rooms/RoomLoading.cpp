/*
 * Tracks room start-up in two stages, views loaded and rooms initialized, and releases the initial
 * spawn once between them.
 */
#include "world/rooms/RoomLoading.h"

#include <algorithm>

void RoomLoading::Prepare(std::size_t roomViewCount) {
    loadedViews_.assign(roomViewCount, false);
}

void RoomLoading::MarkLoaded(std::size_t index) {
    if (index < loadedViews_.size() && !loadedViews_[index]) {
        loadedViews_[index] = true;
        ++roomsLoaded_;
    }
}

bool RoomLoading::TakeInitialSpawn() {
    if (initialSpawnStarted_)
        return false;
    // With no views all_of is true, so the spawn is released on the first call.
    if (!std::all_of(loadedViews_.begin(), loadedViews_.end(), [](bool loaded) { return loaded; }))
        return false;
    initialSpawnStarted_ = true;
    return true;
}

void RoomLoading::MarkInitialized(RoomType room) {
    if (std::find(initializedRooms_.begin(), initializedRooms_.end(), room) == initializedRooms_.end())
        initializedRooms_.push_back(room);
}

float RoomLoading::Progress(std::size_t roomViewCount) const {
    if (roomViewCount == 0)
        return 1.0f;
    // Three initialized rooms out of four views give 0.75; the clamp covers more rooms than views.
    const float fraction = static_cast<float>(initializedRooms_.size()) / static_cast<float>(roomViewCount);
    return std::clamp(fraction, 0.0f, 1.0f);
}
