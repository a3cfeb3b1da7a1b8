#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}  // namespace engine

// A bot picking up what lies around it: the collectables the scan finds within `radius` of
// `centre` on `layerMask`, nearest first. Farm acorns within 15 units fly to the character and
// pay out there; metal, diamond, yellow and white cheese pieces not yet taken fly into the bot
// (transmitter, then bucket) while its cargo is below `capacity`, and are appended to `carried`.
// Returns the number of pieces taken into the cargo.
namespace BotDropPickup {

int Collect(engine::Vector2 centre, float radius, int layerMask, int capacity, std::vector<Currency>& carried,
            engine::Transform* transmitter, engine::Transform* bucket);

}  // namespace BotDropPickup
