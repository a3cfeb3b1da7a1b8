/*
 * Hands each trace line built in the header to the engine's info log.
 */
#include "entities/EntityTrace.h"

#include "engine/util/Log.h"

void EntityTrace::Emit(std::string_view text) {
    engine::Log::Info(text);
}
