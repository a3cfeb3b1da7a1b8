#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

class Renderer;

enum class AnimatorCullingMode {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,  // off-screen: time and events run, the pose is not written
    CullCompletely = 2,        // off-screen: nothing runs
};

enum class AnimatorUpdateMode {
    Normal = 0,        // scaled frame time
    UnscaledTime = 1,  // runs while the game is paused
};

// Plays the clips of a controller from content (or a single looping clip) on its object and
// the objects below it. Runs once a frame after routines and before LateUpdate; animation
// events are calls by method name to the components of the animator's own object, made
// during that update. Scene fields: "Controller", "Clip" (used without a controller), "Speed",
// "CullingMode", "UpdateMode". "Off-screen" means no renderer of the object or its children
// was in view at the last frame drawn.
class Animator : public Component {
    HOPLIN_COMPONENT(Animator)
public:
    template <class V>
    void Fields(V& v) {
        v("Controller", controllerName_);
        v("Clip", clipName_);
        v("Speed", speed_);
        v("CullingMode", cullingMode_);
        v("UpdateMode", updateMode_);
    }

    // Switches to a state at once (at `normalizedTime` of its clip); the pose follows at the
    // next update. Unknown states are logged and ignored.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    // Puts every animated property back to the value it had before this animator first wrote
    // it, resets the parameters to their defaults and restarts the default state.
    void Rebind();
    // Advances by `deltaTime` seconds of the animator's clock (the animator system calls it).
    void Advance(float deltaTime);

    float GetFloat(std::string_view name) const { return parameters_.GetFloat(name); }
    void SetFloat(std::string_view name, float value) { parameters_.SetFloat(name, value); }
    int GetInteger(std::string_view name) const { return parameters_.GetInteger(name); }
    void SetInteger(std::string_view name, int value) { parameters_.SetInteger(name, value); }
    bool GetBool(std::string_view name) const { return parameters_.GetBool(name); }
    void SetBool(std::string_view name, bool value) { parameters_.SetBool(name, value); }
    void SetTrigger(std::string_view name) { parameters_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { parameters_.ResetTrigger(name); }
    bool IsTriggerSet(std::string_view name) const { return parameters_.IsTriggerSet(name); }
    bool HasParameter(std::string_view name) const { return parameters_.Has(name); }

    const std::string& ControllerName() const { return controllerName_; }
    void SetController(std::string name);
    const std::string& ClipName() const { return clipName_; }
    void SetClip(std::string name);
    // Null without a usable controller or clip.
    const AnimatorController* Controller() const { return controller_; }
    bool HasState(std::string_view state) const;
    // Empty without a state.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    // Seconds into the current state; normalised = seconds / clip length (grows past 1).
    float CurrentStateTime() const { return time_; }
    float CurrentStateNormalizedTime() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorCullingMode CullingMode() const { return cullingMode_; }
    void SetCullingMode(AnimatorCullingMode mode);
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool IsVisibleOnScreen() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Field edits by name may change the names and the culling mode without the setters.
    void OnFieldsEdited() { WakeFromRest(); }

private:
    friend class AnimatorSystem;

    struct Binding {
        const AnimationTrack* track = nullptr;
        Ref<GameObject> target;
    };
    struct RecordedValue {
        Ref<GameObject> target;
        AnimatedProperty property;
        std::array<float, 4> values{};
        std::string text;
    };

    void ResolveController();
    void EnsureController();
    void EnterState(const AnimatorState* state, float normalizedTime);
    const AnimationClip* CurrentClip() const;
    const std::vector<Binding>& BindingsOf(const AnimationClip& clip);
    void Record(GameObject& target, AnimatedProperty property);
    void ApplyPose(const AnimationClip& clip, float time);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    void SendEvent(const AnimationEvent& event);
    bool EvaluateTransitions();
    float StateSpeed() const;
    // Culled completely, known to be off-screen in the current object structure and with its
    // names resolved: an update would find nothing to do until one of those changes.
    bool CanRest() const;
    // The structure of its tree changed since its renderers were listed.
    bool RenderersMayHaveChanged() const;
    void WakeFromRest();

    std::string controllerName_;
    std::string clipName_;
    float speed_ = 1.0f;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    const AnimatorController* controller_ = nullptr;
    AnimatorController singleClipController_;  // when only a clip is named
    std::string resolvedController_;
    std::string resolvedClip_;
    AnimatorParameters parameters_;
    std::vector<Component*> eventReceivers_;
    bool sendingEvent_ = false;
    const AnimatorState* state_ = nullptr;
    float time_ = 0.0f;
    bool freshState_ = true;  // events at the state's start time are still due
    std::uint64_t stateSerial_ = 0;
    std::map<const AnimationClip*, std::vector<Binding>> bindings_;
    std::vector<RecordedValue> recorded_;
    std::set<std::string, std::less<>> reportedEvents_;
    // The renderers of this object and its active children, found again only after the
    // structure of its tree changed (Transform::TreeStructureVersion): changes elsewhere in the
    // world cannot make them others.
    mutable std::vector<Renderer*> renderers_;
    mutable std::uint64_t renderersVersion_ = 0;
    // Whether any of them was visible, kept until one of them changes its flag (a renderer
    // tells the animators of its object and those above it); the flags of thousands of
    // renderers far from the camera are not read again meanwhile.
    mutable bool visibilityKnown_ = false;
    mutable bool visibleOnScreen_ = false;
    bool resting_ = false;    // the animator system passes over it (AnimatorSystem::Rest)
    bool listed_ = false;     // enabled in the animator system's lists
    size_t restingSlot_ = 0;  // its index among the resting ones, while resting
    static void ForgetVisibilityAbove(Renderer& renderer);
};

}  // namespace engine
