#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "ui/UIPlayerUpgradeItem.h"

// The player upgrade panel: one row per upgrade kind, shown while the upgrade is unlocked, each
// selling its next level for banked currency. It also decides the HUD button's badge: shown
// while some unlocked upgrade below its highest level is affordable.
class UIPlayerUpgrade : public engine::Component {
    HOPLIN_COMPONENT(UIPlayerUpgrade)
public:
    using PlayerUpgradeType = HoplinGameDataKeys::PlayerUpgradeType;
    using LevelType = HoplinGameDataKeys::LevelType;

    template <class V>
    void Fields(V& v) {
        v("_itemContainer", _itemContainer);
        v("_content", _content);
    }

    void Awake() override;
    void Start() override;

    void Display(bool displayUIBackground);
    void Hide(bool hideUIBackground);
    bool IsDisplayed() const { return displayed_; }

    void UpdateUI();
    void CheckNotifyShow();
    bool CanUpgrade() const;

    static LevelType GetLastKey(PlayerUpgradeType kind);

    const std::vector<engine::Ref<UIPlayerUpgradeItem>>& ItemList() const { return _itemList; }

private:
    void CollectRows(const engine::GameObject& root);

    engine::Ref<engine::GameObject> _itemContainer;
    // What Display shows and Hide puts away; the panel's own object stays active so that its
    // badge check runs while it is closed.
    engine::Ref<engine::GameObject> _content;
    std::vector<engine::Ref<UIPlayerUpgradeItem>> _itemList;
    bool displayed_ = false;
};
