// The widgets an enemy carries: its health bar, its mission marker, the loot on an elite's back
// and the aggro flash, all taken from and given back to their pools.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "entities/Enemy/EnemyBackLootComponentView.h"
#include "entities/Enemy/EnemyUIBar.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Enemy/MissionEnemyIndicatorView.h"
#include "entities/Enemy/WorldCanvasSpawning.h"
#include "foundation/audio/AudioController.h"
#include "foundation/pools/PoolController.h"

EnemyUIBar* EnemyView::GetEnemyUIBar() {
    EnemyUIBar* bar = _uiBarType.Get();
    if (!bar) {
        const engine::Vector3 body = EnemyBodyTransform()->Position();
        bar = SpawnOnWorldCanvas<EnemyUIBar>(WorldTypes::ObjectType::EnemyHealthBar,
                                             {body.x, body.y + _uiBarYPosition});
        if (!bar)
            return nullptr;
        _uiBarType = bar;
        bar->Link(*this);
        bar->SetHealthBarUI(HealthProportion(), "0");
    }
    bar->UpdateRewardCurrencyUI();
    return bar;
}

void EnemyView::UpdateRewardCurrencyUI() {
    if (EnemyUIBar* bar = _uiBarType.Get())
        bar->UpdateRewardCurrencyUI();
}

void EnemyView::UnlinkEnemyUIBar(EnemyUIBar& bar) {
    if (_uiBarType.Get() == &bar)
        _uiBarType = nullptr;
}

void EnemyView::UpdateMissionIndicator(bool enable, int textId) {
    MissionEnemyIndicatorView* marker = _missionIndicator.Get();
    if (!enable) {
        _missionIndicator = nullptr;
        if (marker)
            marker->ReturnToPool();
        return;
    }
    if (marker)
        return;
    const engine::Vector3 body = EnemyBodyTransform()->Position();
    marker = SpawnOnWorldCanvas<MissionEnemyIndicatorView>(WorldTypes::ObjectType::MissionEnemyIndicator,
                                                           {body.x, body.y + _uiBarYPosition + 4.25f});
    if (!marker)
        return;
    _missionIndicator = marker;
    marker->Link(*this, -1);
    marker->SetText(textId);
}

void EnemyView::PlayAggroFx() {
    const engine::Vector3 p = gameObject().transform().Position();
    if (PoolController* pools = PoolController::Instance())
        pools->PlayParticleSystemAtLocation(WorldTypes::EffectType::AggroFx,
                                            {p.x, p.y + _uiBarYPosition + 6.0f, 0.0f});
}

void EnemyView::PlayDeathSmoke() {
    const engine::Transform* body = EnemyBodyTransform();
    const engine::Vector3 p = body ? body->Position() : gameObject().transform().Position();
    if (PoolController* pools = PoolController::Instance())
        pools->PlayParticleSystemAtLocation(WorldTypes::EffectType::BlackSmokeFx, {p.x, p.y, 0.0f});
    if (AudioController* audio = AudioController::Instance())
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::Poof);
}

void EnemyView::ReleaseWidgets() {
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
