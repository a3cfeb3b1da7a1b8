/*
 * Declares the two levels of the drop-rate display: a view that opens and closes, and the groups
 * it drives, each bound to one kind of box. The groups own no row objects; they hold references to
 * pooled ones between LoadItems and ReturnItem.
 */
#pragma once

#include <vector>

#include "economy/data/LootBoxTypes.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/LootBox/LootBoxRateItemView.h"

// The drop-rate list of one box: its picture and name, how many of its pieces the player owns,
// and one pooled row per piece.
class LootBoxRateGroupView : public engine::Component, public LootBoxTypes {
    HOPLIN_COMPONENT(LootBoxRateGroupView)
public:
    template <class V>
    void Fields(V& v) {
        v("_lootBoxGroupType", _lootBoxGroupType);
        v("_rootTransform", _rootTransform);
        v("_lootBoxIconImage", _lootBoxIconImage);
        v("_lootBoxNameText", _lootBoxNameText);
        v("_lootBoxItemAmountText", _lootBoxItemAmountText);
    }

    void LoadItems();
    void ReturnItem();
    // The rows in the order they were added; empty before the first load and after ReturnItem.
    const std::vector<engine::Ref<LootBoxRateItemView>>& Rows() const { return _lootBoxRateItem; }

private:
    void AddItem(const std::string& icon, const std::string& name, const std::string& chance,
                 engine::Color colour);

    // Comes in through Fields and selects the box; LoadItems shows no rows for a kind it finds no
    // box for.
    LootBoxType _lootBoxGroupType = LootBoxType::None;
    // Parent of the spawned rows; without it no row is spawned.
    engine::Ref<engine::ui::RectTransform> _rootTransform;
    engine::Ref<engine::ui::Image> _lootBoxIconImage;
    engine::Ref<engine::ui::Text> _lootBoxNameText;
    engine::Ref<engine::ui::Text> _lootBoxItemAmountText;
    // The rows currently on loan from the pool. Every entry must go back through ReturnItem before
    // the list is dropped.
    std::vector<engine::Ref<LootBoxRateItemView>> _lootBoxRateItem;
};

// The drop-rate lists of every box, over the shop; hidden at start.
class LootBoxRateView : public engine::Component {
    HOPLIN_COMPONENT(LootBoxRateView)
public:
    template <class V>
    void Fields(V& v) {
        v("_items", _items);
        v("_canvasGroup", _canvasGroup);
    }

    void Start() override;
    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

private:
    void SetShown(bool shown);

    // Empty entries are allowed and skipped on both opening and closing.
    std::vector<engine::Ref<LootBoxRateGroupView>> _items;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    // Kept apart from the canvas group, so IsShown also answers when none is bound.
    bool shown_ = false;
};
