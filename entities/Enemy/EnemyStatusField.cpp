/*
 * Counts living enemies by walking the rooms and their packs, and offers the count to the
 * application as a status field. Nothing is cached, so each query walks them all.
 */
#include "entities/Enemy/EnemyStatusField.h"

#include <string>

#include "engine/runtime/Application.h"
#include "entities/EnemyPackView.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

int LiveEnemyCount() {
    // Scenes without rooms (the loading scene) have no enemies, by design.
    const RoomController* rooms = RoomController::Instance();
    if (!rooms)
        return 0;
    int live = 0;
    for (const engine::Ref<RoomView>& view : rooms->_areaViewList) {
        if (!view)
            continue;
        for (const auto& pack : view->EnemyPackViewList())
            live += pack->CurrentNumberOfEnemies();
    }
    return live;
}

void RegisterEnemyStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Remembers the last application served, so a new one gets its own field.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    // The count is taken when the field is asked for.
    application->AddStatusField("enemies", [] { return std::to_string(LiveEnemyCount()); });
}
