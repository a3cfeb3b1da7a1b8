/*
 * Builds the address of the banner feed and reads its reply. On the way out the device facts
 * become one line of text, which is shifted, Base64 encoded and percent-encoded into the
 * placeholder of the base address. On the way back the JSON is split into an action and a body,
 * and the body can be reduced to its plain words. The functions share no changing state.
 */
#include "services/HouseBanner/HouseBannerFeed.h"

#include <cctype>

#include "engine/reflect/JsonText.h"
#include "engine/util/Crypto.h"
#include "platform/UrlEncoding.h"

namespace HouseBannerFeed {

namespace {

constexpr std::string_view kPlaceholder = "{dataobject}";

// A key whose value is not a string is passed over: with action holding 5 and Action holding
// "normal", the result is "normal". The text is empty if neither key fits.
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
    // tolower is undefined for negative values other than EOF, and char may be signed, hence the
    // cast.
    for (char& c : product)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::to_string(device.corvaneId) + "|" + product + "|" + device.ipv4Address + "|" + device.model +
           "|" + device.uniqueId;
}

std::string EncodeShifted(std::string_view text, int byteShift) {
    std::string bytes(text);
    // The mask keeps the sum within one byte: with a shift of 3, byte 254 becomes 257 and wraps to
    // 1.
    for (char& c : bytes)
        c = static_cast<char>((static_cast<unsigned char>(c) + byteShift) & 0xFF);
    return "!--" + engine::Base64Encode(bytes);
}

std::string FeedUrl(std::string_view baseUrl, std::string_view data) {
    std::string url(baseUrl);
    // Only the first placeholder is filled. A base address without one comes back unchanged, and
    // the data is left out.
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

std::string VisibleText(std::string_view html) {
    constexpr std::size_t kMaxLength = 60;
    std::string words;
    bool inTag = false;
    std::string_view skippedUntil;
    for (std::size_t i = 0; i < html.size() && words.size() < kMaxLength; ++i) {
        if (!skippedUntil.empty()) {
            if (html.compare(i, skippedUntil.size(), skippedUntil) == 0) {
                // Lands on the last character of the closing tag; the loop's own increment then
                // steps past it.
                i += skippedUntil.size() - 1;
                skippedUntil = {};
            }
            continue;
        }
        const char c = html[i];
        if (c == '<') {
            if (html.compare(i, 7, "<script") == 0)
                skippedUntil = "</script>";
            else if (html.compare(i, 6, "<style") == 0)
                skippedUntil = "</style>";
            // For a script or style the skip covers the rest of the opening tag as well, so inTag
            // stays false.
            inTag = skippedUntil.empty();
            continue;
        }
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        // Drops leading whitespace and folds each run into one blank, line breaks included.
        if (space && (words.empty() || words.back() == ' '))
            continue;
        words += space ? ' ' : c;
    }
    // The length limit can cut right after a blank, and the text itself may end in one.
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

bool CarriesHtml(std::string_view action) {
    return action == "normal" || action == "backfill" || action == "error";
}

}  // namespace HouseBannerFeed
