/*
 * Rewrites underscore-separated text in PascalCase, the form GetEnumType compares with enum names
 * once the exact name and declared number have failed.
 */
#include "foundation/converters/EnumNameMatcher.h"

#include <cctype>

std::string ToPascalCase(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool upperNext = true;
    for (const char c : text) {
        if (c == '_') {
            upperNext = true;
            continue;
        }
        // The cast matters because toupper is undefined for negative char values.
        result.push_back(upperNext ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
        upperNext = false;
    }
    return result;
}
