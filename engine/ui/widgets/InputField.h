#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/ValueEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine::ui {

class Text;

// Editable text. A click focuses it (it becomes the event system's selected object); typed text
// and editing keys then arrive through the event system. The text label shows the text (masked
// for passwords, with a caret while focused); the placeholder shows while it is empty.
// OnValueChanged follows every edit, OnEndEdit comes when focus leaves, OnSubmit on Return in a
// single-line field.
class InputField : public Selectable, public PointerClickHandler, public TextInputHandler {
    HOPLIN_COMPONENT(InputField)
public:
    enum class ContentType : int {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
    };
    HOPLIN_NESTED_ENUM(ContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name,
                       EmailAddress, Password, Pin)
    enum class LineType : int { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    HOPLIN_NESTED_ENUM(LineType, SingleLine, MultiLineSubmit, MultiLineNewline)

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("TextComponent", textComponent_);
        v("Placeholder", placeholder_);
        v("Text", text_);
        v("CharacterLimit", characterLimit_);
        v("ContentType", contentType_);
        v("LineType", lineType_);
        v("ReadOnly", readOnly_);
        v("CaretBlinkRate", caretBlinkRate_);
        v("OnValueChanged", onValueChanged);
        v("OnEndEdit", onEndEdit);
        v("OnSubmit", onSubmit);
    }

    ValueEvent<std::string> onValueChanged;
    ValueEvent<std::string> onEndEdit;
    ValueEvent<std::string> onSubmit;

    void OnEnable() override;
    void Update() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(UiKey key) override;

    const std::string& GetText() const { return text_; }
    // Raises OnValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }
    void SetTextComponent(Text* text) { textComponent_ = text; }
    void SetPlaceholder(Graphic* placeholder) { placeholder_ = placeholder; }

private:
    bool Accepts(char32_t cp) const;
    void ShowText();

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    int characterLimit_ = 0;  // 0: no limit
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    float caretBlinkRate_ = 0.85f;
    bool focused_ = false;
    float caretTime_ = 0.0f;
    bool caretShown_ = false;
};

}  // namespace engine::ui
