/*
 * Holds the settings, state and entry points of a paged scroll view that gets drag callbacks from
 * the event system and a per-frame Update. Page numbers count from zero, and the inline queries
 * read currentPage_, pageCount_ and lerp_ without changing them. Settings go through Fields or the
 * inline setters, while the layout results and the drag state are private members that Fields does
 * not visit. The setters only store values: none of them moves the content or changes the current
 * page.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

// Turns a scroll view into a paged carousel: the content's children are laid out side by side
// (or stacked), a drag or a fast swipe moves to a neighbouring page, the content eases to the
// nearest page, and the previous/next buttons grey out at the ends. The layout is computed once,
// at creation; pages added later are not laid out.
class UIScrollRectSnapScroll : public engine::Component,
                               public engine::ui::BeginDragHandler,
                               public engine::ui::DragHandler,
                               public engine::ui::EndDragHandler {
    HOPLIN_COMPONENT(UIScrollRectSnapScroll)
public:
    // Selects which pair of child references belongs to the page buttons, the images or the texts.
    // The two pairs are stored side by side, so switching the type does not clear the other pair.
    enum class ChildType : int { Image = 0, Text = 1 };
    HOPLIN_NESTED_ENUM(ChildType, Image, Text)

    template <class V>
    void Fields(V& v) {
        // The quoted names are the keys of the settings and are independent of the member names. A
        // member can be renamed freely, but changing a key cuts it off from data written under the
        // old one.
        v("StartPage", startPage_);
        v("FastSwipeThresholdTime", fastSwipeThresholdTime_);
        v("FastSwipeThresholdDistance", fastSwipeThresholdDistance_);
        v("DecelerationRate", decelerationRate_);
        v("PreviousPageButton", previousPageButton_);
        v("NextPageButton", nextPageButton_);
        v("ChildType", childType_);
        v("PreviousPageButtonChildImage", previousPageButtonChildImage_);
        v("NextPageButtonChildImage", nextPageButtonChildImage_);
        v("PreviousPageButtonChildText", previousPageButtonChildText_);
        v("NextPageButtonChildText", nextPageButtonChildText_);
        v("ChildFadeAmount", childFadeAmount_);
        v("FastSwipeThresholdMaxLimit", fastSwipeThresholdMaxLimit_);
    }

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

    void NextPage();
    void PreviousPage();
    void SetPage(int index);
    void SetPageNoAnimation(int index);
    void FirstPageNoAnimation();
    void LastPageNoAnimation();
    // With no pages currentPage_ is still 0, so this returns true for an empty carousel.
    bool OnFirstPage() const { return currentPage_ == 0; }
    // With three pages this is true at index 2, since 2 + 1 == 3. With no pages 0 + 1 differs from
    // 0, so it returns false; an empty carousel is on its first page but not on its last.
    bool OnLastPage() const { return currentPage_ + 1 == pageCount_; }
    int CurrentPage() const { return currentPage_; }
    int PageCount() const { return pageCount_; }
    bool IsHorizontal() const { return horizontal_; }
    bool IsSnapping() const { return lerp_; }

    // Stores the setting only; currentPage_ keeps its value.
    void SetStartPage(int page) { startPage_ = page; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    void SetPageButtons(engine::ui::Button* previous, engine::ui::Button* next) {
        previousPageButton_ = previous;
        nextPageButton_ = next;
    }
    void SetChildTexts(engine::ui::Text* previous, engine::ui::Text* next) {
        // Supplying texts also switches the type, so a caller need not set it separately. The
        // image references stay as they were.
        childType_ = ChildType::Text;
        previousPageButtonChildText_ = previous;
        nextPageButtonChildText_ = next;
    }

private:
    void LayOutPages();
    void LerpToPage(int index);
    void SnapStep();
    int NearestPage() const;
    void ButtonPageCheck();
    void FadeChild(engine::ui::Graphic* child, bool interactable) const;
    // Returned as the common Graphic type, so that FadeChild can take either an image or a text.
    engine::ui::Graphic* PreviousChild() const;
    engine::ui::Graphic* NextChild() const;
    bool HasPages() const { return pageCount_ > 0; }

    int startPage_ = 0;
    float fastSwipeThresholdTime_ = 20.0f;
    int fastSwipeThresholdDistance_ = 3;
    float decelerationRate_ = 25.0f;
    engine::Ref<engine::ui::Button> previousPageButton_;
    engine::Ref<engine::ui::Button> nextPageButton_;
    ChildType childType_ = ChildType::Image;
    engine::Ref<engine::ui::Image> previousPageButtonChildImage_;
    engine::Ref<engine::ui::Image> nextPageButtonChildImage_;
    engine::Ref<engine::ui::Text> previousPageButtonChildText_;
    engine::Ref<engine::ui::Text> nextPageButtonChildText_;
    float childFadeAmount_ = 0.6f;
    int fastSwipeThresholdMaxLimit_ = 0;

    // Plain pointers, null at first and absent from Fields, unlike the engine::Ref settings above.
    engine::ui::ScrollRect* scrollRect_ = nullptr;
    engine::ui::RectTransform* scrollRectRectTransform_ = nullptr;
    engine::ui::RectTransform* containerRectTransform_ = nullptr;
    bool horizontal_ = true;
    int pageCount_ = 0;
    int currentPage_ = 0;
    bool lerp_ = false;
    engine::Vector2 lerpTo_;
    std::vector<engine::Vector2> pagePositionList_;
    bool dragging_ = false;
    double timeStamp_ = 0.0;
    engine::Vector2 startPosition_;
};
