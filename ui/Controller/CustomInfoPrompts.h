#pragma once

class UICustomInfo;

// The fixed prompts shown in the custom info dialog.
namespace CustomInfoPrompts {

// "Quit?" with Yes and No, borderless; Yes quits the application.
void ShowQuitPrompt(UICustomInfo& dialog);
// The loot box drop rates with OK.
void ShowLootBoxRates(UICustomInfo& dialog);

}  // namespace CustomInfoPrompts
