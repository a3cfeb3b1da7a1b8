/*
 * Runs the game states of the scene and keeps the books on pooled things that are out in the
 * world. A state change goes through SetGameState, which leaves the old configuration, resets the
 * run when play begins, and starts a routine that enters the new one and may wait before it
 * reports running. The pools reach the registry through a bridge that Awake installs and OnDestroy
 * removes. The registry keeps a list, a total and counts per kind, which have to change together.
 * The area scans approximate an ellipse with circle casts and return each object once.
 */
#include "world/WorldController.h"

#include <algorithm>
#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/game/GameController.h"
#include "foundation/pools/PoolController.h"
#include "foundation/pools/PoolWorldRegistry.h"
#include "foundation/save/SaveGameController.h"
#include "ui/UIController.h"
#include "world/WorldStatusFields.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(WorldController);

// The strings are independent of the C++ names: renaming a method does not change the name it is
// registered under.
HOPLIN_METHODS(WorldController) {
    m.Add("StartGame", &WorldController::StartGame);
    m.Add("GameOver", &WorldController::GameOver);
    m.Add("ClearGame", &WorldController::ClearGame);
    m.Add("AnimationFinished", &WorldController::AnimationFinished);
    m.Add("FindAllWorldObject", &WorldController::FindAllWorldObject);
}

namespace {

constexpr const char* kPoolWorldUIContainerName = "Pool World UI Container";

// True when the two values share at least one bit, so a combined value such as 6 contains both 2
// and 4.
bool HasFlag(WorldTypes::GameStateClearingFlags flags, WorldTypes::GameStateClearingFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

template <class Enum, std::size_t N>
int* CountSlot(std::array<int, N>& counts, Enum type) {
    // A negative kind turns into a huge unsigned index, so the single upper bound check rejects it
    // as well: -1 becomes the largest std::size_t and yields null. Callers must test the result
    // before using it.
    const auto index = static_cast<std::size_t>(static_cast<int>(type));
    return index < N ? &counts[index] : nullptr;
}

template <class Enum, std::size_t N>
int CountOf(const std::array<int, N>& counts, Enum type) {
    const auto index = static_cast<std::size_t>(static_cast<int>(type));
    return index < N ? counts[index] : 0;
}

// How the pools reach the world's registry: forwards to the live world controller. The pools
// also run without one (their own tests and benchmarks, the end of a scene): there is no registry
// to keep in step then, so nothing is skipped.
class WorldRegistryBridge final : public PoolWorldRegistry {
public:
    // The controller is looked up on every call rather than stored, so the bridge never holds a
    // pointer to one that has been destroyed.
    void AddEntityToWorld(WorldTypes::EntityType type, engine::GameObject& entity) override {
        if (WorldController* world = WorldController::Instance())
            world->AddEntityToWorld(type, entity);
    }
    void RemoveEntityFromWorld(WorldTypes::EntityType type, engine::GameObject& entity) override {
        if (WorldController* world = WorldController::Instance())
            world->RemoveEntityFromWorld(type, entity);
    }
    void AddObjectToWorld(WorldTypes::ObjectType type, engine::GameObject& object) override {
        if (WorldController* world = WorldController::Instance())
            world->AddObjectToWorld(type, object);
    }
    void RemoveObjectFromWorld(WorldTypes::ObjectType type, engine::GameObject& object) override {
        if (WorldController* world = WorldController::Instance())
            world->RemoveObjectFromWorld(type, object);
    }
};

// One bridge serves every controller. Its address stays the same for the whole run, which lets
// OnDestroy recognise it by comparing pointers.
WorldRegistryBridge& RegistryBridge() {
    static WorldRegistryBridge bridge;
    return bridge;
}

template <class Entry>
void RemoveFirst(std::vector<Entry>& list, const engine::GameObject& object) {
    // Matches by object identity and removes one entry at most; the remaining entries keep their
    // order. An object that is not listed leaves the list unchanged.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Entry& entry) { return entry.object.Get() == &object; });
    if (found != list.end())
        list.erase(found);
}

// Keeps the entries whose objects are still out in the world; the others leave the counts.
template <class Entry, std::size_t N>
void DropInactive(std::vector<Entry>& list, int& total, std::array<int, N>& counts) {
    // The predicate also adjusts the counts. That works because erase_if applies it exactly once
    // to each entry.
    std::erase_if(list, [&](const Entry& entry) {
        const engine::GameObject* object = entry.object.Get();
        if (object && object->ActiveInHierarchy())
            return false;
        --total;
        // The kind comes from the entry, since the object itself may already be gone. A kind
        // outside the table was never counted on registration, so only the total goes down for it.
        if (entry.kind >= 0 && static_cast<std::size_t>(entry.kind) < N)
            --counts[static_cast<std::size_t>(entry.kind)];
        return true;
    });
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void WorldController::Awake() {
    // A controller that cannot claim the instance stops here and neither creates a container nor
    // installs the bridge.
    if (!ClaimInstance())
        return;
    CreatePoolWorldUIContainer();
    SeedCounts();
    // Installed after the counts are zeroed, so that registrations arriving through the bridge
    // start from a clean tally.
    PoolWorldRegistry::Install(&RegistryBridge());
    RegisterWorldStatusFields();
}

void WorldController::OnDestroy() {
    // Both tests matter: a duplicate controller being destroyed must not cut off the live one, and
    // a registry installed by someone else must stay in place.
    if (Instance() == this && PoolWorldRegistry::Installed() == &RegistryBridge())
        PoolWorldRegistry::Install(nullptr);
}

void WorldController::Start() {
    // The current state is GameNotPlaying by default, so this first change also runs that state's
    // exit clearing and exit event, even when the initial state is GameNotPlaying itself. The
    // one-time setup event comes after the change has begun.
    SetGameState(_InitialGameState);
    _oneTimeSetupEvent.Invoke();
}

void WorldController::CreatePoolWorldUIContainer() {
    engine::Transform* canvas = _worldCanvasRectTransform.Get();
    if (!canvas)
        return;
    worldCanvas_ = canvas->gameObject().GetComponent<engine::ui::Canvas>();
    engine::GameObject* container = engine::GameObject::Create(kPoolWorldUIContainerName, canvas);
    auto* rect = container->AddComponent<engine::ui::RectTransform>();
    container->transform().SetAsLastSibling();
    rect->SetSizeDelta({1.0f, 1.0f});
    poolWorldUIContainer_ = container;
}

void WorldController::SeedCounts() {
    activeEntityCount_.fill(0);
    activeObjectCount_.fill(0);
}

// ---------------------------------------------------------------- game states

bool WorldController::GameTutorial() const {
    const UIController* panels = UIController::Instance();
    return panels && panels->ActiveUI() == UITypes::UIType::Tutorial && GamePlaying();
}

void WorldController::StartGame() {
    // The guard keeps a repeated call from restarting a running game, because SetGameState resets
    // score, play time and spawner whenever it is given GamePlaying.
    if (currentGameState_ != GameStateType::GamePlaying)
        SetGameState(GameStateType::GamePlaying);
}

void WorldController::GameOver() {
    if (currentGameState_ != GameStateType::GameOver)
        SetGameState(GameStateType::GameOver);
}

void WorldController::ClearGame() {
    SetGameState(GameStateType::GameNotPlaying);
}

void WorldController::AnimationFinished() {
    // Only sets a flag, which the WaitForCall loop polls. A call made while no entry is waiting
    // has no lasting effect, as the next state change clears the flag.
    animationTriggerReceived_ = true;
}

WorldController::StateConfiguration* WorldController::ConfigurationOf(GameStateType state) {
    switch (state) {
        case GameStateType::GameNotPlaying:
            return &_gameNotPlayingConfiguration;
        case GameStateType::GamePlaying:
            return &_gamePlayingConfiguration;
        case GameStateType::GameOver:
            return &_gameOverConfiguration;
    }
    // Reached for a value that is none of the three states. SetGameState then still changes the
    // state but runs no exit or enter step for it.
    return nullptr;
}

const WorldController::StateConfiguration* WorldController::GetStateConfiguration(GameStateType state) const {
    // The const_cast only shares the lookup; nothing is modified, and the result is handed out as
    // const again.
    return const_cast<WorldController*>(this)->ConfigurationOf(state);
}

void WorldController::SetGameState(GameStateType state) {
    // An entry still waiting must not go on after its state is left. If a state with a timed entry
    // of 2 seconds is left after 1, its running event never fires, but its exit event does.
    if (enterRoutine_)
        StopRoutine(enterRoutine_);
    enterRoutine_ = {};
    // Set before the exit step, while the current state changes only after it. Listeners of the
    // exit event therefore see the state being left as both current and previous.
    previousGameState_ = currentGameState_;
    if (StateConfiguration* leaving = ConfigurationOf(currentGameState_))
        ExitConfiguration(*leaving);
    // Cleared between exit and entry, so a signal meant for the old state, or raised by its exit
    // event, cannot end the new state's wait early.
    animationTriggerReceived_ = false;
    currentGameState_ = state;
    // The reset comes after the old state's exit event and before the entry routine is started, so
    // listeners of the enter event find the new game's values.
    if (state == GameStateType::GamePlaying)
        ResetForNewGame();
    if (StateConfiguration* entering = ConfigurationOf(state))
        enterRoutine_ = StartRoutine(EnterStateTransition(*entering));
}

void WorldController::ExitConfiguration(StateConfiguration& configuration) {
    configuration._currentStatePhase = StatePhaseType::End;
    // The pools are returned before the event fires, so anything its listeners take from a pool is
    // not swept up by this same pass.
    ReturnPools(configuration._exitClearingFlags);
    configuration._stateExitEvent.Invoke();
}

// The routine keeps the configuration by reference across its waits. This holds because the
// configurations are members of the controller and not temporaries.
engine::Routine WorldController::EnterStateTransition(StateConfiguration& configuration) {
    configuration._currentStatePhase = StatePhaseType::Start;
    ReturnPools(configuration._enterClearingFlags);
    configuration._stateEnterEvent.Invoke();
    switch (configuration._animationType) {
        case GameStateAnimationType::None:
            break;
        case GameStateAnimationType::TimedAnimation:
            co_await engine::WaitForSeconds{configuration._animationDuration};
            break;
        case GameStateAnimationType::WaitForCall:
            // The flag is tested before the first wait, so a signal given during the enter event
            // lets the state run without delay. Otherwise it is polled again after each wait of
            // one frame's length.
            while (!animationTriggerReceived_)
                co_await engine::WaitForSeconds{engine::Time::DeltaTime()};
            break;
    }
    configuration._currentStatePhase = StatePhaseType::Running;
    configuration._stateRunningEvent.Invoke();
}

void WorldController::ReturnPools(GameStateClearingFlags flags) {
    if (HasFlag(flags, GameStateClearingFlags::ReturnAllPooledDefaultObjects))
        ReturnAllPooledDefaults();
    if (HasFlag(flags, GameStateClearingFlags::ReturnAllPooledEntities))
        ReturnAllPooledEntities();
    if (HasFlag(flags, GameStateClearingFlags::ReturnAllPooledObjects))
        ReturnAllPooledObjects();
    if (HasFlag(flags, GameStateClearingFlags::ReturnAllPooledEffects))
        ReturnAllPooledEffects();
}

void WorldController::ResetForNewGame() {
    // Each of the three resets is guarded separately, so a missing controller skips its own part
    // and the others still run.
    if (SaveGameController* save = RequireInstance<SaveGameController>("the save's new-game reset"))
        save->SaveGameData().NewGameReset();
    if (GameController* game =
            RequireInstance<GameController>("the score and play-time reset of a new game")) {
        game->SetScore(0, 0.0f);
        game->ResetGamePlayTime();
    }
    if (SpawnController* spawner = RequireInstance<SpawnController>("the spawner's new-game reset"))
        spawner->Reset();
}

void WorldController::ReturnAllPooledDefaults() {
    if (PoolController* pools = RequireInstance<PoolController>("returning the pooled defaults"))
        pools->ReturnAllDefaultPooledObjects();
}

void WorldController::ReturnAllPooledEntities() {
    if (PoolController* pools = RequireInstance<PoolController>("returning the pooled entities"))
        pools->ReturnAllPooledEntities();
}

void WorldController::ReturnAllPooledObjects() {
    if (PoolController* pools = RequireInstance<PoolController>("returning the pooled objects"))
        pools->ReturnAllPooledObjects();
}

void WorldController::ReturnAllPooledEffects() {
    if (PoolController* pools = RequireInstance<PoolController>("returning the pooled effects"))
        pools->ReturnAllPooledParticleSystems();
}

// ---------------------------------------------------------------- scene references

engine::Transform* WorldController::WorldTransform() const {
    return _worldTransform.Get();
}

engine::ui::RectTransform* WorldController::WorldCanvasRectTransform() const {
    engine::Transform* canvas = _worldCanvasRectTransform.Get();
    return canvas ? canvas->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}

engine::Transform* WorldController::EntityContainerTransform() const {
    return _entityContainerTransform.Get();
}

engine::Transform* WorldController::ObjectContainerTransform() const {
    return _objectContainerTransform.Get();
}

engine::ui::RectTransform* WorldController::PoolWorldUIContainerRectTransform() const {
    return poolWorldUIContainer_ ? poolWorldUIContainer_->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// ---------------------------------------------------------------- registry

void WorldController::AddEntityToWorld(EntityType type, engine::GameObject& entity) {
    entity.transform().SetParent(EntityContainerTransform(), true);
    activeEntityList_.push_back({&entity, static_cast<int>(type)});
    ++numberOfActiveEntity_;
    // A kind outside the table still enters the list and the total, but no count per kind. The
    // total can therefore exceed the sum of those counts.
    if (int* count = CountSlot(activeEntityCount_, type))
        ++*count;
}

void WorldController::RemoveEntityFromWorld(EntityType type, engine::GameObject& entity) {
    RemoveFirst(activeEntityList_, entity);
    --numberOfActiveEntity_;
    if (int* count = CountSlot(activeEntityCount_, type))
        --*count;
}

void WorldController::ClearAllEntityFromWorld() {
    // Clears the bookkeeping only: the objects are neither deactivated, returned to a pool nor
    // moved out of their container.
    activeEntityList_.clear();
    numberOfActiveEntity_ = 0;
    activeEntityCount_.fill(0);
}

void WorldController::AddObjectToWorld(ObjectType type, engine::GameObject& object) {
    object.transform().SetParent(ObjectContainerTransform(), true);
    activeObjectList_.push_back({&object, static_cast<int>(type)});
    ++numberOfActiveObject_;
    if (int* count = CountSlot(activeObjectCount_, type))
        ++*count;
}

void WorldController::RemoveObjectFromWorld(ObjectType type, engine::GameObject& object) {
    RemoveFirst(activeObjectList_, object);
    --numberOfActiveObject_;
    if (int* count = CountSlot(activeObjectCount_, type))
        --*count;
}

void WorldController::ClearAllObjectFromWorld() {
    activeObjectList_.clear();
    numberOfActiveObject_ = 0;
    activeObjectCount_.fill(0);
}

void WorldController::DropInactiveEntitiesFromWorld() {
    DropInactive(activeEntityList_, numberOfActiveEntity_, activeEntityCount_);
}

void WorldController::DropInactiveObjectsFromWorld() {
    DropInactive(activeObjectList_, numberOfActiveObject_, activeObjectCount_);
}

int WorldController::GetActiveEntityCount(EntityType type) const {
    return CountOf(activeEntityCount_, type);
}

int WorldController::GetActiveObjectCount(ObjectType type) const {
    return CountOf(activeObjectCount_, type);
}

// ---------------------------------------------------------------- scans

float WorldController::CalculateRadius(float angleDegrees, float width, float height) {
    // The distance from the centre to the ellipse point at this angle. For 45 degrees, width 4 and
    // height 3 the point is about (1.41, 1.06) and the result about 1.77.
    const engine::Vector2 direction = CalculateDirection(angleDegrees, width, height);
    return std::sqrt(direction.x * direction.x + direction.y * direction.y);
}

engine::Vector2 WorldController::CalculateDirection(float angleDegrees, float width, float height) {
    const float radians = angleDegrees * 3.14159265358979323846f / 180.0f;
    // Width and height are full axes, hence the halving. The result is an offset from the centre,
    // not a unit vector, and the angle is the ellipse's parameter: 45 degrees with width 4 and
    // height 3 actually points at about 37 degrees.
    return {std::cos(radians) * width / 2.0f, std::sin(radians) * height / 2.0f};
}

template <class Visit>
void WorldController::ForEachScanHit(engine::Vector2 centre, float radius, int layerMask,
                                     std::span<engine::RaycastHit2D> buffer, bool growBuffer,
                                     std::vector<engine::RaycastHit2D>* growable, Visit&& visit) {
    const float width = 2.0f * radius;
    const float height = 1.5f * radius;
    const float castRadius = 0.1f * std::min(width, height);
    // The cast stops short by half its circle's radius, so the circle passes the ellipse's edge by
    // the other half. With radius 2 the axes are 4 and 3 and the cast radius 0.3; the cast to the
    // right travels 1.85 and reaches 2.15.
    const float endAllowance = castRadius / 2.0f;
    // Sixteen steps of 22.5 degrees make one full turn. The casts overlap near the centre, so the
    // same object can be visited several times and the visitors have to filter repeats.
    for (int k = 0; k < kScanCasts; ++k) {
        const engine::Vector2 point = CalculateDirection(22.5f * static_cast<float>(k), width, height);
        const float length = std::sqrt(point.x * point.x + point.y * point.y);
        // A radius of zero gives a zero length; the zero direction avoids dividing by it.
        const engine::Vector2 direction = length > 0.00001f
                                              ? engine::Vector2{point.x / length, point.y / length}
                                              : engine::Vector2{0.0f, 0.0f};
        int hits = engine::Physics2D::CircleCastAll(centre, castRadius, direction, length - endAllowance,
                                                    layerMask, buffer);
        // A full buffer cannot be told from one that was too small, so the cast is repeated with
        // twice the room until an entry stays free. Exactly 64 hits in 64 entries cause one repeat
        // with 128. The vector must not start empty, as doubling zero would never end the loop.
        while (growBuffer && growable && hits == static_cast<int>(growable->size())) {
            growable->resize(growable->size() * 2);
            // Resizing may move the storage, so the span has to be taken again before the next
            // cast.
            buffer = *growable;
            hits = engine::Physics2D::CircleCastAll(centre, castRadius, direction, length - endAllowance,
                                                    layerMask, buffer);
        }
        for (int i = 0; i < hits; ++i) {
            // Hits on colliders without a rigid body are passed over.
            if (buffer[static_cast<std::size_t>(i)].rigidbodyObject)
                visit(*buffer[static_cast<std::size_t>(i)].rigidbodyObject);
        }
    }
}

ListPool<engine::GameObject*>::Handle WorldController::ScanObjectOptimized(engine::Vector2 centre,
                                                                           float radius, int layerMask) {
    // The buffer is shared by all calls and does not grow, so a single cast delivers at most 64
    // hits. ScanObject trades an allocation per call for having no such limit.
    static std::array<engine::RaycastHit2D, kMaxHitsPerCast> hitBuffer;
    auto result = ListPool<engine::GameObject*>::Get();
    // The result doubles as the de-duplication set: it holds each object once, in first-hit order.
    ForEachScanHit(centre, radius, layerMask, hitBuffer, false, nullptr, [&](engine::GameObject& object) {
        if (std::find(result->begin(), result->end(), &object) == result->end())
            result->push_back(&object);
    });
    return result;
}

std::vector<engine::GameObject*> WorldController::ScanObject(engine::Vector2 centre, float radius,
                                                             int layerMask) const {
    std::vector<engine::RaycastHit2D> hits(kMaxHitsPerCast);
    std::vector<engine::GameObject*> result;
    // The same vector is passed as the buffer and as the growable storage; the growth loop relies
    // on the two being one.
    ForEachScanHit(centre, radius, layerMask, hits, true, &hits, [&](engine::GameObject& object) {
        if (std::find(result.begin(), result.end(), &object) == result.end())
            result.push_back(&object);
    });
    return result;
}

void WorldController::FindAllWorldObject() {
    // Both lists are rebuilt from empty and hold plain pointers, so they do not follow objects
    // created or destroyed later until this runs again.
    repairObjectList_.clear();
    pullObjectList_.clear();
    engine::World::Get().FindObjectsOfType(repairObjectList_, true);
    engine::World::Get().FindObjectsOfType(pullObjectList_, true);
}
