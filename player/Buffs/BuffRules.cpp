#include "player/Buffs/BuffRules.h"

#include <algorithm>
#include <cmath>

#include "foundation/data/BuffAsset.h"

namespace BuffRules {
namespace {

constexpr float kPermanentDuration = -1.0f;

// Whole seconds of real time left, from 0 to the duration cut to whole seconds. A clock behind
// the start (it was set back) counts as no time gone, never as time gained. Worked in doubles,
// which hold every saved time exactly, so no start or duration can overflow the sum.
double RealTimeLeft(const BuffSaveData& record, const BuffAsset::BuffData& definition, std::int64_t now) {
    const double duration = std::trunc(static_cast<double>(definition.Duration));
    const double gone = std::max(static_cast<double>(now) - static_cast<double>(record.StartUnixTime), 0.0);
    return std::clamp(duration - gone, 0.0, std::max(duration, 0.0));
}

}  // namespace

bool IsActive(const BuffSaveData& record, const BuffAsset& table, std::int64_t now) {
    const BuffAsset::BuffData* definition = table.GetBuff(record.BuffType);
    if (!definition)
        return false;
    if (definition->Duration == kPermanentDuration)
        return true;
    if (record.ElapseDuration == BuffSaveData::kEndedDisplayAllTime)
        return false;
    if (definition->OffGameCountDown)
        return RealTimeLeft(record, *definition, now) > 0.0;
    return record.ElapseDuration < definition->Duration;
}

bool IsBuffDurationPermanent(const BuffSaveData& record, const BuffAsset& table) {
    const BuffAsset::BuffData* definition = table.GetBuff(record.BuffType);
    return definition && definition->Duration == kPermanentDuration;
}

bool IsBuffDisplayAllTime(const BuffSaveData& record, const BuffAsset& table) {
    const BuffAsset::BuffData* definition = table.GetBuff(record.BuffType);
    return definition && definition->PermanentShowBuff;
}

double GetRemainDuration(const BuffSaveData& record, const BuffAsset& table, std::int64_t now) {
    const BuffAsset::BuffData* definition = table.GetBuff(record.BuffType);
    if (!definition)
        return 0.0;
    if (definition->Duration == kPermanentDuration)
        return -1.0;
    if (definition->OffGameCountDown)
        return RealTimeLeft(record, *definition, now);
    return std::max(static_cast<double>(definition->Duration - record.ElapseDuration), 0.0);
}

bool RestartAtClockIfSetBack(BuffSaveData& record, const BuffAsset& table, std::int64_t now) {
    const BuffAsset::BuffData* definition = table.GetBuff(record.BuffType);
    if (!definition || !definition->OffGameCountDown || record.StartUnixTime <= now)
        return false;
    record.StartUnixTime = now;
    record.LastUpdateUnixTime = now;
    return true;
}

float GetValue(const BuffSaveData& record, const BuffAsset& table, int index) {
    const BuffAsset::BuffData* definition = table.GetBuff(record.BuffType);
    return definition ? definition->GetValue(index) : 0.0f;
}

}  // namespace BuffRules
