#pragma once

namespace engine {

// One scale between world units and Box2D metres, used everywhere the physics layer talks to
// Box2D. World units are the data tables' stat values times 17, so with 17 units to the metre a
// stat value reads as metres: characters of 5 to 30 units are 0.3 to 1.8 m and a world a few
// thousand units across is a couple of hundred metres, the range Box2D is tuned for (moving
// objects of 0.1 to 10 m, worlds well under 2 km).
//
// Consequences of Box2D's tuning, in world units: contacts keep a skin of about 0.17 units
// between solid shapes, and no body moves more than 2 m (34 units) per physics step, that is
// 1700 units per second at the 0.02 s step.
inline constexpr float kWorldUnitsPerMetre = 17.0f;

constexpr float ToMetres(float worldUnits) {
    return worldUnits / kWorldUnitsPerMetre;
}

constexpr float ToWorldUnits(float metres) {
    return metres * kWorldUnitsPerMetre;
}

}  // namespace engine
