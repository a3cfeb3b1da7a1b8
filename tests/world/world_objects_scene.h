#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/reflect/Json.h"
#include "foundation/pools/PoolCollection.h"
#include "foundation/pools/PoolController.h"
#include "foundation/save/SaveGameController.h"
#include "world/objects/ObjectAsset.h"
#include "world/objects/SavableGameObjectView.h"
#include "world/spawning/SpawnController.h"
#include "world_test_scene.h"

namespace world_objects_test {

using ObjectType = WorldTypes::ObjectType;

using PoolRow = std::pair<ObjectType, const char*>;

// The save controller, the world's controllers and pools of progress bars and pop-up labels with
// a text each, as the game scene has them, and pools of the extra kinds from registered prefabs.
inline void MakeWorldObjectControllers(std::initializer_list<PoolRow> extraPools = {}) {
    engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
    engine::PrefabLibrary::Register("TestRepairBar",
                                    engine::Json::parse(R"({"id": "bar", "name": "TestRepairBar",
        "components": [{"type": "Text"}, {"type": "RepairProgressBarView", "fields": {"_progressText": "bar"}}]})"));
    engine::PrefabLibrary::Register("TestPopUpLabel",
                                    engine::Json::parse(R"({"id": "label", "name": "TestPopUpLabel",
        "components": [{"type": "Text"}, {"type": "PopUpTextLabelView", "fields": {"_popText": "label"}}]})"));
    auto tables = std::make_shared<PoolCollection>();
    auto records = std::make_shared<ObjectAsset>();
    std::vector<PoolRow> rows{{ObjectType::RepairProgressBar, "TestRepairBar"},
                              {ObjectType::PopUpTextLabel, "TestPopUpLabel"}};
    rows.insert(rows.end(), extraPools.begin(), extraPools.end());
    for (auto [type, prefab] : rows) {
        PooledObjectData row;
        row.ObjectPrefab = {prefab};
        row.Type = type;
        row.ConfigurationFlags = PooledFlags::All;
        row.Amount = 2;
        tables->PooledObjectDictionary.insert_or_assign(type, row);
        ObjectData record;
        record.ObjectType = type;
        record.DefaultObjectInfoData.MaxAmount = 8;
        records->ObjectDictionary[type] = record;
    }
    PoolCollection::Provide(tables);
    ObjectAsset::Provide(records);
    world_test::MakeWorldController();
    engine::GameObject::Create("PoolController")->AddComponent<PoolController>();
    engine::GameObject::Create("SpawnController")->AddComponent<SpawnController>();
}

inline WorldData& SavedWorld() {
    return *SaveGameController::SavedWorld();
}

// An object with the given component and a savable view with that id, built inactive so the
// fields can be set before it wakes.
template <class View>
View* MakeSavable(const std::string& id, engine::GameObject** objectOut = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(id);
    object->SetActive(false);
    auto* view = object->AddComponent<View>();
    object->AddComponent<SavableGameObjectView>()->_objectID = id;
    if (objectOut)
        *objectOut = object;
    return view;
}

}  // namespace world_objects_test
