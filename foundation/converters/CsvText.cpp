/*
 * Splits, trims and compares the text of comma-separated tables. The splitting and trimming
 * functions return views into the caller's text, which must outlive them; RemoveSpaces alone
 * returns a string of its own. Both line splitters share one scanning loop and differ only in what
 * they count as a break.
 */
#include "foundation/converters/CsvText.h"

#include <algorithm>
#include <cctype>

namespace CsvText {
namespace {

// breakLength gives the length of the break at an index, or 0 for none. For "a\r\n\r\nb" split at
// "\r\n", the second break starts where the last one ended, so nothing is added for it and the
// result is "a" and "b".
template <class IsBreak>
std::vector<std::string_view> SplitNonEmpty(std::string_view text, IsBreak breakLength) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = breakLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (i > start) {
            lines.push_back(text.substr(start, i - start));
        }
        i += length;
        start = i;
    }
    // The last line may have no break after it.
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

char LowerAscii(char c) {
    // The cast matters: std::tolower is undefined for negative values other than EOF, which a
    // signed char can hold.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    return SplitNonEmpty(text, [](std::string_view t, std::size_t i) -> std::size_t {
        if (t[i] == '\n') {
            return 1;
        }
        return t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 0;
    });
}

std::vector<std::string_view> SplitLinesAtAnyBreak(std::string_view text) {
    return SplitNonEmpty(text, [](std::string_view t, std::size_t i) -> std::size_t {
        // "\r\n" counts as two breaks here, but the empty line between them is dropped.
        return t[i] == '\n' || t[i] == '\r' ? 1 : 0;
    });
}

std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            // After a trailing comma, start equals the line's size; substr allows that and gives
            // the empty last cell.
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

bool SplitAtFirstComma(std::string_view line, std::string_view& first, std::string_view& rest) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) {
        // The outputs are left untouched here.
        return false;
    }
    first = line.substr(0, comma);
    rest = line.substr(comma + 1);
    return true;
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Empty text counts as blank.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsWhiteSpace);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string RemoveSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c != ' ') {
            result.push_back(c);
        }
    }
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first, as this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
    // An empty part is found in any text. It needs its own test because in an empty text the
    // search returns begin, which equals end.
    return found != text.end() || part.empty();
}

}  // namespace CsvText
