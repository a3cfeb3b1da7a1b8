/*
 * Turns pointer samples into enter, exit, press, drag, release and click calls on UI components,
 * and passes typed text and keys to the selected object. On each update the current system reads
 * its pointer source; every sample is raycast, updates the hover chain and is then handled as a
 * press, drag or release. What must last between frames sits in one PointerEventData per pointer
 * id in pointers_. Pointers that drop out of the samples are released if still pressed, then left
 * and forgotten.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/InputPointerSource.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(EventSystem);

namespace {
// Enabled systems in the order they were enabled; the front one is current, and disabling it hands
// over to the next.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Null means Update falls back to InputPointerSource. The pointer is not owned here, so whoever
// sets a source keeps it alive until it is replaced.
PointerSource*& Source() {
    static PointerSource* source = nullptr;
    return source;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
        if (&t->gameObject() == ancestor)
            return true;
    }
    return false;
}

// Climbs from a until it meets an object that also contains b, which gives the nearest shared
// ancestor. The result is null if either is null or they sit in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (Transform* t = a ? &a->transform() : nullptr; t; t = t->Parent()) {
        if (IsAncestorOrSelf(&t->gameObject(), b))
            return &t->gameObject();
    }
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::Current() {
    return Systems().empty() ? nullptr : Systems().front();
}

void EventSystem::SetPointerSource(PointerSource* source) {
    Source() = source;
}

PointerSource* EventSystem::GetPointerSource() {
    return Source();
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    for (auto& [id, data] : pointers_)
        Leave(data);
    pointers_.clear();
}

void EventSystem::Update() {
    // Only the current system handles input; otherwise several enabled systems would each send the
    // same events.
    if (Current() != this)
        return;
    PointerSource* source = Source() ? Source() : &InputPointerSource::Instance();
    source->ReadPointers(samples_);
    ProcessPointers(samples_);
}

void EventSystem::ProcessPointers(const std::vector<PointerSample>& samples) {
    for (const PointerSample& sample : samples)
        ProcessSample(sample);
    // Ids are gathered first because erasing from pointers_ while looping over it would invalidate
    // the loop's iterator.
    gone_.clear();
    for (const auto& entry : pointers_) {
        const int id = entry.first;
        const bool listed =
            std::any_of(samples.begin(), samples.end(), [id](const PointerSample& s) { return s.id == id; });
        if (!listed)
            gone_.push_back(id);
    }
    for (int id : gone_) {
        PointerEventData& data = pointers_[id];
        // Release comes before Leave, so handlers get the pointer-up before the exit. It still
        // uses the raycast of the pointer's last sample.
        if (data.pressed)
            Release(data);
        Leave(data);
        pointers_.erase(id);
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    ui::RaycastAll(screenPoint, results);
}

void EventSystem::ProcessSample(const PointerSample& sample) {
    // Has to be asked before operator[] below inserts the entry. A new pointer has no earlier
    // position, so its delta starts at zero.
    const bool isNew = !pointers_.contains(sample.id);
    PointerEventData& data = pointers_[sample.id];
    data.pointerId = sample.id;
    data.touch = sample.touch;
    data.delta = isNew ? Vector2{} : sample.position - data.position;
    data.position = sample.position;
    RaycastAll(sample.position, hits_);
    data.currentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    GameObject* over = data.currentRaycast.gameObject.Get();

    // Both edges are taken before Press and Release change data.pressed.
    const bool pressedNow = sample.pressed && !data.pressed;
    const bool releasedNow = !sample.pressed && data.pressed;
    // Hover is updated first, so an object gets its enter before its pointer-down, even for a
    // touch that appears already pressed.
    ExitAndEnter(data, over);
    if (pressedNow)
        Press(data);
    else if (sample.pressed)
        Drag(data);
    if (releasedNow) {
        Release(data);
        // A lifted finger no longer hovers over anything, while a mouse stays where it is and
        // keeps its hover chain.
        if (sample.touch)
            Leave(data);
    }
}

// Records where and on what the press began, then settles the press and drag targets that Drag and
// Release work with. Selection is cleared before the pointer-down is sent, so a handler that
// selects its own object there is not undone.
void EventSystem::Press(PointerEventData& data) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pressRaycast = data.currentRaycast;
    GameObject* over = data.currentRaycast.gameObject.Get();

    // Pressing elsewhere takes the focus away from the selected object.
    if (selected_ && HandlerInParents<SelectHandler>(over) != selected_.Get())
        SetSelectedGameObject(nullptr);

    GameObject* pressTarget =
        ExecuteHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // With no pointer-down handler in the hierarchy, the nearest click handler becomes the press
    // target, so objects that only handle clicks can still be clicked.
    if (!pressTarget)
        pressTarget = HandlerInParents<PointerClickHandler>(over);
    const double now = Time::UnscaledTime();
    data.clickCount = (pressTarget && pressTarget == data.pointerPress.Get() && now - data.clickTime < 0.3)
                          ? data.clickCount + 1
                          : 1;
    data.clickTime = now;
    data.pointerPress = pressTarget;
    data.rawPointerPress = over;
    // Looked up separately from the press target, so a press on a button inside a draggable list
    // can still drag the list.
    data.pointerDrag = HandlerInParents<DragHandler>(over);
    // The handler may clear useDragThreshold here, which makes the drag begin on the first
    // movement.
    Execute<InitializePotentialDragHandler>(data.pointerDrag.Get(), [&](InitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
    });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* target = data.pointerDrag.Get();
    if (!target || !data.IsPointerMoving())
        return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Distance is measured from the press point, so slow movement adds up over frames. Squares
        // avoid a root: with a threshold of 10, a travel of (6, 8) gives 100 >= 100 and starts the
        // drag.
        const bool farEnough = (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (farEnough || !data.useDragThreshold) {
            Execute<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging)
        return;
    // When the drag belongs to another object than the press, the pressed object gets its
    // pointer-up now and loses the click; Release then finds no press target.
    if (data.pointerPress.Get() != target) {
        Execute<PointerUpHandler>(data.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
    data.pressed = false;
    GameObject* pressed = data.pointerPress.Get();
    Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to be over the same object that took the press, so sliding off a
    // button before letting go cancels it.
    GameObject* clickTarget = HandlerInParents<PointerClickHandler>(data.currentRaycast.gameObject.Get());
    if (pressed && pressed == clickTarget && data.eligibleForClick)
        Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    // The drag ends after pointer-up and click. The fields below are reset last because the
    // handlers receive this same data.
    if (data.dragging)
        Execute<EndDragHandler>(data.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::ExitAndEnter(PointerEventData& data, GameObject* newTarget) {
    // Leave works from the recorded hover list, so it can send the exits even when pointerEnter is
    // empty and there is no parent chain to climb.
    if (!newTarget || !data.pointerEnter) {
        Leave(data);
        if (!newTarget)
            return;
    }
    if (data.pointerEnter.Get() == newTarget)
        return;
    // Shared ancestors get neither call: moving between two buttons of one panel exits the first
    // and enters the second, and the panel stays hovered.
    GameObject* root = CommonRoot(data.pointerEnter.Get(), newTarget);
    for (Transform* t = data.pointerEnter ? &data.pointerEnter->transform() : nullptr; t; t = t->Parent()) {
        GameObject* object = &t->gameObject();
        if (object == root)
            break;
        Execute<PointerExitHandler>(object, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase_if(data.hovered, [object](const Ref<GameObject>& h) { return h.Get() == object; });
    }
    data.pointerEnter = newTarget;
    for (Transform* t = &newTarget->transform(); t; t = t->Parent()) {
        GameObject* object = &t->gameObject();
        if (object == root)
            break;
        Execute<PointerEnterHandler>(object, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(object);
    }
}

void EventSystem::Leave(PointerEventData& data) {
    // Iterates over a copy with the list already cleared, so a handler that changes the hover
    // state cannot disturb the loop.
    const auto hovered = data.hovered;
    data.hovered.clear();
    for (const Ref<GameObject>& object : hovered)
        Execute<PointerExitHandler>(object.Get(), [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object)
        return;
    GameObject* previous = selected_.Get();
    // Stored before the handlers run, so one that asks for the same object again returns at the
    // check above instead of recursing.
    selected_ = object;
    Execute<DeselectHandler>(previous, [](DeselectHandler& h) { h.OnDeselect(); });
    Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::SendTextInput(std::string_view utf8) {
    Execute<TextInputHandler>(selected_.Get(), [&](TextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::SendKey(UiKey key) {
    Execute<TextInputHandler>(selected_.Get(), [&](TextInputHandler& h) { h.OnKey(key); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A negative id matches any pointer. The answer comes from each pointer's last processed
    // sample; no new raycast is made.
    for (const auto& [id, data] : pointers_) {
        if ((pointerId < 0 || id == pointerId) && data.currentRaycast.IsValid())
            return true;
    }
    return false;
}

// Null for an id that is not tracked. Entries are erased once their pointer stops being sampled,
// so the result should not be kept across frames.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

}  // namespace engine::ui
