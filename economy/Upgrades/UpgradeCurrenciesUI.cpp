/*
 * Shows one price on its own object and remembers it for GetCurrency, working with whichever of
 * the icon, label and asset controller are present.
 */
#include "economy/Upgrades/UpgradeCurrenciesUI.h"

#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"

HOPLIN_REGISTER_COMPONENT(UpgradeCurrenciesUI);

void UpgradeCurrenciesUI::SetCurrencyUI(const Currency& currency, engine::Color textColour) {
    _currency = currency;
    // Only visibility depends on the amount; the icon and label below are still updated for an
    // amount of 0.
    gameObject().SetActive(currency.Value > 0.0f);
    const AssetController* assets = AssetController::Instance();
    if (engine::ui::Image* icon = CurrencyCostIcon.Get(); icon && assets) {
        if (const auto* display = assets->GameCurrencyAsset.GetCurrencyData(currency.CurrencyType))
            icon->SetSprite(display->CurrencyImage);
    }
    if (engine::ui::Text* label = CurrencyCostText.Get()) {
        label->SetColor(textColour);
        const std::string amount = FormatStringExtension::FormatToFourCharString(currency.Value, true);
        if (assets)
            assets->HoplinGameDataAsset.SetText(*label, amount, true);
        else
            label->SetText(amount);
    }
}

void UpgradeCurrenciesUI::Hide() {
    // Clears the remembered price as well, so GetCurrency does not go on returning the hidden one.
    _currency = Currency{};
    gameObject().SetActive(false);
}
