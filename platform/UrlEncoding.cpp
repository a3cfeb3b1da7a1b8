/*
 * Builds query strings byte by byte, encoding names and values separately so that only the
 * separators added here stay literal.
 */
#include "platform/UrlEncoding.h"

namespace platform {
namespace {
bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed; a byte such as 0xE9 would then be negative and index outside
        // the hex table.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            // For '+', 0x2B, the halves are 2 and 11, giving "%2B".
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string BuildQuery(const std::vector<QueryParameter>& parameters) {
    std::string query;
    for (const QueryParameter& parameter : parameters) {
        // Even an empty name and value add "=", so the query is empty only before the first
        // parameter.
        if (!query.empty())
            query += '&';
        query += PercentEncode(parameter.name) + "=" + PercentEncode(parameter.value);
    }
    return query;
}

std::string WithQuery(std::string_view url, const std::vector<QueryParameter>& parameters) {
    std::string result(url);
    if (parameters.empty())
        return result;
    // With x=1, "a" becomes "a?x=1", "a?b=2" becomes "a?b=2&x=1" and "a?" becomes "a?x=1".
    const bool hasQuery = result.find('?') != std::string::npos;
    if (!hasQuery)
        result += '?';
    else if (result.back() != '?' && result.back() != '&')
        result += '&';
    return result + BuildQuery(parameters);
}

}  // namespace platform
