#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/pools/PooledBases.h"
#include "world/data/RepairObjectTypes.h"

// The pooled bar above a repairable object: the repair percentage, the seconds an activation or a
// cooldown has left, or a state text.
class RepairProgressBarView : public PooledObject, public RepairObjectTypes {
    HOPLIN_COMPONENT(RepairProgressBarView)
public:
    // Editor-set fields.
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::Slider> _repairProgressSlider;
    engine::Ref<engine::Animator> _repairingBarAnimator;

    template <class V>
    void Fields(V& v) {
        v("_progressText", _progressText);
        v("_repairProgressSlider", _repairProgressSlider);
        v("_repairingBarAnimator", _repairingBarAnimator);
    }

    void Setup(WorldTypes::ObjectType /*kind*/) override {}
    void ReturnToPool() override;

    // `newRatio` is the share shown by the slider (-1 keeps the last one in the idle state);
    // `value` is the seconds left of an activation or a cooldown.
    void UpdateProgress(RepairState newState, float newRatio, float value);
    void SetText(const std::string& text);

    float CurrentRepairRatio() const { return _currentRepairRatio; }
    const std::string& ShownText() const;
    engine::Transform& BarTransform() const { return transform(); }
    engine::GameObject& BarGameObject() const { return gameObject(); }

private:
    std::string LocalText(int textId) const;
    void SetTrigger(const char* name);
    void ResetTrigger(const char* name);

    float _currentRepairRatio = 0.0f;
    float _currentActiveRatio = 0.0f;
};
