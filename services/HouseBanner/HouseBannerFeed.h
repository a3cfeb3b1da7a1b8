#pragma once

#include <optional>
#include <string>
#include <string_view>

// The house-banner feed's request and reply.
namespace HouseBannerFeed {

// The feed server's reply.
struct CustomAdData {
    std::string Action;
    std::string Body;
};

struct DeviceFacts {
    int corvaneId = 0;
    std::string productName;
    std::string ipv4Address;
    std::string model;
    std::string uniqueId;
};

// "id|product|ipv4|model|unique id", the product name in lower case.
std::string QueryString(const DeviceFacts& device);
// "!--" and the Base64 of the text's bytes, each raised by `byteShift` modulo 256. An encoding
// the server can read back, not a secret: the query travels only over HTTPS.
std::string EncodeShifted(std::string_view text, int byteShift);
// The base address with its "{dataobject}" replaced by the percent-encoded data.
std::string FeedUrl(std::string_view baseUrl, std::string_view data);
// The feed address of the settings: the ad server's "/adb" with the feed's query.
std::string BaseUrlFor(std::string_view adServerUrl);
// The reply, or nothing when it is not a JSON object (depth-limited parse); the keys "action"
// and "body" are read in either case of their first letter.
std::optional<CustomAdData> ParseReply(std::string_view text);
// The words of an HTML banner without its tags, scripts and styles, cut to 60 characters: what
// the stand-in shows in place of rendering it.
std::string VisibleText(std::string_view html);
// "normal", "backfill" or "error": the reply carries an HTML banner.
bool CarriesHtml(std::string_view action);

}  // namespace HouseBannerFeed
