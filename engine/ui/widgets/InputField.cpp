/*
 * Holds an edited string and shows it, with mask and caret, in a separate label. Focus is the
 * gate: OnSelect and OnDeselect switch it, and typed text, keys and caret blinking are ignored
 * without it. Edits from the keyboard are built on a copy and passed to SetText, which stores
 * them, redraws through ShowText and notifies listeners.
 */
#include "engine/ui/widgets/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(InputField);

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_)
        return;
    caretTime_ += Time::UnscaledDeltaTime();
    // The caret shows for the first half of each cycle. At a rate of 0.85 a cycle lasts about 1.18
    // seconds, so it is on for about 0.59. A rate of zero or less keeps it lit.
    const bool shown = caretBlinkRate_ <= 0.0f || std::fmod(caretTime_ * caretBlinkRate_, 1.0f) < 0.5f;
    if (shown != caretShown_) {
        caretShown_ = shown;
        ShowText();
    }
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable())
        ActivateInputField();
}

void InputField::ActivateInputField() {
    if (EventSystem* events = EventSystem::Current();
        events && events->CurrentSelectedGameObject() != &gameObject())
        events->SetSelectedGameObject(&gameObject());
    else if (!focused_)
        OnSelect();
}

void InputField::DeactivateInputField() {
    if (EventSystem* events = EventSystem::Current();
        events && events->CurrentSelectedGameObject() == &gameObject())
        events->SetSelectedGameObject(nullptr);
    else if (focused_)
        OnDeselect();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    // A read-only field is still selected, but never takes focus here, so it shows no caret and
    // raises no onEndEdit.
    if (readOnly_ || focused_)
        return;
    focused_ = true;
    caretTime_ = 0.0f;
    caretShown_ = true;
    ShowText();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    if (!focused_)
        return;
    // Cleared before the redraw and the event, so the caret is gone and listeners already find the
    // field unfocused.
    focused_ = false;
    caretShown_ = false;
    ShowText();
    onEndEdit.Invoke(text_);
}

bool InputField::Accepts(char32_t cp) const {
    const bool digit = cp >= '0' && cp <= '9';
    const bool letter = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return digit || (cp == '-' && text_.empty());
        case ContentType::DecimalNumber:
            return digit || (cp == '-' && text_.empty()) ||
                   (cp == '.' && text_.find('.') == std::string::npos);
        case ContentType::Pin:
            return digit;
        case ContentType::Alphanumeric:
            return digit || letter;
        case ContentType::EmailAddress:
            return cp > ' ' && cp != 0x7F;
        default:
            // Control characters, line breaks among them, are refused for each content type;
            // OnTextInput admits a newline by its own test.
            return cp >= ' ' && cp != 0x7F;
    }
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || readOnly_)
        return;
    std::string edited = text_;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = DecodeUtf8(utf8, i);
        const bool newline = cp == '\n' && lineType_ == LineType::MultiLineNewline;
        // The limit counts code points, not bytes. With a limit of 3 and "ab" in the field, typing
        // "cd" gives "abc".
        if (characterLimit_ > 0 && static_cast<int>(CountUtf8(edited)) >= characterLimit_)
            break;
        if (newline || Accepts(cp))
            AppendUtf8(edited, cp);
    }
    // The whole batch is applied at once, so a multi-character input raises one change event.
    SetText(std::move(edited));
}

void InputField::OnKey(UiKey key) {
    if (!focused_)
        return;
    switch (key) {
        case UiKey::Backspace:
            if (!readOnly_ && !text_.empty()) {
                std::string edited = text_;
                PopUtf8(edited);
                SetText(std::move(edited));
            }
            break;
        case UiKey::Return:
            if (lineType_ == LineType::MultiLineNewline) {
                // Goes the way of typed text, so the read-only flag and the character limit also
                // apply to line breaks.
                OnTextInput("\n");
            } else {
                // Submit comes before the loss of focus, so listeners get onSubmit first and
                // onEndEdit after it.
                onSubmit.Invoke(text_);
                DeactivateInputField();
            }
            break;
        case UiKey::Escape:
            // The edited text is kept; leaving with Escape does not restore the earlier one.
            DeactivateInputField();
            break;
        default:
            break;
    }
}

void InputField::SetText(std::string text) {
    // Setting an equal text does nothing, so a listener that writes the same value back causes no
    // endless round of events.
    if (text == text_)
        return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    ShowText();
}

void InputField::ShowText() {
    if (Text* label = textComponent_.Get()) {
        std::string shown;
        // One asterisk per code point, so a two-byte letter does not show as two.
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
            shown.assign(CountUtf8(text_), '*');
        else
            shown = text_;
        if (focused_ && caretShown_)
            shown += '|';
        // Typed tags must appear as characters rather than be read as styling.
        label->SetRichText(false);
        label->SetText(std::move(shown));
    }
    // An empty field hides its placeholder as soon as it is focused.
    if (Graphic* placeholder = placeholder_.Get())
        placeholder->gameObject().SetActive(text_.empty() && !focused_);
}

}  // namespace engine::ui
