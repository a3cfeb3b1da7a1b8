/*
 * Keeps one count per topic and tells listeners which topic changed, without passing the new
 * count; they read it back through GetCount(). Adding, setting and clearing go through Store(),
 * which writes before it notifies, so a listener already sees the new value.
 */
#include "ui/RedPointNotify.h"

#include <algorithm>
#include <limits>

namespace {

struct RedPointState {
    std::map<ERedPointItem, std::int32_t> counter;
    std::vector<std::pair<int, RedPointNotify::ChangeListener>> listeners;
    int nextListenerId = 1;
};

RedPointState& State() {
    // Built on first use, so callers do not depend on the initialisation order of other statics.
    static RedPointState state;
    return state;
}

}  // namespace

void RedPointNotify::AddMark(ERedPointItem topic, int count) {
    // Summed in 64 bits so a huge mark saturates instead of wrapping negative.
    const std::int64_t sum = std::int64_t{GetCount(topic)} + count;
    // A count of 3 with -5 added gives -2 and is stored as 0.
    const std::int64_t clamped = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max());
    Store(topic, static_cast<std::int32_t>(clamped));
}

void RedPointNotify::SetMark(ERedPointItem topic, int count) {
    Store(topic, count);
}

void RedPointNotify::ClearMark(ERedPointItem topic) {
    Store(topic, 0);
}

void RedPointNotify::Init(ERedPointItem topic) {
    State().counter.erase(topic);
    RaiseChange(topic);
}

std::int32_t RedPointNotify::GetCount(ERedPointItem topic) {
    const auto& counter = State().counter;
    const auto found = counter.find(topic);
    return found == counter.end() ? 0 : found->second;
}

int RedPointNotify::AddChangeListener(ChangeListener listener) {
    RedPointState& state = State();
    state.listeners.emplace_back(state.nextListenerId, std::move(listener));
    // Ids start at 1, so the 0 a badge holds before it registers matches no listener.
    return state.nextListenerId++;
}

void RedPointNotify::RemoveChangeListener(int id) {
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void RedPointNotify::ResetForTests() {
    // The id counter is left running, so an id from before the reset cannot remove a later
    // listener.
    State().counter.clear();
    State().listeners.clear();
}

void RedPointNotify::Store(ERedPointItem topic, std::int32_t count) {
    State().counter[topic] = count;
    RaiseChange(topic);
}

void RedPointNotify::RaiseChange(ERedPointItem topic) {
    // A listener may subscribe or unsubscribe badges while being told.
    const auto listeners = State().listeners;
    // Walks the copy, so a listener added during the round first hears the next change.
    for (const auto& [id, listener] : listeners)
        listener(topic);
}
