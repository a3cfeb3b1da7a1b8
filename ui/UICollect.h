#pragma once

#include <string>
#include <vector>

#include "economy/data/EquipmentTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIPanel.h"

struct Currency;

// The reward card: an amount and a picture of what the player just got.
class UICollect : public UIPanel {
    HOPLIN_COMPONENT(UICollect)
public:
    enum class CollectType : int { Ad = 0, MissionReward = 1, LootBoxReward = 2 };
    HOPLIN_NESTED_ENUM(CollectType, Ad, MissionReward, LootBoxReward)

    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_collectType", _collectType);
        v("_collectText", _collectText);
        v("_collectImage", _collectImage);
    }

    UITypes::UIType PanelType() const override { return UITypes::UIType::Collect; }

    void Setup(CollectType collect, const std::string& collectAmount, const std::string& collectSprite);
    // The pop-up offer's reward just granted: its amount or buff minutes and its picture; then
    // opens the card.
    void CollectPopUpAdReward();
    // The first entry's amount and its currency's icon; then opens the card.
    void CollectMissionReward(const std::vector<Currency>& currencyData);
    // One piece of equipment, shown by its first picture.
    void CollectEquipmentReward(EquipmentTypes::EquipmentID equipmentID);
    CollectType LastCollectType() const { return _collectType; }

    // A reward amount as the card shows it: cut to a whole number, in four characters.
    static std::string AmountText(float value);

private:
    CollectType _collectType = CollectType::Ad;
    engine::Ref<engine::ui::Text> _collectText;
    engine::Ref<engine::ui::Image> _collectImage;
};
