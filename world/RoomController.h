#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <functional>

#include "economy/CurrencyTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Json.h"
#include "entities/WorldCountDownUIView.h"
#include "foundation/data/BuffTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "world/DiscoBallView.h"
#include "world/GlowingFloorController.h"
#include "world/RoomSpawnPointTypes.h"
#include "world/RoomTypes.h"
#include "world/RoomView.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DiscoLightView;
class DiscoSpeakerView;
class EnemyPackView;
class EnemyView;
struct AreaSpawnPointData;

// The rooms of the world: their loading and initial spawning, reported to the loading scene;
// when the game scene is ready for the player; room unlocks restored from the save data; the
// first room's tutorial; and the other subsystems' questions about rooms and packs.
//
// The room identifier (RoomType) keys save records, missions, packs and the ad and analytics
// rows; it is declared in RoomTypes so that records can name rooms without this header's
// dependencies.
class RoomController : public engine::Singleton<RoomController>, public RoomTypes {
    HOPLIN_COMPONENT(RoomController)
public:
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;
    using RoomSpawnPointType = RoomSpawnPointTypes::RoomSpawnPointType;

    // Editor-set fields. Entry 0 of the view list is the first room's view.
    std::vector<engine::Ref<RoomView>> _areaViewList;
    std::vector<RoomType> _godModeAvailableRoom;
    engine::TransformRef _initialSpawnPointTransform;
    engine::TransformRef _worldTransform;
    engine::TransformRef _mainFurnaceTransform;
    engine::TransformRef _room5DoorTransform;
    std::vector<engine::TransformRef> _gameTutorialTextTransform;
    engine::Ref<engine::GameObject> _tutorialColliderGameObject;
    bool _showEnemyPackId = false;
    float _optimizationCheckInterval = 1.0f;
    float _safeDistance = 30.0f;
    std::vector<EnemyPackDataIDType> _excludeCheckPackID;
    engine::Ref<WorldCountDownUIView> _room2RewardCountDownView;
    // The disco look's set: the ball enabled at start, the ball the look spins, the floor it
    // lights and the parents of its lamps and speakers.
    engine::Ref<DiscoBallView> _discoBallView;
    engine::Ref<DiscoBallView> _discoBall;
    engine::Ref<LightenGroundController> _discoGround;
    engine::Ref<engine::GameObject> _discoLightGroupGameObject;
    engine::Ref<engine::GameObject> _discoSpeakerGroupGameObject;

    template <class V>
    void Fields(V& v) {
        v("_areaViewList", _areaViewList);
        v("_godModeAvailableRoom", _godModeAvailableRoom);
        v("_initialSpawnPointTransform", _initialSpawnPointTransform);
        v("_worldTransform", _worldTransform);
        v("_mainFurnaceTransform", _mainFurnaceTransform);
        v("_room5DoorTransform", _room5DoorTransform);
        v("_gameTutorialTextTransform", _gameTutorialTextTransform);
        v("_tutorialColliderGameObject", _tutorialColliderGameObject);
        v("_showEnemyPackId", _showEnemyPackId);
        v("_optimizationCheckInterval", _optimizationCheckInterval);
        v("_safeDistance", _safeDistance);
        v("_excludeCheckPackID", _excludeCheckPackID);
        v("_room2RewardCountDownView", _room2RewardCountDownView);
        v("_discoBallView", _discoBallView);
        v("_discoBall", _discoBall);
        v("_discoGround", _discoGround);
        v("_discoLightGroupGameObject", _discoLightGroupGameObject);
        v("_discoSpeakerGroupGameObject", _discoSpeakerGroupGameObject);
    }

    void Awake() override;
    void Start() override;

    // Start-up. The loading scene calls LoadSceneCompleted(true) once the rooms have spawned,
    // then SetSceneFullyLoaded when its logo has gone; a direct start of the game scene does
    // both in Start.
    void LoadSceneCompleted(bool completed);
    void SetSceneFullyLoaded();
    bool SceneIsFullyReady() const { return sceneIsFullyReady_; }
    bool IsLoadSceneCompleted() const { return loadSceneCompleted_; }
    void isLaunchOnSplashScreen(bool launchedOnSplashScreen) {
        isLaunchOnSplashScreen_ = launchedOnSplashScreen;
    }
    bool IsLaunchOnSplashScreen() const { return isLaunchOnSplashScreen_; }
    // Called by each room view once its packs are built; when every view has reported, every
    // view runs its initial spawn.
    void SetRoomLoaded(RoomView& view);
    // Called by each room view at the end of its initial spawn.
    void UpdateRoomInitializeProgress(RoomType room);
    // Reported rooms over room views, 0..1.
    float RoomInitializeProgress() const;
    int RoomsInitialized() const { return static_cast<int>(enemySpawnCompleteRoomList_.size()); }
    int RoomViewCount() const { return static_cast<int>(_areaViewList.size()); }
    int RoomsLoaded() const { return roomToLoad_; }

    // Rooms.
    void UnlockRoom(RoomType room, bool cameraZoom);
    void CheckRoomUnlockStatus();
    RoomView* GetRoomView(RoomType room) const;
    // Empty (and logged) when the room view or its point is missing.
    const AreaSpawnPointData* GetSpawnPointData(RoomType room, RoomSpawnPointType point) const;
    const AreaSpawnPointData* GetDestiantionPointData(RoomType room, RoomSpawnPointType point) const;
    std::optional<std::vector<const AreaSpawnPointData*>> GetDestiantionPointDataList(
        RoomType room, const std::vector<RoomSpawnPointType>* points) const;

    // The first room's tutorial.
    void CheckTutorialStatus();
    void SetTutorialDone();
    bool IsTutorialCompleted() const;
    void ShowTutorialText(int index);
    // Opens the how-to-play panel while the first room's tutorial is not completed.
    void OfferHelpToNewPlayer();
    void HideTutorialText(int index);
    void HideAllTutorialText();
    int ShownTutorialTextIndex() const { return tutorialTextIndex_; }
    // The HUD parts shown while the first room's tutorial is open, and once it is done
    // (RoomControllerHud.cpp).
    void ShowTutorialHud();
    void ShowFullHud();
    // An enemy of this pack died: counts the first room's "Guard" objective during the tutorial.
    void CheckObjective(EnemyPackDataIDType deadEnemyPack);
    // Parts were unloaded or the player levelled up: ends the tutorial once.
    void CheckObjective();
    void SkipTutorial();

    // Packs. The pack's room is the one its table row names.
    EnemyPackView* FindPackView(EnemyPackDataIDType packId) const;
    EnemyPackView* GetEnemyPack(EnemyPackDataIDType packId) const;
    void SpawnEnemy(EnemyPackDataIDType packId);
    void DespawnEnemyPack(EnemyPackDataIDType packId);
    engine::Transform* GetEnemyPackTransform(EnemyPackDataIDType packId) const;
    std::vector<engine::Transform*> GetEnemyPackTransform(
        const std::vector<EnemyPackDataIDType>& packIds) const;
    std::vector<engine::Transform*> GetEnemyTransform(EnemyPackDataIDType packId) const;
    void ReloadAllEnemyPack();
    void SetAllGateActive(bool active);
    void ResetAllRoom();
    // Refreshes the second room's respawn count-down label after this pack's saved record
    // changed; the label ignores packs it does not watch.
    void CheckWorldCountDownView(EnemyPackDataIDType packId);

    // Pack queries (RoomControllerPackQueries.cpp). "Unlocked rooms" are the rooms of the
    // unlocked room records, in save order, without the first room; ties keep the earlier pack.
    // The anchors of the packs with a live enemy in the unlocked rooms that drop that currency.
    std::vector<engine::Transform*> GetEnemyPackTransform(CurrencyTypes::CurrencyType currency) const;
    // Every pack dropping that currency in the rooms up to the progression room (first room left
    // out), live enemies or not.
    std::vector<EnemyPackDataIDType> GetEnemyPackViewList(CurrencyTypes::CurrencyType currency) const;
    std::vector<EnemyPackView*> FindElitePackViewForCurrentProgression() const;
    std::vector<EnemyPackView*> FindElitePackViewForCurrentAndUnderProgression() const;
    std::vector<EnemyPackDataIDType> FindElitePackIDForCurrentProgression() const;
    std::vector<EnemyPackDataIDType> FindElitePackIDForCurrentAndUnderProgression() const;
    EnemyPackView* GetHighestValueEnemyPack() const;
    // The pack with a live enemy whose spawn point is nearest; none when no pack has one.
    EnemyPackView* GetNearestPack(float x, float y) const;
    // On every pack outside the first room, while the buff runs.
    void AddEnemiesItemDropMultiplier(BuffTypes::BuffType buff, float multiplier);
    void RemoveEnemiesItemDropMultiplier(BuffTypes::BuffType buff);
    void UpdateEnemiesEventSpeedMultiplier(float multiplier);

    // Enemies far from the camera (RoomControllerOptimization.cpp): once every check interval,
    // the enemies within the safe distance of the camera are resumed, and those resumed at the
    // previous check that have left it are paused unless busy (fighting, avoiding a wall) or of
    // an excluded pack.
    void LateUpdate() override;
    void OptimizationCheck(float deltaTime);
    int OptimizedEnemyCount() const { return static_cast<int>(resumedEnemies_.size()); }
    static constexpr int kEnemyLayer = 8;

    // Teleports (RoomControllerTeleport.cpp): a short routine with a spark where the thing left
    // and where it lands, 0.4 s in all; onComplete runs once it has landed.
    void TeleportToPosition(engine::Transform& transform, engine::Vector2 target,
                            std::function<void()> onComplete = {});
    // At once, behind a black-screen fade: the missiles go back to their pool, the character
    // is put back under the world and moved, and its position is saved.
    void TeleportPlayer(float x, float y);
    void TeleportEnemy(EnemyView& enemy, engine::Vector2 target);

    // The disco look (RoomControllerDisco.cpp). It follows the disco-party buff; the first room
    // also shows it until the zapper is installed. The second argument is not used.
    void UpdateDiscoAppearance(bool active, bool initialize);
    bool DiscoAppearanceIsOn() const { return discoAppearanceOn_; }
    void PlayDiscoMusic();
    // After a short wait, so that the caller's own work (a closing dialog, the tutorial's end)
    // is done first, the player gets the disco-party buff.
    void StartNewDiscoEvent();
    // The disco-party button: offers a new party unless one is running.
    void OnClickStartDiscoParty();
    DiscoBallView* DiscoBall() const { return _discoBall.Get(); }
    std::size_t DiscoLightCount() const { return _discoLightArray.size(); }
    std::size_t DiscoSpeakerCount() const { return _discoSpeakerViewArray.size(); }
    static constexpr float kDiscoStartDelaySeconds = 0.1f;
    // How far around the player the glowing floor lights up.
    static constexpr float kDiscoFloorRadius = 100.0f;

    // Developer aids.
    bool GodMode() const { return godMode_; }
    void SetGodMode(bool on) { godMode_ = on; }
    const std::vector<RoomType>& GodModeAvailableRoom() const { return _godModeAvailableRoom; }
    bool ShowEnemyPackID() const { return _showEnemyPackId; }
    const std::vector<EnemyPackDataIDType>& ExcludedCheckPack() const { return _excludeCheckPackID; }
    engine::Transform* InitialSpawnPointTransform() const;
    engine::Transform* Room5DoorTransform() const;

private:
    std::vector<RoomType> UnlockedRooms() const;
    std::vector<RoomView*> UnlockedRoomViews() const;
    std::vector<EnemyPackView*> ElitePacks(bool includeLowerRooms) const;
    engine::Routine TeleportRoutine(engine::TransformRef transform, engine::Vector2 target,
                                    std::function<void()> onComplete);
    RoomView* RoomViewOfPack(EnemyPackDataIDType packId) const;
    void SpawnEveryRoomWhenAllLoaded();
    void StartWithoutLoadingScene();
    // Keeps one view per room type; a duplicate or empty entry is logged and left out.
    void DropDuplicateRoomViews();
    void ReportEnemyInstantiateProgress(float fraction) const;
    void CollectDiscoDevices();
    void ShowDiscoDevices(bool active);
    engine::Routine DiscoStartRoutine();
    void InitializeMissions();

    std::vector<bool> entityLoadedCheckList_;
    std::vector<RoomType> enemySpawnCompleteRoomList_;
    std::vector<engine::Ref<engine::GameObject>> gameTutorialTextGameObject_;
    int tutorialTextIndex_ = -1;
    bool isLaunchOnSplashScreen_ = false;
    int roomToLoad_ = 0;
    bool loadSceneCompleted_ = false;
    bool sceneIsFullyReady_ = false;
    bool godMode_ = false;
    bool initialSpawnStarted_ = false;
    float optimizationCheckTimer_ = 0.0f;
    // Swapped at every check, so steady checks allocate nothing.
    std::vector<engine::Ref<EnemyView>> resumedEnemies_;
    std::vector<engine::Ref<EnemyView>> foundEnemies_;
    std::vector<engine::Ref<DiscoLightView>> _discoLightArray;
    std::vector<engine::Ref<DiscoSpeakerView>> _discoSpeakerViewArray;
    engine::RoutineHandle discoRoutine_;
    bool discoAppearanceOn_ = false;
};
