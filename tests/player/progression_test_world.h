#pragma once

#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerConcerns.h"

namespace progression_test {

// The save and the built-in tables the character's numbers are read from; a test replaces
// the rows it looks at.
struct Controllers {
    SaveGameController* save = nullptr;
    AssetController* assets = nullptr;
};

inline Controllers MakeControllers() {
    PlayerConcerns::ResetAll();
    Controllers made;
    made.save = engine::GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
    made.assets = engine::GameObject::Create("AssetController")->AddComponent<AssetController>();
    return made;
}

}  // namespace progression_test
