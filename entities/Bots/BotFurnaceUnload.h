#pragma once

#include <cstddef>
#include <vector>

#include "economy/data/Currency.h"
#include "engine/math/Vector2.h"

class FurnaceView;
namespace engine {
class Transform;
}  // namespace engine

// What the collector and helper bots do at a furnace, and where they look for one.
namespace BotFurnaceUnload {

// The camera-focus point of the active furnace nearest to `from`, or of the main furnace when
// none is active; (0, 0) without rooms or furnaces.
engine::Vector2 NearestFurnaceGoal(engine::Vector2 from);

// The magnet after `current` of `count`, wrapping to the first.
std::size_t NextMagnet(std::size_t current, std::size_t count);

// Empties `carried` into the furnace nearest to `from` (the main one when none is active) and
// credits its value to the saved wallet in this same step; the pieces only show the flight,
// leaving the bucket 0.0125 s apart for the furnace's magnets in turn from the first, and the
// displays count up three seconds later. Nothing happens to an empty cargo. The caller saves
// its own emptied record in the same step, so no file ever holds the value twice or not at all.
// Returns the number of pieces unloaded.
std::size_t Unload(std::vector<Currency>& carried, engine::Vector2 from, engine::Transform* bucket,
                   engine::Transform* transmitter);

}  // namespace BotFurnaceUnload
