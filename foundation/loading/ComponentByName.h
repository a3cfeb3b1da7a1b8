#pragma once

#include <string_view>

namespace engine {
class Component;
}

// The first live component of the registered type name, on an active object or not; null when
// there is none. By name, so that callers can ask about subsystems without their headers.
engine::Component* FindComponentByTypeName(std::string_view typeName);
