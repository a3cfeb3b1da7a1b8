/*
 * Holds the health arithmetic as functions without state, so results depend on the arguments and
 * constants alone.
 */
#include "player/Health/HealthRules.h"

#include <algorithm>
#include <cmath>

namespace HealthRules {

float AfterDamage(float health, float amount, float maxHealth, bool invincible) {
    const float lowest = invincible ? 1.0f : 0.0f;
    // Fractions of damage are dropped: 12.9 takes off 12.
    const float after = health - std::trunc(amount);
    // The lower bound is held to maxHealth because std::clamp needs it not to exceed the upper
    // one.
    return std::clamp(after, std::min(lowest, maxHealth), std::max(maxHealth, 0.0f));
}

float InactiveThreshold(float shortening) {
    // At -1 or below the divisor would be zero or negative, so such values count as no shortening.
    // A value of 1 halves the time.
    const float w = shortening > -1.0f ? shortening : 0.0f;
    return kIdleSecondsToSleep / (1.0f + w);
}

float Regeneration(float stepSeconds, float maxHealth, float healthRegenSpeed, bool asleep,
                   float sleepBoost) {
    const float factor = asleep ? std::max(1.0f, 1.0f + sleepBoost) : 1.0f;
    return factor * stepSeconds * maxHealth * kRegenerationPerSecond * (healthRegenSpeed + 1.0f);
}

float Proportion(float health, float maxHealth) {
    return maxHealth > 0.0f ? health / maxHealth : 0.0f;
}

bool IsCritical(float health, float maxHealth) {
    return Proportion(health, maxHealth) <= kCriticalHealthProportion;
}

}  // namespace HealthRules
