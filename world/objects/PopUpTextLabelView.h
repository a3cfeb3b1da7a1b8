#pragma once

#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/pools/PooledBases.h"

// A pooled world-space text label on a coloured background: it waits for its delay, plays its
// show animation once and gives itself back to its pool (the pull block's "Too Heavy" and
// "Stuck").
class PopUpTextLabelView : public PooledObject {
    HOPLIN_COMPONENT(PopUpTextLabelView)
public:
    // Editor-set fields.
    engine::Ref<engine::ui::Text> _popText;
    engine::Ref<engine::ui::Image> _popUpbackgroundImage;
    float _delayTime = 0.0f;
    // The show animation: the label pops up, rises and fades out in this many seconds.
    float _showAnimationSeconds = 1.2f;

    template <class V>
    void Fields(V& v) {
        v("_popText", _popText);
        v("_popUpbackgroundImage", _popUpbackgroundImage);
        v("_delayTime", _delayTime);
        v("_showAnimationSeconds", _showAnimationSeconds);
    }

    void Awake() override;
    void Update() override;

    // Prepares a freshly spawned copy; a later spawn of the same copy starts over.
    void Initialized(std::string_view text, engine::Color backgroundColor, engine::Color textColor,
                     float delay);
    void PlayAnimation();

    void Setup(WorldTypes::ObjectType /*kind*/) override {}
    void ReturnToPool() override;

    bool HasPlayed() const { return _hasPlay; }
    bool IsAnimationPlaying() const;

private:
    // Slides the label sideways into the camera's view when its shown width would leave it.
    void KeepInView();

    bool _hasPlay = false;
    float _delayTimer = 0.0f;
    float _animationTimer = 0.0f;
    engine::Vector3 _shownScale{1.0f, 1.0f, 1.0f};
    engine::Color _backgroundColor = engine::Color::White();
    engine::Color _textColor = engine::Color::White();
};
