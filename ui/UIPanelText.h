#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// What the dialogs share: their labels written in the saved language's font and size, and one
// click listener per button.
namespace UIPanelText {

// Labels of the dialogs' buttons in the text table.
inline constexpr int kYesLabel = 136;
inline constexpr int kNoLabel = 137;
// The text table's 306 is an upgrade title, so OK has an id of its own.
inline constexpr int kOkLabel = 138;
inline constexpr int kClaimFreeLabel = 286;
inline constexpr int kWatchAdLabel = 287;

// The id's text in the saved language; empty for an id without one (such as -1).
std::string TextOf(int textId);
// The text with the language's size and font; a null label is skipped.
void Write(engine::ui::Text* label, std::string_view text);
void Write(engine::ui::Text* label, int textId);
// The text as it is, in the label's own font (the fixed English messages).
void WriteRaw(engine::ui::Text* label, std::string_view text);
// Every listener added by code goes first, so a dialog set up twice never runs two handlers
// for one tap.
void ReplaceClickListener(engine::ui::Button* button, std::function<void()> listener);

}  // namespace UIPanelText
