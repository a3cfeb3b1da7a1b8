#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/PointerSource.h"

namespace engine::ui {

// Turns pointers into UI events on the top-most hit object, once a frame in its Update: enter and
// exit, down, up and click, and drags (begin once the pointer has moved PixelDragThreshold
// pixels from the press, then each move, then end at release). The object that took the press
// gets the up; a click needs the release over the same handler and no drag that moved the press
// elsewhere. It also keeps the selected object (keyboard focus) and routes text to it.
//
// Put one in each scene with UI. Pointers come from the process-wide source set with
// SetPointerSource (ScriptedPointers in tests), else from the engine's input.
class EventSystem : public Component {
    HOPLIN_COMPONENT(EventSystem)
public:
    template <class V>
    void Fields(V& v) {
        v("PixelDragThreshold", pixelDragThreshold);
    }

    int pixelDragThreshold = 10;

    // The first enabled event system; null when none.
    static EventSystem* Current();
    // Not owned; null goes back to the engine's input.
    static void SetPointerSource(PointerSource* source);
    static PointerSource* GetPointerSource();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Processes one frame of pointer states (Update does this with the source's samples).
    // Pointers missing from `samples` have gone away.
    void ProcessPointers(const std::vector<PointerSample>& samples);

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);
    void SendTextInput(std::string_view utf8);
    void SendKey(UiKey key);

    // True when a tracked pointer (any, for -1) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    const PointerEventData* Pointer(int pointerId) const;
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

private:
    void ProcessSample(const PointerSample& sample);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data);
    void ExitAndEnter(PointerEventData& data, GameObject* newTarget);
    void Leave(PointerEventData& data);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    std::vector<RaycastResult> hits_;
    std::vector<int> gone_;
    std::vector<PointerSample> samples_;
};

}  // namespace engine::ui
