#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/SceneEvent.h"

namespace engine::ui {

// A widget event that carries a value (a toggle's state, a slider's value, a dropdown's index).
// Content wires it like a SceneEvent, in the same file format; a wired call without a constant
// argument receives the value (bool, int, float or text), one with an argument keeps it. Code
// listeners receive the value.
template <class T>
class ValueEvent {
public:
    using Listener = std::function<void(const T&)>;

    void Invoke(const T& value) {
        for (SceneEvent::Call& call : persistent_.Calls())
            InvokeCall(call, value);
        const auto listeners = listeners_;  // a listener may add or remove listeners
        for (const auto& [id, listener] : listeners)
            listener(value);
    }
    int AddListener(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    SceneEvent& Persistent() { return persistent_; }
    const SceneEvent& Persistent() const { return persistent_; }

private:
    static MethodArgument ArgumentFor(const SceneEvent::Call& call, const T& value) {
        if (!std::holds_alternative<std::monostate>(call.argument))
            return call.argument;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>) {
            return value;
        } else {
            return std::monostate{};
        }
    }

    static void InvokeCall(SceneEvent::Call& call, const T& value) {
        GameObject* object = call.target.Get();
        if (!object)
            return;
        for (const auto& component : object->Components()) {
            if (component->IsAlive() && component->TypeName() == call.component) {
                BoundMethod::Resolve(component.get(), call.method, ArgumentFor(call, value)).Invoke();
                return;
            }
        }
    }

    SceneEvent persistent_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine::ui

namespace engine {
template <class T>
struct JsonCodec<ui::ValueEvent<T>> {
    static Json Write(const ui::ValueEvent<T>& event) {
        return JsonCodec<SceneEvent>::Write(event.Persistent());
    }
    static void Read(const Json& json, ui::ValueEvent<T>& out, ReadContext& context) {
        JsonCodec<SceneEvent>::Read(json, out.Persistent(), context);
    }
};
}  // namespace engine
