#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The pop-up that announces a newly unlocked upgrade: its picture and title, played in by the
// object's own animator.
class UnlockUpgradeUIView : public engine::Component {
    HOPLIN_COMPONENT(UnlockUpgradeUIView)
public:
    template <class V>
    void Fields(V& v) {
        v("_upgradeText", _upgradeText);
        v("_upgradeImage", _upgradeImage);
    }

    void Awake() override;
    void Show(const std::string& sprite, const std::string& text);

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ui::Text> _upgradeText;
    engine::Ref<engine::ui::Image> _upgradeImage;
};
