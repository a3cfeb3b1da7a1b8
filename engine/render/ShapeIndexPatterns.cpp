/*
 * Builds triangle index patterns by point count: Fan and Ring supply the pattern, and Kept stores
 * it or, for large counts, fills a scratch vector.
 */
#include "engine/render/ShapeIndexPatterns.h"

namespace engine {
namespace {

// Counts beyond this are built on each call rather than kept.
constexpr size_t kMostKeptPoints = 1024;

// Growing `kept` moves the inner vectors but not their elements, so spans handed out earlier stay
// valid. A span above the limit views `scratch` and lasts only until its next use.
template <class Build>
std::span<const std::uint32_t> Kept(std::vector<std::vector<std::uint32_t>>& kept, size_t count,
                                    std::vector<std::uint32_t>& scratch, Build&& build) {
    if (count > kMostKeptPoints) {
        scratch.clear();
        build(scratch);
        return scratch;
    }
    if (kept.size() <= count)
        kept.resize(count + 1);
    std::vector<std::uint32_t>& pattern = kept[count];
    if (pattern.empty())
        build(pattern);
    return pattern;
}

}  // namespace

std::span<const std::uint32_t> ShapeIndexPatterns::Fan(size_t points) {
    if (points < 3)
        return {};
    thread_local std::vector<std::uint32_t> scratch;
    return Kept(fans_, points, scratch, [points](std::vector<std::uint32_t>& out) {
        for (std::uint32_t i = 1; i + 1 < points; ++i)
            out.insert(out.end(), {0u, i, i + 1});
    });
}

std::span<const std::uint32_t> ShapeIndexPatterns::Ring(size_t count) {
    if (count == 0)
        return {};
    thread_local std::vector<std::uint32_t> scratch;
    return Kept(rings_, count, scratch, [count](std::vector<std::uint32_t>& out) {
        const auto n = static_cast<std::uint32_t>(count);
        for (std::uint32_t i = 0; i < n; ++i) {
            // The modulo closes the band: for count 4 and i = 3, next is 0 and the two triangles
            // are (3, 0, 4) and (3, 4, 7).
            const std::uint32_t next = (i + 1) % n;
            out.insert(out.end(), {i, next, n + next, i, n + next, n + i});
        }
    });
}

}  // namespace engine
