/*
 * Keeps the interface's panels in an array indexed by the number of their type. Panels come in one
 * by one or by a sweep below a root object, and a lookup answers null for an empty slot or a type
 * past the array.
 */
#include "ui/Controller/PanelSlots.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/EnumNames.h"
#include "ui/UIGame.h"
#include "ui/UIPanel.h"

namespace {

std::size_t SlotOf(UITypes::UIType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

void PanelSlots::Register(UIPanel& panel) {
    const std::size_t slot = SlotOf(panel.PanelType());
    if (slot < panels_.size())
        panels_[slot] = &panel;
}

void PanelSlots::Unregister(const UIPanel& panel) {
    const std::size_t slot = SlotOf(panel.PanelType());
    // When a second panel of the same type has taken the slot, the removal of the earlier one
    // leaves the newcomer in place.
    if (slot < panels_.size() && panels_[slot].Get() == &panel)
        panels_[slot] = nullptr;
}

void PanelSlots::CollectBelow(engine::GameObject& root) {
    std::vector<UIPanel*> panels;
    root.GetComponentsInChildren(panels, true);
    for (UIPanel* panel : panels)
        Register(*panel);
}

UIPanel* PanelSlots::Get(UIType type) const {
    const std::size_t slot = SlotOf(type);
    return slot < panels_.size() ? panels_[slot].Get() : nullptr;
}

engine::Transform* PanelSlots::TransformOf(UIType type) const {
    // The HUD is reached through its own instance, not through a slot.
    if (type == UIType::Game) {
        const UIGame* game = UIGame::Instance();
        return game ? &game->transform() : nullptr;
    }
    const UIPanel* panel = Get(type);
    return panel ? &panel->transform() : nullptr;
}

void PanelSlots::CheckNotifyShow() const {
    for (UIType type : {UIType::PlayerUpgrades, UIType::Farm, UIType::PrototypeLab}) {
        if (UIPanel* panel = Get(type))
            panel->CheckNotifyShow();
    }
}

std::string PanelName(UITypes::UIType type) {
    return std::string(engine::EnumName(type));
}
