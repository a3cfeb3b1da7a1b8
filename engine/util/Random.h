#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// The single source of game randomness: a Mersenne Twister seeded from the operating system
// at start-up, or by Seed for a reproducible run. The same seed gives the same sequence with
// every standard library. Safe to call from any thread, though draws from several threads
// interleave in no fixed order.
class Random {
public:
    // Seeds the game's stream and, from the same seed, the streams of LooksRandom and
    // OffersRandom.
    static void Seed(std::uint32_t seed);

    // [0, 1], both ends included.
    static float Value();
    // [min, max], both ends included; the arguments may come in either order.
    static float Range(float min, float max);
    // [min, max): the upper end is excluded. Returns min, drawing nothing, when max <= min.
    static int Range(int min, int max);

    // Uniform over the disc of radius 1, edge included.
    static Vector2 InsideUnitCircle();
    // Uniform direction, length 1.
    static Vector2 OnUnitCircle();
};

// Randomness for what is only seen or heard (particles, a sound's pitch and clip): a stream of
// its own, so that adding or changing an effect or a sound never changes what the game itself
// draws, while a seeded run still looks and sounds the same.
class LooksRandom {
public:
    // [min, max], both ends included; the arguments may come in either order.
    static float Range(float min, float max);
    // [min, max): the upper end is excluded. Returns min, drawing nothing, when max <= min.
    static int Range(int min, int max);
    // Uniform over the disc of radius 1, edge included.
    static Vector2 InsideUnitCircle();
};

// Randomness for what the game offers from outside play (the advertising offers): a stream of
// its own, so that an offer made or not (ads hidden, offline) never changes what the world draws.
class OffersRandom {
public:
    // [0, 1], both ends included.
    static float Value();
};

}  // namespace engine
