#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine::ui {

enum class TextRunKind : int { Text = 0, Space = 1, Sprite = 2, LineBreak = 3 };

// One piece of a label after its rich-text tags are read: characters in one style, a fixed
// gap, an inline sprite, or a line break.
struct TextRun {
    TextRunKind kind = TextRunKind::Text;
    std::string text;   // Text: UTF-8 characters; Sprite: the sprite's name
    float size = 0.0f;  // font size in canvas units (Sprite: the size it is drawn at)
    Color color;
    bool bold = false;
    std::string gradient;  // colour-gradient preset name; empty for none
    float width = 0.0f;    // Space: the gap in canvas units

    bool operator==(const TextRun&) const = default;
};

}  // namespace engine::ui
