#pragma once

#include <functional>

#include "engine/core/ObjectReference.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "ui/data/UITypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PanelSlots;

// The one dim background shared by the panels: made once from its template, moved behind the
// panel beneath the one that closes, and tapped to close the panel on top.
class DimBackground {
public:
    // Without a template the panels open without a background (logged).
    void Make(const engine::PrefabRef& backgroundTemplate, engine::Transform& parent,
              std::function<void()> onTap);
    // Behind the previous panel; loose on the canvas when that panel has no transform.
    void MoveBehind(UITypes::UIType previous, const PanelSlots& panels);
    // Tapping closes nothing any more, for the rest of the run.
    void DisableTap();

    engine::GameObject* GameObject() const { return gameObject_.Get(); }
    engine::ui::RectTransform* RectTransform() const { return rectTransform_.Get(); }

private:
    engine::Ref<engine::GameObject> gameObject_;
    engine::Ref<engine::ui::RectTransform> rectTransform_;
};
