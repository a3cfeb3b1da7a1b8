/*
 * Null-tolerant helpers that fetch text by id, write it to labels with or without the language's
 * styling, and bind button clicks.
 */
#include "ui/UIPanelText.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/assets/AssetController.h"

namespace UIPanelText {

std::string TextOf(int textId) {
    const AssetController* assets = AssetController::Instance();
    // Without the registry the result is an empty string, so writing by id then blanks the label
    // instead of keeping its old text.
    return assets ? assets->HoplinGameDataAsset.GetText(textId) : std::string();
}

void Write(engine::ui::Text* label, std::string_view text) {
    if (!label)
        return;
    // A panel shown without the registry (a test scene of the panel alone) shows the text as it
    // stands.
    if (const AssetController* assets = AssetController::Instance())
        assets->HoplinGameDataAsset.SetText(*label, text, true);
    else
        label->SetText(std::string(text));
}

void Write(engine::ui::Text* label, int textId) {
    Write(label, TextOf(textId));
}

void WriteRaw(engine::ui::Text* label, std::string_view text) {
    if (label)
        label->SetText(std::string(text));
}

void ReplaceClickListener(engine::ui::Button* button, std::function<void()> listener) {
    if (!button)
        return;
    // Removal comes before the test of the new listener, so passing an empty function leaves the
    // button with no listener added by code.
    button->onClick.RemoveAllListeners();
    if (listener)
        button->onClick.AddListener(std::move(listener));
}

}  // namespace UIPanelText
