#pragma once

#include <cstdint>
#include <utility>

namespace engine::ui {

// A count that moves whenever a value a layout pass reads changes through a setter or may have
// been written by a field visitor (content loading, fields by name): a rectangle's anchors,
// pivot, size and position, a label's text and font settings, an image's sprite. Together with
// the object structure version and the copies a canvas keeps of the inputs no setter reports
// (see UnmarkedLayoutInputs), it tells a canvas that its last pass would come out the same.
class LayoutInputs {
public:
    static std::uint64_t Version() { return version_; }
    static void NoteChanged() { ++version_; }

    // Sets `field` to `value`, noting a change only when the value differs, so code that sets
    // the same text every frame costs no pass.
    template <class T, class U>
    static void Set(T& field, U&& value) {
        if (field == value)
            return;
        field = std::forward<U>(value);
        NoteChanged();
    }

private:
    static inline std::uint64_t version_ = 1;
};

}  // namespace engine::ui
