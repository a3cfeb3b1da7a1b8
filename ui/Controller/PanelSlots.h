#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/ObjectReference.h"
#include "ui/data/UITypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class UIPanel;

// One slot per panel type: the panels of the interface canvas, found by their type.
class PanelSlots {
public:
    using UIType = UITypes::UIType;

    // A panel of a type past the last slot is not kept.
    void Register(UIPanel& panel);
    // Only the panel in the slot empties it.
    void Unregister(const UIPanel& panel);
    // Every panel below `root`, inactive ones included.
    void CollectBelow(engine::GameObject& root);
    UIPanel* Get(UIType type) const;
    // The panel's transform; the game HUD's for the game type.
    engine::Transform* TransformOf(UIType type) const;
    // The panels with a notification dot refresh it.
    void CheckNotifyShow() const;

private:
    static constexpr std::size_t kSlots = static_cast<std::size_t>(UIType::LootBox) + 1;
    std::array<engine::Ref<UIPanel>, kSlots> panels_;
};

// The type's name as the log and the status line write it.
std::string PanelName(UITypes::UIType type);
