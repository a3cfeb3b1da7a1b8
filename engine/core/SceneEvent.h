#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/ObjectReference.h"

namespace engine {

// An event wired in content: an ordered list of (target component, method name, constant
// argument), resolved once when the content is loaded, plus listeners added by code.
// In files: [{"target": "<reference>", "component": "RoomView", "method": "Unlock", "argument": 2}]
class SceneEvent {
public:
    struct Call {
        Ref<GameObject> target;
        std::string component;
        std::string method;
        MethodArgument argument;
        BoundMethod bound;  // resolved on first use after load
        bool resolved = false;
    };

    // Persistent calls first, in order, then code listeners in the order added.
    void Invoke();
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    // Removes the listeners added by code; the calls wired in content stay.
    void RemoveAllListeners();
    size_t PersistentCallCount() const { return calls_.size(); }

    std::vector<Call>& Calls() { return calls_; }
    const std::vector<Call>& Calls() const { return calls_; }

private:
    void ResolveCall(Call& call);

    std::vector<Call> calls_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListenerId_ = 1;
};

template <>
struct JsonCodec<SceneEvent> {
    static Json Write(const SceneEvent& event);
    static void Read(const Json& json, SceneEvent& out, ReadContext& context);
};

}  // namespace engine
