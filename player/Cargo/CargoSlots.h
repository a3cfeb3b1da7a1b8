#pragma once

#include <string>
#include <vector>

#include "economy/data/Currency.h"

// The character's cargo: one record per carried piece, in pick-up order, whatever the piece is
// worth. The capacity lives with the stats; the cargo only counts.
class CargoSlots {
public:
    const std::vector<Currency>& Records() const { return records_; }
    int Count() const { return static_cast<int>(records_.size()); }
    bool Empty() const { return records_.empty(); }

    void Add(const Currency& record) { records_.push_back(record); }
    void Replace(std::vector<Currency> records) { records_ = std::move(records); }
    // Empties the cargo and hands back what it held.
    std::vector<Currency> TakeAll();
    // A knocked-out character keeps only its diamonds.
    void DropAllButDiamonds();
    // For the collector: mission items, then yellow cheese, then white cheese, then the rest,
    // each group in its own order; then the first `count` records leave the cargo.
    std::vector<Currency> TakeForCollector(int count);

private:
    std::vector<Currency> records_;
};

// What the capacity bar shows for a load against a capacity.
struct CapacityBarView {
    bool full = false;
    // The text of id 5 with the count, or the text of id 170 when exactly full.
    std::string label;
};

// Exactly at capacity reads as full; above it (a slot buff ended) shows the count over the
// capacity in the normal colour, as the player would read "7/5".
CapacityBarView DescribeCapacity(int count, int capacity, const std::string& cargoText,
                                 const std::string& fullText);
