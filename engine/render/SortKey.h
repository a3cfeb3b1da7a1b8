#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// Bands separate what is drawn in world space from screen overlays: every command of a higher
// band draws over every command of a lower one.
namespace RenderBand {
inline constexpr std::int32_t World = 0;
// Canvases that sort with the world (camera-space canvases) use World with their sorting layer.
inline constexpr std::int32_t ScreenOverlay = 100;
// Debug drawing and the fade cover of tools: over everything.
inline constexpr std::int32_t Topmost = 1000;
}  // namespace RenderBand

// Draw order of one command: band, then sorting layer position, then order in layer, then the
// tiebreak (creation order of the renderer, or of its sorting group), then the order inside a
// sorting group. Commands with equal keys keep submission order.
struct SortKey {
    std::int32_t band = RenderBand::World;
    std::int32_t layer = 0;
    std::int32_t order = 0;
    std::int64_t tiebreak = 0;
    std::int64_t inner = 0;

    constexpr auto operator<=>(const SortKey&) const = default;
};

}  // namespace engine
