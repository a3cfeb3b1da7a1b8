/*
 * Fills one block of the stat breakdown. SetValue sends each source through ShowRow, which hides a
 * row without a contribution or writes its text with Format, and then shows the block only if some
 * row is visible. The block's _itemType decides both the text format and whether the base value
 * takes part.
 */
#include "ui/Stats/UIStatBreakdownItem.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/extensions/FormatStringExtension.h"

HOPLIN_REGISTER_COMPONENT(UIStatBreakdownItem);

namespace {

std::string Percent(float value, const char* format) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value * 100.0f));
    return buffer;
}

}  // namespace

std::string UIStatBreakdownItem::Format(UIStatBreakdownType type, float value) {
    switch (type) {
        case UIStatBreakdownType::Additive:
            return "+ " + FormatStringExtension::FormatToFourCharString(value, false);
        case UIStatBreakdownType::Multiplicative:
            return "x " + FormatStringExtension::FormatToFourCharString(value, false);
        case UIStatBreakdownType::AdditivePercentage:
            return Percent(value, "+ %.1f%% ");
        case UIStatBreakdownType::MultiplicativePercentage:
            return Percent(value, "+ %.1f%%");
    }
    // Reached only by a value outside the enum, which gives an empty text.
    return {};
}

bool UIStatBreakdownItem::ShowRow(engine::ui::Text* row, float value, bool counts) {
    if (!row)
        return false;
    // The row object is the label's parent when it has one (the label sits on a line).
    engine::GameObject& line = row->gameObject();
    // The comparison with zero is exact, so negative values are shown too. A hidden row keeps its
    // old text, which is rewritten before it is shown again.
    const bool shown = counts && value != 0.0f;
    line.SetActive(shown);
    if (shown)
        row->SetText(Format(_itemType, value));
    return shown;
}

void UIStatBreakdownItem::HideBlock() {
    gameObject().SetActive(false);
}

void UIStatBreakdownItem::SetValue(float base, float playerUpgrade, float farmUpgrade, float prototypeUpgrade,
                                   float purchaseItem, float discoEvent) {
    // The base value is a starting amount and not a factor, so the multiplying blocks hide its row
    // even when it is not zero.
    const bool baseCounts =
        _itemType == UIStatBreakdownType::Additive || _itemType == UIStatBreakdownType::AdditivePercentage;
    bool any = ShowRow(_baseValueText.Get(), base, baseCounts);
    // The |= form always calls ShowRow. With || the calls would stop at the first visible row and
    // leave the later ones in their old state.
    any |= ShowRow(_playerUpgradeText.Get(), playerUpgrade, true);
    any |= ShowRow(_farmUpgradeText.Get(), farmUpgrade, true);
    any |= ShowRow(_prototypeUpgradeText.Get(), prototypeUpgrade, true);
    any |= ShowRow(_purchaseItemText.Get(), purchaseItem, true);
    any |= ShowRow(_discoEventText.Get(), discoEvent, true);
    // Also brings back a block that HideBlock switched off, as soon as one source counts.
    gameObject().SetActive(any);
}
