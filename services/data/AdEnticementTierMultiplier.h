#pragma once

// One enticement tier: a tier-multiplied reward pays its base amount times one plus a multiplier
// drawn between the two bounds.
struct AdEnticementTierMultiplier {
    int Tier = 0;
    float MinMultiplier = 0.0f;
    float MaxMultiplier = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Tier", Tier);
        v("MinMultiplier", MinMultiplier);
        v("MaxMultiplier", MaxMultiplier);
    }
};
