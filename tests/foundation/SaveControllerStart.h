#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/save/SaveGameController.h"

// A save controller made as a scene makes it: its field values are set before it wakes up and
// loads the file, which happens on the caller's next frame step.
inline SaveGameController& AddSaveController(engine::World& world, const std::string& layoutVersion) {
    world.BeginBatch();
    auto* controller = engine::GameObject::Create("SaveGame")->AddComponent<SaveGameController>();
    controller->_currentGameVersion = layoutVersion;
    world.EndBatch();
    return *controller;
}
