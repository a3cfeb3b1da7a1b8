/*
 * Gives each new object its own life token and the next instance id, starting at 1.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<LifeToken>()), instanceId_(nextInstanceId++) {}

}  // namespace engine
