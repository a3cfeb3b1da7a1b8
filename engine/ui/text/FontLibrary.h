#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/ui/text/FontFace.h"

namespace engine::ui {

// A named font: a regular and a bold face, and the families to borrow glyphs from when a
// character is missing (a Latin font showing a Chinese name).
class FontFamily {
public:
    FontFamily(std::string name, std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold)
        : name_(std::move(name)), regular_(std::move(regular)), bold_(std::move(bold)) {}
    void AddFallback(const FontFamily* family) { fallbacks_.push_back(family); }
    const std::string& Name() const { return name_; }
    FontFace& Face(bool bold) const { return bold ? *bold_ : *regular_; }
    // The face that draws `cp`: this family's, else the first fallback's that has it, else
    // this family's (its missing-glyph box).
    FontFace& FaceFor(char32_t cp, bool bold) const;

private:
    std::string name_;
    std::unique_ptr<FontFace> regular_;
    std::unique_ptr<FontFace> bold_;
    std::vector<const FontFamily*> fallbacks_;
};

// The font families of content/fonts/fonts.json and the family of each language. Language codes
// are BCP 47 tags as the game uses them: "en", "fr", "es", "de", "zh-TW", "zh-CN", "ja", "ko".
// Main thread only.
class FontLibrary {
public:
    // The family called `name`; the default family for an empty or unknown name (an unknown one
    // is logged once).
    static const FontFamily& Family(std::string_view name);
    static bool HasFamily(std::string_view name);
    // The family name configured for a language; the default family for other codes.
    static std::string FamilyForLanguage(std::string_view languageCode);
    static std::string DefaultFamilyName();
    // Replaces the configuration (tests; the format of fonts.json). Faces reload lazily.
    static void Configure(const Json& configuration);
    // Forgets the configuration; the next use reads fonts.json again.
    static void Reset();
    // Counts configurations and resets, so that what was measured with earlier fonts is dropped.
    static std::uint64_t Generation();
};

}  // namespace engine::ui
