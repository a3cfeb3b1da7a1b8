#pragma once

#include <functional>
#include <variant>

#include "engine/tween/TweenValue.h"

namespace engine {

// The getter and setter a tween drives, kept typed so the caller's lambdas are stored as they
// are (a small capture stays inside std::function, so pooled tweens allocate nothing).
template <Tweenable T>
struct TypedAccessor {
    std::function<T()> get;  // may be empty when the start value is not needed (gradients)
    std::function<void(T)> set;
};

class TweenAccessor {
public:
    TweenAccessor() = default;
    template <Tweenable T>
    TweenAccessor(std::function<T()> get, std::function<void(T)> set)  // NOLINT: built by the builders
        : typed_(TypedAccessor<T>{std::move(get), std::move(set)}) {}

    bool Empty() const { return typed_.index() == 0; }
    bool CanRead() const {
        return std::visit(
            [](const auto& a) {
                if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>)
                    return false;
                else
                    return static_cast<bool>(a.get);
            },
            typed_);
    }
    TweenValue Read() const {
        return std::visit(
            [](const auto& a) -> TweenValue {
                if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>)
                    return {};
                else
                    return a.get ? PackTweenValue(a.get()) : TweenValue{};
            },
            typed_);
    }
    void Write(const TweenValue& value) const {
        std::visit(
            [&](const auto& a) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) {
                    using T = decltype(a.get());
                    if (a.set)
                        a.set(UnpackTweenValue<T>(value));
                }
            },
            typed_);
    }
    void Reset() { typed_ = std::monostate{}; }

private:
    std::variant<std::monostate, TypedAccessor<float>, TypedAccessor<Vector2>, TypedAccessor<Vector3>,
                 TypedAccessor<Color>>
        typed_;
};

}  // namespace engine
