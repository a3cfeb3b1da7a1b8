#include "player/Buffs/BuffRules.h"

#include <algorithm>

#include "foundation/data/BuffAsset.h"

namespace BuffRules {
namespace {

constexpr float kPermanentDuration = -1.0f;

std::int64_t RealTimeEnd(const BuffSaveData& record, const BuffAsset::BuffData& definition) {
    return record.StartUnixTime + static_cast<std::int64_t>(definition.Duration);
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
        return now < RealTimeEnd(record, *definition);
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
    const double left = definition->OffGameCountDown
                            ? static_cast<double>(RealTimeEnd(record, *definition) - now)
                            : static_cast<double>(definition->Duration - record.ElapseDuration);
    return std::max(left, 0.0);
}

float GetValue(const BuffSaveData& record, const BuffAsset& table, int index) {
    const BuffAsset::BuffData* definition = table.GetBuff(record.BuffType);
    return definition ? definition->GetValue(index) : 0.0f;
}

}  // namespace BuffRules
