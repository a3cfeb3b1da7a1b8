#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"

// The drone portal: open while anything stands in its trigger. A leaving body closes it even
// when another one is still inside; the next physics step with someone inside opens it again,
// so no count of the bodies inside has to be kept.
class DronePortalView : public engine::Component {
    HOPLIN_COMPONENT(DronePortalView)
public:
    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static constexpr const char* kOpenParameter = "Open";

private:
    void SetOpen(bool open);

    engine::Ref<engine::Animator> _dronePortalAnimator;
};
