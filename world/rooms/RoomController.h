#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <functional>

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
    static constexpr int kEnemyLayer = PhysicsLayers::kEnemy;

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

    // Repairables, pull blocks and furnaces (RoomControllerObjectQueries.cpp): the scene-wide
    // lists gathered at creation, in the engine's search order; tags compare exactly.
    FurnaceView* Furnace() const;
    FurnaceView* MiniFurnace() const;
    const std::vector<engine::Ref<RepairObjectView>>& SatelliteMissionRepairObject() const {
        return _satelliteMissionRepairObjectList;
    }
    const std::vector<engine::Ref<RepairObjectView>>& RepairObjectList() const { return repairObjectList_; }
    const std::vector<engine::Ref<PullObjectView>>& PullObjectList() const { return pullObjectList_; }
    std::vector<RepairObjectView*> GetAllRepairObject(std::string_view tag) const;
    // Those neither activated nor cooling down from a repair.
    std::vector<RepairObjectView*> GetUnRepairRepairObject(std::string_view tag) const;
    std::vector<engine::Transform*> GetUnRepairRepairObjectTransform(std::string_view tag) const;
    std::vector<engine::Transform*> GetUnRepairedSatellite() const;
    std::vector<PullObjectView*> GetAllPullObjects(std::string_view tag) const;
    std::vector<PullObjectView*> GetAllPullablePullObjects(std::string_view tag) const;
    // Of the two furnaces, the active one whose camera-focus point is nearest; the main furnace
    // on a tie; none when neither is active.
    FurnaceView* GetNearestFurnace(float x, float y) const;
    BuffUIButtonView* GetDiscoBuff() const;
    BuffUIButtonView* GetSleepBeamBuff() const;
    void TempHideDiscoBuff();
    // A disco party's record whose latest start is less than the event's duration ago.
    bool IsDiscoEventActive() const;

    // The warning pop-up (RoomWarningPopUp); a tap closes it once showDuration has passed.
    void ShowWarning(int titleID, int messageID, int confirmMessageID, float showDuration);
    void OnTapWarning();
    bool WarningIsShowing() const { return _warningPopUp.IsShowing(); }

    // Developer aids.
    bool GodMode() const { return godMode_; }
    void SetGodMode(bool on) { godMode_ = on; }
    const std::vector<RoomType>& GodModeAvailableRoom() const { return _godModeAvailableRoom; }
    bool ShowEnemyPackID() const { return _showEnemyPackId; }
    const std::vector<EnemyPackDataIDType>& ExcludedCheckPack() const { return _excludeCheckPackID; }
    engine::Transform* InitialSpawnPointTransform() const;
    engine::Transform* Room5DoorTransform() const;

    // Developer cheats (RoomControllerCheats.cpp), refused outside a developer build. The
    // currency cheat turns god mode on and tops the wallet up: 5 of each loot-box key below 5,
    // 10,000,000 of each currency below 1,000,000,000.
    static constexpr float kCheatKeysBelow = 5.0f;
    static constexpr float kCheatKeysAdded = 5.0f;
    static constexpr float kCheatCurrencyBelow = 1000000000.0f;
    static constexpr float kCheatCurrencyAdded = 10000000.0f;
    void AddCurrency();
    // Every room's gate opens, without the camera's visit.
    void UnlockAllRooms();
    // The player-stat dropdown's choice, kept for a stat cheat that does not exist yet.
    void DevModeUpdateDropDownPlayerStat(int index);
    void DevModeSetDropDownPlayerStat() {}
    int DropDownMatchedRoomOption() const { return _dropDownMatchedRoomOption; }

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
    int _dropDownMatchedRoomOption = 0;
    bool initialSpawnStarted_ = false;
    float optimizationCheckTimer_ = 0.0f;
    // Swapped at every check, so steady checks allocate nothing.
    std::vector<engine::Ref<EnemyView>> resumedEnemies_;
    std::vector<engine::Ref<EnemyView>> foundEnemies_;
    void CollectRoomObjects();
    void SwitchTilesToDayAtOnce();

    std::vector<engine::Ref<RepairObjectView>> repairObjectList_;
    std::vector<engine::Ref<PullObjectView>> pullObjectList_;
    std::vector<engine::Ref<DiscoLightView>> _discoLightArray;
    std::vector<engine::Ref<DiscoSpeakerView>> _discoSpeakerViewArray;
    engine::RoutineHandle discoRoutine_;
    bool discoAppearanceOn_ = false;
};
