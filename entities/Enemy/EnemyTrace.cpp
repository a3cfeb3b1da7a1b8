/*
 * Passes trace text on to the engine's log at info level.
 */
#include "entities/Enemy/EnemyTrace.h"

#include "engine/util/Log.h"

void EnemyTrace::Emit(std::string_view text) {
    engine::Log::Info(text);
}
