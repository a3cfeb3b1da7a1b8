#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/logging/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/containers/TypeName.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/RemoteNumber.h"

// "zap_power" becomes "ZapPower": underscores dropped, the first character and every character
// after an underscore upper-cased, the rest kept ("ZAP_power" gives "ZAPPower").
std::string ToPascalCase(std::string_view text);

namespace EnumNameMatching {

// The names in ascending order of their values read as unsigned numbers, so a negative value
// (None = -1, ERROR = -1) comes last: a loose match prefers a real value over a sentinel.
template <class E>
const std::vector<engine::EnumEntry<E>>& EntriesByUnsignedValue() {
    static const std::vector<engine::EnumEntry<E>> sorted = [] {
        const auto entries = engine::EnumEntries<E>();
        std::vector<engine::EnumEntry<E>> copy(entries.begin(), entries.end());
        std::stable_sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) {
            return static_cast<std::uint64_t>(engine::EnumNumber(a.value)) <
                   static_cast<std::uint64_t>(engine::EnumNumber(b.value));
        });
        return copy;
    }();
    return sorted;
}

// An exact name, or a whole number that is a declared value.
template <class E>
bool TryExactOrDeclaredNumber(std::string_view text, E& out) {
    if (engine::EnumFromName(text, out)) {
        return true;
    }
    int number = 0;
    if (RemoteNumber::ReadWholeNumber(text, number) && engine::EnumIsDeclared<E>(number)) {
        out = static_cast<E>(number);
        return true;
    }
    return false;
}

template <class E, class Match>
bool TryFirst(const Match& match, E& out) {
    for (const auto& entry : EntriesByUnsignedValue<E>()) {
        if (match(entry.name)) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

}  // namespace EnumNameMatching

// Turns a name written in a remote table into a value of E: spaces are removed and the text is
// trimmed; then an exact name or a declared number; then the first name equal to the text in
// PascalCase ("sleep_beam_power_up"), the first that starts with it, the first that contains it
// (both ignoring case). A text that matches nothing is logged and gives the value 0, which the
// tables treat as "none".
template <class E>
E GetEnumType(std::string_view idString) {
    using namespace EnumNameMatching;
    const std::string spaceless = CsvText::RemoveSpaces(idString);
    const std::string_view text = CsvText::Trim(spaceless);
    E value{};
    if (TryExactOrDeclaredNumber(text, value)) {
        return value;
    }
    const std::string pascal = ToPascalCase(text);
    if (TryFirst([&](std::string_view name) { return name == pascal; }, value) ||
        TryFirst([&](std::string_view name) { return CsvText::StartsWithIgnoreCase(name, text); }, value) ||
        TryFirst([&](std::string_view name) { return CsvText::ContainsIgnoreCase(name, text); }, value)) {
        return value;
    }
    Debug::LogError("Invalid " + std::string(SimpleTypeName<E>()) + ": '" + std::string(text) + "'");
    return static_cast<E>(0);
}
