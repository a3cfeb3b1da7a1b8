/*
 * Keeps a set of pooled outlines and labels in step with the enemies and rooms in play. Each
 * LateUpdate while shown first renews the pack labels if needed, then marks and sweeps the
 * outlines: entries are unmarked, Follow marks those of living aggressive enemies, and
 * ReturnUnseen gives back the rest. The pools can reclaim or reuse a copy at any time, so each
 * held reference is checked for still being ours before it is used again or returned.
 */
#include "devtools/enemies/EnemyRangeDisplay.h"

#include "devtools/DeveloperMode.h"
#include "devtools/enemies/EnemyPackDebugUIView.h"
#include "devtools/enemies/EnemyPackSpawnRadiusDebugView.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Enemy/WorldCanvasSpawning.h"
#include "entities/EnemyPackView.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(EnemyRangeDisplay);

void EnemyRangeDisplay::Awake() {
    if (!DeveloperMode::IsOn()) {
        engine::World::Get().Destroy(&gameObject());
        return;
    }
    // An object that does not get the instance leaves shown_ false and so starts hidden.
    if (!ClaimInstance(false))
        return;
    shown_ = _showOnStart;
}

// The copies belong to the pools and must not be left behind. shown_ keeps its value, so a later
// LateUpdate takes new ones.
void EnemyRangeDisplay::OnDisable() {
    ReturnEverything();
}

void EnemyRangeDisplay::ShowAttackRangeDebug(bool show) {
    if (DeveloperMode::Refuses("the enemy range display"))
        return;
    // Switching on only sets the flag; the next LateUpdate takes the outlines and labels.
    // Switching off returns them at once.
    shown_ = show;
    if (!show)
        ReturnEverything();
}

void EnemyRangeDisplay::LateUpdate() {
    if (!shown_)
        return;
    // One label lost to the pool drops the whole set, and the next step builds it anew in the same
    // frame. An empty set counts as still shown, so it goes straight to ShowPackLabels.
    if (!LabelsStillShown())
        ReturnPackLabels();
    if (labels_.empty())
        ShowPackLabels();
    FollowEnemiesInPlay();
}

void EnemyRangeDisplay::FollowEnemiesInPlay() {
    // Without a RoomController nothing gets marked below, so every outline goes back.
    for (Outlines& outlines : outlines_)
        outlines.seen = false;
    if (const RoomController* rooms = RequireInstance<RoomController>("the enemy range outlines")) {
        for (const engine::Ref<RoomView>& view : rooms->_areaViewList) {
            if (!view)
                continue;
            for (const auto& pack : view->EnemyPackViewList()) {
                for (const engine::Ref<EnemyView>& enemy : pack->EnemyViewList()) {
                    if (enemy && enemy->gameObject().ActiveInHierarchy() && !enemy->IsDead())
                        Follow(*enemy);
                }
            }
        }
    }
    ReturnUnseen();
}

void EnemyRangeDisplay::Follow(EnemyView& enemy) {
    // Returning before the mark means an enemy that stops being aggressive loses its outlines in
    // this same frame.
    if (!enemy.IsAggressiveEnemy())
        return;
    Outlines* entry = nullptr;
    for (Outlines& outlines : outlines_) {
        if (outlines.enemy.Get() == &enemy) {
            entry = &outlines;
            break;
        }
    }
    if (!entry) {
        Outlines made;
        made.enemy = &enemy;
        // A range of zero gets no outline, and its reference stays null.
        if (enemy.AttackRange() > 0.0f)
            made.attack = TakeOutline(enemy, enemy.AttackRange(), kAttackColor);
        if (enemy.GuardRange() > 0.0f)
            made.guard = TakeOutline(enemy, enemy.GuardRange(), kGuardColor);
        outlines_.push_back(made);
        // Taken after push_back, which may move the vector's storage and leave earlier pointers
        // dangling.
        entry = &outlines_.back();
    }
    entry->seen = true;
    // The pools may take every copy back at once (a change of the world's state); an outline
    // taken back that way is no longer ours, so the enemy gets a new one.
    if (enemy.AttackRange() > 0.0f && !StillFollows(entry->attack.Get(), enemy)) {
        entry->attack = TakeOutline(enemy, enemy.AttackRange(), kAttackColor);
        // A newly taken outline is visible, so the flag must say so; otherwise the check below
        // would miss that it has to be paused.
        entry->attackPaused = false;
    }
    if (enemy.GuardRange() > 0.0f && !StillFollows(entry->guard.Get(), enemy))
        entry->guard = TakeOutline(enemy, enemy.GuardRange(), kGuardColor);
    // Only the attack outline is paused, and only on a change. A new entry starts with
    // attackPaused false, so an enemy that is not attacking has its outline hidden within this
    // same call.
    const bool pause = !enemy.IsInAttackState();
    if (EnemyPackSpawnRadiusDebugView* attack = entry->attack.Get(); attack && pause != entry->attackPaused) {
        attack->SetPause(pause);
        entry->attackPaused = pause;
    }
}

EnemyPackSpawnRadiusDebugView* EnemyRangeDisplay::TakeOutline(EnemyView& enemy, float range,
                                                              engine::Color color) {
    SpawnController* spawner = RequireInstance<SpawnController>("the enemy range outlines");
    const engine::Vector3 at = enemy.EnemyTransform().Position();
    // Without a spawner the result is null; StillFollows then fails, and Follow asks again on the
    // next frame.
    auto* outline = spawner ? spawner->SpawnObject<EnemyPackSpawnRadiusDebugView>(
                                  WorldTypes::ObjectType::EnemyPackSpawnRadiusDebug, {at.x, at.y})
                            : nullptr;
    // The range is a radius while the outline takes full width and height: a range of 10 gives 20
    // by 15, the height being 2 * 0.75 * 10.
    if (outline)
        outline->StartFollowing(&enemy.EnemyTransform(), 2.0f * range, 2.0f * kVerticalFactor * range, color,
                                kSegments);
    return outline;
}

void EnemyRangeDisplay::ReturnUnseen() {
    // Closes the gaps in place and keeps the order. With entries seen, unseen, seen, the second is
    // returned, the third moves to index 1, and the list shrinks to 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < outlines_.size(); ++i) {
        if (!outlines_[i].seen) {
            Return(outlines_[i]);
            continue;
        }
        if (kept != i)
            outlines_[kept] = outlines_[i];
        ++kept;
    }
    outlines_.resize(kept);
}

// A reference can outlive our use of the copy: the pool may have deactivated it or handed it out
// to follow another enemy. Both the active state and the target are therefore compared.
bool EnemyRangeDisplay::StillFollows(const EnemyPackSpawnRadiusDebugView* outline, const EnemyView& enemy) {
    return outline && outline->gameObject().ActiveInHierarchy() &&
           outline->FollowTarget() == &enemy.EnemyTransform();
}

void EnemyRangeDisplay::Return(Outlines& outlines) {
    const EnemyView* enemy = outlines.enemy.Get();
    for (EnemyPackSpawnRadiusDebugView* outline : {outlines.attack.Get(), outlines.guard.Get()}) {
        // While the enemy exists, a copy that now follows something else is left alone. Once the
        // enemy is gone there is no transform to compare, so being active has to be enough. A
        // paused outline is still returned, because pausing disables its line and not its object.
        const bool ours = outline && outline->gameObject().ActiveInHierarchy() &&
                          (!enemy || outline->FollowTarget() == &enemy->EnemyTransform());
        if (ours)
            outline->ReturnToPool();
    }
    outlines.attack.Reset();
    outlines.guard.Reset();
}

void EnemyRangeDisplay::ReturnEverything() {
    for (Outlines& outlines : outlines_)
        Return(outlines);
    outlines_.clear();
    ReturnPackLabels();
}

bool EnemyRangeDisplay::LabelsStillShown() const {
    for (const engine::Ref<EnemyPackDebugUIView>& label : labels_) {
        if (!label || !label->gameObject().ActiveInHierarchy())
            return false;
    }
    return true;
}

void EnemyRangeDisplay::ReturnPackLabels() {
    for (const engine::Ref<EnemyPackDebugUIView>& label : labels_) {
        // An inactive label is taken to be back in its pool already, so it is dropped without a
        // second return.
        if (EnemyPackDebugUIView* view = label.Get(); view && view->gameObject().ActiveInHierarchy())
            view->ReturnToPool();
    }
    labels_.clear();
}

void EnemyRangeDisplay::ShowPackLabels() {
    const RoomController* rooms = RoomController::Instance();
    SpawnController* spawner = RequireInstance<SpawnController>("the enemy pack labels");
    // Leaving labels_ empty makes LateUpdate try again each frame until the rooms are ready.
    if (!rooms || !spawner || !rooms->SceneIsFullyReady())
        return;
    for (const engine::Ref<RoomView>& view : rooms->_areaViewList) {
        // Rooms without packs get no label.
        if (!view || view->EnemyPackViewList().empty())
            continue;
        const engine::Vector3 centre = view->transform().Position();
        auto* label = SpawnOnWorldCanvas<EnemyPackDebugUIView>(WorldTypes::ObjectType::EnemyPackDebugUI,
                                                               {centre.x, centre.y + _packLabelOffsetY});
        if (!label)
            return;
        std::vector<EnemyPackDebugUIView::EnemyPackDataIDType> ids;
        for (const auto& pack : view->EnemyPackViewList())
            ids.push_back(pack->PackId);
        label->Initialize(view->GetRoomType(), ids);
        labels_.push_back(label);
    }
}

// Counts up to two outlines per enemy, paused ones included.
int EnemyRangeDisplay::ShownOutlineCount() const {
    int shown = 0;
    for (const Outlines& outlines : outlines_) {
        shown += outlines.attack ? 1 : 0;
        shown += outlines.guard ? 1 : 0;
    }
    return shown;
}

// The pointer leads into outlines_, which Follow and ReturnUnseen change, so it is for immediate
// use only.
const EnemyRangeDisplay::Outlines* EnemyRangeDisplay::Find(const EnemyView& enemy) const {
    for (const Outlines& outlines : outlines_) {
        if (outlines.enemy.Get() == &enemy)
            return &outlines;
    }
    return nullptr;
}

EnemyPackSpawnRadiusDebugView* EnemyRangeDisplay::AttackOutlineOf(const EnemyView& enemy) const {
    const Outlines* outlines = Find(enemy);
    return outlines ? outlines->attack.Get() : nullptr;
}

EnemyPackSpawnRadiusDebugView* EnemyRangeDisplay::GuardOutlineOf(const EnemyView& enemy) const {
    const Outlines* outlines = Find(enemy);
    return outlines ? outlines->guard.Get() : nullptr;
}
