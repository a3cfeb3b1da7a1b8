#include "engine/util/Random.h"

#include <cmath>
#include <mutex>
#include <random>

#include "engine/util/RandomDistributions.h"

namespace engine {

namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
};

Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

Generator& TheLooksGenerator() {
    static Generator generator;
    return generator;
}

Generator& TheOffersGenerator() {
    static Generator generator;
    return generator;
}

// Keeps the looks' and the offers' streams apart from the game's when all are seeded alike.
constexpr std::uint32_t kLooksSeedOffset = 0x9E3779B9u;
constexpr std::uint32_t kOffersSeedOffset = 0x7F4A7C15u;

std::uint32_t NextBitsOf(Generator& generator) {
    const std::lock_guard lock(generator.mutex);
    return static_cast<std::uint32_t>(generator.engine());
}

std::uint32_t NextBits() {
    return NextBitsOf(TheGenerator());
}

float LooksRange(float min, float max) {
    return LerpInclusive(min, max, UnitIntervalInclusive(NextBitsOf(TheLooksGenerator())));
}

// [min, max) without favouring the low results; min, drawing nothing, when max <= min.
int IntRangeOf(Generator& generator, int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Draws at or above the largest multiple of span would favour the low results.
    const std::uint64_t unbiasedLimit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t bits = NextBitsOf(generator);
    while (bits >= unbiasedLimit) {
        bits = NextBitsOf(generator);
    }
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

// Too short to give a direction without magnifying rounding.
constexpr float kShortestDirection = 1e-6f;

}  // namespace

void Random::Seed(std::uint32_t seed) {
    for (Generator* generator : {&TheGenerator(), &TheLooksGenerator()}) {
        const std::lock_guard lock(generator->mutex);
        generator->engine.seed(generator == &TheGenerator() ? seed : seed + kLooksSeedOffset);
    }
    const std::lock_guard lock(TheOffersGenerator().mutex);
    TheOffersGenerator().engine.seed(seed + kOffersSeedOffset);
}

float Random::Value() {
    return static_cast<float>(UnitIntervalInclusive(NextBits()));
}

float Random::Range(float min, float max) {
    return LerpInclusive(min, max, UnitIntervalInclusive(NextBits()));
}

int Random::Range(int min, int max) {
    return IntRangeOf(TheGenerator(), min, max);
}

namespace {

// Rejection from the enclosing square needs no sine or cosine, whose last bit varies between
// maths libraries.
template <class DrawRange>
Vector2 InsideUnitCircleFrom(DrawRange draw) {
    for (;;) {
        const Vector2 candidate{draw(-1.0f, 1.0f), draw(-1.0f, 1.0f)};
        if (candidate.SqrMagnitude() <= 1.0f) {
            return candidate;
        }
    }
}

}  // namespace

Vector2 Random::InsideUnitCircle() {
    return InsideUnitCircleFrom([](float min, float max) { return Range(min, max); });
}

Vector2 Random::OnUnitCircle() {
    for (;;) {
        const Vector2 candidate = InsideUnitCircle();
        const float length = candidate.Magnitude();
        if (length >= kShortestDirection) {
            return candidate / length;
        }
    }
}

float OffersRandom::Value() {
    return UnitIntervalInclusive(NextBitsOf(TheOffersGenerator()));
}

float LooksRandom::Range(float min, float max) {
    return LooksRange(min, max);
}

int LooksRandom::Range(int min, int max) {
    return IntRangeOf(TheLooksGenerator(), min, max);
}

Vector2 LooksRandom::InsideUnitCircle() {
    return InsideUnitCircleFrom(LooksRange);
}

}  // namespace engine
