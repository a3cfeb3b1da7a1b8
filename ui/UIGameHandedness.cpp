// The HUD's layout for the hand that plays.
#include "ui/UIGame.h"

// The stored placements are always the right-hand layout, and the left-hand one is computed from
// them rather than from where the elements stand now, so switching hands repeatedly never
// accumulates error.
void UIGame::ApplyHandedness(bool rightHand) {
    if (rightHandPlacement_.size() != _uiElementsToFlipArray.size()) {
        rightHandPlacement_.clear();
        for (const engine::Ref<engine::ui::RectTransform>& element : _uiElementsToFlipArray) {
            const engine::ui::RectTransform* rect = element.Get();
            // A null element still gets a default entry, which keeps both arrays matched index by
            // index.
            rightHandPlacement_.push_back(
                rect ? Placement{rect->AnchoredPosition(), rect->AnchorMin(), rect->AnchorMax()}
                     : Placement{});
        }
    }
    for (std::size_t i = 0; i < _uiElementsToFlipArray.size(); ++i) {
        engine::ui::RectTransform* rect = _uiElementsToFlipArray[i].Get();
        if (!rect)
            continue;
        const Placement& placed = rightHandPlacement_[i];
        if (rightHand) {
            rect->SetAnchors(placed.anchorMin, placed.anchorMax);
            rect->SetAnchoredPosition(placed.anchoredPosition);
        } else {
            // Minimum and maximum trade places so that minimum stays the smaller: anchors 0.75 to
            // 1.0 become 0.0 to 0.25, and an x of -40 becomes 40.
            rect->SetAnchors({1.0f - placed.anchorMax.x, placed.anchorMin.y},
                             {1.0f - placed.anchorMin.x, placed.anchorMax.y});
            rect->SetAnchoredPosition({-placed.anchoredPosition.x, placed.anchoredPosition.y});
        }
    }
}
