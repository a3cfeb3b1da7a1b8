/*
 * Flattens a JSON array into one string of brace-enclosed pieces, returning a bracketed message in
 * the same string when the text is not a JSON array.
 */
#include "foundation/converters/ObjectFlattener.h"

#include "engine/reflect/JsonText.h"

namespace ObjectFlattener {
namespace {

// Iterating an object yields its values without keys, so {"a":1,"b":"x"} becomes {1,"x"}, and an
// empty container becomes {}.
std::string Joined(const engine::Json& container) {
    std::string piece = "{";
    bool first = true;
    for (const engine::Json& element : container) {
        if (!first) {
            piece += ",";
        }
        piece += element.dump();
        first = false;
    }
    return piece + "}";
}

}  // namespace

std::string FlattenJsonArray(std::string_view json) {
    std::string error;
    const std::optional<engine::Json> parsed = engine::ParseJsonText(json, &error);
    if (!parsed) {
        return "[Error parsing JSON: " + error + "]";
    }
    if (!parsed->is_array()) {
        return "[Error parsing JSON: not a JSON array]";
    }
    std::string flat;
    for (const engine::Json& element : *parsed) {
        // Plain values at the top level are left out, and pieces join without a separator:
        // [[1,2],5,[3]] gives {1,2}{3}.
        if (element.is_object() || element.is_array()) {
            flat += Joined(element);
        }
    }
    return flat;
}

}  // namespace ObjectFlattener
