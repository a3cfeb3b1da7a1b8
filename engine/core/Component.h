#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Reflectable.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class ComponentCastTable;
struct Collision2D;

// Base of every behaviour attached to a game object. Override the callbacks you need; the world
// calls them in a fixed, documented order (see World.h). Callbacks are public so that the world
// and tests can drive them.
class Component : public Object, public Reflectable {
public:
    // The per-frame phases a type may leave alone; the world calls only those it overrides.
    enum Phase : std::uint8_t {
        kFixedUpdatePhase = 1,
        kUpdatePhase = 2,
        kLateUpdatePhase = 4,
        kPostRenderPhase = 8,
        kAllPhases = 15,
    };
    // The contact callbacks a type may leave alone; contacts are delivered only to those it
    // overrides.
    enum ContactCallback : std::uint8_t {
        kTriggerEnterCallback = 1,
        kTriggerStayCallback = 2,
        kTriggerExitCallback = 4,
        kCollisionEnterCallback = 8,
        kCollisionStayCallback = 16,
        kCollisionExitCallback = 32,
        kAllContactCallbacks = 63,
    };

    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The registered type name, as written in scene files.
    virtual std::string_view TypeName() const = 0;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const {
        return IsAlive() && enabled_ && callbacksEnabled_ && ownerActiveInHierarchy_;
    }
    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnPostRender() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics contacts, delivered after the physics step.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Routines owned by this component. Starting one runs it at once up to its first wait; all
    // of them stop when the object is deactivated or destroyed (not when only the component is
    // disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls a method of this component by its registered name after a delay in scaled seconds.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    // The phases the dynamic type overrides, and the type that answer is about (HOPLIN_COMPONENT
    // fills both in). A subclass of that type without the macro may override more, so it gets
    // every phase.
    virtual std::uint8_t OverriddenPhases() const { return kAllPhases; }
    virtual const std::type_info& PhasesDescribedType() const { return typeid(Component); }
    // Likewise for the contact callbacks (bits of ContactCallback), described for the same type.
    virtual std::uint8_t OverriddenContactCallbacks() const { return kAllContactCallbacks; }
    // Whether the contact callback `callback` may do anything for this component's type.
    bool HearsContact(ContactCallback callback) const { return (contactCallbacks_ & callback) != 0; }
    // The phases (bits of Phase) whose callback this component has declared to do nothing in its
    // current state: the world passes over them without touching the component.
    std::uint8_t IdlePhases() const { return idlePhases_; }

    // A component without editor-set fields reads and writes as an empty object; derived types
    // declare their own Fields and call their base's first.
    template <class V>
    void Fields(V& /*visitor*/) {}

    // Convenience lookups on the owning object.
    template <class T>
    T* GetComponent() const;

    // This component as a T, or null: dynamic_cast's answer, remembered per type pair with the
    // T part's offset, so that asking again is an integer test and an addition.
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<const T>();
    }

protected:
    // A component whose per-frame callback does nothing in some state declares so while in it,
    // and must declare it busy again before the callback would do anything: a change reaches the
    // phase being dispatched at once. Idle saves the dispatch of thousands of sleeping ones.
    void SetPhasesIdle(std::uint8_t phases, bool idle);

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    ComponentCastTable* casts_ = nullptr;  // of the dynamic type, set when attached
    std::int64_t creationOrder_ = 0;
    bool inEnabledList_ = false;  // holds its slots in the world's dispatch lists until released
    bool hadInvokes_ = false;     // an invoke was added for it
    // Where it sits in the world's dispatch list, its phase lists and the queue of enabled
    // components (kNoSlot: not there), so that leaving them costs one store each.
    static constexpr std::uint32_t kNoSlot = 0xffffffffu;
    std::uint32_t dispatchSlot_ = kNoSlot;
    std::uint32_t queueSlot_ = kNoSlot;
    std::array<std::uint32_t, 4> phaseSlots_{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool callbacksEnabled_ = false;  // OnEnable ran and OnDisable has not yet
    // The owner's ActiveInHierarchy, kept here by the owner so that the per-frame loops asking
    // IsActiveAndEnabled read no memory of the object.
    bool ownerActiveInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool destroyCallbacksRun_ = false;  // OnDestroy runs once, however it was reached
    std::uint8_t phases_ = kAllPhases;
    std::uint8_t contactCallbacks_ = kAllContactCallbacks;
    std::uint8_t idlePhases_ = 0;
    // The routines started on it that may still run (the world's list holds them in run order),
    // so that stopping them all costs what this component started, not what the world runs.
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

namespace component_detail {
// 0 when `Member` is still Component's own no-op callback `BaseMember`, else `bit`.
template <class Member, class BaseMember>
constexpr std::uint8_t BitIfOverridden(std::uint8_t bit) {
    return std::is_same_v<Member, BaseMember> ? 0 : bit;
}
}  // namespace component_detail

}  // namespace engine

#include "engine/core/ComponentCasts.h"
#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T>
T* engine::Component::As() {
    if (!casts_)  // not attached to an object yet
        return dynamic_cast<T*>(this);
    return casts_->Cast<T>(*this);
}
