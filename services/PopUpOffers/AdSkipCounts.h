#pragma once

#include <algorithm>
#include <map>

#include "economy/data/CurrencyTypes.h"
#include "foundation/data/BuffTypes.h"

// A reward that an offer can make: a currency or a buff. The two kinds never share a key.
struct AdRewardKind {
    bool isCurrency = true;
    int value = 0;

    static AdRewardKind Of(CurrencyTypes::CurrencyType currency) {
        return {true, static_cast<int>(currency)};
    }
    static AdRewardKind Of(BuffTypes::BuffType buff) { return {false, static_cast<int>(buff)}; }
    auto operator<=>(const AdRewardKind&) const = default;
};

// How often each reward was let expire: its enticement tier. Lives as long as the ads
// controller; every run starts at tier 0.
class AdSkipCounts {
public:
    // A reward without an entry gets 1; otherwise one more, kept within 0 .. maxTier.
    void Add(AdRewardKind kind, int maxTier) {
        const auto found = counts_.find(kind);
        if (found == counts_.end()) {
            counts_[kind] = 1;
            return;
        }
        found->second = std::clamp(found->second + 1, 0, std::max(maxTier, 0));
    }
    void Reset(AdRewardKind kind) { counts_[kind] = 0; }
    int Tier(AdRewardKind kind, int maxTier) const {
        const auto found = counts_.find(kind);
        return found == counts_.end() ? 0 : std::min(found->second, maxTier);
    }
    int Count(AdRewardKind kind) const {
        const auto found = counts_.find(kind);
        return found == counts_.end() ? 0 : found->second;
    }

private:
    std::map<AdRewardKind, int> counts_;
};
