#pragma once

#include <array>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Component.h"
#include "engine/core/DispatchList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

// A part of the engine that runs at fixed points of the frame (physics, tweens, animators,
// rendering). Systems know the world; the world knows them only through this interface.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PhysicsStep(float /*fixedDeltaTime*/) {}  // after every component's FixedUpdate
    virtual void AfterPhysicsStep() {}                     // contact delivery
    virtual void AfterRoutines(float /*deltaTime*/) {}     // tweens
    virtual void BeforeLateUpdate(float /*deltaTime*/) {}  // animators
    virtual void Render() {}
    virtual void EndOfFrame() {}
    // Called before a component's memory is released (and before the world is cleared).
    virtual void OnComponentReleased(Component& /*component*/) {}
    // One life of a pooled object ended (World::EndLifeOf): let go of whatever is aimed at the
    // object or any of its components. Called for each object of the tree.
    virtual void OnObjectLifeEnded(GameObject& /*object*/) {}
};

// Owns every game object and component and runs the frame loop. There is one current world;
// tests make a fresh one per case.
//
// Order of one frame (Step):
//   1. time advances (scaled by the time scale, cut to Time::kMaximumDeltaTime)
//   2. the main-thread queue is drained
//   3. pending Start calls, in activation order
//   4. 0..n physics steps of Time::kFixedDeltaTime: FixedUpdate of every component, systems'
//      PhysicsStep and AfterPhysicsStep (contacts), routines waiting for the physics step, and
//      then the Start calls of components enabled during that step, before the next step
//   5. the Start calls still pending (every physics step has run its own, so this pass only
//      matters to a component enabled outside the steps, e.g. by a system)
//   6. Update of every component
//   7. routines (frame, seconds, condition and routine waits) and delayed invokes
//   8. systems' AfterRoutines (tweens), then BeforeLateUpdate (animators)
//   9. LateUpdate of every component
//  10. systems' Render, then OnPostRender of every component
//  11. deferred destruction, systems' EndOfFrame, then one step of a pending scene load
// Within a phase, components run in creation order; a component whose type does not override a
// per-frame callback is not called for it. An exception thrown by any callback is logged with
// the component's type and object name, and the frame goes on. A component created or enabled during a
// phase joins from the next phase on; its Update never runs before its Start.
// Activation runs Awake (once, also for a disabled component) and OnEnable, component by
// component, parent before children. Loading a scene or instantiating a prefab creates
// everything first and then activates it, so all Awake calls of a load run before any Start.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world. Constructing a World makes it current; destroying it clears that.
    // Without one, Get logs an error and throws std::logic_error.
    static World& Get();
    static World* TryGet();
    // Grows each time an object or component of any world is marked destroyed: while it reads
    // the same, nothing has died, so a system need not look for the dead.
    static std::uint64_t DestructionSerial();

    void Step(float unscaledDeltaSeconds);
    // Destroys every object at once (OnDisable and OnDestroy run); systems stay.
    void Clear();

    // Destruction is deferred to the end of the frame; the object reads as gone at once.
    void Destroy(Object* object);
    void Destroy(Object* object, float delaySeconds);
    // Runs the deferred destruction now (scene loads do, before building the next scene).
    void FlushDestructions() { FlushDestroyed(); }
    // Moves the object's root to the persistent scene, which no scene load unloads.
    void DontDestroyOnLoad(GameObject* object);
    // Ends one life of a pooled object before it is given back: stops the routines and cancels
    // the invokes of every component of the tree, and has the systems drop what aims at it
    // (tweens), so that the next life starts clean.
    void EndLifeOf(GameObject& object);

    // Scenes: every root object belongs to one. Handle 0 is the default scene.
    static constexpr int kPersistentScene = -1;
    int CreateScene(std::string name);
    void UnloadScene(int handle);
    int ActiveScene() const { return activeScene_; }
    void SetActiveScene(int handle) { activeScene_ = handle; }
    std::string_view SceneName(int handle) const;
    int FindScene(std::string_view name) const;
    // Every scene but the persistent one, in creation order.
    void LoadedScenes(std::vector<int>& out) const;
    void RootObjects(int sceneHandle, std::vector<GameObject*>& out) const;

    // Creation batches: components added inside one get no callbacks until the outermost batch
    // ends; then everything is activated in creation order.
    void BeginBatch();
    void EndBatch();

    // Lookups in creation order; without includeInactive only objects active in the hierarchy.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    GameObject* Find(std::string_view name) const;  // active objects only
    GameObject* FindWithTag(std::string_view tag) const;
    GameObject* FindByInstanceId(std::int64_t id) const;
    size_t ObjectCount() const;

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Routines and delayed invokes (used through Component). An invoke's method is looked up
    // once, when it is added; an unknown method is an error and adds nothing.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutinesOf(Component& owner);
    void AddInvoke(Component& owner, std::string_view method, float delay, float repeat);
    void CancelInvokes(const Component& owner, std::string_view method);  // empty: all
    bool IsInvoking(const Component& owner, std::string_view method) const;

    // Object-model internals, called by GameObject and Component.
    void Register(std::unique_ptr<GameObject> object);
    void RegisterComponent(Component& component);
    void ActivateHierarchy(GameObject& object);
    void DeactivateHierarchy(GameObject& object);
    void ComponentEnabledChanged(Component& component);
    void PhasesIdleChanged(const Component& component);

private:
    struct Invoke;
    struct PendingDestroy;
    struct Scene {
        int handle;
        std::string name;
    };

    void RunPendingStarts();
    void RunPhysicsSteps();
    // `phase` 0: every enabled component; otherwise only those whose type overrides it.
    template <class Fn>
    void ForEachEnabled(std::uint8_t phase, std::string_view callback, Fn&& fn);
    void FlushEnabledChanges();
    // Sets the component's called bits: in every list while listed, in a phase list unless idle there.
    void WriteCalledBits(const Component& c, bool listed);
    void GiveSlots(Component& c);
    void RebuildDispatchLists();
    // The phase list of one phase bit.
    static constexpr size_t PhaseIndex(std::uint8_t phase) {
        size_t index = 0;
        while (phase > 1) {
            phase >>= 1;
            ++index;
        }
        return index;
    }
    void QueueEnabledChange(Component& c);
    void ResumeRoutines(RoutineWait::Kind onlyKind);
    bool WaitIsOver(const RoutineWait& wait) const;
    void Resume(RoutineState& state);
    void RunInvokes();
    void FlushDestroyed();
    void RunComponentDestroyCallbacks(Component& c);
    void StopActivityOf(Component& c);
    // Leaves the systems and the dispatch list; the memory goes in SweepReleased.
    void Forget(Component& c);
    void ReleaseComponent(Component& c);
    void ReleaseObject(GameObject& object);
    void SweepReleased();
    void MarkDestroyed(GameObject& object);
    void RunDestroyCallbacks(GameObject& object);
    void CompactStorage();
    void EnableCallbacks(Component& c);
    void DisableCallbacks(Component& c);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Every component with a slot, in creation order: each gets one when registered and keeps it
    // until released, so a list only grows at its end and a switch on or off costs a bit. The
    // called bits say which were enabled as of the last merge: enabling or disabling only queues
    // the component, and the queue is applied before the next phase.
    DispatchList enabled_;
    // The same components split by frame phase (fixed update, update, late update, post render):
    // each holds, in the same order, those whose type overrides the phase, so a phase walks only
    // those. A slot is called while its component is enabled and not idle in that phase
    // (Component::SetPhasesIdle), so a phase passes over sleepers without reading their memory.
    static constexpr size_t kPhaseCount = 4;
    std::array<DispatchList, kPhaseCount> phaseLists_;
    // Slots emptied by released components; the lists are built anew once they are mostly empty.
    size_t emptiedSlots_ = 0;
    // Components enabled or disabled since the last merge (null: released meanwhile).
    std::vector<Component*> enableQueue_;
    bool enabledDirty_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<Invoke> invokes_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::unique_ptr<Component>> releasedComponents_;
    std::vector<GameObject*> batchRoots_;
    std::vector<EngineSystem*> systems_;
    std::vector<Scene> scenes_;
    int activeScene_ = 0;
    int nextSceneHandle_ = 1;
    int batchDepth_ = 0;
    int dispatchDepth_ = 0;
    std::int64_t nextCreationOrder_ = 1;
    bool storageDirty_ = false;
};

template <class T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (Component* c : components_) {
        if (!c || !c->IsAlive())
            continue;
        if (!includeInactive && !c->gameObject().ActiveInHierarchy())
            continue;
        if (auto* typed = c->template As<T>())
            out.push_back(typed);
    }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (!c || !c->IsAlive())
            continue;
        if (!includeInactive && !c->gameObject().ActiveInHierarchy())
            continue;
        if (auto* typed = c->template As<T>())
            return typed;
    }
    return nullptr;
}

}  // namespace engine
