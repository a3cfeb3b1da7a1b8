#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/FurnaceView.h"
#include "economy/data/CurrencyTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Json.h"
#include "entities/WorldCountDownUIView.h"
#include "foundation/data/BuffTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "foundation/physics/PhysicsLayers.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "world/data/RoomSpawnPointTypes.h"
#include "world/data/RoomTypes.h"
#include "world/devices/GlowingFloorController.h"
#include "world/devices/RepairObjectView.h"
#include "world/rooms/RoomCheats.h"
#include "world/rooms/RoomDisco.h"
#include "world/rooms/RoomHud.h"
#include "world/rooms/RoomLoading.h"
#include "world/rooms/RoomObjectQueries.h"
#include "world/rooms/RoomOptimization.h"
#include "world/rooms/RoomPackQueries.h"
#include "world/rooms/RoomPacks.h"
#include "world/rooms/RoomTeleports.h"
#include "world/rooms/RoomTutorial.h"
#include "world/rooms/RoomUnlocks.h"
#include "world/rooms/RoomView.h"
#include "world/rooms/RoomWarningPopUp.h"
#include "world/scenery/DiscoBallView.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DiscoLightView;
class DiscoSpeakerView;
class PullObjectView;
class EnemyPackView;
class EnemyView;
struct AreaSpawnPointData;

// The rooms of the world: the one controller the other subsystems ask about rooms. It holds the
// room views and the scene references, runs the game scene's start-up (the rooms' loading and
// initial spawning, reported to the loading scene, and when the scene is ready for the player),
// and passes everything else to the concern that owns it, each with its own state:
//   RoomLoading        the start-up counts and flags
//   RoomUnlocks        room unlocks, restored from the save data
//   RoomTutorial       the first room's tutorial and its texts; RoomHud the HUD parts it shows
//   RoomPacks          the packs by id and the operations over every room
//   RoomPackQueries    the searches for packs across rooms
//   RoomObjectQueries  repairables, pull blocks and furnaces
//   RoomTeleports      teleports of the player and of things
//   RoomDisco          the disco look and the disco party
//   RoomOptimization   the pause of enemies far from the camera
//   RoomCheats         god mode and the developer cheats
//   RoomWarningPopUp   the warning pop-up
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
    // The main furnace and the mini furnace; the satellites of the satellite mission; the HUD's
    // disco-party and sleep-beam buff buttons; the warning pop-up.
    engine::Ref<FurnaceView> _furnaceView;
    engine::Ref<FurnaceView> _minifurnaceView;
    std::vector<engine::Ref<RepairObjectView>> _satelliteMissionRepairObjectList;
    engine::Ref<BuffUIButtonView> _discoBuffView;
    engine::Ref<BuffUIButtonView> _sleepBeamBuffView;
    RoomWarningPopUp _warningPopUp;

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
        v("_furnaceView", _furnaceView);
        v("_minifurnaceView", _minifurnaceView);
        v("_satelliteMissionRepairObjectList", _satelliteMissionRepairObjectList);
        v("_discoBuffView", _discoBuffView);
        v("_sleepBeamBuffView", _sleepBeamBuffView);
        v("_warningPopUp", _warningPopUp);
    }

    void Awake() override;
    void Start() override;
    // The check of enemies far from the camera, once a frame.
    void LateUpdate() override;

    // The concerns. The world's own views and the tests reach them here; the forwards below are
    // what the other subsystems (and the scene's events) ask of the rooms.
    RoomLoading& Loading() { return loading_; }
    RoomUnlocks& Unlocks() { return unlocks_; }
    RoomTutorial& Tutorial() { return tutorial_; }
    const RoomTutorial& Tutorial() const { return tutorial_; }
    RoomHud& Hud() { return hud_; }
    RoomPacks& Packs() { return packs_; }
    const RoomPackQueries& PackQueries() const { return packQueries_; }
    const RoomObjectQueries& Objects() const { return objects_; }
    RoomTeleports& Teleports() { return teleports_; }
    RoomDisco& Disco() { return disco_; }
    const RoomDisco& Disco() const { return disco_; }
    const RoomOptimization& Optimization() const { return optimization_; }
    const RoomCheats& Cheats() const { return cheats_; }

    // Start-up. The loading scene calls LoadSceneCompleted(true) once the rooms have spawned,
    // then SetSceneFullyLoaded when its logo has gone; a direct start of the game scene does
    // both in Start.
    void LoadSceneCompleted(bool completed);
    void SetSceneFullyLoaded();
    bool SceneIsFullyReady() const { return loading_.SceneIsFullyReady(); }
    bool IsLoadSceneCompleted() const { return loading_.LoadSceneCompleted(); }
    bool IsLaunchOnSplashScreen() const { return loading_.LaunchedOnSplashScreen(); }
    // Called by each room view once its packs are built; when every view has reported, every
    // view runs its initial spawn.
    void SetRoomLoaded(RoomView& view);
    // Called by each room view at the end of its initial spawn.
    void UpdateRoomInitializeProgress(RoomType room);
    // Reported rooms over room views, 0..1.
    float RoomInitializeProgress() const { return loading_.Progress(_areaViewList.size()); }
    int RoomsInitialized() const { return loading_.RoomsInitialized(); }
    int RoomViewCount() const { return static_cast<int>(_areaViewList.size()); }
    int RoomsLoaded() const { return loading_.RoomsLoaded(); }

    // Rooms.
    void UnlockRoom(RoomType room, bool cameraZoom) { unlocks_.UnlockRoom(room, cameraZoom); }
    RoomView* GetRoomView(RoomType room) const;
    // Empty (and logged) when the room view or its point is missing.
    const AreaSpawnPointData* GetSpawnPointData(RoomType room, RoomSpawnPointType point) const;
    const AreaSpawnPointData* GetDestiantionPointData(RoomType room, RoomSpawnPointType point) const {
        return GetSpawnPointData(room, point);
    }
    // The distinct points found, in list order; none when the list is missing or nothing is found.
    std::optional<std::vector<const AreaSpawnPointData*>> GetDestiantionPointDataList(
        RoomType room, const std::vector<RoomSpawnPointType>* points) const;
    // Refreshes the second room's respawn count-down label after this pack's saved record
    // changed; the label ignores packs it does not watch.
    void CheckWorldCountDownView(EnemyPackDataIDType packId);

    // The first room's tutorial (RoomTutorial).
    bool IsTutorialCompleted() const { return tutorial_.IsTutorialCompleted(); }
    void ShowTutorialText(int index) { tutorial_.ShowTutorialText(index); }
    void HideTutorialText(int index) { tutorial_.HideTutorialText(index); }
    void HideAllTutorialText() { tutorial_.HideAllTutorialText(); }
    void CheckObjective(EnemyPackDataIDType deadEnemyPack) { tutorial_.CheckObjective(deadEnemyPack); }
    void CheckObjective() { tutorial_.CheckObjective(); }
    void SkipTutorial() { tutorial_.SkipTutorial(); }

    // Packs (RoomPacks, RoomPackQueries).
    EnemyPackView* FindPackView(EnemyPackDataIDType packId) const { return packs_.FindPackView(packId); }
    EnemyPackView* GetEnemyPack(EnemyPackDataIDType packId) const { return packs_.GetEnemyPack(packId); }
    void SpawnEnemy(EnemyPackDataIDType packId) { packs_.SpawnEnemy(packId); }
    engine::Transform* GetEnemyPackTransform(EnemyPackDataIDType packId) const {
        return packs_.GetEnemyPackTransform(packId);
    }
    void AddEnemiesItemDropMultiplier(BuffTypes::BuffType buff, float multiplier) {
        packs_.AddEnemiesItemDropMultiplier(buff, multiplier);
    }
    void RemoveEnemiesItemDropMultiplier(BuffTypes::BuffType buff) {
        packs_.RemoveEnemiesItemDropMultiplier(buff);
    }
    std::vector<EnemyPackDataIDType> GetEnemyPackViewList(CurrencyTypes::CurrencyType currency) const {
        return packQueries_.GetEnemyPackViewList(currency);
    }
    std::vector<EnemyPackView*> FindElitePackViewForCurrentProgression() const {
        return packQueries_.FindElitePackViewForCurrentProgression();
    }
    std::vector<EnemyPackDataIDType> FindElitePackIDForCurrentProgression() const {
        return packQueries_.FindElitePackIDForCurrentProgression();
    }

    // Enemies far from the camera (RoomOptimization), with the editor-set interval, distance and
    // excluded packs.
    void OptimizationCheck(float deltaTime);
    static constexpr int kEnemyLayer = PhysicsLayers::kEnemy;

    // Teleports (RoomTeleports).
    void TeleportToPosition(engine::Transform& transform, engine::Vector2 target,
                            std::function<void()> onComplete = {}) {
        teleports_.TeleportToPosition(transform, target, std::move(onComplete));
    }
    void TeleportPlayer(float x, float y) { teleports_.TeleportPlayer(x, y); }

    // The disco look (RoomDisco). The second argument is not used.
    void UpdateDiscoAppearance(bool active, bool /*initialize*/) { disco_.UpdateDiscoAppearance(active); }
    void StartNewDiscoEvent() { disco_.StartNewDiscoEvent(); }
    void OnClickStartDiscoParty() { disco_.OnClickStartDiscoParty(); }
    void TempHideDiscoBuff() { disco_.TempHideDiscoBuff(); }
    DiscoBallView* DiscoBall() const { return _discoBall.Get(); }
    BuffUIButtonView* GetDiscoBuff() const { return _discoBuffView.Get(); }
    BuffUIButtonView* GetSleepBeamBuff() const { return _sleepBeamBuffView.Get(); }

    // Furnaces (RoomObjectQueries for the repairables and pull blocks).
    FurnaceView* Furnace() const { return _furnaceView.Get(); }
    FurnaceView* MiniFurnace() const { return _minifurnaceView.Get(); }
    FurnaceView* GetNearestFurnace(float x, float y) const { return objects_.GetNearestFurnace(x, y); }

    // The warning pop-up (RoomWarningPopUp); a tap closes it once showDuration has passed.
    void ShowWarning(int titleID, int messageID, int confirmMessageID, float showDuration);
    void OnTapWarning() { _warningPopUp.Close(); }

    // Developer aids (RoomCheats), refused outside a developer build.
    const std::vector<EnemyPackDataIDType>& ExcludedCheckPack() const { return _excludeCheckPackID; }
    engine::Transform* InitialSpawnPointTransform() const { return _initialSpawnPointTransform.Get(); }
    void AddCurrency() { cheats_.AddCurrency(); }
    void UnlockAllRooms() { cheats_.UnlockAllRooms(); }
    void DevModeUpdateDropDownPlayerStat(int index) { cheats_.SetDropDownPlayerStat(index); }
    void DevModeSetDropDownPlayerStat() {}

private:
    void StartWithoutLoadingScene();
    // Keeps one view per room type; a duplicate or empty entry is logged and left out.
    void DropDuplicateRoomViews();
    void InitializeMissions();

    RoomLoading loading_;
    RoomUnlocks unlocks_{*this};
    RoomTutorial tutorial_{*this};
    RoomHud hud_;
    RoomPacks packs_{*this};
    RoomPackQueries packQueries_{*this};
    RoomObjectQueries objects_{*this};
    RoomTeleports teleports_{*this};
    RoomDisco disco_{*this};
    RoomOptimization optimization_;
    RoomCheats cheats_{*this};
};
