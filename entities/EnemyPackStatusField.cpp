/*
 * Gives the running application a function that walks the rooms and their packs and adds up the
 * live counts anew on each call; without a room controller it yields 0.
 */
#include "entities/EnemyPackStatusField.h"

#include <memory>
#include <string>

#include "engine/runtime/Application.h"
#include "entities/EnemyPackView.h"
#include "world/RoomController.h"

namespace {

std::string LiveEnemiesText() {
    const RoomController* rooms = RoomController::Instance();
    int alive = 0;
    if (rooms) {
        for (const engine::Ref<RoomView>& view : rooms->_areaViewList) {
            if (!view)
                continue;
            for (const std::unique_ptr<EnemyPackView>& pack : view->EnemyPackViewList())
                alive += pack->CurrentNumberOfEnemies();
        }
    }
    return std::to_string(alive);
}

}  // namespace

void RegisterEnemyPackStatusField() {
    // Remembers the last application served, so a repeat call does nothing while a different
    // application still gets the field.
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("enemies", LiveEnemiesText);
}
