/*
 * Evaluates a keyed curve by scanning for the first key at or after `time`.
 */
#include "engine/animation/FloatCurve.h"

#include <cstddef>

namespace engine {

float FloatCurve::Evaluate(float time, float fallback) const {
    if (Keys.empty())
        return fallback;
    if (time <= Keys.front().Time)
        return Keys.front().Value;
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        const Key& a = Keys[i - 1];
        const Key& b = Keys[i];
        if (time <= b.Time) {
            const float span = b.Time - a.Time;
            // Keys (0, 1) and (2, 5) at time 0.5 give 1 + 4 * 0.25 = 2.
            return span > 0.0f ? a.Value + (b.Value - a.Value) * ((time - a.Time) / span) : b.Value;
        }
    }
    return Keys.back().Value;
}

}  // namespace engine
