// The house-banner feed's reply as the advertising controller reads it: the reply's JSON to its
// action and body, and the body of an HTML banner to the words the banner slot shows. The words
// are also read from the raw bytes, since a body may hold any text the feed server sends.
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "services/HouseBanner/HouseBannerFeed.h"

namespace {

constexpr std::size_t kMaxWords = 60;

// What the slot shows is cut to its length and has no space at its ends or twice in a row.
void CheckWords(std::string_view html) {
    const std::string words = HouseBannerFeed::VisibleText(html);
    const bool tidy = words.size() <= kMaxWords &&
                      (words.empty() || (words.front() != ' ' && words.back() != ' ')) &&
                      words.find("  ") == std::string::npos;
    if (!tidy) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DataFolder();
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<HouseBannerFeed::CustomAdData> reply = HouseBannerFeed::ParseReply(text);
    if (reply && HouseBannerFeed::CarriesHtml(reply->Action) && !reply->Body.empty()) {
        CheckWords(reply->Body);
    }
    CheckWords(text);
    return 0;
}
