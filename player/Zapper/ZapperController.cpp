/*
 * Chooses what the character's zapper holds on to and applies zaps to it. ScanTargets gathers
 * candidates around the player, drops targets that no longer qualify, and fills the free places in
 * the primary, side, pull and repair lists, whose entries pair a target with its beam. TriggerZap
 * does not scan: it damages, pulls and repairs what the lists hold and reports the player's
 * current actions. Targets and beams are held as references that can turn null between calls, so
 * they are checked at each use.
 */
#include "player/Zapper/ZapperController.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "entities/Enemy/EnemyView.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "player/Zapper/ZapperBeamView.h"
#include "world/WorldController.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"

HOPLIN_REGISTER_COMPONENT(ZapperController);

namespace {

using ActionType = PlayerTypes::PlayerActionType;
using MissionID = MissionTypes::MissionIDType;

constexpr MissionID kRepairUnlockMission = static_cast<MissionID>(16);

// Matches by identity: an entry fits when its reference still resolves to this very object, so
// entries whose object is gone are not found.
template <class T, class List>
auto FindTarget(List& list, const T& object) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& target) { return target.object.Get() == &object; });
}

template <class T, class List>
bool Holds(const List& list, const T& object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& target) { return target.object.Get() == &object; });
}

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// An entry can lack a beam, because none could be spawned or it has been destroyed; there is then
// nothing to end.
template <class Target>
void EndBeam(Target& target) {
    if (ZapperBeamView* beam = target.beam.Get())
        beam->EndLaser();
}

bool RepairUnlocked() {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return false;
    const auto& done = world->CompletedMissionList;
    return std::find(done.begin(), done.end(), kRepairUnlockMission) != done.end();
}

bool PullUnlocked() {
    const SaveGameController* save = SaveGameController::Instance();
    return save && save->SaveGameData().GetPlayerUpgrade(HoplinGameDataAsset::PlayerUpgradeType::PullPower) !=
                       HoplinGameDataAsset::LevelType::Level0;
}

void SetPartShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.Get())
        object->SetActive(shown);
}

void Play(const engine::Ref<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* p = effect.Get())
        p->Play();
}

}  // namespace

// Raw pointers meant for one ScanTargets call; objects may be pooled or destroyed later, so the
// lists that last hold references instead.
struct ZapperController::Candidates {
    std::vector<EnemyView*> enemies;
    std::vector<PullObjectView*> blocks;
    std::vector<RepairObjectView*> repairables;
};

void ZapperController::Awake() {
    if (!ClaimInstance())
        return;
    PlayerConcerns::InstallZapper(this);
}

// Compares with the installed zapper first, so a duplicate that lost the claim in Awake does not
// uninstall the active one.
void ZapperController::OnDestroy() {
    if (&PlayerConcerns::GetZapper() == this)
        PlayerConcerns::InstallZapper(nullptr);
}

// ---------------------------------------------------------------- scan

ZapperController::Candidates ZapperController::Scan(PlayerController& player) const {
    Candidates candidates;
    WorldController* world = WorldController::Instance();
    if (!world)
        return candidates;
    const engine::Transform* root = player._playerRootTransform.Get();
    // Two origins are used: the radius is measured from the root transform when there is one,
    // while the protected area is centred on the player's own transform.
    const engine::Vector3 from = root ? root->Position() : player.Transform().Position();
    const engine::Vector3 at = player.Transform().Position();
    {
        auto found = world->ScanObjectOptimized({from.x, from.y}, player.ZapRadius(), _zappableLayer);
        for (engine::GameObject* object : *found) {
            // An object counts as the first kind that matches: one with an EnemyView that fails
            // the enemy checks is not tried as a block or repairable.
            if (EnemyView* enemy = object->GetComponent<EnemyView>()) {
                if (enemy->CanAttackByPlayer() && !enemy->IsProtected() && !_onlyAttackElite)
                    candidates.enemies.push_back(enemy);
            } else if (PullObjectView* block = object->GetComponent<PullObjectView>()) {
                const engine::Transform* blockRoot = block->PullObjectRootTransform();
                const engine::Vector3 p =
                    blockRoot ? blockRoot->Position() : block->BlockTransform().Position();
                // Blocks inside the ellipse around the player are left out, so a pulled block is
                // released by the next scan once it gets that close.
                if (!IsPointInsideProtectedArea({at.x, at.y}, {p.x, p.y}) && block->CheckCanPull())
                    candidates.blocks.push_back(block);
            } else if (RepairObjectView* repairable = object->GetComponent<RepairObjectView>()) {
                if (repairable->CheckCanRepair())
                    candidates.repairables.push_back(repairable);
            }
        }
    }
    // Weakest first: healths of 30, 10 and 20 become 10, 20, 30, so FillEnemySlots offers a free
    // primary place to the 10. The stable sort keeps the scan order among equals.
    std::stable_sort(
        candidates.enemies.begin(), candidates.enemies.end(),
        [](const EnemyView* a, const EnemyView* b) { return a->CurrentHealth() < b->CurrentHealth(); });
    return candidates;
}

// The order matters. Stale targets leave first to free their places, a side target moves up before
// new enemies can take the primary place, held beams are restyled before additions that already
// come with the right style, and the indicator goes last because it depends on the final lists.
void ZapperController::ScanTargets(PlayerController& player) {
    const Candidates candidates = Scan(player);
    DropStaleTargets(candidates);
    PromoteSideTarget(player);
    RestyleEnemyBeams(player);
    FillEnemySlots(player, candidates);
    FillPullSlot(player, candidates);
    FillRepairSlots(player, candidates);
    if (engine::Transform* indicator = _attackRadiusIndicatorTransform.Get())
        indicator->gameObject().SetActive(HasTargets(player));
}

// Being absent from the candidates makes a target stale, so leaving the radius or failing a check
// in Scan ends it too. Leaving targets are collected first and removed afterwards, because removal
// erases from the list being walked.
void ZapperController::DropStaleTargets(const Candidates& candidates) {
    const auto staleEnemy = [&](const EnemyView* enemy) {
        return !Contains(candidates.enemies, enemy) || enemy->IsDead();
    };
    std::vector<EnemyView*> leaving;
    // While _stopAttack is set, primary targets are kept even when they fail the test; side
    // targets are still dropped.
    if (!_stopAttack)
        for (const auto& target : primary_)
            if (EnemyView* enemy = target.object.Get(); enemy && staleEnemy(enemy))
                leaving.push_back(enemy);
    for (const auto& target : side_)
        if (EnemyView* enemy = target.object.Get(); enemy && staleEnemy(enemy))
            leaving.push_back(enemy);
    for (EnemyView* enemy : leaving)
        RemoveAttackTarget(*enemy);

    std::vector<PullObjectView*> blocks;
    for (const auto& target : pull_)
        if (PullObjectView* block = target.object.Get();
            block && (!Contains(candidates.blocks, block) || block->IsLock()))
            blocks.push_back(block);
    for (PullObjectView* block : blocks)
        RemovePullTarget(*block);

    std::vector<RepairObjectView*> repairables;
    for (const auto& target : repair_)
        if (RepairObjectView* repairable = target.object.Get();
            repairable && (!Contains(candidates.repairables, repairable) || !repairable->CanRepair()))
            repairables.push_back(repairable);
    for (RepairObjectView* repairable : repairables)
        RemoveRepairTarget(*repairable);

    // Targets destroyed since the last scan leave with their beams.
    const auto gone = [](auto& target) {
        // The loops above skip entries that resolve to null, so those are swept out here; there is
        // no object left to tell to stop, just a beam to end.
        if (target.object)
            return false;
        EndBeam(target);
        return true;
    };
    std::erase_if(primary_, gone);
    std::erase_if(side_, gone);
    std::erase_if(pull_, gone);
    std::erase_if(repair_, gone);
}

void ZapperController::PromoteSideTarget(PlayerController& player) {
    if (!primary_.empty() || side_.empty())
        return;
    EnemyView* first = side_.front().object.Get();
    if (!first)
        return;
    // Removal must come first, because AddAttackTarget ignores an enemy that is already held. This
    // ends the side beam and spawns a new one; its waking style is corrected by RestyleEnemyBeams
    // if the player sleeps.
    RemoveAttackTarget(*first);
    AddAttackTarget(player, *first, ZapperBeamType::PrimaryAttack, true);
}

// Runs at each scan so that held beams follow the player into and out of sleep; UpdateBeam returns
// at once when the type is unchanged.
void ZapperController::RestyleEnemyBeams(const PlayerController& player) {
    const bool sleeping = player.IsSleeping();
    for (auto& target : primary_)
        if (ZapperBeamView* beam = target.beam.Get())
            beam->UpdateBeam(sleeping ? ZapperBeamType::PrimarySleep : ZapperBeamType::PrimaryAttack);
    for (auto& target : side_)
        if (ZapperBeamView* beam = target.beam.Get())
            beam->UpdateBeam(sleeping ? ZapperBeamType::SideSleep : ZapperBeamType::SideAttack);
}

void ZapperController::FillEnemySlots(PlayerController& player, const Candidates& candidates) {
    const bool sleeping = player.IsSleeping();
    const int sideSlots = std::max(0, player.SideZapper());
    int primaryFree = std::max(0, 1 - PrimaryTargetCount());
    // With 3 side slots and 1 held, 2 are free; with 1 slot and 2 held, -1 becomes 0. sideSlots is
    // floored at 0 above because std::clamp needs an upper bound that is not below its lower one.
    int sideFree = std::clamp(sideSlots - SideTargetCount(), 0, sideSlots);
    for (EnemyView* enemy : candidates.enemies) {
        if (primaryFree == 0 && sideFree == 0)
            return;
        const bool held = Holds(primary_, *enemy) || Holds(side_, *enemy);
        if (held || enemy->IsDead())
            continue;
        if (primaryFree > 0) {
            AddAttackTarget(player, *enemy,
                            sleeping ? ZapperBeamType::PrimarySleep : ZapperBeamType::PrimaryAttack, true);
            --primaryFree;
        } else {
            AddAttackTarget(player, *enemy, sleeping ? ZapperBeamType::SideSleep : ZapperBeamType::SideAttack,
                            false);
            --sideFree;
        }
    }
}

// Holds one block at a time and takes the first unlocked one in scan order.
void ZapperController::FillPullSlot(PlayerController& player, const Candidates& candidates) {
    if (!pull_.empty() || !PullUnlocked())
        return;
    for (PullObjectView* block : candidates.blocks)
        if (!block->IsLock()) {
            AddPullTarget(player, *block, ZapperBeamType::Pull);
            return;
        }
}

void ZapperController::FillRepairSlots(PlayerController& player, const Candidates& candidates) {
    if (!RepairUnlocked())
        return;
    for (RepairObjectView* repairable : candidates.repairables) {
        // Counted again on each pass, since AddRepairTarget lengthens the list inside this loop.
        if (RepairTargetCount() >= kMaxRepairTargets)
            return;
        if (!Holds(repair_, *repairable) && repairable->CanRepair())
            AddRepairTarget(player, *repairable, ZapperBeamType::Repair);
    }
}

// ---------------------------------------------------------------- targets

ZapperBeamView* ZapperController::GetZapperBeam(engine::Transform* parent) const {
    return ZapperBeamView::SpawnUnder(parent);
}

// The entry is stored even when no beam could be spawned, so the target is still zapped, just
// without a visible line. The beam hangs under the enemy's body but is drawn from the player's
// transmitter to it.
void ZapperController::AddAttackTarget(PlayerController& player, EnemyView& enemy, ZapperBeamType beamType,
                                       bool primaryTarget) {
    if (Holds(primary_, enemy) || Holds(side_, enemy))
        return;
    engine::Transform* body = enemy.EnemyBodyTransform();
    ZapperBeamView* beam = GetZapperBeam(body);
    if (beam)
        beam->InitializeLaser(player.LaserTransmitterTransform(), body, beamType);
    (primaryTarget ? primary_ : side_).push_back({&enemy, beam});
}

// AddAttackTarget keeps an enemy from being in both lists, so the search can stop at the first
// match.
void ZapperController::RemoveAttackTarget(EnemyView& enemy) {
    for (auto* list : {&primary_, &side_}) {
        auto found = FindTarget(*list, enemy);
        if (found == list->end())
            continue;
        EndBeam(*found);
        list->erase(found);
        return;
    }
}

void ZapperController::AddPullTarget(PlayerController& player, PullObjectView& pullObject,
                                     ZapperBeamType beamType) {
    if (Holds(pull_, pullObject))
        return;
    ZapperBeamView* beam = GetZapperBeam(pullObject.PullObjectRootTransform());
    if (beam)
        beam->InitializeLaser(player.LaserTransmitterTransform(), pullObject.BlockBodyTransform(), beamType);
    pull_.push_back({&pullObject, beam});
}

void ZapperController::RemovePullTarget(PullObjectView& pullObject) {
    auto found = FindTarget(pull_, pullObject);
    if (found == pull_.end())
        return;
    pullObject.StopPull();
    // The beam must be ended before the erase, because the entry holds the reference through which
    // it is reached.
    EndBeam(*found);
    pull_.erase(found);
}

void ZapperController::AddRepairTarget(PlayerController& player, RepairObjectView& repairObject,
                                       ZapperBeamType beamType) {
    if (Holds(repair_, repairObject))
        return;
    ZapperBeamView* beam = GetZapperBeam(repairObject.RepairObjectRootTransform());
    if (beam)
        beam->InitializeLaser(player.LaserTransmitterTransform(), repairObject.RepairObjectBodyTransform(),
                              beamType);
    repair_.push_back({&repairObject, beam});
}

void ZapperController::RemoveRepairTarget(RepairObjectView& repairObject) {
    auto found = FindTarget(repair_, repairObject);
    if (found == repair_.end())
        return;
    repairObject.StopRepair();
    EndBeam(*found);
    repair_.erase(found);
}

bool ZapperController::HasTargets(const PlayerController& /*player*/) const {
    return !primary_.empty() || !side_.empty() || !pull_.empty() || !repair_.empty();
}

// Can be null while the list is not empty, when the target was destroyed after the last scan.
EnemyView* ZapperController::GetPrimaryTarget(const PlayerController& /*player*/) const {
    return primary_.empty() ? nullptr : primary_.front().object.Get();
}

EnemyView* ZapperController::SideTarget(int index) const {
    return index >= 0 && index < SideTargetCount() ? side_[static_cast<std::size_t>(index)].object.Get()
                                                   : nullptr;
}

ZapperBeamView* ZapperController::BeamOf(const EnemyView& enemy) const {
    for (const auto* list : {&primary_, &side_})
        for (const auto& target : *list)
            if (target.object.Get() == &enemy)
                return target.beam.Get();
    return nullptr;
}

bool ZapperController::IsFightingAggressiveEnemy() const {
    for (const auto* list : {&primary_, &side_})
        for (const auto& target : *list)
            if (const EnemyView* enemy = target.object.Get(); enemy && enemy->IsAggressiveEnemy())
                return true;
    return false;
}

// Tests an ellipse: each offset is divided by its half-axis, squared and summed, and a sum up to 1
// is inside. Offsets of half of both half-axes give 0.25 + 0.25 = 0.5, inside; 0.8 of both gives
// 0.64 + 0.64 = 1.28, outside.
bool ZapperController::IsPointInsideProtectedArea(engine::Vector2 centre, engine::Vector2 point) {
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    return dx * dx / (kProtectedHalfWidth * kProtectedHalfWidth) +
               dy * dy / (kProtectedHalfHeight * kProtectedHalfHeight) <=
           1.0f;
}

// ---------------------------------------------------------------- zap

float ZapperController::SleepBoost(bool sleeping, bool powerUpActive, float powerUpValue) {
    // The buff value is a share on top of 1: 0.5 gives 1.5. A negative value such as -0.3 is
    // raised to a factor of 1, so the buff cannot weaken the beam.
    return sleeping && powerUpActive ? std::max(1.0f, 1.0f + powerUpValue) : 1.0f;
}

void ZapperController::TriggerZap(PlayerController& player) {
    const bool sleeping = player.IsSleeping();
    constexpr auto kPowerUp = BuffTypes::BuffType::SleepBeamPowerUp;
    const float boost = SleepBoost(sleeping, player.BuffIsActive(kPowerUp), player.GetBuffValue(kPowerUp, 0));
    // Instant kill replaces the whole primary product, boost included, and leaves side damage
    // untouched.
    const float primaryDamage =
        _instantKill ? kInstantKillDamage : boost * player.ZapStrength() * player.PrimaryBeamMultiplier();
    const float sideDamage = boost * player.ZapStrength() * _buffSideZapPowerMultiplier *
                             player.SideZapStrength() * kSideDamageFactor;

    bool aggressive = false;
    bool normal = false;
    // Damage can kill an enemy and return it to its pool, so the targets are walked by copy.
    zapping_.clear();
    for (const auto& target : primary_)
        zapping_.push_back(target.object.Get());
    // Marks where the side targets begin in the copy: with 1 primary and 2 side targets, index 0
    // is primary and 1 and 2 are side. Null entries are copied too, so the split stays right.
    const std::size_t primaryCount = zapping_.size();
    for (const auto& target : side_)
        zapping_.push_back(target.object.Get());
    for (std::size_t i = 0; i < zapping_.size(); ++i) {
        EnemyView* enemy = zapping_[i];
        if (!enemy)
            continue;
        // Whether the enemy is aggressive is read before TakeDamage, which may send it back to its
        // pool. Side targets do not affect the two fighting actions.
        if (i < primaryCount) {
            (enemy->IsAggressiveEnemy() ? aggressive : normal) = true;
            enemy->TakeDamage(primaryDamage,
                              sleeping ? ZapperBeamType::PrimarySleep : ZapperBeamType::PrimaryAttack, true);
        } else {
            enemy->TakeDamage(sideDamage, sleeping ? ZapperBeamType::SideSleep : ZapperBeamType::SideAttack,
                              true);
        }
    }
    for (const auto& target : pull_)
        if (PullObjectView* block = target.object.Get())
            block->Pull(player.Transform(), player.PullStrength());
    bool repairing = false;
    for (const auto& target : repair_)
        if (RepairObjectView* repairable = target.object.Get()) {
            // Asked before Repair, so the action reflects the state this zap started from.
            repairing = repairing || repairable->CanRepair();
            repairable->Repair(player.RepairStrength());
        }

    // These actions are set to true or false on every zap, so one that has ended is cleared by the
    // next zap.
    player.SetAction(ActionType::FightingAggressiveEnemy, aggressive);
    player.SetAction(ActionType::FightingNormalEnemy, normal);
    player.SetAction(ActionType::ReparingObject, repairing);
    player.SetAction(ActionType::PullingObject, !pull_.empty());
    if (AudioController* audio = RequireInstance<AudioController>("the zapper's laser sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::Lasers);
    PlayZapEffects(player);
}

void ZapperController::PlayZapEffects(const PlayerController& player) const {
    if (!primary_.empty() || !side_.empty()) {
        if (player.IsSleeping())
            Play(_zapperSleepFxParticleSystem);
        else
            Play(player._zapperLaunchFxParticleSystem);
    }
    if (!pull_.empty())
        Play(_zapperPullFxParticleSystem);
    if (!repair_.empty())
        Play(_zapperRepairFxParticleSystem);
}

// ---------------------------------------------------------------- fitting and looks

void ZapperController::InstallZapCapacityBucket(PlayerController& player) {
    // This and the two installers below just switch a part on; SetPartShown skips a part that is
    // not set.
    SetPartShown(player._bucketRootGameObject, true);
}

void ZapperController::InstallZapLaser(PlayerController& player) {
    SetPartShown(player._laserAntennaRootGameObject, true);
}

void ZapperController::InstallZapLaserTransmitter(PlayerController& player) {
    SetPartShown(player._laserTransmitterGameObject, true);
}

void ZapperController::UpdateZapperAppearance(PlayerController& /*player*/) {}

void ZapperController::UpdateZapRadiusIndicator(PlayerController& player) {
    if (engine::Transform* indicator = _attackRadiusIndicatorTransform.Get()) {
        // Twice the radius plus a margin of 1: radius 3 gives (3 + 1) * 2 = 8 wide and 8 * 0.75 =
        // 6 high, so the indicator is flattened.
        const float size = (player.ZapRadius() + 1.0f) * 2.0f;
        indicator->SetPosition(player.Transform().Position());
        indicator->SetLocalScale({size, size * 0.75f, 1.0f});
    }
}
