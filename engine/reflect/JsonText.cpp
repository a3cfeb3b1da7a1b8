#include "engine/reflect/JsonText.h"

#include "engine/util/Log.h"

namespace engine {

std::string DumpPrettyJson(const Json& json) {
    constexpr int kIndent = 4;
    return json.dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJsonText(std::string_view text, std::string* error) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& failure) {
        if (error != nullptr) {
            *error = failure.what();
        }
        return std::nullopt;
    }
}

void ReportUncollectedErrors(const ReadContext& context) {
    for (const std::string& message : context.errors) {
        Log::Warning(message);
    }
}

}  // namespace engine
