#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine::ui {

// The bytes of the inputs a layout pass read that no setter reports: written after a pass,
// compared value by value before the next one. Comparing bytes notices every change of a value
// (only plain values are put: numbers, flags, enumerations and small structs of them).
class LayoutInputBytes {
public:
    void BeginRecording() {
        bytes_.clear();
        same_ = true;
        comparing_ = false;
    }
    void BeginComparing() {
        cursor_ = 0;
        same_ = true;
        comparing_ = true;
    }
    // After comparing: every value put was the one recorded, and no more or fewer.
    bool SameAsRecorded() const { return same_ && cursor_ == bytes_.size(); }
    // While comparing, true until the first difference (the rest need not be put).
    bool StillSame() const { return same_; }

    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>, "only plain values compare as bytes");
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        if (!comparing_) {
            bytes_.insert(bytes_.end(), bytes, bytes + sizeof(T));
            return;
        }
        same_ = same_ && cursor_ + sizeof(T) <= bytes_.size() &&
                std::memcmp(bytes_.data() + cursor_, bytes, sizeof(T)) == 0;
        cursor_ += sizeof(T);
    }
    // Every field in a record's field list.
    template <class Record>
    void PutFields(const Record& record) {
        FieldVisitor visitor{*this};
        const_cast<Record&>(record).Fields(visitor);  // the visitor only reads
    }

private:
    struct FieldVisitor {
        LayoutInputBytes& out;
        template <class T>
        void operator()(const char* /*name*/, const T& value) {
            out.Put(value);
        }
    };

    std::vector<std::byte> bytes_;
    std::size_t cursor_ = 0;
    bool comparing_ = false;
    bool same_ = true;
};

}  // namespace engine::ui
