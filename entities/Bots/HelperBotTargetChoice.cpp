/*
 * Searches a list of rows for the pack to hunt and asks the caller, through hasLiveEnemies, which
 * packs are worth the trip.
 */
#include "entities/Bots/HelperBotTargetChoice.h"

#include <algorithm>

namespace HelperBotTargetChoice {

Choice Choose(const std::vector<HelperBotDestinationPackData>& rows, RoomType room,
              const std::function<bool(PackId)>& hasLiveEnemies) {
    Choice choice;
    const auto own = std::find_if(rows.begin(), rows.end(), [&](const HelperBotDestinationPackData& row) {
        return row.RoomType == room;
    });
    if (own == rows.end())
        return choice;
    choice.roomHasRow = true;
    choice.pack = own->TargetEnemyPack;
    if (hasLiveEnemies(choice.pack))
        return choice;
    // With rows for rooms 1, 2 and 4 and room 4's pack empty, row 1 is tried and then row 2; if
    // both are empty, row 2's pack stays chosen.
    for (const HelperBotDestinationPackData& row : rows) {
        if (static_cast<int>(row.RoomType) >= static_cast<int>(room))
            continue;
        choice.pack = row.TargetEnemyPack;
        if (hasLiveEnemies(choice.pack))
            break;
    }
    return choice;
}

bool Lists(const std::vector<HelperBotDestinationPackData>& rows, PackId pack) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const HelperBotDestinationPackData& row) { return row.TargetEnemyPack == pack; });
}

}  // namespace HelperBotTargetChoice
