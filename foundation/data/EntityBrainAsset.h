#pragma once

#include <string>

#include "entities/data/BehaviourBrainTypes.h"
#include "foundation/containers/OrderedDictionary.h"

// Which behaviour settings each brain type uses. A row names the settings file of that brain
// in content/data/EntityBehaviourData/ ("Normal" is Normal.json); the enemy's movement driver
// reads the settings when it sets an enemy up.
class EntityBrainAsset {
public:
    OrderedDictionary<BehaviourBrainTypes::BehaviourBrainType, std::string> BrainData;
    std::string _entityBehaviourDataPath = "Assets/_Scripts/EntityBehaviour/Data/EntityBehaviourData";

    template <class V>
    void Fields(V& v) {
        v("BrainData", BrainData);
        v("_entityBehaviourDataPath", _entityBehaviourDataPath);
    }

    // Null when the brain has no row.
    const std::string* GetBrainSettingsName(BehaviourBrainTypes::BehaviourBrainType type) const {
        return BrainData.Find(type);
    }
};
