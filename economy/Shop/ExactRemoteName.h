#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devtools/logging/Debug.h"
#include "foundation/containers/TypeName.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/EnumNameMatcher.h"

// Names in the shop, loot-box and equipment tables. They are stored ids, so a name must match
// exactly (spaces removed) or be a declared number: a prefix or a part of a name would quietly
// pick another item. A text that matches nothing is logged with "Invalid " and the enum's name.
namespace ExactRemoteName {

template <class E>
bool Read(std::string_view text, E& out) {
    const std::string spaceless = CsvText::RemoveSpaces(text);
    if (EnumNameMatching::TryExactOrDeclaredNumber(CsvText::Trim(spaceless), out))
        return true;
    Debug::LogError("Invalid " + std::string(SimpleTypeName<E>()) + ": '" + spaceless + "'");
    return false;
}

// The pieces between the separators, as they stand (not trimmed); one piece for a text without
// a separator, an empty piece for an empty text.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

}  // namespace ExactRemoteName
