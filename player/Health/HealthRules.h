#pragma once

// The numbers behind the character's health and sleep.
namespace HealthRules {

// A hit keeps the character awake this long beyond the idle threshold.
inline constexpr float kIdleTimerAfterHit = -3.5f;
// Idle seconds before sleep without the sleep-beam power-up.
inline constexpr float kIdleSecondsToSleep = 6.0f;
// Share of the maximum health regained per second awake, without regeneration upgrades.
inline constexpr float kRegenerationPerSecond = 0.007f;
// At or below this share of the maximum the screen warns.
inline constexpr float kCriticalHealthProportion = 0.3f;

// Health after a hit: the amount counts in whole points (towards zero), and the result stays
// within [0, maxHealth], or [1, maxHealth] while invincible.
float AfterDamage(float health, float amount, float maxHealth, bool invincible);
// `shortening` is value 2 of the sleep-beam power-up (0 without one); one that would not
// shorten sensibly (at or below -1) counts as 0.
float InactiveThreshold(float shortening);
// Health regained in one step. `sleepBoost` (value 1 of the power-up) counts only while asleep
// and never slows regeneration down.
float Regeneration(float stepSeconds, float maxHealth, float healthRegenSpeed, bool asleep, float sleepBoost);
// 0 for a character without health.
float Proportion(float health, float maxHealth);
bool IsCritical(float health, float maxHealth);

}  // namespace HealthRules
