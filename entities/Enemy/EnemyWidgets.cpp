// The widgets an enemy carries: its health bar, its mission marker, the loot on an elite's back
// and the aggro flash, all taken from and given back to their pools.
#include "entities/Enemy/EnemyWidgets.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "entities/Enemy/EnemyBackLootComponentView.h"
#include "entities/Enemy/EnemyUIBar.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Enemy/MissionEnemyIndicatorView.h"
#include "entities/Enemy/WorldCanvasSpawning.h"
#include "entities/EnemyPackView.h"
#include "foundation/audio/AudioController.h"
#include "foundation/pools/PoolController.h"
#include "player/CameraController.h"
#include "world/spawning/SpawnController.h"

// Spawns a bar above the enemy's body only when none is attached, then stores it, links it and
// gives it the present health. A failed spawn stores nothing, so the next call tries again.
EnemyUIBar* EnemyWidgets::GetEnemyUIBar() {
    EnemyUIBar* bar = _uiBarType.Get();
    if (!bar) {
        const engine::Vector3 body = enemy_.EnemyBodyTransform()->Position();
        bar = SpawnOnWorldCanvas<EnemyUIBar>(WorldTypes::ObjectType::EnemyHealthBar,
                                             {body.x, body.y + _uiBarYPosition});
        if (!bar)
            return nullptr;
        // Stored before linking, so a call back into GetEnemyUIBar during Link would find this bar
        // instead of spawning a second one.
        _uiBarType = bar;
        bar->Link(enemy_);
        bar->SetHealthBarUI(enemy_.HealthProportion(), "0");
    }
    bar->UpdateRewardCurrencyUI();
    return bar;
}

void EnemyWidgets::ShowHealth(float proportion) {
    if (EnemyUIBar* bar = _uiBarType.Get())
        bar->UpdateHealthBarUI(proportion, "0");
}

void EnemyWidgets::UpdateRewardCurrencyUI() {
    // Reads the reference directly, because GetEnemyUIBar would put a bar over an enemy that has
    // none just to refresh its list.
    if (EnemyUIBar* bar = _uiBarType.Get())
        bar->UpdateRewardCurrencyUI();
}

// Only forgets the bar; it does not return it to the pool. The comparison keeps a late call for an
// old bar from detaching the one now in use.
void EnemyWidgets::UnlinkEnemyUIBar(EnemyUIBar& bar) {
    if (_uiBarType.Get() == &bar)
        _uiBarType = nullptr;
}

// Enabling while a marker is attached returns early, even when textId differs. Disabling with none
// attached does nothing more than clear an empty reference.
void EnemyWidgets::UpdateMissionIndicator(bool enable, int textId) {
    MissionEnemyIndicatorView* marker = _missionIndicator.Get();
    if (!enable) {
        _missionIndicator = nullptr;
        if (marker)
            marker->ReturnToPool();
        return;
    }
    if (marker)
        return;
    const engine::Vector3 body = enemy_.EnemyBodyTransform()->Position();
    marker = SpawnOnWorldCanvas<MissionEnemyIndicatorView>(WorldTypes::ObjectType::MissionEnemyIndicator,
                                                           {body.x, body.y + _uiBarYPosition + 4.25f});
    if (!marker)
        return;
    _missionIndicator = marker;
    // Linking with -1 blanks and hides the text, and SetText then fills it without showing it. The
    // text stays hidden until Follow sees the camera focusing.
    marker->Link(enemy_, -1);
    marker->SetText(textId);
}

void EnemyWidgets::AttachBackLoot() {
    engine::Transform* slot = enemy_._enemyBackSlotTransform.Get();
    if (!slot || _backComponentView)
        return;
    SpawnController* spawner = RequireInstance<SpawnController>("an elite's back loot");
    EnemyBackLootComponentView* loot =
        spawner ? spawner->SpawnObject<EnemyBackLootComponentView>(
                      WorldTypes::ObjectType::EnemyBackLootComponent, slot, engine::Vector2{},
                      SpawnTypes::SpawnPositionType::LocalPosition)
                : nullptr;
    if (loot) {
        _backComponentView = loot;
        const EnemyPackView* pack = enemy_.Pack();
        loot->Initialized(pack && pack->DropsCurrency(CurrencyTypes::CurrencyType::DiamondCurrency));
    }
    if (engine::GameObject* child = enemy_.backSlotChild_.Get())
        child->SetActive(false);
}

void EnemyWidgets::PlayAggroFx() {
    // Measured from the enemy's own transform: with the default bar height of 6, an enemy at y = 2
    // gets the flash at 2 + 6 + 6 = 14.
    const engine::Vector3 p = enemy_.gameObject().transform().Position();
    if (PoolController* pools = RequireInstance<PoolController>("the enemy's aggro flash"))
        pools->PlayParticleSystemAtLocation(WorldTypes::EffectType::AggroFx,
                                            {p.x, p.y + _uiBarYPosition + 6.0f, 0.0f});
}

void EnemyWidgets::PlayDeathSmoke() {
    const engine::Transform* body = enemy_.EnemyBodyTransform();
    const engine::Vector3 p = body ? body->Position() : enemy_.gameObject().transform().Position();
    if (PoolController* pools = RequireInstance<PoolController>("the enemy's death smoke"))
        pools->PlayParticleSystemAtLocation(WorldTypes::EffectType::BlackSmokeFx, {p.x, p.y, 0.0f});
    if (AudioController* audio = RequireInstance<AudioController>("the enemy's death poof"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::Poof);
}

void EnemyWidgets::Follow() {
    // Spawning measured from the body, this from the enemy's own transform, so a widget's spawn
    // position lasts only until the next call here.
    const engine::Vector3 p = enemy_.gameObject().transform().Position();
    if (EnemyUIBar* bar = _uiBarType.Get())
        bar->MoveHealthBar(p.x, p.y + _uiBarYPosition);
    MissionEnemyIndicatorView* marker = _missionIndicator.Get();
    if (!marker)
        return;
    // At full health the marker sits 1 unit above the bar's height with alpha 1; otherwise it sits
    // 5.25 above it with alpha 0. With a bar height of 6 that is 7 or 11.25 above the enemy.
    const bool full = enemy_.IsFullHealth();
    marker->MovePosition(p.x, p.y + _uiBarYPosition + (full ? 1.0f : 5.25f));
    marker->SetAlpha(full ? 1.0f : 0.0f);
    const CameraController* camera = RequireInstance<CameraController>("the mission marker's name");
    marker->ShowText(camera && camera->CameraIsFocusing());
}

void EnemyWidgets::Release() {
    // Each reference is cleared before its widget goes back, so code that reaches this object
    // during the return already sees the widget as detached. A second Release finds nothing left
    // to return.
    if (EnemyUIBar* bar = _uiBarType.Get()) {
        _uiBarType = nullptr;
        bar->ReturnToPool();
    }
    if (EnemyBackLootComponentView* loot = _backComponentView.Get()) {
        _backComponentView = nullptr;
        loot->ReturnToPool();
    }
    if (MissionEnemyIndicatorView* marker = _missionIndicator.Get()) {
        _missionIndicator = nullptr;
        marker->ReturnToPool();
    }
}
