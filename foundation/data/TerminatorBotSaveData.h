#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "entities/data/TerminatorBotTypes.h"

// The terminator robot: owned for good, or activated for a while by watching an advertisement.
struct TerminatorBotSaveData {
    TerminatorBotTypes::BotState BotState = TerminatorBotTypes::BotState::Deactivate;
    engine::Vector2 BotPosition;
    // UTC Unix seconds of the last activation.
    std::int64_t LastActivateTime = 0;
    // Seconds elapsed in the current timed activation.
    float TrialElapsedTime = 0.0f;
    bool Purchased = false;
    bool AdActivateMode = true;
    bool ShowActivateUI = false;

    template <class V>
    void Fields(V& v) {
        v("BotState", BotState);
        v("BotPosition", BotPosition);
        v("LastActivateTime", LastActivateTime);
        v("TrialElapsedTime", TrialElapsedTime);
        v("Purchased", Purchased);
        v("AdActivateMode", AdActivateMode);
        v("ShowActivateUI", ShowActivateUI);
    }
};
