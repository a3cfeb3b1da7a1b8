#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The parts of an absolute address that decide how it may be requested.
struct HttpAddress {
    std::string scheme;  // lower case
    std::string host;    // without IPv6 brackets

    bool IsLoopback() const;
    bool IsHttps() const { return scheme == "https"; }
    // HTTPS everywhere; plain HTTP only to this machine, where nothing can listen in.
    bool MayBeRequested() const { return IsHttps() || (scheme == "http" && IsLoopback()); }
};

// Nothing for text that is not an absolute http or https address.
std::optional<HttpAddress> ParseHttpAddress(std::string_view url);

// "localhost", 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);

}  // namespace platform
