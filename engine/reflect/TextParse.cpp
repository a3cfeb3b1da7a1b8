/*
 * Trims blanks from both ends of a table cell and matches the rest against a fixed list of boolean
 * spellings.
 */
#include "engine/reflect/TextParse.h"

#include <array>

namespace engine {

std::string_view TrimTextCell(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-blank character exists by now, so this search cannot fail; "  ab " gives first 2, last
    // 3 and length 2.
    const auto last = text.find_last_not_of(kBlank);
    return text.substr(first, last - first + 1);
}

bool ParseBoolText(std::string_view text, bool& out) {
    struct Spelling {
        std::string_view text;
        bool value;
    };
    // The spellings of table tools and of the editor's own boolean-to-text conversion.
    constexpr std::array<Spelling, 6> kSpellings{{
        {"true", true},
        {"false", false},
        {"True", true},
        {"False", false},
        {"1", true},
        {"0", false},
    }};
    const std::string_view trimmed = TrimTextCell(text);
    // The match is exact and case-sensitive, so "TRUE" fails and leaves `out` unchanged.
    for (const Spelling& spelling : kSpellings) {
        if (spelling.text == trimmed) {
            out = spelling.value;
            return true;
        }
    }
    return false;
}

}  // namespace engine
