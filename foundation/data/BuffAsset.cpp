/*
 * Applies remote buff rows to the buff table in order, so a later row with the same id overwrites
 * an earlier one. A row's value list is parsed first, then checked together with its duration, and
 * only an accepted row is written. UpdateData writes into the object's own table; UpdatedTable
 * runs the same steps on a copy and leaves the object as it was.
 */
#include "foundation/data/BuffAsset.h"

#include <cmath>
#include <string>
#include <utility>

#include "devtools/logging/Debug.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/EnumNameMatcher.h"
#include "foundation/converters/RemoteNumber.h"
#include "foundation/data/RemoteJsonRowRecords.h"

namespace {

bool ReadsAsTrue(std::string_view text) {
    return CsvText::EqualsIgnoreCase(CsvText::Trim(text), "true");
}

constexpr float kPermanentDuration = -1.0f;
// The sleep-beam power-up's third value shortens the idle time as 6 / (1 + value).
constexpr int kSleepShorteningIndex = 2;

// What makes the row unusable, empty when nothing does. Durations and values feed divisions
// and timers, so they must be finite and of the right sign.
std::string RowProblem(BuffAsset::BuffType key, float duration, const std::vector<float>& values) {
    // The only negative duration that passes is exactly -1: -0.5 is refused, while 0 is accepted.
    // NaN is not below 0, so it takes the finite check to catch it.
    if (!std::isfinite(duration) || (duration < 0.0f && duration != kPermanentDuration)) {
        return "duration " + std::to_string(duration) + " is neither -1 nor a finite number of seconds";
    }
    for (const float value : values) {
        if (!std::isfinite(value)) {
            return "a value is not finite";
        }
    }
    // At -1 the divisor 1 + value would be 0, and below that negative. A list of two values or
    // fewer has no such value and passes.
    if (key == BuffAsset::BuffType::SleepBeamPowerUp && values.size() > kSleepShorteningIndex &&
        values[kSleepShorteningIndex] <= -1.0f) {
        return "the idle-time value must be above -1";
    }
    return {};
}

void ApplyRow(BuffAsset::BuffTable& table, const BuffDataConverter& row) {
    const BuffAsset::BuffType key = GetEnumType<BuffAsset::BuffType>(row.ID);
    std::vector<float> values = BuffAsset::ParseValues(row.Values);
    if (const std::string problem = RowProblem(key, row.Duration, values); !problem.empty()) {
        Debug::LogError("Buff row " + row.ID + " is not used, the row in force stays: " + problem);
        return;
    }
    // An existing record is edited in place, so fields not set below, such as ShowPriority,
    // survive; a new id starts from the defaults.
    BuffAsset::BuffData* data = table.Find(key);
    if (data == nullptr) {
        data = &table.insert_or_assign(key, BuffAsset::BuffData{});
    }
    data->BuffType = key;
    data->NameId = row.NameID;
    data->DescId = row.DescID;
    data->Duration = row.Duration;
    data->OffGameCountDown = ReadsAsTrue(row.OffGameCountDown);
    data->Values = std::move(values);
}

}  // namespace

BuffAsset::BuffTable BuffAsset::UpdatedTable(const std::vector<BuffDataConverter>& rows) const {
    BuffTable table = BuffDictionary;
    for (const BuffDataConverter& row : rows) {
        ApplyRow(table, row);
    }
    return table;
}

void BuffAsset::UpdateData(const std::vector<BuffDataConverter>& rows) {
    for (const BuffDataConverter& row : rows) {
        ApplyRow(BuffDictionary, row);
    }
}

std::vector<float> BuffAsset::ParseValues(std::string_view text) {
    std::vector<float> values;
    if (text.empty()) {
        return values;
    }
    for (const std::string_view cell : CsvText::SplitCells(text)) {
        const std::string piece = CsvText::RemoveSpaces(CsvText::Trim(cell));
        const bool percentage = piece.find('%') != std::string::npos;
        std::string number;
        for (const char c : piece) {
            if (c != '%') {
                number.push_back(c);
            }
        }
        double value = 0.0;
        // ReadDecimal knows no suffixes, so "5K" is logged here and becomes 0.
        if (!RemoteNumber::ReadDecimal(number, value)) {
            Debug::LogError("Invalid float value: " + piece);
            // The 0 holds the place, so the values after it keep the index that GetValue looks
            // them up by.
            values.push_back(0.0f);
            continue;
        }
        values.push_back(static_cast<float>(percentage ? value / 100.0 : value));
    }
    return values;
}
