#pragma once

#include <string>
#include <string_view>

// Text cutting and cleaning. Texts are UTF-8; needles are found by exact byte comparison.
// The save file's digest depends on RemoveEverythingAfterLast exactly.
class StringExtension {
public:
    // Every run of white space removed.
    static std::string RemoveWhiteSpaces(std::string_view text);
    // Every run of white space replaced by one space.
    static std::string ConvertMultipleSpacesToSingleSpace(std::string_view text);
    // Every "\n", "\r" and "\t" removed.
    static std::string RemoveSpecialCharacters(std::string_view text);

    // The cuts keep the text unchanged when the needle is absent or found at the very start.
    // "After" keeps the text up to and including the occurrence.
    static std::string RemoveEverythingAfterFirst(std::string_view text, std::string_view needle);
    static std::string RemoveEverythingAfterLast(std::string_view text, std::string_view needle);
    // "Before" keeps what follows the occurrence, without the needle.
    static std::string RemoveEverythingBeforeFirst(std::string_view text, std::string_view needle);
    static std::string RemoveEverythingBeforeLast(std::string_view text, std::string_view needle);

    // Characters 0 to index when the text is longer than index + 1, else the text unchanged.
    static std::string TruncateAfterIndex(std::string_view text, int index);
    // Reversed by characters, so multi-byte characters stay whole.
    static std::string Reverse(std::string_view text);
    // Every occurrence of `from` replaced by `to`, left to right; an empty `from` changes nothing.
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
    static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
};
