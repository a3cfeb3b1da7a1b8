#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Every byte but the unreserved A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex), so any text, a
// Base64 one with '+', '/' and '=' included, survives as one query value.
std::string PercentEncode(std::string_view text);

struct QueryParameter {
    std::string name;
    std::string value;
};

// "name=value&name=value", names and values percent-encoded.
std::string BuildQuery(const std::vector<QueryParameter>& parameters);
// The address with the parameters appended after '?' (or '&' when it already has a query).
std::string WithQuery(std::string_view url, const std::vector<QueryParameter>& parameters);

}  // namespace platform
