/*
 * Parses the ConditionValue text of repair and pull missions into the condition's tag and switch
 * position. Read chooses the format by the kind already set in the condition, and ReadPull hands
 * each coordinate to ReadCoordinate. Throughout, an empty optional means success and a string is
 * the reason for failure.
 */
#include "economy/Missions/MissionObjectTargets.h"

#include <string_view>

#include "foundation/converters/CsvText.h"
#include "foundation/converters/RemoteNumber.h"

namespace MissionObjectTargets {

namespace {

using ConditionType = MissionCompleteCondition::ConditionType;

// "x:30" into 30 for the label wanted; the reason when it is another label or no number.
std::optional<std::string> ReadCoordinate(std::string_view piece, char label, float& out) {
    // Trimming first allows spaces after the commas: " y:750" becomes "y:750", the label matches
    // and "750" is read as 750. The size test must precede the two index reads; out is written
    // only on success.
    const std::string_view trimmed = CsvText::Trim(piece);
    double value = 0.0;
    if (trimmed.size() < 2 || trimmed[0] != label || trimmed[1] != ':' ||
        !RemoteNumber::ReadDecimal(trimmed.substr(2), value)) {
        return "switch position piece '" + std::string(trimmed) + "' is not " + label + ":NUMBER";
    }
    out = static_cast<float>(value);
    return std::nullopt;
}

std::optional<std::string> ReadPull(std::string_view value, MissionCompleteCondition& condition) {
    std::string_view tag;
    std::string_view position;
    if (!CsvText::SplitAtFirstComma(value, tag, position)) {
        return "pull condition '" + std::string(value) + "' names no switch position (TAG,x:X,y:Y)";
    }
    std::string_view x;
    std::string_view y;
    if (!CsvText::SplitAtFirstComma(position, x, y)) {
        return "pull condition '" + std::string(value) + "' has no y coordinate";
    }
    // Parsed into a local, so a bad coordinate leaves the condition unchanged.
    engine::Vector2 where;
    if (auto error = ReadCoordinate(x, 'x', where.x)) {
        return error;
    }
    if (auto error = ReadCoordinate(y, 'y', where.y)) {
        return error;
    }
    condition.ConditionObjectTag = std::string(CsvText::Trim(tag));
    condition.ConditionPosition = where;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Read(const MissionDataConverter& remote, MissionCompleteCondition& condition) {
    // CompleteConditionType must be set before this call.
    switch (condition.CompleteConditionType) {
        case ConditionType::RepairObject:
            condition.ConditionObjectTag = std::string(CsvText::Trim(remote.ConditionValue));
            return std::nullopt;
        case ConditionType::MoveObject:
            return ReadPull(remote.ConditionValue, condition);
        default:
            return std::nullopt;
    }
}

}  // namespace MissionObjectTargets
