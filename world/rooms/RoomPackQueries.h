#pragma once

#include <vector>

#include "economy/data/CurrencyTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"

namespace engine {
class Transform;
}  // namespace engine

class EnemyPackView;
class RoomController;
class RoomView;

// The other subsystems' searches for packs across rooms: by the currency they drop, the elite
// packs of the progression, the most valuable and the nearest. "Unlocked rooms" are the rooms of
// the unlocked room records, in save order, without the first room; ties keep the earlier pack.
class RoomPackQueries {
public:
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

    explicit RoomPackQueries(const RoomController& rooms) : rooms_(rooms) {}

    // The anchors of the packs with a live enemy in the unlocked rooms that drop that currency.
    std::vector<engine::Transform*> GetEnemyPackTransform(CurrencyTypes::CurrencyType currency) const;
    // Every pack dropping that currency in the rooms up to the progression room (first room left
    // out), live enemies or not.
    std::vector<EnemyPackDataIDType> GetEnemyPackViewList(CurrencyTypes::CurrencyType currency) const;
    // The distinct elite packs of the progression room, or of it and the rooms below it.
    std::vector<EnemyPackView*> FindElitePackViewForCurrentProgression() const;
    std::vector<EnemyPackView*> FindElitePackViewForCurrentAndUnderProgression() const;
    std::vector<EnemyPackDataIDType> FindElitePackIDForCurrentProgression() const;
    std::vector<EnemyPackDataIDType> FindElitePackIDForCurrentAndUnderProgression() const;
    EnemyPackView* GetHighestValueEnemyPack() const;
    // The pack with a live enemy whose spawn point is nearest; none when no pack has one.
    EnemyPackView* GetNearestPack(float x, float y) const;

private:
    std::vector<RoomView*> UnlockedRoomViews() const;
    std::vector<EnemyPackView*> ElitePacks(bool includeLowerRooms) const;

    const RoomController& rooms_;
};
