/*
 * Drives game objects and their components frame by frame and takes destroyed ones apart in
 * stages. Step advances the clock, then runs Starts, physics, Update, routines, invokes, late
 * update, rendering and clean-up in that order. Changes made by callbacks mostly set flags and
 * fill queues, because the lists may be in the middle of a walk; FlushEnabledChanges,
 * FlushDestroyed and CompactStorage apply them later. Dispatch uses slot lists, one for all
 * registered components and one per phase, and a component remembers its slots so its bits can be
 * changed without a search.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"
#include "engine/util/MainThreadQueue.h"

namespace engine {
namespace {
// The world that Get and TryGet return. The last one constructed takes this place.
World* current = nullptr;
// Shared by all worlds of the process, so the serial does not restart when one world replaces
// another.
std::uint64_t destructions = 0;
}  // namespace

// One delayed or repeating method call. Cancelling just sets the flag; RunInvokes erases the entry
// once its loop has ended, so a called method may cancel invokes freely.
struct World::Invoke {
    Ref<Component> owner;
    std::string method;
    const MethodTable::Method* call;  // resolved when the invoke was added
    double dueAt;
    float repeat;  // <= 0: once
    bool cancelled = false;
};

// A destruction with a delay. It holds a Ref and not a bare pointer because the object may be
// destroyed by other means before its time comes.
struct World::PendingDestroy {
    Ref<Object> object;
    double dueAt;
};

World::World() {
    scenes_.push_back({0, "Default"});
    current = this;
    // The clock is global state, so a new world has to restart it or it would inherit the times of
    // the one before.
    Time::Reset();
}

World::~World() {
    // Must come before current is unset: Clear runs OnDisable and OnDestroy callbacks, which may
    // still ask for the world through Get.
    Clear();
    // A newer world may have taken over meanwhile; destroying the older one must not unset it.
    if (current == this)
        current = nullptr;
}

World& World::Get() {
    if (current == nullptr) [[unlikely]] {
        Log::Error("No world exists: objects, components and routines need an engine::World first");
        throw std::logic_error("engine::World::Get() without a world");
    }
    return *current;
}
World* World::TryGet() {
    return current;
}
std::uint64_t World::DestructionSerial() {
    return destructions;
}

// ---------------------------------------------------------------- registration and activation

void World::Register(std::unique_ptr<GameObject> object) {
    // The scene is taken at registration, so switching the active scene later does not move
    // objects that already exist.
    object->sceneHandle_ = activeScene_;
    objects_.push_back(std::move(object));
}

void World::RegisterComponent(Component& component) {
    component.creationOrder_ = nextCreationOrder_++;
    // A description counts only for the exact dynamic type. A subclass that inherits it could
    // override further callbacks the description does not list, so such a component is entered for
    // all phases: a few wasted calls rather than missed ones.
    const bool described = typeid(component) == component.PhasesDescribedType();
    component.phases_ =
        described ? component.OverriddenPhases() : static_cast<std::uint8_t>(Component::kAllPhases);
    component.contactCallbacks_ = described ? component.OverriddenContactCallbacks()
                                            : static_cast<std::uint8_t>(Component::kAllContactCallbacks);
    components_.push_back(&component);
    // Slots are given even to components on inactive objects. Whether a slot is called is a
    // separate bit, written when the component is enabled, so slot order follows registration and
    // not activation.
    GiveSlots(component);
    GameObject& owner = component.gameObject();
    // Inside a batch Awake waits for EndBatch, which lets a whole hierarchy be built first. The
    // owner is noted once, however many components it gets.
    if (batchDepth_ > 0) {
        if (!owner.inBatchRoots_) {
            owner.inBatchRoots_ = true;
            batchRoots_.push_back(&owner);
        }
        return;
    }
    if (!owner.ActiveInHierarchy())
        return;
    component.awoken_ = true;
    GuardCallback(component, "Awake", [&] { component.Awake(); });
    // Awake may destroy or disable the component or deactivate its object, so all three are
    // checked again before OnEnable.
    if (component.IsAlive() && component.enabled_ && owner.ActiveInHierarchy())
        EnableCallbacks(component);
}

void World::BeginBatch() {
    ++batchDepth_;
}

// Batches nest and only the outermost end activates anything. If parent P and its child C both got
// components, C is skipped as covered and the walk from P reaches it, so P wakes before C.
void World::EndBatch() {
    if (--batchDepth_ > 0)
        return;
    std::vector<GameObject*> roots;
    // Taking the list away first leaves an empty one for batches that the activated objects open
    // themselves.
    roots.swap(batchRoots_);
    for (GameObject* object : roots)
        object->inBatchRoots_ = false;  // activation may open batches of its own
    const std::unordered_set<GameObject*> inBatch(roots.begin(), roots.end());
    // Activate top-most objects only; their children follow through the hierarchy walk.
    for (GameObject* object : roots) {
        if (!object->IsAlive() || !object->ActiveInHierarchy())
            continue;
        bool coveredByAncestor = false;
        for (Transform* t = object->transform().Parent(); t && !coveredByAncestor; t = t->Parent()) {
            coveredByAncestor = inBatch.contains(&t->gameObject());
        }
        if (!coveredByAncestor)
            ActivateHierarchy(*object);
    }
}

void World::EnableCallbacks(Component& c) {
    if (c.callbacksEnabled_)
        return;
    // Set before OnEnable runs, so a callback that toggles the component again sees the new state
    // and does not enter twice.
    c.callbacksEnabled_ = true;
    QueueEnabledChange(c);
    GuardCallback(c, "OnEnable", [&] { c.OnEnable(); });
    // A component switched off and on again before its Start is queued twice; RunPendingStarts
    // skips the second entry because started_ is set by then.
    if (!c.started_ && c.IsAlive())
        pendingStarts_.push_back(Ref<Component>(&c));
}

// There is no test for being alive: a destroyed component that was still enabled gets its
// OnDisable through here, before OnDestroy.
void World::DisableCallbacks(Component& c) {
    if (!c.callbacksEnabled_)
        return;
    c.callbacksEnabled_ = false;
    QueueEnabledChange(c);
    GuardCallback(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::ActivateHierarchy(GameObject& object) {
    if (!object.ActiveInHierarchy() || batchDepth_ > 0)
        return;
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.IsAlive() || !object.ActiveInHierarchy())
            continue;
        // Awake runs once in a component's life, even if the component is disabled; OnEnable below
        // also needs enabled_ and can run many times.
        if (!c.awoken_) {
            c.awoken_ = true;
            GuardCallback(c, "Awake", [&] { c.Awake(); });
        }
        if (c.IsAlive() && c.enabled_ && object.ActiveInHierarchy())
            EnableCallbacks(c);
    }
    const auto& children = object.transform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child.ActiveSelf() && child.IsAlive())
            ActivateHierarchy(child);
    }
}

void World::DeactivateHierarchy(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        DisableCallbacks(c);
        // Deactivating the object ends routines for good, while disabling just the component
        // leaves them running. Invokes are kept in both cases; RunInvokes holds them back until
        // the owner is active again.
        StopRoutinesOf(c);
    }
    const auto& children = object.transform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        // A child that is off by its own flag had its callbacks stopped when it was switched off,
        // so its subtree is skipped.
        if (child.ActiveSelf())
            DeactivateHierarchy(child);
    }
}

void World::ComponentEnabledChanged(Component& c) {
    // Before Awake there is nothing to switch: ActivateHierarchy reads enabled_ itself when it
    // wakes the component.
    if (batchDepth_ > 0 || !c.awoken_ || !c.IsAlive())
        return;
    if (c.enabled_ && c.gameObject().ActiveInHierarchy()) {
        EnableCallbacks(c);
    } else {
        DisableCallbacks(c);
    }
}

void World::GiveSlots(Component& c) {
    c.inEnabledList_ = true;
    c.dispatchSlot_ = enabled_.Append(&c);
    for (size_t index = 0; index < kPhaseCount; ++index) {
        if (c.phases_ & (1u << index))
            c.phaseSlots_[index] = phaseLists_[index].Append(&c);
    }
}

void World::QueueEnabledChange(Component& c) {
    enabledDirty_ = true;
    // One queue entry per component is enough, because the flush writes the state it finds then.
    // Going on, off and on within one phase costs a single write.
    if (c.queueSlot_ != Component::kNoSlot || !c.inEnabledList_)
        return;
    c.queueSlot_ = static_cast<std::uint32_t>(enableQueue_.size());
    enableQueue_.push_back(&c);
}

// Applies queued changes to the called bits, but not during a dispatch, so a walk does not see its
// list change. A component enabled during Update can therefore be called from the next phase on.
void World::FlushEnabledChanges() {
    if (!enabledDirty_ || dispatchDepth_ > 0)
        return;
    enabledDirty_ = false;
    for (Component* c : enableQueue_) {
        if (!c)
            continue;  // released while queued
        c->queueSlot_ = Component::kNoSlot;
        WriteCalledBits(*c, c->callbacksEnabled_ && c->IsAlive());
    }
    enableQueue_.clear();
}

// The main list shows whether the component is enabled at all; a phase list also leaves out idle
// phases. With phases_ 0b101 and idlePhases_ 0b100, an enabled component is called in phase index
// 0 but not in index 2.
void World::WriteCalledBits(const Component& c, bool listed) {
    enabled_.SetCalled(c.dispatchSlot_, listed);
    for (size_t index = 0; index < kPhaseCount; ++index) {
        if (c.phases_ & (1u << index))
            phaseLists_[index].SetCalled(c.phaseSlots_[index], listed && !((c.idlePhases_ >> index) & 1u));
    }
}

void World::PhasesIdleChanged(const Component& c) {
    if (c.dispatchSlot_ == Component::kNoSlot)
        return;
    // The state is read from the main list and not from callbacksEnabled_, so an enable change
    // still in the queue is not applied early.
    WriteCalledBits(c, enabled_.IsCalled(c.dispatchSlot_));
}

// Drops emptied slots while keeping the order of the rest. Slot numbers change here, so it must
// not run during a dispatch; the called bits are carried over from the old list.
void World::RebuildDispatchLists() {
    DispatchList previous = std::move(enabled_);
    enabled_.Clear();
    for (DispatchList& list : phaseLists_)
        list.Clear();
    for (size_t slot = 0; slot < previous.Size(); ++slot) {
        if (Component* c = previous.At(slot)) {
            GiveSlots(*c);
            WriteCalledBits(*c, previous.IsCalled(static_cast<std::uint32_t>(slot)));
        }
    }
    emptiedSlots_ = 0;
}

// ---------------------------------------------------------------- frame loop

template <class Fn>
void World::ForEachEnabled(std::uint8_t phase, std::string_view callback, Fn&& fn) {
    // Has to come before the depth is raised, since a flush does nothing while a dispatch is
    // running.
    FlushEnabledChanges();
    ++dispatchDepth_;
    // Phase 0 stands for callbacks without a list of their own, such as application pause; they go
    // through all enabled components.
    const DispatchList& list = phase == 0 ? enabled_ : phaseLists_[PhaseIndex(phase)];
    list.ForEachCalled([&](Component& c) {
        // The bits date from before the walk. If an earlier component has just disabled or
        // destroyed this one, only these flags show it.
        if (c.callbacksEnabled_ && c.started_ && c.IsAlive())
            GuardCallback(c, callback, [&] { fn(c); });
    });
    --dispatchDepth_;
}

void World::Step(float unscaledDeltaSeconds) {
    Time::State& t = Time::Mutable();
    // Cutting a long stall limits how many physics steps one frame must catch up on; a negative
    // delta becomes 0.
    const float unscaled = std::clamp(unscaledDeltaSeconds, 0.0f, Time::kMaximumDeltaTime);
    ++t.frameCount;
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    // With timeScale 0 the scaled time stands still and the physics accumulator gets nothing,
    // while unscaledTime goes on.
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;

    MainThread::Drain();
    // ForEachEnabled passes over components that have not started, so Starts must run first for
    // those enabled last frame to get their FixedUpdate and Update now.
    RunPendingStarts();
    RunPhysicsSteps();
    RunPendingStarts();

    ForEachEnabled(Component::kUpdatePhase, "Update", [](Component& c) { c.Update(); });
    // None here means all waits except those for a physics step, which RunPhysicsSteps resumes
    // itself.
    ResumeRoutines(RoutineWait::Kind::None);
    RunInvokes();
    for (EngineSystem* s : systems_)
        s->AfterRoutines(t.deltaTime);
    for (EngineSystem* s : systems_)
        s->BeforeLateUpdate(t.deltaTime);
    ForEachEnabled(Component::kLateUpdatePhase, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    for (EngineSystem* s : systems_)
        s->Render();
    ForEachEnabled(Component::kPostRenderPhase, "OnPostRender", [](Component& c) { c.OnPostRender(); });

    // Destruction waits until after rendering, so pointers to objects destroyed earlier in the
    // frame stay valid up to this point.
    FlushDestroyed();
    for (EngineSystem* s : systems_)
        s->EndOfFrame();
    SceneManager::Tick();
    CompactStorage();
}

void World::RunPendingStarts() {
    // Start may enable further components, which queue up in the emptied list; the loop goes on
    // until no new ones appear.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> starts;
        starts.swap(pendingStarts_);
        for (auto& ref : starts) {
            Component* c = ref.Get();
            // A component disabled before its Start is dropped here. EnableCallbacks queues it
            // again when it is switched back on, as started_ is still false.
            if (!c || c->started_ || !c->callbacksEnabled_)
                continue;
            c->started_ = true;
            GuardCallback(*c, "Start", [c] { c->Start(); });
        }
    }
}

void World::RunPhysicsSteps() {
    Time::State& t = Time::Mutable();
    t.fixedAccumulator += t.deltaTime;
    // Runs as many fixed steps as the time saved up allows and carries the rest over. If the step
    // were 0.02 s, a frame of 0.05 s would run two and keep 0.01. The small tolerance keeps
    // rounding from putting off a step that is due.
    while (t.fixedAccumulator >= Time::kFixedDeltaTime - 1e-7) {
        t.fixedAccumulator -= Time::kFixedDeltaTime;
        t.fixedTime += Time::kFixedDeltaTime;
        ++t.physicsSteps;
        t.inFixedStep = true;
        ForEachEnabled(Component::kFixedUpdatePhase, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        for (EngineSystem* s : systems_)
            s->PhysicsStep(Time::kFixedDeltaTime);
        for (EngineSystem* s : systems_)
            s->AfterPhysicsStep();
        ResumeRoutines(RoutineWait::Kind::PhysicsStep);
        t.inFixedStep = false;
        RunPendingStarts();
    }
}

// ---------------------------------------------------------------- routines and invokes

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    // An empty routine gives a handle that already counts as done, so waiting for it ends at once.
    if (!state->handle) {
        state->done = true;
        return RoutineHandle(state);
    }
    state->owner = &owner;
    state->handle.promise().state = state;
    if (!owner.IsAlive() || !owner.gameObject().ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on an inactive or destroyed object: " +
                     owner.gameObject().Name());
        state->handle.destroy();
        state->handle = {};
        state->done = true;
        return RoutineHandle(state);
    }
    // Those that ended leave its own list before it grows, so it stays about as long as the
    // routines it runs and each start costs O(1) on average.
    if (owner.routines_.size() == owner.routines_.capacity())
        std::erase_if(owner.routines_, [](const auto& s) { return s->done; });
    // Listed before the first run, so a body that stops its owner's routines reaches itself as
    // well.
    owner.routines_.push_back(state);
    routines_.push_back(state);
    // The body runs up to its first wait before StartRoutine returns, not in the next frame.
    Resume(*state);
    return RoutineHandle(state);
}

// While running is set, ResumeRoutines passes the routine over and CompactStorage does not destroy
// its frame. The old wait is cleared first so that it cannot decide about the next suspension.
void World::Resume(RoutineState& state) {
    state.running = true;
    state.handle.promise().wait = {};
    state.handle.resume();
    state.running = false;
    if (state.handle.done()) {
        state.done = true;
        storageDirty_ = true;
    }
}

void World::StopRoutine(const RoutineHandle& handle) {
    if (auto state = handle.State().lock()) {
        // Just a mark, because a routine may be stopping itself and its frame cannot be destroyed
        // while it executes. CompactStorage frees it later.
        state->done = true;
        storageDirty_ = true;
    }
}

void World::StopRoutinesOf(Component& owner) {
    // Its own list, not the world's: tearing down a big world stays linear.
    for (const auto& state : owner.routines_) {
        if (!state->done) {
            state->done = true;
            storageDirty_ = true;
        }
    }
    owner.routines_.clear();
}

bool World::WaitIsOver(const RoutineWait& wait) const {
    const Time::State& t = Time::Mutable();
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Frame:
            return t.frameCount > wait.requestedFrame;
        case RoutineWait::Kind::ScaledSeconds:
            // Both tests are needed: a wait of zero seconds still lasts until the next frame.
            // Asked for in frame 10 with resumeAt 2.0, it goes on waiting in frame 11 at time 1.9
            // and ends in frame 12 at 2.1.
            return t.frameCount > wait.requestedFrame && t.time >= wait.resumeAt;
        case RoutineWait::Kind::RealSeconds:
            return t.frameCount > wait.requestedFrame && t.unscaledTime >= wait.resumeAt;
        case RoutineWait::Kind::PhysicsStep:
            return t.physicsSteps > wait.requestedStep;
        case RoutineWait::Kind::Condition:
            // An empty condition never becomes true, so such a routine waits until it is stopped.
            return wait.condition && wait.condition();
        case RoutineWait::Kind::Routine: {
            auto other = wait.other.lock();
            // A routine whose state is gone counts as finished, otherwise the one waiting for it
            // would hang.
            return !other || other->done;
        }
    }
    return true;
}

void World::ResumeRoutines(RoutineWait::Kind onlyKind) {
    const bool physicsOnly = onlyKind == RoutineWait::Kind::PhysicsStep;
    // Routines started during this pass have already run to their first wait, so the count is
    // fixed beforehand. The index loop copes with routines_ growing, and the states themselves do
    // not move.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.done || state.running)
            continue;
        const RoutineWait& wait = state.handle.promise().wait;
        if ((wait.kind == RoutineWait::Kind::PhysicsStep) != physicsOnly)
            continue;
        if (WaitIsOver(wait))
            Resume(state);
    }
}

void World::AddInvoke(Component& owner, std::string_view method, float delay, float repeat) {
    // The name is looked up once, here; an unknown method is logged and nothing is queued.
    const MethodTable::Method* call = MethodTable::Find(owner.TypeName(), method);
    if (call == nullptr) {
        Log::Error("Cannot invoke '" + std::string(method) + "': no such method on " +
                   std::string(owner.TypeName()) + " of " + owner.gameObject().Name());
        return;
    }
    owner.hadInvokes_ = true;
    invokes_.push_back(
        {Ref<Component>(&owner), std::string(method), call, Time::TimeSinceStart() + delay, repeat});
}

void World::CancelInvokes(const Component& owner, std::string_view method) {
    // Spares most components the scan of all invokes when they are torn down. An empty method name
    // below matches all of the owner's invokes.
    if (!owner.hadInvokes_)
        return;
    for (auto& inv : invokes_) {
        if (inv.owner.Get() == &owner && (method.empty() || inv.method == method))
            inv.cancelled = true;
    }
}

bool World::IsInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& inv) {
        return !inv.cancelled && inv.owner.Get() == &owner && (method.empty() || inv.method == method);
    });
}

void World::RunInvokes() {
    const double now = Time::TimeSinceStart();
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        Invoke& inv = invokes_[i];
        Component* owner = inv.owner.Get();
        if (inv.cancelled || !owner) {
            inv.cancelled = true;
            continue;
        }
        // An invoke that falls due while its owner is inactive stays due and runs in the first
        // pass after the owner is active again.
        if (now < inv.dueAt || !owner->IsActiveAndEnabled())
            continue;
        if (inv.repeat > 0.0f) {
            // Counting from the due time and not from now keeps the rhythm free of drift. Due at
            // 1.0 with repeat 0.5 and run at 1.2, it is next due at 1.5. At most one call is made
            // per pass, so missed ones are caught up one frame at a time.
            inv.dueAt += inv.repeat;
        } else {
            // Marked before the call, so the method sees itself as no longer pending and can queue
            // itself anew.
            inv.cancelled = true;
        }
        const MethodTable::Method* call = inv.call;  // the call may grow invokes_
        GuardCallback(*owner, "Invoke", [&] { (*call)(*owner, MethodArgument{}); });
    }
    std::erase_if(invokes_, [](const Invoke& inv) { return inv.cancelled; });
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* object) {
    // Something already marked dead is ignored, so destroying it twice does not queue it twice.
    if (!object || !object->IsAlive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkDestroyed(*go);
        destroyQueue_.push_back(go);
        return;
    }
    // Whatever is not a GameObject is taken to be a Component, without a check; no other kind of
    // Object may be passed in.
    auto* component = static_cast<Component*>(object);
    GameObject::NoteStructureChange(component->transform());
    ++destructions;
    component->MarkDead();
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component);
}

void World::Destroy(Object* object, float delaySeconds) {
    if (delaySeconds <= 0.0f)
        return Destroy(object);
    pendingDestroys_.push_back({Ref<Object>(object), Time::TimeSinceStart() + delaySeconds});
}

// Marks the whole subtree dead at once, so lookups stop finding it right away. Callbacks and the
// release of memory follow in FlushDestroyed, for which queuing the top object is enough.
void World::MarkDestroyed(GameObject& object) {
    GameObject::NoteStructureChange(object.transform());
    object.destroyQueued_ = true;
    ++destructions;
    object.MarkDead();
    for (auto& c : object.components_)
        c->MarkDead();
    for (Transform* child : object.transform().Children())
        MarkDestroyed(child->gameObject());
}

// Children go before their parent, so in OnDestroy a parent's own components are still untouched
// by the teardown.
void World::RunDestroyCallbacks(GameObject& object) {
    for (Transform* child : object.transform().Children())
        RunDestroyCallbacks(child->gameObject());
    // Index loop: OnDestroy may add components, which are then destroyed with the object.
    for (size_t i = 0; i < object.components_.size(); ++i)
        RunComponentDestroyCallbacks(*object.components_[i]);
}

void World::FlushDestroyed() {
    if (pendingDestroys_.empty() && destroyQueue_.empty() && componentDestroyQueue_.empty())
        return;  // the usual frame: nothing to sweep
    const double now = Time::TimeSinceStart();
    for (auto& pending : pendingDestroys_) {
        if (pending.object && now >= pending.dueAt) {
            Destroy(pending.object.Get());
            pending.object.Reset();
        }
    }
    std::erase_if(pendingDestroys_, [](const PendingDestroy& p) { return !p.object; });
    if (destroyQueue_.empty() && componentDestroyQueue_.empty())
        return;

    // OnDestroy may destroy more; keep going until nothing is queued. Memory is released only
    // after one sweep of the lists, so nothing dangles while callbacks still run.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components)
            RunComponentDestroyCallbacks(*c);
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        for (GameObject* go : objects)
            RunDestroyCallbacks(*go);
        FlushEnabledChanges();  // disabled components leave the dispatch list before their memory goes
        // Releasing waits until the callbacks of this whole round have run, so they can still
        // reach one another's objects and components.
        for (Component* c : components)
            ReleaseComponent(*c);
        for (GameObject* go : objects)
            ReleaseObject(*go);
    }
    SweepReleased();
    storageDirty_ = true;
}

// A component destroyed on its own and then with its object in the same frame is reached
// twice; its callbacks run on the first visit only.
void World::RunComponentDestroyCallbacks(Component& c) {
    if (c.destroyCallbacksRun_)
        return;
    c.destroyCallbacksRun_ = true;
    DisableCallbacks(c);
    StopActivityOf(c);
    // A component that never woke gets no OnDestroy, which keeps the two calls paired.
    if (c.awoken_)
        GuardCallback(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void World::StopActivityOf(Component& c) {
    StopRoutinesOf(c);
    CancelInvokes(c, {});
}

// Stops routines and invokes and informs the systems for a whole subtree, inactive children
// included, without calling OnDisable or OnDestroy.
void World::EndLifeOf(GameObject& object) {
    for (const auto& c : object.components_)
        StopActivityOf(*c);
    for (EngineSystem* s : systems_)
        s->OnObjectLifeEnded(object);
    for (Transform* child : object.transform().Children())
        EndLifeOf(child->gameObject());
}

void World::Forget(Component& c) {
    for (EngineSystem* s : systems_)
        s->OnComponentReleased(c);
    // SweepReleased goes by this flag. Components that leave with their object were not queued
    // themselves, so it is set here for them.
    c.destroyQueued_ = true;
    // A component is forgotten again when its object goes after it.
    if (!c.inEnabledList_)
        return;
    c.inEnabledList_ = false;
    // Its slots are emptied in place, so the others keep theirs.
    enabled_.Empty(c.dispatchSlot_);
    for (size_t index = 0; index < kPhaseCount; ++index) {
        if (c.phases_ & (1u << index))
            phaseLists_[index].Empty(c.phaseSlots_[index]);
    }
    ++emptiedSlots_;
    // The entry is emptied and not erased, since the queueSlot_ of later entries would no longer
    // fit.
    if (c.queueSlot_ != Component::kNoSlot)
        enableQueue_[c.queueSlot_] = nullptr;
    c.dispatchSlot_ = Component::kNoSlot;
    c.queueSlot_ = Component::kNoSlot;
}

void World::ReleaseComponent(Component& c) {
    Forget(c);
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
    if (it == list.end())
        return;
    // Ownership moves to a holding list, so the memory lasts until SweepReleased even though the
    // object no longer lists the component.
    releasedComponents_.push_back(std::move(*it));
    list.erase(it);
    // Plans kept for the tree may still hold the component.
    c.owner_->transform().NoteTreeStructureChange();
}

// Takes the tree apart from the leaves up. The inner call detaches the last child, so the count
// falls and the loop ends; the memory stays in objects_ until the sweep.
void World::ReleaseObject(GameObject& object) {
    while (object.transform().ChildCount() > 0) {
        ReleaseObject(object.transform().GetChild(object.transform().ChildCount() - 1)->gameObject());
    }
    for (auto& c : object.components_)
        Forget(*c);
    object.transform().SetParent(nullptr, false);
}

void World::SweepReleased() {
    // Must come before the objects are reset: they own their components, and reading
    // destroyQueued_ afterwards would touch freed memory.
    for (Component*& c : components_) {
        if (c && c->destroyQueued_)
            c = nullptr;
    }
    for (auto& object : objects_) {
        if (object && object->destroyQueued_)
            object.reset();
    }
    releasedComponents_.clear();
}

void World::CompactStorage() {
    if (!storageDirty_ || dispatchDepth_ > 0)
        return;
    std::erase(components_, nullptr);
    // Rebuilding costs a pass over all slots, so it waits until more than half are empty: with 100
    // slots, 50 empty ones are left alone and 51 trigger it.
    if (emptiedSlots_ * 2 > enabled_.Size())
        RebuildDispatchLists();
    std::erase_if(objects_, [](const auto& p) { return p == nullptr; });
    std::erase_if(routines_, [](const auto& r) {
        if (!r->done || r->running)
            return false;
        if (r->handle)
            r->handle.destroy();
        // The owner's list may still hold this state, so the handle to the freed frame is cleared.
        r->handle = {};
        return true;
    });
    storageDirty_ = false;
}

void World::Clear() {
    // Only roots are queued, because marking and the destroy callbacks go down to the children by
    // themselves.
    for (auto& object : objects_) {
        if (object && object->IsAlive() && !object->transform().Parent()) {
            MarkDestroyed(*object);
            destroyQueue_.push_back(object.get());
        }
    }
    pendingDestroys_.clear();
    FlushDestroyed();
    for (auto& r : routines_)
        r->done = true;
    storageDirty_ = true;
    CompactStorage();
    invokes_.clear();
    pendingStarts_.clear();
}

// ---------------------------------------------------------------- scenes and lookups

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    Transform* root = object->transform().Root();
    // The whole tree moves to the persistent scene, even when a child was passed in, since
    // UnloadScene picks objects by their root.
    root->gameObject().SetSceneRecursive(kPersistentScene);
}

int World::CreateScene(std::string name) {
    const int handle = nextSceneHandle_++;
    scenes_.push_back({handle, std::move(name)});
    return handle;
}

void World::UnloadScene(int handle) {
    for (auto& object : objects_) {
        if (object && object->IsAlive() && !object->transform().Parent() && object->sceneHandle_ == handle) {
            // Destroy merely marks and queues, so objects_ does not change under this loop. Scene
            // 0 loses its objects too but stays in the list.
            Destroy(object.get());
        }
    }
    std::erase_if(scenes_, [&](const Scene& s) { return s.handle == handle && handle != 0; });
}

std::string_view World::SceneName(int handle) const {
    if (handle == kPersistentScene)
        return "DontDestroyOnLoad";
    for (const Scene& s : scenes_) {
        if (s.handle == handle)
            return s.name;
    }
    return {};
}

// The first match wins when names repeat, and -2 means none. The persistent scene has no entry in
// scenes_, so its name is not matched here.
int World::FindScene(std::string_view name) const {
    for (const Scene& s : scenes_) {
        if (s.name == name)
            return s.handle;
    }
    return -2;
}

// Adds to what out already holds; the caller clears it if needed. RootObjects does the same.
void World::LoadedScenes(std::vector<int>& out) const {
    for (const Scene& s : scenes_)
        out.push_back(s.handle);
}

void World::RootObjects(int sceneHandle, std::vector<GameObject*>& out) const {
    for (const auto& object : objects_) {
        if (object && object->IsAlive() && !object->transform().Parent() &&
            object->sceneHandle_ == sceneHandle) {
            out.push_back(object.get());
        }
    }
}

// A linear search in registration order that passes over inactive objects. FindByInstanceId finds
// those too.
GameObject* World::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object && object->IsAlive() && object->ActiveInHierarchy() && object->Name() == name)
            return object.get();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (object && object->IsAlive() && object->ActiveInHierarchy() && object->Tag() == tag)
            return object.get();
    }
    return nullptr;
}

GameObject* World::FindByInstanceId(std::int64_t id) const {
    for (const auto& object : objects_) {
        if (object && object->IsAlive() && object->InstanceId() == id)
            return object.get();
    }
    return nullptr;
}

size_t World::ObjectCount() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && o->IsAlive(); }));
}

void World::SendApplicationPause(bool paused) {
    ForEachEnabled(0, "OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachEnabled(0, "OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    ForEachEnabled(0, "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

void World::AddSystem(EngineSystem* system) {
    // Adding a system twice has no effect, and systems are called in the order they were added.
    // The pointer is not owned, so a system must be removed before it is freed.
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end())
        systems_.push_back(system);
}

void World::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
}

}  // namespace engine
