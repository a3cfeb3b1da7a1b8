#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Macros.h"
#include "engine/reflect/Reflectable.h"

namespace engine {

class Component;

// Name -> factory for every component type, so scenes and prefabs can create components by the
// type name written in their files. Types register once, at static initialisation.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(std::string_view typeName, Factory factory, std::string_view baseTypeName = {});
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    // The registered base (for method lookups through the hierarchy); empty when none.
    static std::string_view BaseOf(std::string_view typeName);
};

}  // namespace engine

// Inside the class body of a concrete component: its type name and the reflected fields bridge.
// The class must also have a `template <class V> void Fields(V& v)` member (may be empty).
// It also tells the world which per-frame phases and contact callbacks the type overrides, so the
// others are skipped.
#define HOPLIN_COMPONENT(Type)                                                                               \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = #Type;                                                     \
    std::string_view TypeName() const override {                                                             \
        return kTypeName;                                                                                    \
    }                                                                                                        \
    std::uint8_t OverriddenPhases() const override {                                                         \
        return static_cast<std::uint8_t>(                                                                    \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, FixedUpdate, ::engine::Component::kFixedUpdatePhase) |            \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, Update, ::engine::Component::kUpdatePhase) |                      \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, LateUpdate, ::engine::Component::kLateUpdatePhase) |              \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, OnPostRender, ::engine::Component::kPostRenderPhase));            \
    }                                                                                                        \
    std::uint8_t OverriddenContactCallbacks() const override {                                               \
        return static_cast<std::uint8_t>(                                                                    \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, OnTriggerEnter2D, ::engine::Component::kTriggerEnterCallback) |   \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, OnTriggerStay2D, ::engine::Component::kTriggerStayCallback) |     \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, OnTriggerExit2D, ::engine::Component::kTriggerExitCallback) |     \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, OnCollisionEnter2D,                                               \
                                     ::engine::Component::kCollisionEnterCallback) |                         \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, OnCollisionStay2D, ::engine::Component::kCollisionStayCallback) | \
            HOPLIN_BIT_IF_OVERRIDDEN(Type, OnCollisionExit2D, ::engine::Component::kCollisionExitCallback)); \
    }                                                                                                        \
    const std::type_info& PhasesDescribedType() const override {                                             \
        return typeid(Type);                                                                                 \
    }                                                                                                        \
    HOPLIN_REFLECT_VIRTUAL()

// `bit` when `Type`'s `Member` callback is not Component's own no-op one, else 0.
#define HOPLIN_BIT_IF_OVERRIDDEN(Type, Member, bit)                      \
    ::engine::component_detail::BitIfOverridden<decltype(&Type::Member), \
                                                decltype(&::engine::Component::Member)>(bit)

// In one .cpp file per component type. The optional second argument names the registered base
// type whose scene-callable methods the type inherits.
#define HOPLIN_REGISTER_COMPONENT(Type, ...)                                                   \
    static const bool HOPLIN_CONCAT(hoplinComponentRegistered_, __COUNTER__) =                 \
        ::engine::ComponentRegistry::Register(                                                 \
            Type::kTypeName,                                                                   \
            []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); }, \
            std::string_view{__VA_ARGS__})
