#include "world/objects/PopUpTextLabelView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(PopUpTextLabelView);

namespace {

// The show animation's shape: pop to full size in the first fifth, rise by this much over the
// whole show, fade out in the last third.
constexpr float kPopShare = 0.2f;
constexpr float kFadeShare = 1.0f / 3.0f;
constexpr float kRise = 1.0f;

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a *= alpha;
    return color;
}

// World units kept free between a label and the side of the view.
constexpr float kViewMargin = 1.0f;

// The x at which a label `halfWidth` wide stands wholly in the main camera's view: a label over a
// machine by the room's wall is read whole rather than cut at the screen's edge.
float XInView(float x, float halfWidth) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return x;
    const float centre = camera->transform().Position().x;
    const float room = camera->OrthographicHalfWidth() - halfWidth - kViewMargin;
    if (room <= 0.0f)
        return centre;
    return std::clamp(x, centre - room, centre + room);
}

}  // namespace

void PopUpTextLabelView::Awake() {
    _shownScale = transform().LocalScale();
}

void PopUpTextLabelView::Initialized(std::string_view text, engine::Color backgroundColor,
                                     engine::Color textColor, float delay) {
    _delayTimer = 0.0f;
    _delayTime = delay;
    _hasPlay = false;
    _animationTimer = 0.0f;
    _textColor = textColor;
    _backgroundColor = backgroundColor;
    if (engine::ui::Text* label = _popText.Get()) {
        label->SetColor(textColor);
        label->SetText(std::string(text));
    }
    if (engine::ui::Image* background = _popUpbackgroundImage.Get())
        background->SetColor(backgroundColor);
    // Hidden until the delay has run out.
    transform().SetLocalScale({0.0f, 0.0f, 1.0f});
}

void PopUpTextLabelView::PlayAnimation() {
    _hasPlay = true;
    _animationTimer = 0.0f;
}

bool PopUpTextLabelView::IsAnimationPlaying() const {
    return _hasPlay && _animationTimer < _showAnimationSeconds;
}

void PopUpTextLabelView::Update() {
    const float frame = engine::Time::DeltaTime();
    if (!_hasPlay) {
        _delayTimer += frame;
        if (_delayTimer > _delayTime) {
            _delayTime = 0.0f;
            PlayAnimation();
        }
        return;
    }
    if (!IsAnimationPlaying()) {
        ReturnToPool();
        return;
    }
    const float before = _animationTimer;
    _animationTimer += frame;
    const float share =
        _showAnimationSeconds > 0.0f ? std::min(_animationTimer / _showAnimationSeconds, 1.0f) : 1.0f;
    const float scale = std::min(share / kPopShare, 1.0f);
    transform().SetLocalScale({_shownScale.x * scale, _shownScale.y * scale, _shownScale.z});
    const float previousShare = _showAnimationSeconds > 0.0f ? before / _showAnimationSeconds : 0.0f;
    transform().Translate({0.0f, kRise * (share - previousShare), 0.0f});
    KeepInView();
    const float alpha = std::clamp((1.0f - share) / kFadeShare, 0.0f, 1.0f);
    if (engine::ui::Text* label = _popText.Get())
        label->SetColor(WithAlpha(_textColor, alpha));
    if (engine::ui::Image* background = _popUpbackgroundImage.Get())
        background->SetColor(WithAlpha(_backgroundColor, alpha));
}

void PopUpTextLabelView::KeepInView() {
    const auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect)
        return;
    // At its shown size, not the size of the pop it is in.
    const engine::Transform* parent = transform().Parent();
    const float scale = std::abs(_shownScale.x * (parent ? parent->LossyScale().x : 1.0f));
    const float halfWidth = rect->Size().x * scale / 2.0f;
    engine::Vector3 at = transform().Position();
    const float x = XInView(at.x, halfWidth);
    if (x != at.x) {
        at.x = x;
        transform().SetPosition(at);
    }
}

void PopUpTextLabelView::ReturnToPool() {
    // A pooled copy exists only while its pools do; they are gone only while the scene ends.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(WorldTypes::ObjectType::PopUpTextLabel, gameObject());
}
