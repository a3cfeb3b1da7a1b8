/*
 * Translates modes to and from their settings text through one shared table, so the two directions
 * cannot drift apart.
 */
#include "platform/ServiceMode.h"

#include <array>
#include <utility>

namespace platform {
namespace {
constexpr std::array<std::pair<ServiceMode, std::string_view>, 3> kNames{{
    {ServiceMode::Local, "local"},
    {ServiceMode::Offline, "offline"},
    {ServiceMode::Http, "http"},
}};
}  // namespace

std::string_view ServiceModeName(ServiceMode mode) {
    for (const auto& [value, name] : kNames) {
        if (value == mode)
            return name;
    }
    // Reached only when a mode has no row in the table, so a new mode needs one.
    return "local";
}

std::optional<ServiceMode> ParseServiceMode(std::string_view text) {
    for (const auto& [value, name] : kNames) {
        if (name == text)
            return value;
    }
    return std::nullopt;
}

}  // namespace platform
