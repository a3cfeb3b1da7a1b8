#pragma once

#include "engine/core/Component.h"

// What the wallet needs of a currency counter on screen: when its currency changes, it is told
// the new balance and counts its shown number to it over the given time. The HUD's currency
// counters derive from it and register with the wallet for their currency.
class CurrencyItemDisplay : public engine::Component {
public:
    virtual void UpdateDisplayText(float tweenDuration, float newValue) = 0;
};
