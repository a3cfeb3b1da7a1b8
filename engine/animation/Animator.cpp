/*
 * Plays animation states on an object tree: an update moves the state's clock, fires the events it
 * crossed, takes at most one transition and writes the clip's pose. ResolveController turns names
 * into a controller, and state changes go through EnterState, whose serial number lets an update
 * notice that an event callback switched the state under it. Tracks are bound to objects when a
 * clip first writes a pose, and the values they replace are recorded once so that Rebind can
 * restore them. Visibility is cached until a renderer reports a change, which lets fully culled
 * animators rest.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationTargets.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/util/Log.h"

HOPLIN_REGISTER_COMPONENT(engine::Animator);

namespace engine {
namespace {

// Cycles of a looping clip an update may cross before the rest is skipped (a huge frame).
constexpr int kMaxEventCycles = 64;

// Shares one four-float layout with WriteProperty: a scalar sits in element 0, so rotation z is at
// index 0, not 2. A sprite yields zeros because its name travels separately as text.
std::array<float, 4> ReadProperty(GameObject& target, AnimatedProperty property) {
    const Transform& t = target.transform();
    switch (property) {
        case AnimatedProperty::LocalPosition: {
            const Vector3 p = t.LocalPosition();
            return {p.x, p.y, p.z, 0};
        }
        case AnimatedProperty::LocalScale: {
            const Vector3 s = t.LocalScale();
            return {s.x, s.y, s.z, 0};
        }
        case AnimatedProperty::RotationZ:
            return {t.LocalEulerAngles().z, 0, 0, 0};
        case AnimatedProperty::Color: {
            Color c;
            if (AnimationTargets::GetColor(target, c))
                return {c.r, c.g, c.b, c.a};
            // Opaque white stands in when no component takes a colour; the write that follows then
            // changes nothing, as SetColor finds no target either.
            return {1, 1, 1, 1};
        }
        case AnimatedProperty::Active:
            return {target.ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0};
        case AnimatedProperty::Sprite:
            break;
    }
    return {};
}

// Merges a track into the current value, so that a track for one axis leaves the others alone. Bit
// c of the mask selects element c: mask 1 with current {2, 3, 0, 0} and values {5, 0, 0, 0} gives
// {5, 3, 0, 0}.
std::array<float, 4> Masked(std::array<float, 4> current, const std::array<float, 4>& values,
                            std::uint8_t mask) {
    for (size_t c = 0; c < 4; ++c) {
        if (mask & (1u << c))
            current[c] = values[c];
    }
    return current;
}

void WriteProperty(GameObject& target, AnimatedProperty property, const std::array<float, 4>& v,
                   const std::string& text) {
    Transform& t = target.transform();
    switch (property) {
        case AnimatedProperty::LocalPosition:
            t.SetLocalPosition({v[0], v[1], v[2]});
            return;
        case AnimatedProperty::LocalScale:
            t.SetLocalScale({v[0], v[1], v[2]});
            return;
        case AnimatedProperty::RotationZ: {
            const Vector3 euler = t.LocalEulerAngles();
            t.SetLocalEulerAngles({euler.x, euler.y, v[0]});
            return;
        }
        case AnimatedProperty::Color:
            AnimationTargets::SetColor(target, {v[0], v[1], v[2], v[3]});
            return;
        case AnimatedProperty::Sprite:
            AnimationTargets::SetSprite(target, text);
            return;
        case AnimatedProperty::Active:
            // Only values above one half activate; 0.5 itself switches the object off.
            target.SetActive(v[0] > 0.5f);
            return;
    }
}

}  // namespace

void Animator::SetController(std::string name) {
    WakeFromRest();
    controllerName_ = std::move(name);
    ResolveController();
}

void Animator::SetClip(std::string name) {
    WakeFromRest();
    clipName_ = std::move(name);
    ResolveController();
}

void Animator::SetCullingMode(AnimatorCullingMode mode) {
    // The system passes over a resting animator, so without the wake a change to AlwaysAnimate
    // would wait until something else woke it.
    WakeFromRest();
    cullingMode_ = mode;
}

void Animator::WakeFromRest() {
    if (resting_)
        AnimatorSystem::Get().Wake(*this);
}

void Animator::Awake() {
    ResolveController();
}

void Animator::ResolveController() {
    // The names are stored even when the lookup below finds nothing, so EnsureController does not
    // repeat a failed lookup at every update.
    resolvedController_ = controllerName_;
    resolvedClip_ = clipName_;
    controller_ = nullptr;
    // Paths are looked up again in the present hierarchy. recorded_ is kept on purpose: Rebind
    // must still return to the values from before the first write, even after a change of
    // controller.
    bindings_.clear();
    if (!controllerName_.empty()) {
        // A controller name takes precedence, and one that is not found does not fall back to the
        // clip.
        controller_ = AnimationLibrary::FindController(controllerName_);
    } else if (!clipName_.empty()) {
        // Wraps the lone clip in a controller with one state, so the other methods need no special
        // case. The assignment destroys the state that state_ may still point to, so EnterState
        // has to run below before state_ is read.
        singleClipController_ = {};
        singleClipController_.name = clipName_;
        singleClipController_.states.push_back({clipName_, clipName_, 1.0f, {}});
        controller_ = &singleClipController_;
    }
    parameters_.Reset(controller_ ? controller_->parameters : std::vector<AnimatorParameterDefinition>{});
    EnterState(controller_ ? controller_->DefaultState() : nullptr, 0.0f);
}

// Scene loading and field edits by name may change the names without the setters.
void Animator::EnsureController() {
    if (resolvedController_ != controllerName_ || resolvedClip_ != clipName_)
        ResolveController();
}

// Answers from the controller resolved last; a name changed through the fields counts only once it
// is resolved, for example by the next Advance.
bool Animator::HasState(std::string_view state) const {
    const AnimatorController* controller = Controller();
    return controller && controller->FindState(std::string(state));
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

const AnimationClip* Animator::CurrentClip() const {
    return state_ ? AnimationLibrary::FindClip(state_->clip) : nullptr;
}

float Animator::CurrentStateNormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    // Without a clip, or with one of zero length, the result stays 0, so a transition with an exit
    // time above 0 does not fire from such a state.
    return clip && clip->length > 0.0f ? time_ / clip->length : 0.0f;
}

void Animator::EnterState(const AnimatorState* state, float normalizedTime) {
    // Set before CurrentClip, which reads it. A null state is allowed and leaves the animator idle
    // at time 0. Otherwise a normalised time of 0.25 in a 2 second clip starts at 0.5 seconds, and
    // negative times start at 0.
    state_ = state;
    const AnimationClip* clip = CurrentClip();
    time_ = clip ? std::max(0.0f, normalizedTime) * clip->length : 0.0f;
    freshState_ = true;
    // Counts re-entry into the same state too, which comparing state pointers would not reveal.
    ++stateSerial_;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    EnsureController();
    const AnimatorController* controller = controller_;
    const AnimatorState* target = controller ? controller->FindState(std::string(state)) : nullptr;
    if (!target) {
        Log::Warning("Animator on '" + gameObject().Name() + "': no state '" + std::string(state) +
                     "' to play");
        return;
    }
    EnterState(target, normalizedTime);
}

void Animator::Rebind() {
    // Undone newest first. Objects destroyed since they were recorded are skipped.
    for (auto it = recorded_.rbegin(); it != recorded_.rend(); ++it) {
        if (GameObject* target = it->target.Get())
            WriteProperty(*target, it->property, it->values, it->text);
    }
    recorded_.clear();
    ResolveController();
}

void Animator::Record(GameObject& target, AnimatedProperty property) {
    // Only the first value per object and property is kept; a later one would already be the
    // animator's own output.
    for (const RecordedValue& r : recorded_) {
        if (r.target.Get() == &target && r.property == property)
            return;
    }
    RecordedValue value{&target, property, ReadProperty(target, property), {}};
    if (property == AnimatedProperty::Sprite)
        AnimationTargets::GetSprite(target, value.text);
    recorded_.push_back(std::move(value));
}

const std::vector<Animator::Binding>& Animator::BindingsOf(const AnimationClip& clip) {
    auto found = bindings_.find(&clip);
    // The list is built once per clip until the controller is resolved again, so a missing path is
    // logged once and not at every update.
    if (found != bindings_.end())
        return found->second;
    std::vector<Binding> bindings;
    for (const AnimationTrack& track : clip.tracks) {
        Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
        if (!t) {
            Log::Warning("Animator on '" + gameObject().Name() + "': clip '" + clip.name +
                         "' animates missing '" + track.path + "'");
            continue;
        }
        // Recording must come before the first write to the target, and ApplyPose writes only
        // through these bindings.
        Record(t->gameObject(), track.property);
        bindings.push_back({&track, &t->gameObject()});
    }
    return bindings_.emplace(&clip, std::move(bindings)).first->second;
}

void Animator::ApplyPose(const AnimationClip& clip, float time) {
    // time_ itself keeps growing; only the sample time is wrapped or held. With a length of 1
    // second, time 2.3 samples a looping clip at 0.3 and any other clip at its end, 1.0.
    const float sampleTime =
        clip.loop && clip.length > 0.0f ? std::fmod(time, clip.length) : std::min(time, clip.length);
    for (const Binding& binding : BindingsOf(clip)) {
        GameObject* target = binding.target.Get();
        if (!target)
            continue;
        const AnimationTrack& track = *binding.track;
        const std::array<float, 4> values =
            Masked(ReadProperty(*target, track.property), track.SampleValues(sampleTime), track.components);
        WriteProperty(*target, track.property, values, track.SampleText(sampleTime));
    }
}

void Animator::SendEvent(const AnimationEvent& event) {
    // The kept list serves every event but one sent from inside a receiver, so that steady
    // frames with events allocate nothing.
    std::vector<Component*> nested;
    // A nested event that refilled the shared list would break the loop of the outer call still
    // walking it.
    std::vector<Component*>& components = sendingEvent_ ? nested : eventReceivers_;
    const bool outermost = !sendingEvent_;
    sendingEvent_ = true;
    components.clear();
    gameObject().GetComponents<Component>(components);
    bool received = false;
    for (Component* component : components) {
        // An earlier receiver of the same event may have destroyed this component.
        if (!component->IsAlive())
            continue;
        if (const MethodTable::Method* method = MethodTable::Find(component->TypeName(), event.function)) {
            (*method)(*component, event.argument);
            received = true;
        }
    }
    if (outermost)
        sendingEvent_ = false;
    // The set limits the warning to once per function name for this animator.
    if (!received && reportedEvents_.emplace(event.function).second)
        Log::Warning("Animation event '" + event.function + "' on '" + gameObject().Name() +
                     "' has no receiver among its components");
}

// Events with times in (from, to], or [from, to] when `includeFrom`; looping clips repeat.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    if (clip.events.empty() || to < from)
        return;
    const Ref<Animator> self(this);
    const std::uint64_t serial = stateSerial_;
    const float length = clip.length;
    // Times run on across loops, so each cycle shifts the events by one length. With length 1, a
    // step from 0.9 to 1.2 covers cycles 0 and 1: an event at 0.95 fires in cycle 0, and one at
    // 0.1 fires in cycle 1 as 1.1.
    const int firstCycle = clip.loop && length > 0.0f ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastCycle = clip.loop && length > 0.0f ? static_cast<int>(std::floor(to / length)) : 0;
    for (int cycle = firstCycle; cycle <= std::min(lastCycle, firstCycle + kMaxEventCycles); ++cycle) {
        const float base = static_cast<float>(cycle) * length;
        for (const AnimationEvent& event : clip.events) {
            const float at = base + event.time;
            // The open start keeps two updates from firing one event: a step ending at 0.5 fires
            // an event at 0.5, and the next step, starting there, does not. A fresh state has no
            // earlier step, so its start is included.
            const bool after = includeFrom ? at >= from : at > from;
            if (!after || at > to)
                continue;
            SendEvent(event);
            // An event may stop this animator or switch its state; the rest belongs to a
            // state that is no longer playing.
            if (!self || !IsActiveAndEnabled() || serial != stateSerial_)
                return;
        }
    }
}

// The factors multiply: an animator speed of 2, a state speed of 0.5 and a parameter value of 3
// give 3. A parameter at 0 freezes the state's clock.
float Animator::StateSpeed() const {
    if (!state_)
        return 0.0f;
    float speed = speed_ * state_->speed;
    if (!state_->speedParameter.empty())
        speed *= parameters_.GetFloat(state_->speedParameter);
    return speed;
}

// Needs a current state, which Advance has checked. List order is priority: the first transition
// that passes every test is taken and the rest are not looked at.
bool Animator::EvaluateTransitions() {
    const float normalized = CurrentStateNormalizedTime();
    for (const AnimatorTransition& transition : controller_->transitions) {
        const bool fromAny = transition.from == AnimatorTransition::kAnyState;
        if (!fromAny && transition.from != state_->name)
            continue;
        // Without this test, a transition from any state would restart its own target at every
        // update while its conditions hold.
        if (fromAny && !transition.canTransitionToSelf && transition.to == state_->name)
            continue;
        // Normalised time counts whole loops, so an exit time of 2.5 on a looping clip means two
        // and a half cycles after entry.
        if (transition.hasExitTime && normalized < transition.exitTime)
            continue;
        // An empty condition list holds, which leaves the exit time, if there is one, as the only
        // gate.
        const bool holds = std::all_of(transition.conditions.begin(), transition.conditions.end(),
                                       [this](const AnimatorCondition& c) { return parameters_.Holds(c); });
        if (!holds)
            continue;
        // Triggers are used up only by the transition taken; a candidate that failed a test leaves
        // them set for later.
        parameters_.ConsumeTriggers(transition.conditions);
        EnterState(controller_->FindState(transition.to), 0.0f);
        return true;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    EnsureController();
    if (!state_)
        return;
    // AlwaysAnimate skips the visibility query altogether. Complete culling returns before the
    // clock moves, so playback resumes where it stopped.
    const bool visible = cullingMode_ == AnimatorCullingMode::AlwaysAnimate || IsVisibleOnScreen();
    if (!visible && cullingMode_ == AnimatorCullingMode::CullCompletely)
        return;
    const std::uint64_t serial = stateSerial_;
    const float from = time_;
    time_ += std::max(0.0f, deltaTime) * StateSpeed();
    const bool includeFrom = freshState_;
    // Cleared before events fire: a callback that calls Play sets the flag again for the new
    // state, and clearing it later would lose that state's start events.
    freshState_ = false;
    // Only an event calls out, and may destroy the animator (its memory too, by a flush from the
    // callback): the reference that notices is taken only when there are events to fire.
    if (const AnimationClip* clip = CurrentClip(); clip && !clip->events.empty()) {
        const Ref<Animator> self(this);
        FireEvents(*clip, from, time_, includeFrom);
        if (!self)
            return;
    }
    // After a callback switched the state, its transitions and pose wait for the next update.
    if (!IsActiveAndEnabled() || serial != stateSerial_)
        return;
    // A new state shows its first pose at once; its start events come with the next update.
    EvaluateTransitions();
    if (const AnimationClip* clip = CurrentClip(); clip && visible)
        ApplyPose(*clip, time_);
}

bool Animator::CanRest() const {
    // Relies on the answer cached by IsVisibleOnScreen and does not query it. The version and
    // settling checks rule out a stale answer, and the name comparison leaves a pending field
    // change to be resolved by an update first.
    return cullingMode_ == AnimatorCullingMode::CullCompletely && visibilityKnown_ && !visibleOnScreen_ &&
           !RenderersMayHaveChanged() && !Renderer::VisibilitySettling() &&
           resolvedController_ == controllerName_ && resolvedClip_ == clipName_;
}

bool Animator::RenderersMayHaveChanged() const {
    return renderersVersion_ != transform().TreeStructureVersion();
}

bool Animator::IsVisibleOnScreen() const {
    // The raw renderer pointers are used only while the structure version matches; a new version
    // lists them again and drops the cached answer.
    if (const std::uint64_t version = transform().TreeStructureVersion(); renderersVersion_ != version) {
        renderers_.clear();
        gameObject().GetComponentsInChildren<Renderer>(renderers_);
        renderersVersion_ = version;
        visibilityKnown_ = false;
    }
    // Before the first answer is kept, so no change goes unheard.
    static const bool listening = (Renderer::SetVisibilityListener(&Animator::ForgetVisibilityAbove), true);
    (void)listening;
    // While flags are still settling they are read afresh at each call and the answer is not kept.
    const bool settled = !Renderer::VisibilitySettling();
    if (settled && visibilityKnown_)
        return visibleOnScreen_;
    const bool visible =
        std::any_of(renderers_.begin(), renderers_.end(), [](const Renderer* r) { return r->IsVisible(); });
    if (settled) {
        visibleOnScreen_ = visible;
        visibilityKnown_ = true;
    }
    return visible;
}

// An animator lists the renderers of its object and its children, found again after any change
// of the structure, so those that may list this one are on its object or above it.
void Animator::ForgetVisibilityAbove(Renderer& renderer) {
    // Starts at the renderer's own object, since an animator there lists it as well. The cache is
    // dropped before waking, so the next query reads the flags again.
    for (Transform* t = &renderer.transform(); t; t = t->Parent()) {
        for (const auto& component : t->gameObject().Components()) {
            if (Animator* animator = component ? component->As<Animator>() : nullptr) {
                animator->visibilityKnown_ = false;
                animator->WakeFromRest();
            }
        }
    }
}

// Enabling does not restart anything here: the state, its time and the recorded values survive
// OnDisable, so playback goes on from where it was.
void Animator::OnEnable() {
    AnimatorSystem& system = AnimatorSystem::Get();
    system.Install(World::Get());
    system.Register(*this);
}

void Animator::OnDisable() {
    AnimatorSystem::Get().Unregister(*this);
}

}  // namespace engine
