#include "services/HouseBanner/HouseBannerFeed.h"

#include <cctype>

#include "engine/reflect/JsonText.h"
#include "engine/util/Crypto.h"
#include "platform/UrlEncoding.h"

namespace HouseBannerFeed {

namespace {

constexpr std::string_view kPlaceholder = "{dataobject}";

std::string TextOf(const engine::Json& object, const char* lower, const char* upper) {
    for (const char* key : {lower, upper}) {
        const auto found = object.find(key);
        if (found != object.end() && found->is_string())
            return found->get<std::string>();
    }
    return {};
}

}  // namespace

std::string QueryString(const DeviceFacts& device) {
    std::string product = device.productName;
    for (char& c : product)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::to_string(device.corvaneId) + "|" + product + "|" + device.ipv4Address + "|" + device.model +
           "|" + device.uniqueId;
}

std::string EncodeShifted(std::string_view text, int byteShift) {
    std::string bytes(text);
    for (char& c : bytes)
        c = static_cast<char>((static_cast<unsigned char>(c) + byteShift) & 0xFF);
    return "!--" + engine::Base64Encode(bytes);
}

std::string FeedUrl(std::string_view baseUrl, std::string_view data) {
    std::string url(baseUrl);
    const std::size_t at = url.find(kPlaceholder);
    if (at != std::string::npos)
        url.replace(at, kPlaceholder.size(), platform::PercentEncode(data));
    return url;
}

std::string BaseUrlFor(std::string_view adServerUrl) {
    return std::string(adServerUrl) + "/adb?d={dataobject}&p=u&size=320x50&type=1";
}

std::optional<CustomAdData> ParseReply(std::string_view text) {
    const std::optional<engine::Json> json = engine::ParseJsonText(text, nullptr);
    if (!json || !json->is_object())
        return std::nullopt;
    return CustomAdData{TextOf(*json, "action", "Action"), TextOf(*json, "body", "Body")};
}

bool CarriesHtml(std::string_view action) {
    return action == "normal" || action == "backfill" || action == "error";
}

}  // namespace HouseBannerFeed
