#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/reflect/Json.h"
#include "foundation/pools/PoolCollection.h"
#include "foundation/pools/PoolController.h"
#include "foundation/save/SaveGameController.h"
#include "world/ObjectAsset.h"
#include "world/SavableGameObjectView.h"
#include "world/SpawnController.h"
#include "world_test_scene.h"

namespace world_objects_test {

using ObjectType = WorldTypes::ObjectType;

// The save controller, the world's controllers and pools of progress bars and pop-up labels with
// a text each, as the game scene has them.
inline void MakeWorldObjectControllers() {
    engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
    engine::PrefabLibrary::Register("TestRepairBar",
                                    engine::Json::parse(R"({"id": "bar", "name": "TestRepairBar",
        "components": [{"type": "Text"}, {"type": "RepairProgressBarView", "fields": {"_progressText": "bar"}}]})"));
    engine::PrefabLibrary::Register("TestPopUpLabel",
                                    engine::Json::parse(R"({"id": "label", "name": "TestPopUpLabel",
        "components": [{"type": "Text"}, {"type": "PopUpTextLabelView", "fields": {"_popText": "label"}}]})"));
    auto tables = std::make_shared<PoolCollection>();
    auto records = std::make_shared<ObjectAsset>();
    for (auto [type, prefab] : {std::pair{ObjectType::RepairProgressBar, "TestRepairBar"},
                                std::pair{ObjectType::PopUpTextLabel, "TestPopUpLabel"}}) {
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
