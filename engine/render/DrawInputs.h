#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

// Everything a drawing reads, written value by value and compared bit for bit: equal inputs draw
// equal triangles, so the drawing of an earlier frame can be replayed (KeptDrawing). Add values
// without padding (floats, rectangles, colours, affine maps, pointers, integers, enums): padding
// bytes could differ between equal values and would only cost a replay. Clear() keeps the
// capacity, so inputs written every frame allocate nothing.
class DrawInputs {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (size_ + sizeof(T) > bytes_.size())
            bytes_.resize(std::max<size_t>(2 * bytes_.size(), 128) + sizeof(T));
        std::memcpy(bytes_.data() + size_, &value, sizeof(T));
        size_ += sizeof(T);
    }
    void Clear() { size_ = 0; }
    bool operator==(const DrawInputs& other) const {
        return size_ == other.size_ && std::memcmp(bytes_.data(), other.bytes_.data(), size_) == 0;
    }
    DrawInputs& operator=(const DrawInputs& other) {
        if (bytes_.size() < other.size_)
            bytes_.resize(other.size_);
        std::memcpy(bytes_.data(), other.bytes_.data(), other.size_);
        size_ = other.size_;
        return *this;
    }
    DrawInputs() = default;
    DrawInputs(const DrawInputs& other) { *this = other; }

private:
    std::vector<std::byte> bytes_;  // the first size_ are written; the rest is room
    size_t size_ = 0;
};

}  // namespace engine
