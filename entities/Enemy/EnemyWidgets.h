#pragma once

#include "engine/core/ObjectReference.h"

class EnemyBackLootComponentView;
class EnemyUIBar;
class EnemyView;
class MissionEnemyIndicatorView;

// The widgets an enemy carries: its health bar, its mission marker and the loot on an elite's
// back, all taken from and given back to their pools, and the effects shown over it (the aggro
// flash, the death smoke).
class EnemyWidgets {
public:
    // Editor-set setting of the template (listed by EnemyView::Fields): the health bar's height
    // above the enemy; the marker and the aggro flash sit above it.
    float _uiBarYPosition = 6.0f;

    explicit EnemyWidgets(EnemyView& enemy) : enemy_(enemy) {}

    // The attached health bar, taken from its pool when none is attached; its reward list is
    // refreshed in every case. Null when no bar can be taken.
    EnemyUIBar* GetEnemyUIBar();
    // Gives the attached bar the health ratio; a missing bar stays missing.
    void ShowHealth(float proportion);
    void UpdateRewardCurrencyUI();
    void UnlinkEnemyUIBar(EnemyUIBar& bar);
    void UpdateMissionIndicator(bool enable, int textId);
    // An elite carries its loot on its back slot, in place of the slot's own child; the loot
    // shows whether its pack drops diamonds. Once per body: a body that has its loot keeps it.
    void AttachBackLoot();

    void PlayAggroFx();
    // The smoke cloud and poof where the robot falls apart, with or without a death animation.
    void PlayDeathSmoke();

    // After the frame's movement: the bar and the marker follow the enemy.
    void Follow();
    // Every widget back to its pool.
    void Release();

private:
    EnemyView& enemy_;

    engine::Ref<EnemyUIBar> _uiBarType;
    engine::Ref<MissionEnemyIndicatorView> _missionIndicator;
    engine::Ref<EnemyBackLootComponentView> _backComponentView;
};
