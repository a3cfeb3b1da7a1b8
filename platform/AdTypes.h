#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class TagForChildDirectedTreatment { Unspecified, True, False };
enum class TagForUnderAgeOfConsent { Unspecified, True, False };
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };

// Applies to every ad request made after it is set.
struct RequestConfiguration {
    TagForChildDirectedTreatment childDirected = TagForChildDirectedTreatment::Unspecified;
    TagForUnderAgeOfConsent underAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;
    MaxAdContentRating maxContentRating = MaxAdContentRating::Unspecified;

    bool operator==(const RequestConfiguration&) const = default;
};

// "childDirected=True underAgeOfConsent=True maxContentRating=G", for logs and call logs.
std::string DescribeRequestConfiguration(const RequestConfiguration& configuration);

// The numbers are the SDK's; anything unlisted is the centre.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

// In density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
};

// A plain ad request; targeting comes from the global request configuration.
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
    std::string domain = "local";
};

// What an impression earned, in millionths of the currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

struct Reward {
    std::string type = "reward";
    double amount = 1.0;
};

struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName = "LocalAds";
};

// One entry per ad network adapter: its name and whether it is ready.
struct InitializationStatus {
    std::vector<std::pair<std::string, bool>> adapters;
};

}  // namespace platform
