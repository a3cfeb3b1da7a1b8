/*
 * Fits an analytics event to the SDK's limits and value types before it is sent. Names and texts
 * are cut and surplus parameters dropped, so an oversized event is shortened and not refused. The
 * prepared parameters can then be written out as text.
 */
#include "services/Analytics/AnalyticsParameters.h"

#include <cctype>

namespace {

constexpr std::size_t kMaxNameLength = platform::AnalyticsLimits::kMaxNameLength;
constexpr std::size_t kMaxParameters = platform::AnalyticsLimits::kMaxParameters;
constexpr std::size_t kMaxTextLength = platform::AnalyticsLimits::kMaxTextValueLength;

// A text shorter than the length comes back whole; the length counts bytes.
std::string Cut(std::string_view text, std::size_t length) {
    return std::string(text.substr(0, length));
}

// Narrows the game's value types to the SDK's text, 64-bit integer and double. An unset value
// becomes an empty text, and true becomes 1.
struct ToSdkValue {
    platform::AnalyticsValue operator()(std::monostate) const { return std::string(); }
    platform::AnalyticsValue operator()(int value) const { return static_cast<std::int64_t>(value); }
    platform::AnalyticsValue operator()(std::int64_t value) const { return value; }
    platform::AnalyticsValue operator()(bool value) const { return static_cast<std::int64_t>(value ? 1 : 0); }
    platform::AnalyticsValue operator()(float value) const { return static_cast<double>(value); }
    platform::AnalyticsValue operator()(double value) const { return value; }
    platform::AnalyticsValue operator()(const std::string& value) const { return Cut(value, kMaxTextLength); }
};

struct DescribeValue {
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return std::to_string(value); }
};

}  // namespace

PreparedAnalyticsEvent PrepareAnalyticsEvent(std::string_view name,
                                             const AnalyticsEventParameters& parameters) {
    PreparedAnalyticsEvent event{Cut(name, kMaxNameLength), {}};
    for (const auto& [parameterName, value] : parameters) {
        // Skipped before the limit is tested, so an unnamed parameter uses up no place. With a
        // limit of 3, the names a, (empty), b, c, d would send a, b and c.
        if (parameterName.empty())
            continue;
        if (event.parameters.size() == kMaxParameters)
            break;
        event.parameters.push_back({Cut(parameterName, kMaxNameLength), std::visit(ToSdkValue{}, value)});
    }
    return event;
}

std::string LowerCaseName(std::string_view declaredName) {
    std::string lower(declaredName);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Writes one indented line for each parameter; a double gets six decimals, so 0.5 reads 0.500000.
std::string DescribeAnalyticsParameters(const std::vector<platform::AnalyticsParameter>& parameters) {
    std::string text;
    for (const platform::AnalyticsParameter& parameter : parameters)
        text += "  " + parameter.name + ": " + std::visit(DescribeValue{}, parameter.value) + "\n";
    return text;
}
