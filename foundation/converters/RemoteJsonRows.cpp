/*
 * Checks the text behind a remote key and turns it into a JSON array of objects, ready for a
 * lenient read into typed records. The first check that fails ends the work with an error that
 * carries the key. Misfits found later in single fields do not fail the read; they arrive in the
 * read context and are logged.
 */
#include "foundation/converters/RemoteJsonRows.h"

#include "devtools/logging/Debug.h"
#include "engine/reflect/JsonText.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/RemoteTableLimits.h"

Converted<engine::Json> ParseRemoteJsonArray(std::string_view key, std::string_view text) {
    if (CsvText::IsBlank(text)) {
        return engine::Json::array();
    }
    std::string error;
    std::optional<engine::Json> json = engine::ParseJsonText(text, &error);
    if (!json) {
        return TableReadError{std::string(key), 0, "not JSON: " + error};
    }
    if (!json->is_array()) {
        return TableReadError{std::string(key), 0, "not a JSON array"};
    }
    if (json->size() > kMaxRemoteTableRows) {
        return TableReadError{std::string(key), 0,
                              "more than " + std::to_string(kMaxRemoteTableRows) + " rows (" +
                                  std::to_string(json->size()) + ")"};
    }
    // One element that is not an object refuses the whole array. The message counts from 1, so
    // index 0 is row 1.
    for (std::size_t index = 0; index < json->size(); ++index) {
        if (!(*json)[index].is_object()) {
            return TableReadError{std::string(key), 0,
                                  "row " + std::to_string(index + 1) + " is not an object"};
        }
    }
    return std::move(*json);
}

void ReportLenientReadProblems(std::string_view key, const engine::ReadContext& context) {
    for (const std::string& problem : context.errors) {
        Debug::LogWarning(std::string(key) + ": " + problem + "; the field keeps its default");
    }
}
