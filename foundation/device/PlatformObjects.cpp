/*
 * Acts once for each object, in Awake: one adapter hands it to the world, the others set its
 * active state.
 */
#include "foundation/device/PlatformObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/Services.h"

HOPLIN_REGISTER_COMPONENT(DontDestroyOnLoadHandler);
HOPLIN_REGISTER_COMPONENT(GameObjectDisabledNotOnAndroid);
HOPLIN_REGISTER_COMPONENT(GameObjectDisabledNotOnIOS);

void DontDestroyOnLoadHandler::Awake() {
    engine::World::Get().DontDestroyOnLoad(&gameObject());
}

void GameObjectDisabledNotOnAndroid::Awake() {
    // IsRunning is tested first, so Get is not called without it; the object is then switched off.
    const bool android = platform::Services::IsRunning() && platform::Services::Get().os().IsAndroid();
    gameObject().SetActive(android);
}

void GameObjectDisabledNotOnIOS::Awake() {
    gameObject().SetActive(false);
}
