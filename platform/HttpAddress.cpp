/*
 * Splits an address with libcurl's own URL parser and decides whether its host is this machine.
 * ParseHttpAddress puts scheme and host into one normal form, which the comparisons in HttpAddress
 * rely on.
 */
#include "platform/HttpAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // A part the address lacks comes back as an error code. Text that is returned belongs to the
    // caller and must go back through curl_free, hence the copy.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr)
        return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        // Only ASCII letters change, whatever the locale.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}
}  // namespace

bool IsLoopbackHost(std::string_view host) {
    // Accepts "[::1]" as well as "::1", since inet_pton does not take brackets.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string text = Lower(std::string(host));
    if (text == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool HttpAddress::IsLoopback() const {
    return IsLoopbackHost(host);
}

std::optional<HttpAddress> ParseHttpAddress(std::string_view url) {
    const std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const std::optional<std::string> scheme = Part(handle.get(), CURLUPART_SCHEME);
    std::optional<std::string> host = Part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty())
        return std::nullopt;
    HttpAddress address{Lower(*scheme), *host};
    if (address.scheme != "http" && address.scheme != "https")
        return std::nullopt;
    // libcurl keeps the brackets on an IPv6 host.
    if (address.host.size() >= 2 && address.host.front() == '[')
        address.host = address.host.substr(1, address.host.size() - 2);
    return address;
}

}  // namespace platform
