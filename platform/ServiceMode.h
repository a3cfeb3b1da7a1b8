#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Where the online services live.
// - Local: in process, backed by files under the data folder's services/ folder; no socket.
// - Offline: as Local, but the device has no reachability, so every online request fails with
//   a connection error; values cached by earlier runs stay readable.
// - Http: remote configuration, the house-ad feed and the install ping go over HTTP(S) to the
//   configured addresses; the rest stays local.
enum class ServiceMode { Local, Offline, Http };

// "local", "offline", "http".
std::string_view ServiceModeName(ServiceMode mode);
// Case-sensitive; nothing for any other text.
std::optional<ServiceMode> ParseServiceMode(std::string_view text);

}  // namespace platform
