#include "engine/ui/events/InputPointerSource.h"

// The input layer lands separately; until its header exists the source reads no pointers, so
// the UI builds either way.
#if __has_include("engine/input/Input.h")
#include "engine/input/Input.h"
#define HOPLIN_UI_HAS_INPUT 1
#endif

namespace engine::ui {

InputPointerSource& InputPointerSource::Instance() {
    static InputPointerSource source;
    return source;
}

void InputPointerSource::ReadPointers(std::vector<PointerSample>& out) {
    out.clear();
#ifdef HOPLIN_UI_HAS_INPUT
    const int count = Input::PointerCount();
    for (int i = 0; i < count; ++i) {
        const Pointer pointer = Input::GetPointer(i);
        out.push_back({pointer.id, pointer.position, pointer.phase != PointerPhase::Ended, true});
    }
#endif
}

}  // namespace engine::ui
