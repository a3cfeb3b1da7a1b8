#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named, ordered sorting layers of content/sorting_layers.json ({"layers": [names...]},
// back to front). "Default" always exists; a file without it gets it at the front. A renderer
// naming an unknown layer is logged once and sorts as "Default".
class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";

    // Position back to front (0 is drawn first).
    static int PositionOf(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& Names();
    // Replaces the list (tests, tools); an empty list restores the content's file on next use.
    static void SetNames(std::vector<std::string> names);
    // Changes with every SetNames, so that a position kept by a renderer can be checked.
    static std::uint64_t Generation();
};

}  // namespace engine
