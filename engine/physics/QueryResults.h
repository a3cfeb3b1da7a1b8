#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace engine::physics_detail {

// Keeps, in a caller's buffer, the best results of a query with one result per key (a
// collider): a better result for a key already kept replaces it; when the buffer is full the
// worst kept result makes room for a better one. Finish sorts best first. Nothing allocates.
// `Less(a, b)` says a is better than b; `KeyOf(x)` identifies a result's collider.
template <class T, class Less, class KeyOf>
class BestResults {
public:
    BestResults(std::span<T> out, Less less, KeyOf keyOf) : out_(out), less_(less), keyOf_(keyOf) {}

    void Offer(const T& candidate) {
        const auto key = keyOf_(candidate);
        for (std::size_t i = 0; i < count_; ++i) {
            if (keyOf_(out_[i]) == key) {
                if (less_(candidate, out_[i]))
                    out_[i] = candidate;
                return;
            }
        }
        if (count_ < out_.size()) {
            out_[count_++] = candidate;
            return;
        }
        if (count_ == 0)
            return;
        const auto worst =
            std::max_element(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(count_), less_);
        if (less_(candidate, *worst))
            *worst = candidate;
    }

    bool Full() const { return count_ == out_.size() && count_ > 0; }
    // The worst result kept; only when Full().
    const T& Worst() const {
        return *std::max_element(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(count_), less_);
    }

    int Finish() {
        std::sort(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(count_), less_);
        return static_cast<int>(count_);
    }

private:
    std::span<T> out_;
    Less less_;
    KeyOf keyOf_;
    std::size_t count_ = 0;
};

}  // namespace engine::physics_detail
