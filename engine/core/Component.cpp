/*
 * Passes a component's requests on to the world, which runs the routines and invokes, while the
 * enabled and idle flags are stored here. The world hears of a flag only when its value really
 * changes.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Stored before the call, so the world finds the new value when it reads the component.
    enabled_ = enabled;
    World::Get().ComponentEnabledChanged(*this);
}

void Component::SetPhasesIdle(std::uint8_t phases, bool idle) {
    // With idlePhases_ at 2, declaring 4 idle gives 6; declaring 2 busy after that leaves 4.
    const auto idlePhases = static_cast<std::uint8_t>(idle ? idlePhases_ | phases : idlePhases_ & ~phases);
    if (idlePhases == idlePhases_)
        return;
    idlePhases_ = idlePhases;
    // Without a dispatch slot there is no list entry to update, so the bits are only recorded.
    if (dispatchSlot_ != kNoSlot)
        if (World* world = World::TryGet())
            world->PhasesIdleChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) {
    World::Get().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    World::Get().StopRoutinesOf(*this);
}

void Component::Invoke(std::string_view method, float delaySeconds) {
    World::Get().AddInvoke(*this, method, delaySeconds, 0.0f);
}
void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
    World::Get().AddInvoke(*this, method, delaySeconds, repeatSeconds);
}
void Component::CancelInvoke(std::string_view method) {
    World::Get().CancelInvokes(*this, method);
}
void Component::CancelInvoke() {
    World::Get().CancelInvokes(*this, {});
}
bool Component::IsInvoking(std::string_view method) const {
    return World::Get().IsInvoking(*this, method);
}

}  // namespace engine
