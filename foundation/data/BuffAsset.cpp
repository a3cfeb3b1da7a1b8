#include "foundation/data/BuffAsset.h"

#include <string>

#include "devtools/logging/Debug.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/EnumNameMatcher.h"
#include "foundation/converters/RemoteJsonRowRecords.h"
#include "foundation/converters/RemoteNumber.h"

namespace {

bool ReadsAsTrue(std::string_view text) {
    return CsvText::EqualsIgnoreCase(CsvText::Trim(text), "true");
}

void ApplyRow(BuffAsset::BuffTable& table, const BuffDataConverter& row) {
    const BuffAsset::BuffType key = GetEnumType<BuffAsset::BuffType>(row.ID);
    BuffAsset::BuffData* data = table.Find(key);
    if (data == nullptr) {
        data = &table.insert_or_assign(key, BuffAsset::BuffData{});
    }
    data->BuffType = key;
    data->NameId = row.NameID;
    data->DescId = row.DescID;
    data->Duration = row.Duration;
    data->OffGameCountDown = ReadsAsTrue(row.OffGameCountDown);
    data->Values = BuffAsset::ParseValues(row.Values);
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
        if (!RemoteNumber::ReadDecimal(number, value)) {
            Debug::LogError("Invalid float value: " + piece);
            values.push_back(0.0f);
            continue;
        }
        values.push_back(static_cast<float>(percentage ? value / 100.0 : value));
    }
    return values;
}
