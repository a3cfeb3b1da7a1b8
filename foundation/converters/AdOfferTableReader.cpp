/*
 * Turns the two remote ad-offer tables into typed records, or into a TableReadError that names the
 * table's key and the line. Both public readers split the text into lines and cells with CsvText,
 * then convert cell by cell. In the reward table the title line is read first, because the reward
 * kinds found there decide how the cells of the later rows are grouped. The first error ends a
 * read, and rows gathered before it are not returned.
 */
#include "foundation/converters/AdOfferTableReader.h"

#include <string>

#include "foundation/converters/CsvText.h"
#include "foundation/converters/EnumNameMatcher.h"
#include "foundation/converters/RemoteNumber.h"
#include "foundation/data/BuffAsset.h"

namespace AdOfferTableReader {
namespace {

constexpr const char* kRewardKey = "AdPopUpRewardCSVString";
constexpr const char* kTierKey = "AdEnticementTierMultiplierString";
constexpr std::size_t kMinimumRowCells = 17;

// A reward column names a currency or a buff.
struct RewardKind {
    bool isCurrency = true;
    CurrencyTypes::CurrencyType currency = CurrencyTypes::CurrencyType::None;
    BuffAsset::BuffType buff = BuffAsset::BuffType::None;
};

// The first entry whose name matches without regard to case wins. Text that matches no name is
// left to TryExactOrDeclaredNumber, whose answer is returned.
template <class E>
bool MatchIgnoringCase(std::string_view text, E& out) {
    for (const auto& entry : engine::EnumEntries<E>()) {
        if (CsvText::EqualsIgnoreCase(entry.name, text)) {
            out = entry.value;
            return true;
        }
    }
    return EnumNameMatching::TryExactOrDeclaredNumber(text, out);
}

// Empty and unrecognised titles are dropped without leaving a gap, so a kind's place in this list,
// not its title's column, decides which cells it reads: the second kind found has index 1 and
// reads cells 5 to 7 of a row.
std::vector<RewardKind> RewardKinds(std::string_view titleLine) {
    std::vector<RewardKind> kinds;
    for (const std::string_view cell : CsvText::SplitCells(titleLine)) {
        const std::string name = CsvText::RemoveSpaces(CsvText::Trim(cell));
        RewardKind kind;
        if (name.empty()) {
            continue;
        }
        // Currencies are tried first, so a name known to both enums counts as a currency.
        if (MatchIgnoringCase(name, kind.currency)) {
            kinds.push_back(kind);
        } else if (MatchIgnoringCase(name, kind.buff)) {
            kind.isCurrency = false;
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// Reads cells first to first + 2, so the caller must have checked the row's length. A cell that
// does not read fails nothing here: amount and rate fall back to 0, the enticement to None.
AdRewardEntry ReadReward(const RewardKind& kind, const std::vector<std::string_view>& cells,
                         std::size_t first) {
    AdRewardEntry entry;
    int baseAmount = 0;
    entry.BaseAmount =
        RemoteNumber::ReadWholeNumber(cells[first], baseAmount) ? static_cast<float>(baseAmount) : 0.0f;
    const std::string enticement = CsvText::RemoveSpaces(CsvText::Trim(cells[first + 1]));
    if (!MatchIgnoringCase(enticement, entry.EnticementType)) {
        entry.EnticementType = AdRewardEntry::AdEnticementType::None;
    }
    double rate = 0.0;
    entry.Rate = RemoteNumber::ReadDecimal(cells[first + 2], rate) ? static_cast<float>(rate) : 0.0f;
    entry.IsCurrencyReward = kind.isCurrency;
    if (kind.isCurrency) {
        entry.CurrencyType = kind.currency;
    } else {
        entry.BuffType = kind.buff;
    }
    return entry;
}

std::string_view WithoutTrailingPercents(std::string_view text) {
    while (!text.empty() && text.back() == '%') {
        text.remove_suffix(1);
    }
    return text;
}

// A multiplier written with "%" is a per cent: "150%" pays half as much again as 1.5 would
// add, never 150 times the base.
bool ReadMultiplier(std::string_view cell, double& value) {
    const std::string_view trimmed = CsvText::Trim(cell);
    const std::string_view number = WithoutTrailingPercents(trimmed);
    if (!RemoteNumber::ReadDecimal(number, value)) {
        return false;
    }
    // A shorter length means at least one sign was taken off. The division happens once however
    // many there were: "150%" and "150%%" both give 1.5, and a plain "1.5" stays 1.5.
    if (number.size() != trimmed.size()) {
        value /= 100.0;
    }
    return true;
}

}  // namespace

Converted<std::optional<std::vector<PopUpAdRewardCondition>>> ReadRewardConditions(std::string_view csv) {
    const std::vector<std::string_view> lines = CsvText::SplitLines(csv);
    if (lines.size() < 3) {
        // An empty optional is still a successful result, distinct from the empty vector that a
        // longer text without usable rows gives.
        return std::optional<std::vector<PopUpAdRewardCondition>>();
    }
    const std::vector<RewardKind> kinds = RewardKinds(lines[0]);
    std::vector<PopUpAdRewardCondition> conditions;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = CsvText::SplitCells(lines[i]);
        PopUpAdRewardCondition condition;
        // Rows that are too short or name no room are skipped silently; only rows past this check
        // can fail the table.
        if (cells.size() < kMinimumRowCells ||
            !EnumNameMatching::TryExactOrDeclaredNumber(cells[0], condition.Room)) {
            continue;
        }
        // Counted from 1 over the non-empty lines, since SplitLines has dropped the empty ones.
        const int line = static_cast<int>(i + 1);
        if (!RemoteNumber::ReadWholeNumber(cells[1], condition.CompleteMissionCount)) {
            return TableReadError{
                kRewardKey, line,
                "completed missions is not a whole number: '" + std::string(cells[1]) + "'"};
        }
        // Two leading cells, then three per reward. Five rewards need 17 cells, which the minimum
        // already covers; six need 20, so a row of 18 is then an error instead of being skipped.
        const std::size_t needed = 2 + 3 * kinds.size();
        if (cells.size() < needed) {
            return TableReadError{kRewardKey, line,
                                  "the row has " + std::to_string(cells.size()) +
                                      " cells; its rewards need " + std::to_string(needed)};
        }
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            condition.Rewards.push_back(ReadReward(kinds[k], cells, 2 + 3 * k));
        }
        conditions.push_back(std::move(condition));
    }
    return std::optional(std::move(conditions));
}

Converted<std::vector<AdEnticementTierMultiplier>> ReadEnticementTiers(std::string_view csv) {
    std::vector<AdEnticementTierMultiplier> tiers;
    const std::vector<std::string_view> lines = CsvText::SplitLines(csv);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = CsvText::SplitCells(lines[i]);
        // Short lines are passed over before a cell is read; from three cells on, an unreadable
        // one fails the whole table.
        if (cells.size() <= 2) {
            continue;
        }
        AdEnticementTierMultiplier tier;
        double lower = 0.0;
        double upper = 0.0;
        if (!RemoteNumber::ReadWholeNumber(cells[0], tier.Tier) || !ReadMultiplier(cells[1], lower) ||
            !ReadMultiplier(cells[2], upper)) {
            return TableReadError{kTierKey, static_cast<int>(i + 1),
                                  "tier or multiplier is not a number: '" + std::string(lines[i]) + "'"};
        }
        tier.MinMultiplier = static_cast<float>(lower);
        tier.MaxMultiplier = static_cast<float>(upper);
        tiers.push_back(tier);
    }
    return tiers;
}

}  // namespace AdOfferTableReader
