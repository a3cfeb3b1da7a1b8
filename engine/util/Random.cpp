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

std::uint32_t NextBits() {
    Generator& generator = TheGenerator();
    const std::lock_guard lock(generator.mutex);
    return static_cast<std::uint32_t>(generator.engine());
}

// Too short to give a direction without magnifying rounding.
constexpr float kShortestDirection = 1e-6f;

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator& generator = TheGenerator();
    const std::lock_guard lock(generator.mutex);
    generator.engine.seed(seed);
}

float Random::Value() {
    return static_cast<float>(UnitIntervalInclusive(NextBits()));
}

float Random::Range(float min, float max) {
    return LerpInclusive(min, max, UnitIntervalInclusive(NextBits()));
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Draws at or above the largest multiple of span would favour the low results.
    const std::uint64_t unbiasedLimit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t bits = NextBits();
    while (bits >= unbiasedLimit) {
        bits = NextBits();
    }
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

// Rejection from the enclosing square needs no sine or cosine, whose last bit varies between
// maths libraries.
Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 candidate{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (candidate.SqrMagnitude() <= 1.0f) {
            return candidate;
        }
    }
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

}  // namespace engine
