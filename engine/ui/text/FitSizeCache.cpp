/*
 * Remembers fitted sizes in one process-wide map. Find, Remember and Clear all reach it through
 * Current, which first compares the font generation and empties the map when that has moved on, so
 * a size stored under earlier fonts is not returned.
 */
#include "engine/ui/text/FitSizeCache.h"

#include <functional>
#include <unordered_map>

#include "engine/ui/text/FontLibrary.h"

namespace engine::ui {
namespace {

// Labels whose text changes every frame (a countdown) would grow the cache without end; past
// this many sizes it starts again.
constexpr std::size_t kMaxRemembered = 2048;

struct KeyHash {
    std::size_t operator()(const FitSizeKey& key) const {
        std::size_t hash = std::hash<std::string>{}(key.text);
        const auto mix = [&hash](std::size_t value) {
            // Mixing in shifts of the running hash makes the order count, so equal box sides do
            // not cancel out as they would with a plain xor.
            hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
        };
        mix(std::hash<std::string>{}(key.font));
        mix(std::hash<float>{}(key.fontSizeMin));
        mix(std::hash<float>{}(key.fontSizeMax));
        mix(std::hash<float>{}(key.lineSpacing));
        mix(std::hash<float>{}(key.box.x));
        mix(std::hash<float>{}(key.box.y));
        // Each flag has its own bit: bold with richText gives 1 | 4 = 5.
        mix((key.bold ? 1u : 0u) | (key.wrap ? 2u : 0u) | (key.richText ? 4u : 0u) |
            (key.truncate ? 8u : 0u));
        mix(static_cast<std::size_t>(key.alignment));
        return hash;
    }
};

struct Remembered {
    std::uint64_t fontGeneration = 0;
    std::unordered_map<FitSizeKey, int, KeyHash> sizes;
};

Remembered& Current() {
    static Remembered remembered;
    if (remembered.fontGeneration != FontLibrary::Generation()) {
        remembered.sizes.clear();
        remembered.fontGeneration = FontLibrary::Generation();
    }
    return remembered;
}

}  // namespace

std::optional<int> FitSizeCache::Find(const FitSizeKey& key) {
    const auto& sizes = Current().sizes;
    if (auto it = sizes.find(key); it != sizes.end())
        return it->second;
    return std::nullopt;
}

void FitSizeCache::Remember(const FitSizeKey& key, int size) {
    auto& sizes = Current().sizes;
    // Checked before the insert, so the map never holds more than 2048 sizes. The whole map goes
    // at once; no order of use is tracked.
    if (sizes.size() >= kMaxRemembered)
        sizes.clear();
    sizes[key] = size;
}

void FitSizeCache::Clear() {
    Current().sizes.clear();
}

}  // namespace engine::ui
