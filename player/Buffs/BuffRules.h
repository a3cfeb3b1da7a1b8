#pragma once

#include <cstdint>

#include "player/data/BuffSaveData.h"

class BuffAsset;

// What an owned buff's record means under the buff table: whether it runs, and for how much
// longer. `now` is UTC Unix seconds. A record whose buff the table lacks never runs.
namespace BuffRules {

// Permanent buffs (duration -1) always run; a display-all-time record that ended does not;
// real-time buffs run until their start plus the whole seconds of their duration; play-time
// buffs until their consumed time reaches the duration. A buff never has more time left than
// its duration: a clock behind a real-time buff's start (set back) counts as no time gone.
bool IsActive(const BuffSaveData& record, const BuffAsset& table, std::int64_t now);
bool IsBuffDurationPermanent(const BuffSaveData& record, const BuffAsset& table);
bool IsBuffDisplayAllTime(const BuffSaveData& record, const BuffAsset& table);
// Seconds left, never negative; -1 for a permanent buff, 0 without a definition.
double GetRemainDuration(const BuffSaveData& record, const BuffAsset& table, std::int64_t now);
// A real-time buff whose start lies ahead of the clock (it was set back) starts again at `now`,
// so it ends one duration later instead of once the clock is back at the old start, years
// later perhaps. True when the record changed.
bool RestartAtClockIfSetBack(BuffSaveData& record, const BuffAsset& table, std::int64_t now);
// The definition's value at `index`; 0 without one.
float GetValue(const BuffSaveData& record, const BuffAsset& table, int index);

}  // namespace BuffRules
