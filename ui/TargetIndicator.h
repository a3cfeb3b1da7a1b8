#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/data/HoplinGameDataKeys.h"

class PullObjectView;
class RepairObjectView;

// A pointer that circles the character and points at the current mission's target while that
// target is off screen or far: an icon on a circle in the target's direction, an arrow that turns
// towards it and an optional distance label. Among several candidates it points at the nearest;
// the target is chosen again every frame, so it follows enemies as they die, repair objects as
// they start and blocks as they lock.
class TargetIndicator : public engine::Component {
    HOPLIN_COMPONENT(TargetIndicator)
public:
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

    engine::TransformRef _playerTransform;
    float _radius = 12.0f;
    float _distanceToHide = 40.0f;
    bool _showDistance = true;
    engine::Ref<engine::ui::Text> _distanceText;
    std::string _targetIconSprite;
    engine::Ref<engine::SpriteRenderer> _targetIconSpriteRenderer;
    engine::TransformRef _iconSpriteTransform;
    engine::TransformRef _arrowSpriteTransform;
    engine::TransformRef _positionFinderTransform;

    template <class V>
    void Fields(V& v) {
        v("_playerTransform", _playerTransform);
        v("_radius", _radius);
        v("_distanceToHide", _distanceToHide);
        v("_showDistance", _showDistance);
        v("_distanceText", _distanceText);
        v("_targetIconSprite", _targetIconSprite);
        v("_targetIconSpriteRenderer", _targetIconSpriteRenderer);
        v("_iconSpriteTransform", _iconSpriteTransform);
        v("_arrowSpriteTransform", _arrowSpriteTransform);
        v("_positionFinderTransform", _positionFinderTransform);
    }

    void Awake() override;
    // Choosing, placing, then showing or hiding: after every other per-frame update.
    void LateUpdate() override;

    // Each form forgets every earlier source; no sprite means the default icon.
    void SetTarget(engine::Transform* target, std::optional<std::string> sprite = std::nullopt);
    void SetTarget(engine::Vector2 position, std::optional<std::string> sprite = std::nullopt);
    void SetTarget(const std::vector<engine::Transform*>& targets,
                   std::optional<std::string> sprite = std::nullopt);
    void SetTarget(const std::vector<EnemyPackDataIDType>& packs, std::optional<std::string> sprite,
                   bool traceEnemyPack);
    void SetTarget(const std::vector<RepairObjectView*>& repairObjects,
                   std::optional<std::string> sprite = std::nullopt);
    void SetTarget(const std::vector<PullObjectView*>& pullObjects,
                   std::optional<std::string> sprite = std::nullopt);

    void TurnOnOff(bool on);
    void ShowIndicator(bool show);

    engine::Transform* TargetTransform() const { return _targetTransform.Get(); }
    bool Shown() const { return shown_; }
    std::string DistanceText() const { return _distanceText ? _distanceText->GetText() : std::string{}; }
    std::string IconSprite() const;

private:
    void ClearSources();
    void SetIcon(const std::optional<std::string>& sprite);
    bool HasSources() const;
    // False when the packs cannot be read this frame: the last choice stands.
    bool ChooseFromPacks();
    void ChooseFromRepairObjects();
    void ChooseFromPullObjects();
    void ChooseNearest();
    void Place(const engine::Transform& player, const engine::Transform& target);
    void UpdateVisibility();
    bool TargetOnScreen() const;
    float PlaneDistanceToPlayer() const;
    static bool FirstRoomTutorialDone();

    std::vector<engine::TransformRef> _targetTransformList;
    std::vector<EnemyPackDataIDType> _enemyPackViewList;  // by id: the packs are looked up each frame
    std::vector<EnemyPackDataIDType> _enemyPackIDList;
    std::vector<engine::Ref<RepairObjectView>> _repairObjectList;
    std::vector<engine::Ref<PullObjectView>> _pullObjectList;
    bool _traceEnemyPack = false;
    engine::TransformRef _targetTransform;
    std::vector<engine::Ref<engine::GameObject>> parts_;
    bool shown_ = true;
};
