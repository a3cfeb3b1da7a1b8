/*
 * Checks one enemy-pack row against its limits and describes the first one broken; no value means
 * the row passed. Fields with limits of their own are tested first, then the rest go as name and
 * value pairs through one shared check. A field is checked only if it is named here, so a new
 * numeric field needs its own test or a place in the list.
 */
#include "foundation/converters/EnemyPackBounds.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "foundation/data/EnemyPackLimits.h"
#include "foundation/data/EnemyPackSheetRecords.h"

namespace {

using Named = std::pair<const char*, double>;

// Stops at the first bad value, so list order decides which name is reported: with Exp and Health
// both negative, the message names Exp.
std::optional<std::string> FirstNegativeOrNotFinite(std::initializer_list<Named> values) {
    for (const auto& [name, value] : values) {
        // The isfinite test is needed for NaN, for which "value < 0.0" is false, and for positive
        // infinity.
        if (!std::isfinite(value) || value < 0.0) {
            return std::string(name) + " must be a finite number of 0 or more";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> EnemyPackRowOutOfBounds(const EnemyPackDataConverter& r) {
    // Both ends are allowed: 0 and kMaxEnemiesPerPack itself pass.
    if (r.NumOfEnemy < 0 || r.NumOfEnemy > kMaxEnemiesPerPack) {
        return "NumOfEnemy must be from 0 to " + std::to_string(kMaxEnemiesPerPack);
    }
    if (r.SpawnPoint < 0 || r.DestPoint < 0) {
        return std::string("SpawnPoint and DestPoint must be 0 or more");
    }
    // This must stay outside the shared check below, which would reject the permitted -1.
    if (r.SpawnRate < -1) {
        return std::string("SpawnRate must be 0 or more seconds, or -1");
    }
    return FirstNegativeOrNotFinite({
        {"Exp", r.Exp},
        {"Health", r.Health},
        {"SpawnRange", r.SpawnRange},
        {"WanderRange", r.WanderRange},
        {"TurnSpeed", r.TurnSpeed},
        {"IdleSpeed", r.IdleSpeed},
        {"RetreatSpeed", r.RetreatSpeed},
        {"ChaseSpeed", r.ChaseSpeed},
        {"AttackDmg", r.AttackDmg},
        {"AttackRange", r.AttackRange},
        {"SameDirectionProb", r.SameDirectionProb},
        {"SmallTurnProb", r.SmallTurnProb},
        {"MediumTurnProb", r.MediumTurnProb},
        {"LargeTurnProb", r.LargeTurnProb},
        {"FullTurnProb", r.FullTurnProb},
        {"ReverseProb", r.ReverseProb},
        {"OppositePlayerProb", r.OppositePlayerProb},
        {"RetreatDurMin", r.RetreatDurMin},
        {"RetreatDurMax", r.RetreatDurMax},
        {"PauseProb", r.PauseProb},
        {"PauseDurMin", r.PauseDurMin},
        {"PauseDurMax", r.PauseDurMax},
        {"Acorn", r.Acorn},
        {"AcornParts", r.AcornParts},
        {"YellowCheese", r.YellowCheese},
        {"YellowCheeseParts", r.YellowCheeseParts},
        {"WhiteCheese", r.WhiteCheese},
        {"WhiteCheeseParts", r.WhiteCheeseParts},
        {"BlueCheese", r.BlueCheese},
        {"BlueCheeseParts", r.BlueCheeseParts},
        {"OrangeCheese", r.OrangeCheese},
        {"OrangeCheeseParts", r.OrangeCheeseParts},
        {"Diamond", r.Diamond},
        {"DiamondParts", r.DiamondParts},
    });
}
