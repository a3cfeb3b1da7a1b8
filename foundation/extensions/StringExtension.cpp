/*
 * Cuts, cleans, reverses and replaces text, returning a new string from each operation. The four
 * cuts share one path: find or rfind picks the occurrence, CutApplies decides whether it counts,
 * and KeepThrough or KeepAfter copies the part to keep. The white space methods share one regular
 * expression and differ in the replacement.
 */
#include "foundation/extensions/StringExtension.h"

#include <algorithm>
#include <cstddef>
#include <regex>

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

// Found at the very start counts as not found, for every cut.
bool CutApplies(std::size_t index) {
    // The npos test is needed as well, because npos is the largest size_t and would pass as
    // greater than 0.
    return index != kNotFound && index > 0;
}

std::string KeepThrough(std::string_view text, std::size_t index, std::string_view needle) {
    // A match lies wholly inside the text, so index plus the needle's length cannot pass its end.
    return CutApplies(index) ? std::string(text.substr(0, index + needle.size())) : std::string(text);
}

std::string KeepAfter(std::string_view text, std::size_t index, std::string_view needle) {
    return CutApplies(index) ? std::string(text.substr(index + needle.size())) : std::string(text);
}

std::string ReplaceWhiteSpaceRuns(std::string_view text, const char* replacement) {
    // Static, so the pattern is compiled on the first call and reused afterwards.
    static const std::regex whiteSpaceRun(R"(\s+)");
    return std::regex_replace(std::string(text), whiteSpaceRun, replacement);
}

bool IsContinuationByte(char byte) {
    // UTF-8 continuation bytes have the top bits 10: 0xA9 masks to 0x80 and matches, while the
    // lead byte 0xC3 masks to 0xC0 and does not.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string StringExtension::RemoveWhiteSpaces(std::string_view text) {
    return ReplaceWhiteSpaceRuns(text, "");
}

std::string StringExtension::ConvertMultipleSpacesToSingleSpace(std::string_view text) {
    return ReplaceWhiteSpaceRuns(text, " ");
}

std::string StringExtension::RemoveSpecialCharacters(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c != '\n' && c != '\r' && c != '\t') {
            result.push_back(c);
        }
    }
    return result;
}

std::string StringExtension::RemoveEverythingAfterFirst(std::string_view text, std::string_view needle) {
    return KeepThrough(text, text.find(needle), needle);
}

// With needle "-", "a-b-c" becomes "a-b-", where the first-occurrence cut gives "a-".
std::string StringExtension::RemoveEverythingAfterLast(std::string_view text, std::string_view needle) {
    return KeepThrough(text, text.rfind(needle), needle);
}

std::string StringExtension::RemoveEverythingBeforeFirst(std::string_view text, std::string_view needle) {
    return KeepAfter(text, text.find(needle), needle);
}

// With needle "-", "a-b-c" becomes "c", where the first-occurrence cut gives "b-c".
std::string StringExtension::RemoveEverythingBeforeLast(std::string_view text, std::string_view needle) {
    return KeepAfter(text, text.rfind(needle), needle);
}

std::string StringExtension::TruncateAfterIndex(std::string_view text, int index) {
    // Widened before adding 1, so the largest int does not overflow. For "hello", index 1 keeps
    // two bytes, "he".
    const long long keep = static_cast<long long>(index) + 1;
    if (static_cast<long long>(text.size()) <= keep) {
        return std::string(text);
    }
    // A negative index gives keep of 0 or less; the clamp turns that into an empty result instead
    // of a huge size_t.
    return std::string(text.substr(0, static_cast<std::size_t>(std::max(keep, 0LL))));
}

std::string StringExtension::Reverse(std::string_view text) {
    std::string reversed;
    reversed.reserve(text.size());
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = end - 1;
        // Steps back to the character's lead byte; the start > 0 test stops the walk if the text
        // itself begins with a continuation byte.
        while (start > 0 && IsContinuationByte(text[start])) {
            --start;
        }
        reversed.append(text.substr(start, end - start));
        end = start;
    }
    return reversed;
}

std::string StringExtension::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty needle matches at every position, so the loop below would not end.
    if (from.empty()) {
        return text;
    }
    // The search resumes behind the inserted text, so a replacement that contains the needle is
    // not replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}
