#pragma once

#include "economy/data/Currency.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One price entry of a lab upgrade row: the currency's icon and its amount in the short
// four-character form, on an object of its own that shows only for an amount above 0.
class UpgradeCurrenciesUI : public engine::Component {
    HOPLIN_COMPONENT(UpgradeCurrenciesUI)
public:
    engine::Ref<engine::ui::Image> CurrencyCostIcon;
    engine::Ref<engine::ui::Text> CurrencyCostText;

    template <class V>
    void Fields(V& v) {
        v("CurrencyCostIcon", CurrencyCostIcon);
        v("CurrencyCostText", CurrencyCostText);
    }

    void SetCurrencyUI(const Currency& currency, engine::Color textColour);
    void Hide();
    const Currency& GetCurrency() const { return _currency; }
    std::string AmountText() const { return CurrencyCostText ? CurrencyCostText->GetText() : std::string(); }

private:
    Currency _currency;
};
