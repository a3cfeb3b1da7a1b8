#pragma once

#include <functional>
#include <vector>

#include "entities/Bots/data/HelperBotDestinationPackData.h"

// The helper robot's choice of a pack, kept apart from the scene so its rules can be read and
// tested on their own.
namespace HelperBotTargetChoice {

using PackId = HoplinGameDataKeys::EnemyPackDataIDType;
using RoomType = RoomTypes::RoomType;

struct Choice {
    PackId pack = PackId::R0ID0;
    // False when the list has no row for the room: the pack is then the first row's fall-back.
    bool roomHasRow = false;
};

// The first row of `room` gives its pack when that pack has live enemies. Otherwise the rows of
// lower rooms are tried in list order and the first whose pack has live enemies is taken; when
// none has, the last lower row's pack (or the room's own) is returned all the same. Without a row
// for the room the pack is R0ID0.
Choice Choose(const std::vector<HelperBotDestinationPackData>& rows, RoomType room,
              const std::function<bool(PackId)>& hasLiveEnemies);

// Whether any row names the pack.
bool Lists(const std::vector<HelperBotDestinationPackData>& rows, PackId pack);

}  // namespace HelperBotTargetChoice
