/*
 * Builds what a label receives for a localised text. Both public builders decide whether the
 * language counts as CJK and which other spacing applies, then leave the size tag, spacing and
 * font to Compose.
 */
#include "foundation/data/LocalisedLabelText.h"

namespace LocalisedText {
namespace {

constexpr float kCjkLineSpacing = 15.0f;
constexpr float kIdLineSpacing = -20.0f;
constexpr float kGivenTextLineSpacing = -30.0f;

// The spacing passed in counts only outside CJK; nullopt there leaves the label's own spacing
// alone.
LocalisedLabelText Compose(std::string_view text, bool cjk, std::optional<float> otherLineSpacing,
                           std::optional<std::string> font) {
    LocalisedLabelText result;
    result.text = WrapInSize(text, cjk ? "130" : "100");
    result.lineSpacing = cjk ? std::optional<float>(kCjkLineSpacing) : otherLineSpacing;
    result.font = std::move(font);
    return result;
}

}  // namespace

bool IsCjk(UIOptionsTypes::LanguageType language) {
    using Language = UIOptionsTypes::LanguageType;
    return language == Language::ZH_TW || language == Language::ZH_CN || language == Language::JP ||
           language == Language::KR;
}

std::string WrapInSize(std::string_view text, std::string_view percent) {
    std::string wrapped;
    // The tag pieces take 6 + 2 + 7 characters and a three-digit percent 3 more, 18 in all, so 20
    // spares the appends a reallocation.
    wrapped.reserve(text.size() + 20);
    wrapped.append("<size=").append(percent).append("%>").append(text).append("</size>");
    return wrapped;
}

LocalisedLabelText ForTextId(std::string_view text, UIOptionsTypes::LanguageType language,
                             std::optional<std::string> font) {
    return Compose(text, IsCjk(language), kIdLineSpacing, std::move(font));
}

LocalisedLabelText ForGivenText(std::string_view text, UIOptionsTypes::LanguageType language,
                                bool modifyFontSizeBaseOnLanguage, std::optional<std::string> font) {
    if (!modifyFontSizeBaseOnLanguage) {
        // Passing false holds even a CJK text at 100 %; the font is still handed on.
        return Compose(text, false, std::nullopt, std::move(font));
    }
    return Compose(text, IsCjk(language), kGivenTextLineSpacing, std::move(font));
}

}  // namespace LocalisedText
