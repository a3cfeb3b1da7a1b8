#pragma once

#include <array>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/reflect/EnumNames.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

// The developer overlay's frame: a full-screen area over the game with six panels at the
// corners and the top and bottom edge centres. Views (the frame-rate panel, the on-screen log)
// place themselves into a panel; a panel shows only while it holds a view. The overlay exists
// only in a developer build: in any other run the object removes itself at creation.
class DebugController : public engine::Singleton<DebugController> {
    HOPLIN_COMPONENT(DebugController)
public:
    enum class AnchorType : int {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        BottomLeft = 3,
        BottomCenter = 4,
        BottomRight = 5,
    };
    HOPLIN_NESTED_ENUM(AnchorType, TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight)
    static constexpr int kPanelCount = 6;

    bool _displayBackgrounds = true;
    float _backgroundAlpha = 0.35f;
    // The overlay's root element, stretched over the screen; the panels are made under it.
    engine::Ref<engine::GameObject> _debugGO;

    template <class V>
    void Fields(V& v) {
        v("_displayBackgrounds", _displayBackgrounds);
        v("_backgroundAlpha", _backgroundAlpha);
        v("_debugGO", _debugGO);
    }

    void Awake() override;

    // Moves the view into the anchor's panel (its own layout kept) and shows that panel; with a
    // label, aligns the label to the panel's side. Panels left empty are hidden. An anchor
    // outside the six only hides the empty panels.
    void SetAnchorPosition(AnchorType anchor, engine::ui::RectTransform& view);
    void SetAnchorPosition(AnchorType anchor, engine::ui::RectTransform& view, engine::ui::Text& label);

    // Null for an anchor outside the six.
    engine::ui::RectTransform* Panel(AnchorType anchor) const;
    bool PanelShown(AnchorType anchor) const;
    int ShownPanelCount() const;
    bool BackgroundShown(AnchorType anchor) const;

private:
    struct PanelParts {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::ui::RectTransform> layout;
        engine::Ref<engine::ui::Image> background;
    };

    void StretchRoot();
    void CreatePanels();
    void HideEmptyPanels();
    static bool IsAnchor(AnchorType anchor);

    engine::Ref<engine::ui::Canvas> _debugCanvas;
    std::array<PanelParts, kPanelCount> panels_;
};
