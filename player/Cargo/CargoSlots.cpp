/*
 * Takes records out of the carried cargo, either all at once, by kind or in the collector's order,
 * and words the capacity bar for a given load.
 */
#include "player/Cargo/CargoSlots.h"

#include <algorithm>

namespace {

using Kind = CurrencyTypes::CurrencyType;

int CollectorOrder(const Currency& record) {
    switch (record.CurrencyType) {
        case Kind::Items:
            return 0;
        case Kind::YellowCheeseCurrency:
            return 1;
        case Kind::WhiteCheeseCurrency:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

std::vector<Currency> CargoSlots::TakeAll() {
    std::vector<Currency> taken;
    // Swapping with an empty vector hands over the records without copying them and leaves the
    // cargo empty.
    taken.swap(records_);
    return taken;
}

void CargoSlots::DropAllButDiamonds() {
    std::erase_if(records_,
                  [](const Currency& record) { return record.CurrencyType != Kind::DiamondCurrency; });
}

std::vector<Currency> CargoSlots::TakeForCollector(int count) {
    // The sort must be stable to keep pick-up order within a group. The records left behind stay
    // in the sorted order too.
    std::stable_sort(records_.begin(), records_.end(), [](const Currency& a, const Currency& b) {
        return CollectorOrder(a) < CollectorOrder(b);
    });
    // A negative count takes nothing, and asking for 5 of 3 records takes 3.
    const auto taken = static_cast<std::ptrdiff_t>(std::clamp(count, 0, Count()));
    std::vector<Currency> front(records_.begin(), records_.begin() + taken);
    records_.erase(records_.begin(), records_.begin() + taken);
    return front;
}

CapacityBarView DescribeCapacity(int count, int capacity, const std::string& cargoText,
                                 const std::string& fullText) {
    CapacityBarView view;
    view.full = count == capacity;
    view.label = view.full ? fullText
                           : cargoText + " (" + std::to_string(count) + "/" + std::to_string(capacity) + ")";
    return view;
}
