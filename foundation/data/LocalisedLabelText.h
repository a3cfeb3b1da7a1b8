#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/data/UIOptionsTypes.h"

// What a label gets when a localised text is set on it: the text wrapped in a size tag, the line
// spacing of the language (or none: keep the label's), and the language's font when one is
// listed. Chinese, Japanese and Korean are drawn at 130 % with tighter line spacing.
struct LocalisedLabelText {
    std::string text;
    std::optional<float> lineSpacing;
    std::optional<std::string> font;
};

namespace LocalisedText {

bool IsCjk(UIOptionsTypes::LanguageType language);

// A text looked up by id: 130 % and spacing 15 for CJK, else 100 % and spacing -20.
LocalisedLabelText ForTextId(std::string_view text, UIOptionsTypes::LanguageType language,
                             std::optional<std::string> font);

// A text the caller built. With `modifyFontSizeBaseOnLanguage`: 130 % and spacing 15 for CJK,
// else 100 % and spacing -30. Without: 100 % and the label's spacing.
LocalisedLabelText ForGivenText(std::string_view text, UIOptionsTypes::LanguageType language,
                                bool modifyFontSizeBaseOnLanguage, std::optional<std::string> font);

std::string WrapInSize(std::string_view text, std::string_view percent);

}  // namespace LocalisedText
