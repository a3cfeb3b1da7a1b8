/*
 * Registers the component and, on Awake, passes its game object to the world's DontDestroyOnLoad.
 */
#include "engine/core/PersistAcrossScenes.h"

#include "engine/core/World.h"

HOPLIN_REGISTER_COMPONENT(PersistAcrossScenes);

void PersistAcrossScenes::Awake() {
    engine::World::Get().DontDestroyOnLoad(&gameObject());
}
