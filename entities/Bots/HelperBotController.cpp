/*
 * Runs a robot as a state machine that loops through driving to a pack, zapping and collecting
 * there, driving to a furnace and waiting beside it. Update moves the state on each frame, while
 * fresh stats, target choice and most replanning wait for Check at its interval. A target sits in
 * one of two lists and has an entry in _attackTargetBeams, so targets come and go through
 * AddTarget and DropTarget. UpdateDestination picks its goal by _botState, so the state has to be
 * set first. SaveBotState writes nothing until LoadSavedState has succeeded.
 */
#include "entities/Bots/HelperBotController.h"

#include <algorithm>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/EnumNames.h"
#include "entities/Bots/BotBody.h"
#include "entities/Bots/BotDropPickup.h"
#include "entities/Bots/BotFurnaceUnload.h"
#include "entities/Bots/BotLabStats.h"
#include "entities/Bots/BotOrdering.h"
#include "entities/Bots/BotRecord.h"
#include "entities/Bots/BotStatusField.h"
#include "entities/Bots/HelperBotTargetChoice.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/data/EnemyPackData.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "player/Zapper/ZapperBeamView.h"
#include "world/WorldController.h"
#include "world/devices/RepairObjectView.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(HelperBotController);

HOPLIN_METHODS(HelperBotController) {
    m.Add("Activate", &HelperBotController::Activate);
    m.Add("UpdateBotStat", &HelperBotController::UpdateBotStat);
    m.Add("SaveBotState", &HelperBotController::SaveBotState);
}

namespace {

using LabKind = HoplinGameDataKeys::PrototypeLabUpgradeType;
using BuffType = BuffTypes::BuffType;
using BeamType = ZapperBeamTypes::ZapperBeamType;

const engine::Vector2 kLeftScale{1.0f, 1.0f};
const engine::Vector2 kRightScale{-1.0f, 1.0f};
// Following a target: drive at this share of the speed while farther than the share of the zap
// radius, stop within the near distance, else keep going.
constexpr float kChaseSpeedShare = 0.7f;
// With kZapRadius at 22.1 the chase starts at 0.65 x 22.1 = 14.365 units, well inside the scanned
// radius, so a robot walking away is followed before it gets out of range and is dropped as stale.
constexpr float kChaseRadiusShare = 0.65f;
constexpr float kChaseStopDistance = 3.0f;
constexpr float kGoalStopDistance = 5.0f;
constexpr float kIdleSpeed = 0.1f;

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

// Measures to the body transform, the same one AddTarget hangs the beam on, and falls back to the
// enemy's own position when there is no body.
engine::Vector2 BodyPosition(const EnemyView& enemy) {
    const engine::Transform* body = enemy.EnemyBodyTransform();
    return Planar(body ? body->Position() : enemy.transform().Position());
}

// Where a pack's robots roam: its destination point when its row uses one, else its spawn point.
engine::Vector2 HuntingGround(const EnemyPackView& pack) {
    const RoomController* rooms = RoomController::Instance();
    const EnemyPackData* row = pack.PackData.get();
    // Each step can come up empty: no room controller, no row, no such point or a point without a
    // transform all end at the pack position below.
    if (rooms && row && row->UseDestinationPoint)
        if (const AreaSpawnPointData* point = rooms->GetSpawnPointData(row->RoomType, row->DestinationPoint))
            if (const engine::Transform* at = point->SpawnPointTransform())
                return Planar(at->Position());
    return pack.GetPackPosition();
}

// The pack's robots roam far around that point: the helper heads for the one nearest to it.
engine::Vector2 NearestRobotOr(const EnemyPackView& pack, engine::Vector2 from, engine::Vector2 fallback) {
    engine::Vector2 best = fallback;
    // A negative value means no robot has been taken yet, since a squared distance cannot be below
    // zero. With squared distances 25, 16 and 16, the first is taken, the second beats it and the
    // equal third does not.
    float bestDistance = -1.0f;
    for (const auto& held : pack.EnemyViewList()) {
        const EnemyView* enemy = held.Get();
        // Dead and inactive robots are passed over, so a pack that has no others gives the
        // fallback point.
        if (!enemy || enemy->IsDead() || !enemy->gameObject().ActiveInHierarchy())
            continue;
        const engine::Vector2 at = BodyPosition(*enemy);
        const float distance = (at - from).SqrMagnitude();
        if (bestDistance < 0.0f || distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

template <class List>
bool Holds(const List& list, const EnemyView* enemy) {
    return std::any_of(list.begin(), list.end(), [&](const auto& held) { return held.Get() == enemy; });
}

}  // namespace

void HelperBotController::Awake() {
    if (!ClaimInstance())
        return;
    RegisterBotStatusField();
}

// Activate may have loaded the record before this runs, hence the guard. The stats must be read
// before the first Update, because _capacity starts at 0 and an empty cargo would then count as
// full.
void HelperBotController::Start() {
    if (!_initialized)
        LoadSavedState();
    UpdateBotStat();
}

// Without a saved world nothing is restored and _initialized stays false. SaveBotState then
// refuses to write, so the default state cannot replace a real record, and the next Activate tries
// the load again.
void HelperBotController::LoadSavedState() {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    BotRecord::Restore(world->GetHelperBotData(), _botState, _partsData, transform());
    BotBody::HideRepairWhileActive(IsActive(), _repairObjectView.Get());
    _initialized = true;
}

void HelperBotController::UpdateBotStat() {
    _helperSpeed = (BotLabStats::Stat(LabKind::HelperMoveSpeed, 0.0f) + 1.0f) * kSpeedScale;
    _capacity = static_cast<int>(BotLabStats::Stat(LabKind::HelperSlotCapacity, 0.0f));
    _zapStrength = BotLabStats::Stat(LabKind::HelperZapperPower, 0.0f) + 1.0f;
    _sideZapper = 0;
    // Gives the robot a speed to drive at until the first Check. Later calls leave the value
    // alone, so a running speed buff is not wiped between two checks.
    if (_helperFinalSpeed <= 0.0f)
        _helperFinalSpeed = _helperSpeed;
}

engine::Vector2 HelperBotController::Position() const {
    return Planar(transform().Position());
}

// ---------------------------------------------------------------- every frame

void HelperBotController::Update() {
    const WorldController* world = WorldController::Instance();
    if (!world || !world->GamePlaying())
        return;
    // A switched-off robot is halted in each playing frame, so the velocity of its last drive does
    // not carry it on.
    if (!IsActive()) {
        Stop();
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    _checkTimer += deltaTime;
    if (_checkTimer >= _checkInterval) {
        // The timer restarts from 0 and drops the remainder, so a one-second frame leads to one
        // check and not to four in a row.
        _checkTimer = 0.0f;
        Check();
    }
    // This state only holds the robot at the furnace for the 3 seconds of kWaitDuration; the cargo
    // was handed over on arrival, in DriveAlongPath. The new state is set before
    // UpdateDestination, which reads it, and the save comes last so that the record holds the
    // result.
    if (_botState == BotState::UnloadParts) {
        _isUnloading = true;
        _waitTimer += deltaTime;
        if (_waitTimer >= kWaitDuration) {
            _waitTimer = 0.0f;
            _botState = BotState::PathfindingToPack;
            _isUnloading = false;
            UpdateDestination();
            SaveBotState();
        }
    }
    // Collecting runs before the cargo is measured, so a piece it adds can end the hunt in the
    // same frame: with capacity 6 and 5 on board, one more makes 6 >= 6. The targets are dropped
    // before the robot leaves, so no beam trails behind it and Zap below finds empty lists.
    if (_botState == BotState::AwaitToFull) {
        FollowTarget();
        CollectDrops();
        if (static_cast<int>(_partsData.size()) >= _capacity) {
            DropAllTargets();
            _botState = BotState::PathfindingToFurnace;
            UpdateDestination();
            SaveBotState();
        }
    }
    DriveAlongPath();
    Zap(deltaTime);
}

void HelperBotController::Check() {
    UpdateBotStat();
    // Starts again from the unboosted speed at each check, so the buff does not compound and its
    // end shows at the next check. A speed of 17 with a buff value of 0.5 gives 17 x 1.5 = 25.5,
    // and the same 25.5 one check later.
    _helperFinalSpeed = _helperSpeed;
    if (const PlayerController* player = PlayerController::Instance();
        player && player->BuffIsActive(BuffType::DiscoParty))
        _helperFinalSpeed =
            _helperSpeed * (1.0f + player->GetBuffValue(BuffType::DiscoParty, kDiscoSpeedValueIndex));
    switch (_botState) {
        case BotState::PathfindingToFurnace:
            // A goal at exactly (0, 0) stands for none chosen yet, as after a load, because the
            // goal is not restored from the record.
            if ((_finalDestinationPosition.x == 0.0f && _finalDestinationPosition.y == 0.0f) || path_.Empty())
                UpdateDestination();
            break;
        case BotState::AwaitToFull:
            ResumeHuntedPack();
            CheckZappable();
            break;
        case BotState::PathfindingToPack: {
            const RoomController* rooms = RoomController::Instance();
            const EnemyPackView* pack =
                rooms && _hasDestinationPack ? rooms->GetEnemyPack(_destinationPackId) : nullptr;
            // The goal is where a robot stood when the path was planned. It is chosen anew only
            // when the pack cannot be found, has no enemies left or the path has run out;
            // otherwise the robot keeps its way instead of replanning at each check.
            if (!pack || path_.Empty() || pack->CurrentNumberOfEnemies() < 1)
                UpdateDestination();
            break;
        }
        default:
            break;
    }
}

void HelperBotController::DriveAlongPath() {
    if (_botState != BotState::PathfindingToPack && _botState != BotState::PathfindingToFurnace)
        return;
    // A false result means the goal is not reached yet, so the state changes below wait for the
    // arrival. The callback lets the path save the robot's progress on the way.
    if (!path_.Follow(transform(), _rigidbody2D.Get(), _helperFinalSpeed, kArriveDistance,
                      [this] { SaveBotState(); }))
        return;
    if (_botState == BotState::PathfindingToFurnace) {
        // The state leaves PathfindingToFurnace here, so the unload happens once per trip. The
        // save follows the unload, so the record holds the cargo as the unload left it.
        _botState = BotState::UnloadParts;
        _waitTimer = 0.0f;
        BotFurnaceUnload::Unload(_partsData, Position(), _bucketTransform.Get(),
                                 _laserTransmitterTransform.Get());
        SaveBotState();
    } else {
        _botState = BotState::AwaitToFull;
        SaveBotState();
    }
}

// ---------------------------------------------------------------- destinations

EnemyPackView* HelperBotController::GetTargetEnemyPack() {
    const WorldData* world = SaveGameController::SavedWorld();
    const RoomController* rooms = RequireInstance<RoomController>("the helper's choice of a pack");
    if (!world || !rooms)
        return nullptr;
    // A pack that the room controller does not find counts as having no live enemies, so the
    // choice moves on to lower rooms. The chosen pack can still be empty or missing, which is why
    // callers must test the returned pointer.
    const HelperBotTargetChoice::Choice choice =
        HelperBotTargetChoice::Choose(_helperBotDestinationList, world->ProgressionRoom, [rooms](PackId id) {
            const EnemyPackView* pack = rooms->GetEnemyPack(id);
            return pack && pack->CurrentNumberOfEnemies() > 0;
        });
    if (!choice.roomHasRow && fallbackLoggedFor_ != world->ProgressionRoom) {
        fallbackLoggedFor_ = world->ProgressionRoom;
        Debug::LogWarning("HelperBotController - no destination row for " +
                          std::string(engine::EnumName(world->ProgressionRoom)) + "; hunting " +
                          std::string(engine::EnumName(choice.pack)) + " instead");
    }
    _destinationPackId = choice.pack;
    return rooms->GetEnemyPack(choice.pack);
}

// The old path is cleared before anything else, so the robot cannot go on along it. When no pack
// is found, the goal keeps its former value and the new path leads there.
void HelperBotController::UpdateDestination() {
    path_.Clear();
    if (_botState == BotState::PathfindingToFurnace) {
        _finalDestinationPosition = BotFurnaceUnload::NearestFurnaceGoal(Position());
    } else if (_botState == BotState::PathfindingToPack) {
        const EnemyPackView* pack = GetTargetEnemyPack();
        _hasDestinationPack = pack != nullptr;
        if (pack)
            _finalDestinationPosition = NearestRobotOr(*pack, Position(), HuntingGround(*pack));
        // Comes after GetTargetEnemyPack, which sets the _destinationPackId used here. The furnace
        // branch does not make this call, so the hunted pack stays awake while the cargo is
        // carried away.
        KeepHuntedPackAwake(pack != nullptr);
    }
    path_.Replan(Position(), _finalDestinationPosition);
}

// The room controller pauses the robots far from the camera; the ones the helper hunts must go on
// wandering into its reach, wherever the character is.
void HelperBotController::KeepHuntedPackAwake(bool awake) {
    RoomController* rooms = RoomController::Instance();
    if (!rooms)
        return;
    std::vector<PackId>& excluded = rooms->_excludeCheckPackID;
    // The old pack is let go first, when the hunt ends or moves to another pack. Only an entry
    // that this robot added is erased; a pack that was on the list before stays there, since
    // something else relies on it.
    if (awakePack_ && (!awake || *awakePack_ != _destinationPackId)) {
        if (listedAwakePack_)
            if (const auto listed = std::find(excluded.begin(), excluded.end(), *awakePack_);
                listed != excluded.end())
                excluded.erase(listed);
        awakePack_.reset();
        listedAwakePack_ = false;
    }
    // If awakePack_ is still set at this point, the same pack is being hunted on, and adding it
    // again would list it twice.
    if (!awake || awakePack_)
        return;
    awakePack_ = _destinationPackId;
    listedAwakePack_ = std::find(excluded.begin(), excluded.end(), _destinationPackId) == excluded.end();
    if (listedAwakePack_)
        excluded.push_back(_destinationPackId);
    ResumeHuntedPack();
}

// Robots spawned or paused since are woken at every check of the hunt.
void HelperBotController::ResumeHuntedPack() const {
    // Works from awakePack_ and not from _destinationPackId, so once the robot has let go of a
    // pack its robots are no longer resumed from here.
    const RoomController* rooms = RoomController::Instance();
    const EnemyPackView* pack = rooms && awakePack_ ? rooms->GetEnemyPack(*awakePack_) : nullptr;
    if (!pack)
        return;
    for (const auto& held : pack->EnemyViewList())
        if (EnemyView* enemy = held.Get(); enemy && enemy->gameObject().ActiveInHierarchy())
            enemy->SetResume();
}

// ---------------------------------------------------------------- targets

void HelperBotController::CheckZappable() {
    // The steps depend on their order: collect and sort candidates, drop stale targets, promote a
    // side target, then fill free places. The candidates are bare pointers, rebuilt for each pass;
    // the target lists hold references instead, because a robot can vanish between checks.
    candidates_.clear();
    if (WorldController* world = WorldController::Instance()) {
        auto found = world->ScanObjectOptimized(Position(), kZapRadius, _zappableLayer);
        for (engine::GameObject* object : *found) {
            EnemyView* enemy = object->GetComponent<EnemyView>();
            if (!enemy || !enemy->CanAttackByPlayer() ||
                std::find(candidates_.begin(), candidates_.end(), enemy) != candidates_.end())
                continue;
            // Robots of any listed pack count, not just those of the hunted one, so the helper
            // also zaps others that it meets. The search above keeps a robot that was scanned
            // twice from being entered twice.
            if (HelperBotTargetChoice::Lists(_helperBotDestinationList, enemy->EnemyPackID()))
                candidates_.push_back(enemy);
        }
    }
    // Free places go to the lowest health first: robots with 30, 10 and 20 are tried as 10, 20,
    // 30. A target already held is not exchanged for a weaker one; it stays until it dies or is no
    // longer a candidate.
    BotOrdering::StableInsertionSort(candidates_,
                                     [](const EnemyView* enemy) { return enemy->CurrentHealth(); });
    const auto stale = [&](EnemyView* enemy) {
        return !enemy || enemy->IsDead() ||
               std::find(candidates_.begin(), candidates_.end(), enemy) == candidates_.end();
    };
    // Walks from the back because a drop removes an element from the list being walked: taking out
    // index 2 leaves 0 and 1 in place. A robot that is already gone gives no pointer to drop by,
    // so its slot is erased directly.
    for (auto* list : {&_primaryAttackTargetList, &_sideAttackTargetList})
        for (std::size_t i = list->size(); i-- > 0;)
            if (EnemyView* enemy = (*list)[i].Get(); stale(enemy)) {
                if (enemy)
                    DropTarget(*enemy);
                else
                    list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            }
    // The side target held longest moves up and keeps its beam, and the loop below then switches
    // that beam to the primary type.
    if (_primaryAttackTargetList.empty() && !_sideAttackTargetList.empty()) {
        _primaryAttackTargetList.push_back(_sideAttackTargetList.front());
        _sideAttackTargetList.erase(_sideAttackTargetList.begin());
    }
    for (auto& [enemy, beam] : _attackTargetBeams)
        if (ZapperBeamView* view = beam.Get())
            view->UpdateBeam(Holds(_primaryAttackTargetList, enemy.Get()) ? BeamType::PrimaryAttack
                                                                          : BeamType::SideAttack);
    bool primaryFree = _primaryAttackTargetList.empty();
    int sideSlots = std::max(0, _sideZapper - static_cast<int>(_sideAttackTargetList.size()));
    for (EnemyView* enemy : candidates_) {
        if (!primaryFree && sideSlots <= 0)
            break;
        if (enemy->IsDead() || Holds(_primaryAttackTargetList, enemy) || Holds(_sideAttackTargetList, enemy))
            continue;
        if (primaryFree) {
            AddTarget(*enemy, true);
            primaryFree = false;
        } else {
            AddTarget(*enemy, false);
            --sideSlots;
        }
    }
    // Only the state changes here. The new path is left to Check, which calls UpdateDestination
    // when the pack is empty or the path has run out.
    if (_primaryAttackTargetList.empty()) {
        _targetedEnemy = nullptr;
        _botState = BotState::PathfindingToPack;
    } else {
        _targetedEnemy = _primaryAttackTargetList.front();
    }
}

void HelperBotController::AddTarget(EnemyView& enemy, bool primary) {
    const bool beamed = std::any_of(_attackTargetBeams.begin(), _attackTargetBeams.end(),
                                    [&](const auto& pair) { return pair.first.Get() == &enemy; });
    // The beam entries cover both lists, so a robot cannot be primary and side target at once and
    // be hit twice by one zap.
    if (beamed || Holds(primary ? _primaryAttackTargetList : _sideAttackTargetList, &enemy))
        return;
    engine::Transform* body = enemy.EnemyBodyTransform();
    ZapperBeamView* beam = ZapperBeamView::SpawnUnder(body);
    if (beam)
        beam->InitializeLaser(_laserTransmitterTransform.Get(), body,
                              primary ? BeamType::PrimaryAttack : BeamType::SideAttack);
    // The entry is added even when no beam was spawned, with an empty reference. DropTarget finds
    // a target by this entry and would otherwise leave it in its list.
    _attackTargetBeams.emplace_back(&enemy, beam);
    (primary ? _primaryAttackTargetList : _sideAttackTargetList).emplace_back(&enemy);
}

void HelperBotController::DropTarget(EnemyView& enemy) {
    const auto beam = std::find_if(_attackTargetBeams.begin(), _attackTargetBeams.end(),
                                   [&](const auto& pair) { return pair.first.Get() == &enemy; });
    if (beam == _attackTargetBeams.end())
        return;
    // The laser is ended while its entry still exists, as the entry holds the reference to it.
    // Both lists are searched afterwards, because a target may have moved from side to primary.
    if (ZapperBeamView* view = beam->second.Get())
        view->EndLaser();
    _attackTargetBeams.erase(beam);
    for (auto* list : {&_primaryAttackTargetList, &_sideAttackTargetList})
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&](const auto& held) { return held.Get() == &enemy; }),
                    list->end());
}

void HelperBotController::DropAllTargets() {
    for (auto* list : {&_primaryAttackTargetList, &_sideAttackTargetList})
        while (!list->empty()) {
            // The loop comes to an end because DropTarget shortens the list, which holds as long
            // as each listed target has its beam entry.
            if (EnemyView* enemy = list->back().Get())
                DropTarget(*enemy);
            else
                list->pop_back();
        }
    // Entries left over belong to robots that vanished: their list slots were removed without
    // DropTarget, so their lasers are ended here.
    for (auto& [enemy, beam] : _attackTargetBeams)
        if (ZapperBeamView* view = beam.Get())
            view->EndLaser();
    _attackTargetBeams.clear();
    _targetedEnemy = nullptr;
}

void HelperBotController::FollowTarget() {
    engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (!body)
        return;
    const engine::Vector2 here = Position();
    const EnemyView* target = _targetedEnemy.Get();
    if (!target) {
        const engine::Vector2 way = _finalDestinationPosition - here;
        const float distance = way.Magnitude();
        // With a way of (6, 8), a distance of 10 and a speed of 17, the velocity is (10.2, 13.6),
        // which is 17 long. The division cannot meet zero, since it needs a distance of at least
        // 5.
        body->SetVelocity(distance >= kGoalStopDistance ? way * (_helperFinalSpeed / distance)
                                                        : engine::Vector2{});
        return;
    }
    const engine::Vector2 way = BodyPosition(*target) - here;
    const float distance = way.Magnitude();
    // At 20 units and a speed of 17 the robot drives at 0.7 x 17 = 11.9. Between 3 and 14.365
    // units neither branch runs and the last velocity stays, so the robot glides closer instead of
    // starting and stopping at a single border.
    if (distance >= kChaseRadiusShare * kZapRadius)
        body->SetVelocity(way * (kChaseSpeedShare * _helperFinalSpeed / distance));
    else if (distance <= kChaseStopDistance)
        body->SetVelocity({});
}

void HelperBotController::CollectDrops() {
    // This runs in each frame of the hunt, so the state is saved only when something was taken.
    if (BotDropPickup::Collect(Position(), kZapRadius, _collectableLayer, _capacity, _partsData,
                               _laserTransmitterTransform.Get(), _bucketTransform.Get()) > 0)
        SaveBotState();
}

// Ten zaps a second of game time, whatever the frame rate: the timer grows by the frame's time
// and every whole interval in it is one zap.
void HelperBotController::Zap(float deltaTime) {
    if (_primaryAttackTargetList.empty() && _sideAttackTargetList.empty()) {
        // Time without a target must not build up, or the first robot taken would be hit by a
        // burst of stored zaps.
        _attackIntervalTimer = 0.0f;
        return;
    }
    _attackIntervalTimer += deltaTime;
    // A frame of 0.25 seconds on an empty timer gives two zaps and leaves 0.05 for the next frame.
    // Death is tested again for each zap, since an earlier one in the same frame may have killed
    // the target.
    while (_attackIntervalTimer >= kZapInterval) {
        _attackIntervalTimer -= kZapInterval;
        ++zapsDone_;
        for (const auto& held : _primaryAttackTargetList)
            if (EnemyView* enemy = held.Get(); enemy && !enemy->IsDead())
                enemy->TakeDamage(_zapStrength, BeamType::PrimaryAttack, false);
        for (const auto& held : _sideAttackTargetList)
            if (EnemyView* enemy = held.Get(); enemy && !enemy->IsDead())
                enemy->TakeDamage(_zapStrength * kSideZapStrength, BeamType::SideAttack, false);
    }
}

void HelperBotController::Stop() {
    BotBody::Stop(_rigidbody2D.Get());
}

// ---------------------------------------------------------------- activation and saving

void HelperBotController::Activate(bool active) {
    // This can be called before Start, so the record is loaded first; loading it afterwards would
    // put the old state over the new one.
    if (!_initialized)
        LoadSavedState();
    if (active) {
        if (_botState != BotState::Deactivete)
            return;
        _botState = BotState::PathfindingToPack;
        UpdateDestination();
    } else {
        // Switching off also undoes what the hunt holds outside this object: the beams on the
        // robots and the entry on the room controller's list.
        DropAllTargets();
        KeepHuntedPackAwake(false);
        _botState = BotState::Deactivete;
        path_.Clear();
    }
    SaveBotState();
}

void HelperBotController::SaveBotState() {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world || !_initialized)
        return;
    world->SaveHelperBotData(BotRecord::Of(_botState, _partsData, Position()));
}

void HelperBotController::SetSortingLayer(const std::string& layerName, int order) {
    BotBody::SetSortingLayer(_helperSortingGroup.Get(), layerName, order);
}

// A disabled component gets no further updates, so its beams would otherwise stay on the robots.
void HelperBotController::OnDisable() {
    DropAllTargets();
}

// ---------------------------------------------------------------- the look

void HelperBotController::LateUpdate() {
    // Runs after the Update calls of the frame, so it shows the velocity and state they left.
    UpdateLook(engine::Time::DeltaTime());
}

void HelperBotController::UpdateLook(float deltaTime) {
    const bool active = IsActive();
    BotBody::HideRepairWhileActive(active, _repairObjectView.Get());
    const engine::Rigidbody2D* body = _rigidbody2D.Get();
    const engine::Vector2 velocity = body ? body->Velocity() : engine::Vector2{};
    const float speed = velocity.Magnitude();
    _idleTimer = speed < kIdleSpeed ? _idleTimer + deltaTime : 0.0f;
    _facingDirectionCheckTimer += deltaTime;
    // The side is sampled every 0.2 seconds, so a velocity that wavers around zero does not flip
    // the figure in each frame. At exactly zero it keeps its last side.
    if (_facingDirectionCheckTimer >= kFacingCheckInterval) {
        _facingDirectionCheckTimer = 0.0f;
        if (engine::Transform* root = _helperRootTransform.Get(); root && velocity.x != 0.0f) {
            const engine::Vector2 facing = velocity.x > 0.0f ? kRightScale : kLeftScale;
            root->SetLocalScale({facing.x, facing.y, 1.0f});
        }
    }
    if (engine::Animator* animator = _helperAnimator.Get()) {
        animator->SetFloat("MoveSpeed", speed);
        animator->SetBool("IsActivated", active);
        animator->SetBool("IsAttacking", !_primaryAttackTargetList.empty());
        animator->SetFloat("IdleTimer", _idleTimer);
    }
    if (engine::GameObject* indicator = _radiusIndicatorGameObject.Get())
        if (indicator->ActiveSelf() != (_botState == BotState::AwaitToFull))
            indicator->SetActive(_botState == BotState::AwaitToFull);
}
