#pragma once

#include <functional>
#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

// The one kind of view the overlay's panels hold: an object with a layout transform, a label
// that does not wrap and a button over it that runs `onTap`.
struct OverlayLabel {
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Text* text = nullptr;

    static OverlayLabel Create(const std::string& name, engine::Transform& parent, const std::string& font,
                               float fontSize, std::function<void()> onTap);
};
