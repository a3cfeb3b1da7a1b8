/*
 * Shows one currency amount with its icon. Awake looks up the image and the label once, and
 * SetCurrencyBox fills whichever of them was found, so it has to run after Awake to have any
 * effect. A missing image or label only leaves that part out.
 */
#include "economy/Upgrades/UIPlayerUpgradeCurrencyBox.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"

HOPLIN_REGISTER_COMPONENT(CurrencyBoxHolder);

void CurrencyBoxHolder::Awake() {
    // The search order decides which image is taken, so another image placed ahead of the icon
    // would be filled in its stead.
    std::vector<engine::ui::Image*> images;
    gameObject().GetComponentsInChildren(images, true);
    if (!images.empty()) {
        _currencyBoxImage = images.front();
    }
    std::vector<engine::ui::Text*> labels;
    gameObject().GetComponentsInChildren(labels, true);
    if (!labels.empty()) {
        _currencyTextBox = labels.front();
    }
}

void CurrencyBoxHolder::SetCurrencyBox(const Currency& currency, engine::Color textColour) {
    const AssetController* assets = AssetController::Instance();
    if (engine::ui::Image* icon = _currencyBoxImage.Get(); icon && assets) {
        // A currency without display data keeps the sprite already shown, while the amount below
        // still changes.
        if (const GameCurrencyData* display =
                assets->GameCurrencyAsset.GetCurrencyData(currency.CurrencyType)) {
            icon->SetSprite(display->CurrencyImage);
        }
    }
    if (engine::ui::Text* label = _currencyTextBox.Get()) {
        const std::string amount = FormatStringExtension::FormatCurrency(currency, false, false);
        if (assets) {
            assets->HoplinGameDataAsset.SetText(*label, amount, true);
        } else {
            label->SetText(amount);
        }
        // Set after the text and on both paths, so the colour applies with or without the asset
        // registry.
        label->SetColor(textColour);
    }
}

void CurrencyBoxHolder::ShowCurrencyBox(bool show) {
    gameObject().SetActive(show);
}
