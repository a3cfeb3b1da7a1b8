#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/containers/ListPool.h"
#include "world/data/WorldTypes.h"

namespace engine {
class GameObject;
struct RaycastHit2D;
class Transform;
}  // namespace engine
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

class PullObjectView;
class RepairObjectView;

// The world's controller in the game scene: the game-state machine whose transitions clear the
// pools and fire the scene's events, the registry of pooled things active in the world with
// their counts per kind, and the elliptical area scan. The state and pool key enumerations are
// declared in WorldTypes.
class WorldController : public engine::Singleton<WorldController>, public WorldTypes {
    HOPLIN_COMPONENT(WorldController)
public:
    // How one game state enters, runs and is left. Every field is editor-set.
    struct StateConfiguration {
        StatePhaseType _currentStatePhase = StatePhaseType::Start;
        GameStateClearingFlags _enterClearingFlags = GameStateClearingFlags::ReturnAllObjects;
        GameStateAnimationType _animationType = GameStateAnimationType::None;
        float _animationDuration = 0.0f;
        // The editor toggles only show or hide the events; all three always fire.
        bool _addEnterEvent = false;
        engine::SceneEvent _stateEnterEvent;
        bool _addRunningEvent = false;
        engine::SceneEvent _stateRunningEvent;
        GameStateClearingFlags _exitClearingFlags = GameStateClearingFlags::ReturnAllObjects;
        bool _addExitEvent = false;
        engine::SceneEvent _stateExitEvent;

        template <class V>
        void Fields(V& v) {
            v("_currentStatePhase", _currentStatePhase);
            v("_enterClearingFlags", _enterClearingFlags);
            v("_animationType", _animationType);
            v("_animationDuration", _animationDuration);
            v("_addEnterEvent", _addEnterEvent);
            v("_stateEnterEvent", _stateEnterEvent);
            v("_addRunningEvent", _addRunningEvent);
            v("_stateRunningEvent", _stateRunningEvent);
            v("_exitClearingFlags", _exitClearingFlags);
            v("_addExitEvent", _addExitEvent);
            v("_stateExitEvent", _stateExitEvent);
        }
    };

    // Editor-set fields.
    GameStateType _InitialGameState = GameStateType::GameNotPlaying;
    engine::TransformRef _worldTransform;
    // A transform reference, so that this header needs no UI include; it carries a RectTransform.
    engine::TransformRef _worldCanvasRectTransform;
    engine::TransformRef _entityContainerTransform;
    engine::TransformRef _objectContainerTransform;
    engine::SceneEvent _oneTimeSetupEvent;
    StateConfiguration _gameNotPlayingConfiguration;
    StateConfiguration _gamePlayingConfiguration;
    StateConfiguration _gameOverConfiguration;

    template <class V>
    void Fields(V& v) {
        v("_InitialGameState", _InitialGameState);
        v("_worldTransform", _worldTransform);
        v("_worldCanvasRectTransform", _worldCanvasRectTransform);
        v("_entityContainerTransform", _entityContainerTransform);
        v("_objectContainerTransform", _objectContainerTransform);
        v("_oneTimeSetupEvent", _oneTimeSetupEvent);
        v("_gameNotPlayingConfiguration", _gameNotPlayingConfiguration);
        v("_gamePlayingConfiguration", _gamePlayingConfiguration);
        v("_gameOverConfiguration", _gameOverConfiguration);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Game states.
    GameStateType CurrentGameState() const { return currentGameState_; }
    GameStateType PreviousGameState() const { return previousGameState_; }
    bool GamePlaying() const { return currentGameState_ == GameStateType::GamePlaying; }
    // Playing while the tutorial panel is on top of the panel stack.
    bool GameTutorial() const;
    // Enters GamePlaying unless it is the current state; the game HUD calls it when displayed.
    void StartGame();
    void GameOver();
    // Enters GameNotPlaying even when it is the current state.
    void ClearGame();
    void SetGameState(GameStateType state);
    // Ends a WaitForCall entry; meant for the scene (an animation event or a button).
    void AnimationFinished();
    const StateConfiguration* GetStateConfiguration(GameStateType state) const;

    // Scene references read by world-space views.
    engine::Transform* WorldTransform() const;
    engine::ui::Canvas* WorldCanvas() const { return worldCanvas_.Get(); }
    engine::ui::RectTransform* WorldCanvasRectTransform() const;
    engine::ui::RectTransform* WorldCanvasTransform() const { return WorldCanvasRectTransform(); }
    engine::Transform* EntityContainerTransform() const;
    engine::Transform* ObjectContainerTransform() const;
    engine::ui::RectTransform* PoolWorldUIContainerRectTransform() const;

    // Registry of pooled things active in the world; the pools and the spawner keep it.
    void AddEntityToWorld(EntityType type, engine::GameObject& entity);
    void RemoveEntityFromWorld(EntityType type, engine::GameObject& entity);
    void ClearAllEntityFromWorld();
    void AddObjectToWorld(ObjectType type, engine::GameObject& object);
    void RemoveObjectFromWorld(ObjectType type, engine::GameObject& object);
    void ClearAllObjectFromWorld();
    // Unregisters the entries whose objects are no longer active, keeping held kinds that the
    // return-everything operations skipped.
    void DropInactiveEntitiesFromWorld();
    void DropInactiveObjectsFromWorld();
    int GetActiveEntityCount() const { return static_cast<int>(activeEntityList_.size()); }
    int GetActiveEntityCount(EntityType type) const;
    int GetActiveObjectCount() const { return static_cast<int>(activeObjectList_.size()); }
    int GetActiveObjectCount(ObjectType type) const;
    int NumberOfActiveEntity() const { return numberOfActiveEntity_; }
    int NumberOfActiveObject() const { return numberOfActiveObject_; }

    // Area scans over the ellipse whose vertical radius is 0.75 of the horizontal one. The
    // optimised scan returns a list from ListPool<GameObject*> that the caller gives back; it
    // must not run inside another scan.
    ListPool<engine::GameObject*>::Handle ScanObjectOptimized(engine::Vector2 centre, float radius,
                                                              int layerMask);
    std::vector<engine::GameObject*> ScanObject(engine::Vector2 centre, float radius, int layerMask) const;
    static float CalculateRadius(float angleDegrees, float width, float height);
    static engine::Vector2 CalculateDirection(float angleDegrees, float width, float height);

    void FindAllWorldObject();
    const std::vector<RepairObjectView*>& RepairObjectList() const { return repairObjectList_; }
    const std::vector<PullObjectView*>& PullObjectList() const { return pullObjectList_; }

private:
    static constexpr int kMaxHitsPerCast = 64;
    static constexpr int kScanCasts = 16;

    // Visits the scene object behind every rigid body hit by the scan's sixteen casts, in cast
    // order and, within a cast, in the order the physics query reports. With growable set the
    // buffer grows until a cast's hits fit.
    template <class Visit>
    static void ForEachScanHit(engine::Vector2 centre, float radius, int layerMask,
                               std::span<engine::RaycastHit2D> buffer, bool growBuffer,
                               std::vector<engine::RaycastHit2D>* growable, Visit&& visit);

    StateConfiguration* ConfigurationOf(GameStateType state);
    void ExitConfiguration(StateConfiguration& configuration);
    void ReturnPools(GameStateClearingFlags flags);
    // What entering the playing state resets: the save data's new game, the score and play
    // time, and the spawner.
    void ResetForNewGame();
    // The pools' return-everything operations (pools flagged as held are skipped).
    static void ReturnAllPooledDefaults();
    static void ReturnAllPooledEntities();
    static void ReturnAllPooledObjects();
    static void ReturnAllPooledEffects();
    engine::Routine EnterStateTransition(StateConfiguration& configuration);
    void CreatePoolWorldUIContainer();
    void SeedCounts();

    engine::RoutineHandle enterRoutine_;
    engine::Ref<engine::ui::Canvas> worldCanvas_;
    engine::Ref<engine::GameObject> poolWorldUIContainer_;
    GameStateType previousGameState_ = GameStateType::GameNotPlaying;
    GameStateType currentGameState_ = GameStateType::GameNotPlaying;
    bool animationTriggerReceived_ = false;
    int numberOfActiveEntity_ = 0;
    int numberOfActiveObject_ = 0;
    // An active thing and the kind it was registered as.
    struct ActiveEntry {
        engine::Ref<engine::GameObject> object;
        int kind = 0;
    };

    std::vector<ActiveEntry> activeEntityList_;
    std::vector<ActiveEntry> activeObjectList_;
    std::array<int, kEntityTypeCount> activeEntityCount_{};
    std::array<int, kObjectTypeCount> activeObjectCount_{};
    std::vector<RepairObjectView*> repairObjectList_;
    std::vector<PullObjectView*> pullObjectList_;
};
