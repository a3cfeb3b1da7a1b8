/*
 * Runs the calls wired in content, then the listeners added by code. A wired call is bound by
 * component type and method name on the first Invoke and keeps that binding for later ones. The
 * codec stores only the wired calls; listeners are neither written nor touched by a read.
 */
#include "engine/core/SceneEvent.h"

#include <algorithm>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Component.h"
#include "engine/util/Log.h"

namespace engine {

void SceneEvent::ResolveCall(Call& call) {
    // Set before the search, so a call whose target or component is missing is not searched for
    // again and logs its error at most once.
    call.resolved = true;
    GameObject* object = call.target.Get();
    if (!object)
        return;
    for (const auto& c : object->Components()) {
        if (c->IsAlive() && c->TypeName() == call.component) {
            call.bound = BoundMethod::Resolve(c.get(), call.method, call.argument);
            return;
        }
    }
    Log::Error("Event target " + object->Name() + " has no component " + call.component);
}

void SceneEvent::Invoke() {
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (!calls_[i].resolved)
            ResolveCall(calls_[i]);
        calls_[i].bound.Invoke();
    }
    // Copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    // A listener removed during this loop still runs this time, and one added waits for the next
    // Invoke.
    for (const auto& [id, listener] : listeners) {
        // Guarded one by one, so an exception in one listener does not keep the rest from running.
        try {
            listener();
        } catch (...) {
            ReportCallbackException("A listener of a scene event");
        }
    }
}

int SceneEvent::AddListener(std::function<void()> listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    // Ids start at 1 and are not reused, so an outdated id removes nothing.
    return nextListenerId_++;
}

void SceneEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void SceneEvent::RemoveAllListeners() {
    listeners_.clear();
}

Json JsonCodec<SceneEvent>::Write(const SceneEvent& event) {
    Json array = Json::array();
    for (const auto& call : event.Calls()) {
        Json entry = Json::object();
        entry["target"] = JsonCodec<Ref<GameObject>>::Write(call.target);
        entry["component"] = call.component;
        entry["method"] = call.method;
        entry["argument"] = MethodArgumentToJson(call.argument);
        array.push_back(std::move(entry));
    }
    return array;
}

void JsonCodec<SceneEvent>::Read(const Json& json, SceneEvent& out, ReadContext& context) {
    // Returns before clearing, so a value of the wrong type leaves the existing calls in place.
    if (!json.is_array())
        return ReportWrongJsonType(json, "array of event calls", context);
    out.Calls().clear();
    out.Calls().reserve(json.size());  // deferred references point into this vector
    for (const Json& entry : json) {
        if (!entry.is_object())
            continue;
        SceneEvent::Call call;
        call.component = entry.value("component", "");
        call.method = entry.value("method", "");
        if (entry.contains("argument"))
            call.argument = MethodArgumentFromJson(entry["argument"]);
        // Moved into the vector before its target is read, because a deferred reference must point
        // at the final place and not at the local `call`.
        out.Calls().push_back(std::move(call));
        if (entry.contains("target")) {
            JsonCodec<Ref<GameObject>>::Read(entry["target"], out.Calls().back().target, context);
        }
    }
}

}  // namespace engine
