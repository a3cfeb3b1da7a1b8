#pragma once

#include <vector>

namespace engine {

// A float over time (or over 0..1 of a line's length or a particle's life): keys in time order,
// linear between keys, held flat before the first and after the last. Scene form:
// {"Keys": [{"Time": 0, "Value": 1}, ...]}.
struct FloatCurve {
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
        template <class V>
        void Fields(V& v) {
            v("Time", Time);
            v("Value", Value);
        }
    };
    std::vector<Key> Keys;

    template <class V>
    void Fields(V& v) {
        v("Keys", Keys);
    }

    static FloatCurve Constant(float value) { return {{{0.0f, value}}}; }
    static FloatCurve Linear(float from, float to) { return {{{0.0f, from}, {1.0f, to}}}; }
    bool IsEmpty() const { return Keys.empty(); }
    // `fallback` when there are no keys.
    float Evaluate(float time, float fallback = 1.0f) const;
};

}  // namespace engine
