#pragma once

#include "economy/data/Currency.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One currency amount with its icon on an upgrade row: the first image and the first label among
// its children.
class CurrencyBoxHolder : public engine::Component {
    HOPLIN_COMPONENT(CurrencyBoxHolder)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;

    void SetCurrencyBox(const Currency& currency, engine::Color textColour);
    void ShowCurrencyBox(bool show);

    engine::ui::Text* Label() const { return _currencyTextBox.Get(); }
    engine::ui::Image* Icon() const { return _currencyBoxImage.Get(); }

private:
    engine::Ref<engine::ui::Image> _currencyBoxImage;
    engine::Ref<engine::ui::Text> _currencyTextBox;
};
