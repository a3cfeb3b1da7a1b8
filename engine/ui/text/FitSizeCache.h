#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

// Everything an auto-sized label's fitted font size depends on. The colours are left out: they
// never change a size, so a label fading or recoloured keeps its fit.
struct FitSizeKey {
    std::string text;
    std::string font;
    float fontSizeMin = 0.0f;
    float fontSizeMax = 0.0f;
    float lineSpacing = 0.0f;
    bool bold = false;
    bool wrap = false;
    bool richText = false;
    bool truncate = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Vector2 box;
    bool operator==(const FitSizeKey&) const = default;
};

// The font sizes auto-sized labels were fitted at, shared by all labels: the rows of a list are
// the same label many times over, and each fit lays the text out at several sizes. A change of
// the font configuration forgets them all.
class FitSizeCache {
public:
    static std::optional<int> Find(const FitSizeKey& key);
    static void Remember(const FitSizeKey& key, int size);
    static void Clear();
};

}  // namespace engine::ui
