/*
 * Folds a row group open or shut by tweening its vertical scale.
 */
#include "ui/Hud/CurrencyUIContainerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

HOPLIN_REGISTER_COMPONENT(CurrencyUIContainerView);

void CurrencyUIContainerView::ShowAdvanceMaterialUI(engine::ui::RectTransform* rect) {
    if (!rect) {
        return;
    }
    engine::Transform& transform = rect->gameObject().transform();
    engine::Tweens::Kill(&transform);
    engine::Vector3 scale = transform.LocalScale();
    // Any height other than exactly zero counts as open, so a tap during a movement, say at 0.3,
    // heads for zero.
    scale.y = scale.y == 0.0f ? kOpenScale : 0.0f;
    engine::DOScale(transform, scale, kFoldSeconds);
}
