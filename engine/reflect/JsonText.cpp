#include "engine/reflect/JsonText.h"

#include "engine/reflect/JsonReader.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Counts brackets outside strings. The parser itself does not recurse, but every walk over the
// parsed value (reading records, copying, dumping) does, so a value nested deep enough to
// overflow the stack must never be built. Invalid text is left to the parser to refuse.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool tooDeep = false;
    VisitJsonBrackets(text, [&](char bracket, std::size_t /*offset*/) {
        depth += (bracket == '[' || bracket == '{') ? 1 : -1;
        tooDeep = depth > limit;
        return !tooDeep;
    });
    return tooDeep;
}

}  // namespace

std::string DumpPrettyJson(const Json& json) {
    constexpr int kIndent = 4;
    return json.dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

std::string DumpCompactJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DumpMembersPerLine(const Json& json) {
    if (!json.is_object() || json.empty()) {
        return DumpCompactJson(json);
    }
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : json.items()) {
        text += first ? "\n    " : ",\n    ";
        first = false;
        text += DumpCompactJson(Json(key)) + ": " + DumpCompactJson(value);
    }
    return text + "\n}";
}

std::optional<Json> ParseJsonText(std::string_view text, std::string* error) {
    // Valid text within the depth reads in one pass; the rest is measured and refused or handed
    // to the general parser, which gives the reason.
    if (Json quick; TryParseJsonQuickly(text, quick, kMaxJsonNestingDepth)) {
        return quick;
    }
    if (NestsDeeperThan(text, kMaxJsonNestingDepth)) {
        const std::string message =
            "nested deeper than " + std::to_string(kMaxJsonNestingDepth) + " levels; not read";
        Log::Error("JSON text " + message);
        if (error != nullptr) {
            *error = message;
        }
        return std::nullopt;
    }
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
