/*
 * Converts rows of the remote mission table into MissionData, links them into a sequence and finds
 * where they stand in the text. ApplyRow writes straight into the caller's row and stops at the
 * first malformed field, so after an error the fields read earlier stay changed. Its helpers
 * return an error text on failure and nullopt on success. NextMissions works on the whole table at
 * once, because a successor depends on the Order of the other rows.
 */
#include "economy/Missions/MissionRemoteRows.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/reflect/JsonText.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/EnumNameMatcher.h"
#include "foundation/converters/RemoteNumber.h"

namespace MissionRemoteRows {

namespace {

using ConditionType = MissionCompleteCondition::ConditionType;
using WorldChange = MissionData::MissionWorldChangeType;
using RoomType = MissionData::RoomType;

constexpr std::string_view kUnlockRoom = "UnlockRoom";
constexpr int kLeastCount = 1;

// Returns at least one piece: an empty text gives one empty piece, and "a,,b" gives three with the
// middle one empty. ReadPosition relies on this when it takes pieces[0]. The pieces are views into
// text, which must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

// Keeps the order of first appearance; a repeated value is dropped.
template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

// Since SplitAt never returns nothing, an empty text still yields one value, namely what
// GetEnumType makes of an empty piece. A caller that wants an empty list must test the text first.
template <class E>
std::vector<E> ParseList(std::string_view text) {
    std::vector<E> values;
    for (const std::string_view piece : SplitAt(text, ',')) {
        values.push_back(GetEnumType<E>(piece));
    }
    return values;
}

// "x:12.5" -> 12.5; a piece without a colon is malformed, an unreadable number is 0.
std::optional<float> ReadLabelledNumber(std::string_view piece, std::string& error) {
    const std::size_t colon = piece.find(':');
    if (colon == std::string_view::npos) {
        error = "position piece '" + std::string(piece) + "' has no colon";
        return std::nullopt;
    }
    double value = 0.0;
    if (!RemoteNumber::ReadDecimal(CsvText::Trim(piece.substr(colon + 1)), value)) {
        value = 0.0;
    }
    return static_cast<float>(value);
}

// Here nullopt means success, while from ReadLabelledNumber it means failure. A blank text gives
// (0, 0), and "x:12.5,y:-3" gives (12.5, -3). The labels are not compared: the first piece is x
// and the second y, a lone piece leaves y at 0, and further pieces are ignored.
std::optional<std::string> ReadPosition(std::string_view text, engine::Vector2& position) {
    position = {0.0f, 0.0f};
    if (CsvText::IsBlank(text)) {
        return std::nullopt;
    }
    const std::vector<std::string_view> pieces = SplitAt(text, ',');
    std::string error;
    const std::optional<float> x = ReadLabelledNumber(pieces[0], error);
    if (!x) {
        return error;
    }
    position.x = *x;
    if (pieces.size() > 1) {
        const std::optional<float> y = ReadLabelledNumber(pieces[1], error);
        if (!y) {
            return error;
        }
        position.y = *y;
    }
    return std::nullopt;
}

// Reads a kind and a level parted by the first comma, as in "Name,3". Both are stored only after
// the level has been read, so a failure leaves kind and condition as they were. The callers pass a
// field of the same condition as kind.
template <class Kind>
std::optional<std::string> ReadUpgrade(std::string_view text, Kind& kind,
                                       MissionCompleteCondition& condition) {
    std::string_view first;
    std::string_view rest;
    if (!CsvText::SplitAtFirstComma(text, first, rest)) {
        return "upgrade condition '" + std::string(text) + "' has no comma";
    }
    int level = 0;
    if (!RemoteNumber::ReadWholeNumber(CsvText::Trim(rest), level)) {
        return "upgrade level '" + std::string(rest) + "' is not an integer";
    }
    kind = GetEnumType<Kind>(first);
    condition.ConditionLevel = static_cast<MissionCompleteCondition::LevelType>(level);
    return std::nullopt;
}

std::optional<std::string> ApplyCondition(const MissionDataConverter& remote,
                                          MissionCompleteCondition& condition) {
    condition.CompleteConditionType = GetEnumType<ConditionType>(remote.ConditionType);
    condition.ConditionEnemyIDList =
        ParseList<MissionCompleteCondition::EnemyPackDataIDType>(remote.ConditionPack);
    switch (condition.CompleteConditionType) {
        case ConditionType::CollectItems:
            condition.ConditionParts = GetEnumType<CurrencyTypes::ItemType>(remote.ConditionValue);
            // Every item but the acorn must be unloaded to count, so its missions advance only on
            // reports made with unload set to true. For the acorn both flags stay as the row
            // already had them.
            if (condition.ConditionParts != CurrencyTypes::ItemType::PickableAcorn) {
                condition.DropFromPacks = true;
                condition.RequireUnload = true;
            }
            break;
        default:
            break;
    }
    condition.SpawnOnMission = remote.PackOnlyOnMission;
    // This second switch fills the fields that belong to the kind. Kinds without a case of their
    // own need only the count.
    switch (condition.CompleteConditionType) {
        case ConditionType::PlayerMoveToPosition:
            condition.ConditionObjectTag = remote.ConditionValue;
            if (auto error = ReadPosition(remote.ConditionValue, condition.ConditionPosition)) {
                return error;
            }
            condition.ConditionCount = remote.Count;
            return std::nullopt;
        case ConditionType::PlayerUpgrade:
            condition.ConditionCount = remote.Count;
            return ReadUpgrade(remote.ConditionValue, condition.PlayerUpgradeType, condition);
        case ConditionType::FarmUpgrade:
            condition.ConditionCount = remote.Count;
            return ReadUpgrade(remote.ConditionValue, condition.FarmUpgradeType, condition);
        case ConditionType::PrototypeUpgrade:
            condition.ConditionCount = remote.Count;
            return ReadUpgrade(remote.ConditionValue, condition.PrototypeUpgradeType, condition);
        case ConditionType::UnlockLootBox:
            condition.UnlockLootBoxType = GetEnumType<LootBoxTypes::LootBoxType>(remote.ConditionValue);
            condition.ConditionCount = remote.Count;
            return std::nullopt;
        case ConditionType::EarnCurrency:
            // Count is the amount to earn here, not a number of steps: a Count of 500 becomes a
            // single entry of 500.0f, and ConditionCount is left alone.
            condition.ConditionCurrencyValue = {
                {GetEnumType<CurrencyTypes::CurrencyType>(remote.ConditionValue),
                 static_cast<float>(remote.Count)}};
            return std::nullopt;
        default:
            condition.ConditionCount = remote.Count;
            return std::nullopt;
    }
}

// Replaces both lists. Rooms are kept apart from the changes: "UnlockRoom3,UnlockRoom5" gives one
// UnlockRoom change and the rooms 3 and 5.
std::optional<std::string> ApplyWorldChanges(std::string_view text, std::vector<WorldChange>& changes,
                                             std::vector<RoomType>& rooms) {
    changes.clear();
    rooms.clear();
    for (const std::string_view piece : SplitAt(text, ',')) {
        const std::string_view trimmed = CsvText::Trim(piece);
        // substr cuts its length to what is there, so a piece shorter than the prefix simply fails
        // the comparison. Spaces between the prefix and the number are trimmed away.
        if (trimmed.substr(0, kUnlockRoom.size()) == kUnlockRoom) {
            int room = 0;
            const std::string_view number = CsvText::Trim(trimmed.substr(kUnlockRoom.size()));
            if (!RemoteNumber::ReadWholeNumber(number, room)) {
                return "world change '" + std::string(trimmed) + "' names no room number";
            }
            AddOnce(changes, WorldChange::UnlockRoom);
            AddOnce(rooms, static_cast<RoomType>(room));
        } else {
            AddOnce(changes, GetEnumType<WorldChange>(piece));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplyRow(const MissionDataConverter& remote, MissionData& row) {
    row.MissionRoom = static_cast<RoomType>(remote.Room);
    row.Description = remote.Description;
    row.MissionDescriptionID = remote.DescID;
    row.Archive = remote.Archive;
    // An archived row ends here with only the four fields above taken over. Its count, condition
    // and world changes are not read, so malformed text in them is no error.
    if (row.Archive) {
        return std::nullopt;
    }
    // A missing or mistyped count reads as 0, which would complete the mission at once.
    if (remote.Count < kLeastCount) {
        return "Count must be a whole number of at least " + std::to_string(kLeastCount);
    }
    if (auto error = ApplyCondition(remote, row.CompleteCondition)) {
        return error;
    }
    row.ExtraEnemyPacksToSpawnOnMissionList.clear();
    // The test is needed because ParseList would turn an empty text into a list of one value.
    if (!remote.ChildrenPack.empty()) {
        row.ExtraEnemyPacksToSpawnOnMissionList =
            ParseList<MissionCompleteCondition::EnemyPackDataIDType>(remote.ChildrenPack);
    }
    row.RewardType = MissionData::MissionRewardType::Currency;
    Currency reward;
    reward.CurrencyType = GetEnumType<CurrencyTypes::CurrencyType>(remote.Reward);
    reward.Value = remote.RewardValue;
    // The remote table gives one reward per mission, which replaces all the rewards the row had.
    row.RewardCurrency = {reward};
    if (auto error = ApplyWorldChanges(remote.ChangeOnStart, row.MissionOnStartWorldChangeTypeList,
                                       row.MissionOnStartUnlockRoomList)) {
        return error;
    }
    if (auto error = ApplyWorldChanges(remote.ChangeOnComplete, row.MissionOnCompleteWorldChangeTypeList,
                                       row.MissionOnCompleteUnlockRoomList)) {
        return error;
    }
    // Reached only when the row is not archived and every field could be read; otherwise the flag
    // keeps its former value.
    row.CustomNextMission = true;
    return std::nullopt;
}

std::vector<MissionTypes::MissionIDType> NextMissions(const std::vector<MissionDataConverter>& rows) {
    // The first row of each Order that is not archived; the map keeps the orders sorted.
    std::map<long long, int> firstIdOfOrder;
    for (const MissionDataConverter& row : rows) {
        if (!row.Archive) {
            // emplace does not overwrite, so among rows that share an Order the first one in the
            // table stands for it.
            firstIdOfOrder.emplace(row.Order, row.ID);
        }
    }
    // Limits how large a gap in Order still counts as a link. With three rows of Orders 1, 2 and
    // 10, the limit is 3: row 1 leads to row 2, but row 2 would need a step of 8 and gets
    // WAITFORNEXTUPDATE, as does row 10, which has nothing after it.
    const auto farthestStep = static_cast<long long>(rows.size());
    std::vector<MissionTypes::MissionIDType> next;
    next.reserve(rows.size());
    for (const MissionDataConverter& row : rows) {
        const long long order = row.Order;
        // upper_bound looks strictly past the row's own Order, so rows with the same Order never
        // follow one another. Archived rows get a successor too, which keeps the result index for
        // index with rows.
        const auto after = firstIdOfOrder.upper_bound(order);
        const bool found = after != firstIdOfOrder.end() && after->first - order <= farthestStep;
        next.push_back(found ? static_cast<MissionTypes::MissionIDType>(after->second)
                             : MissionTypes::MissionIDType::WAITFORNEXTUPDATE);
    }
    return next;
}

std::vector<int> ElementLines(std::string_view text) {
    std::vector<std::size_t> offsets;
    int depth = 0;
    engine::VisitJsonBrackets(text, [&](char bracket, std::size_t offset) {
        const bool opens = bracket == '[' || bracket == '{';
        // Depth 1 is the inside of the outermost bracket, so nested brackets are passed over. Only
        // elements that open with a bracket are noted; a bare number or string in the array gets
        // no entry.
        if (opens && depth == 1) {
            offsets.push_back(offset);
        }
        depth += opens ? 1 : -1;
        return true;
    });
    std::vector<int> lines;
    int line = 0;
    std::size_t lineStart = 0;
    std::size_t next = 0;
    // Walks the lines and the offsets side by side, which needs the offsets in ascending order. If
    // "[" is followed by a blank line and then two lines with one object each, the result is 2 and
    // 3, since the blank line is not counted.
    while (next < offsets.size() && lineStart <= text.size()) {
        // The last line may lack a newline; find then returns npos, and min turns it into the end
        // of the text.
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        if (!CsvText::IsBlank(text.substr(lineStart, lineEnd - lineStart))) {
            ++line;
        }
        // Elements that share a line each get its number: "[{},{}]" gives 1 and 1.
        for (; next < offsets.size() && offsets[next] < lineEnd; ++next) {
            lines.push_back(line);
        }
        lineStart = lineEnd + 1;
    }
    return lines;
}

}  // namespace MissionRemoteRows
