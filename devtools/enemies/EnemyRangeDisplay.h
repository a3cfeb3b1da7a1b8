#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/math/Color.h"

class EnemyView;
class EnemyPackDebugUIView;
class EnemyPackSpawnRadiusDebugView;

// The developer's range display: while it is on, every aggressive enemy in play is followed by
// an outline of its attack range (paused while it is not attacking) and one of its guard range,
// and every room shows a label listing its packs. Switching it off, or an enemy leaving play or
// dying, gives the outlines back to their pool. It exists only in a developer build; in any
// other run the object removes itself at creation.
class EnemyRangeDisplay : public engine::Singleton<EnemyRangeDisplay> {
    HOPLIN_COMPONENT(EnemyRangeDisplay)
public:
    static constexpr int kSegments = 36;
    // The areas' usual vertical factor.
    static constexpr float kVerticalFactor = 0.75f;
    static constexpr engine::Color kAttackColor{1.0f, 0.0f, 0.0f, 0.2f};
    static constexpr engine::Color kGuardColor{0.0f, 0.0f, 0.0f, 0.1f};

    bool _showOnStart = true;
    // How far above a room's centre its pack label hangs.
    float _packLabelOffsetY = 30.0f;

    template <class V>
    void Fields(V& v) {
        v("_showOnStart", _showOnStart);
        v("_packLabelOffsetY", _packLabelOffsetY);
    }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Refused outside a developer build.
    void ShowAttackRangeDebug(bool show);
    bool Shown() const { return shown_; }
    int ShownOutlineCount() const;
    int PackLabelCount() const { return static_cast<int>(labels_.size()); }
    // The outlines following this enemy now; null when it has none of that kind.
    EnemyPackSpawnRadiusDebugView* AttackOutlineOf(const EnemyView& enemy) const;
    EnemyPackSpawnRadiusDebugView* GuardOutlineOf(const EnemyView& enemy) const;

private:
    struct Outlines {
        engine::Ref<EnemyView> enemy;
        engine::Ref<EnemyPackSpawnRadiusDebugView> attack;
        engine::Ref<EnemyPackSpawnRadiusDebugView> guard;
        bool attackPaused = false;
        bool seen = false;
    };

    void FollowEnemiesInPlay();
    void Follow(EnemyView& enemy);
    void ReturnUnseen();
    void ReturnEverything();
    static void Return(Outlines& outlines);
    static bool StillFollows(const EnemyPackSpawnRadiusDebugView* outline, const EnemyView& enemy);
    bool LabelsStillShown() const;
    void ReturnPackLabels();
    static EnemyPackSpawnRadiusDebugView* TakeOutline(EnemyView& enemy, float range, engine::Color color);
    void ShowPackLabels();
    const Outlines* Find(const EnemyView& enemy) const;

    std::vector<Outlines> outlines_;
    std::vector<engine::Ref<EnemyPackDebugUIView>> labels_;
    bool shown_ = false;
};
