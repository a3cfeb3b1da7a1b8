/*
 * Turns a scroll rect's content into a row or column of equal pages and settles it on one of them.
 * Start finds the components, picks the axis and lays out the pages, which also records the
 * content position that centres each page. Buttons, page calls and the end of a drag choose a
 * target from that list, and Update then eases the content towards it. The current page, the
 * target and the easing flag are shared by these paths, so layout must come before any page change
 * and a new drag must cancel the ease.
 */
#include "ui/UIScrollRectSnapScroll.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/ColorTweens.h"
#include "engine/util/Log.h"
#include "ui/ButtonClickSound.h"

HOPLIN_REGISTER_COMPONENT(UIScrollRectSnapScroll);

HOPLIN_METHODS(UIScrollRectSnapScroll) {
    m.Add("NextPage", &UIScrollRectSnapScroll::NextPage);
    m.Add("PreviousPage", &UIScrollRectSnapScroll::PreviousPage);
    m.Add("SetPage", &UIScrollRectSnapScroll::SetPage);
    m.Add("SetPageNoAnimation", &UIScrollRectSnapScroll::SetPageNoAnimation);
    m.Add("FirstPageNoAnimation", &UIScrollRectSnapScroll::FirstPageNoAnimation);
    m.Add("LastPageNoAnimation", &UIScrollRectSnapScroll::LastPageNoAnimation);
}

namespace {

// Closer than half a unit the ease is finished: the content is put exactly on the page.
constexpr float kSnapDoneSquaredDistance = 0.25f;

// Left squared because callers only compare distances, which saves the square root.
float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void UIScrollRectSnapScroll::Start() {
    scrollRect_ = GetComponent<engine::ui::ScrollRect>();
    scrollRectRectTransform_ = GetComponent<engine::ui::RectTransform>();
    // Without a scroll rect or content the page count stays 0, and the guards on that count keep
    // later calls from touching the null content.
    containerRectTransform_ = scrollRect_ != nullptr ? scrollRect_->Content() : nullptr;
    pageCount_ = containerRectTransform_ != nullptr ? containerRectTransform_->transform().ChildCount() : 0;

    const bool scrollsHorizontally = scrollRect_ != nullptr && scrollRect_->Horizontal();
    const bool scrollsVertically = scrollRect_ != nullptr && scrollRect_->Vertical();
    // Equal flags mean both directions or neither, so a missing scroll rect also ends up here and
    // is treated as horizontal.
    if (scrollsHorizontally == scrollsVertically) {
        engine::Log::Warning(
            "Do not set both horizontal and vertical direction, choose only one. Defaulting to horizontal.");
        horizontal_ = true;
    } else {
        horizontal_ = scrollsHorizontally;
    }

    lerp_ = false;
    // The layout has to run before the first LerpToPage, which reads its target from the list
    // built here.
    LayOutPages();
    if (HasPages())
        LerpToPage(startPage_);
    ButtonPageCheck();
}

void UIScrollRectSnapScroll::LayOutPages() {
    pagePositionList_.clear();
    if (containerRectTransform_ == nullptr || scrollRectRectTransform_ == nullptr)
        return;
    const engine::RectF view = scrollRectRectTransform_->Rect();
    // Whole units with integer halves, so every page sits on the same grid as its neighbours.
    const int size = static_cast<int>(horizontal_ ? view.width : view.height);
    // A swipe only counts as fast while it is shorter than one page.
    fastSwipeThresholdMaxLimit_ = size;

    const int contentWidth = horizontal_ ? pageCount_ * size : 0;
    const int contentHeight = horizontal_ ? 0 : pageCount_ * size;
    containerRectTransform_->SetSizeDelta(
        {static_cast<float>(contentWidth), static_cast<float>(contentHeight)});
    containerRectTransform_->SetAnchoredPosition(
        {static_cast<float>(contentWidth / 2), static_cast<float>(contentHeight / 2)});

    // Page 0 sits at the left or top end. With three pages of size 300 the content is 900 long:
    // horizontal pages go to x -300, 0 and 300, and vertical ones to y 300, 0 and -300.
    for (int i = 0; i < pageCount_; ++i) {
        engine::Vector2 position;
        if (horizontal_)
            position = {static_cast<float>(size / 2 - contentWidth / 2 + i * size), 0.0f};
        else
            position = {0.0f, static_cast<float>(contentHeight / 2 - size / 2 - i * size)};
        auto* page = containerRectTransform_->transform()
                         .GetChild(i)
                         ->gameObject()
                         .GetComponent<engine::ui::RectTransform>();
        if (page != nullptr)
            page->SetAnchoredPosition(position);
        // The content moves opposite to the page to centre it, hence the negated position: the
        // page at x 300 needs the content at -300. An entry is added even for a child without a
        // RectTransform, so list indices keep matching child indices.
        pagePositionList_.push_back({-position.x, -position.y});
    }
}

void UIScrollRectSnapScroll::Update() {
    if (lerp_)
        SnapStep();
}

void UIScrollRectSnapScroll::SnapStep() {
    // The share of the remaining way covered this frame. At a rate of 10, a 0.02 second frame
    // covers 0.2 of it; a 0.5 second frame would give 5, and the clamp makes it 1 so the content
    // lands on the target instead of overshooting.
    const float fraction = std::clamp(decelerationRate_ * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const engine::Vector2 from = containerRectTransform_->AnchoredPosition();
    const engine::Vector2 to{from.x + (lerpTo_.x - from.x) * fraction,
                             from.y + (lerpTo_.y - from.y) * fraction};
    containerRectTransform_->SetAnchoredPosition(to);
    // Each step covers only part of what is left, so without this cut-off the ease could run on
    // over ever smaller distances.
    if (SquaredDistance(to, lerpTo_) < kSnapDoneSquaredDistance) {
        containerRectTransform_->SetAnchoredPosition(lerpTo_);
        lerp_ = false;
        if (scrollRect_ != nullptr)
            scrollRect_->StopMovement();
    }
}

void UIScrollRectSnapScroll::LerpToPage(int index) {
    // Needs at least one page, since std::clamp is undefined when the upper bound is below the
    // lower; callers check for pages first. An index beyond either end goes to the nearest page.
    currentPage_ = std::clamp(index, 0, pageCount_ - 1);
    lerpTo_ = pagePositionList_[static_cast<std::size_t>(currentPage_)];
    lerp_ = true;
}

// A list without pages has nowhere to go: the page calls leave it alone.
void UIScrollRectSnapScroll::NextPage() {
    // The click sounds before the checks, so a press that cannot move the list is still heard.
    PlayButtonClickSound();
    if (!HasPages())
        return;
    // No last-page test is needed: with three pages, going on from index 2 asks for 3 and is
    // clamped back to 2.
    LerpToPage(currentPage_ + 1);
    ButtonPageCheck();
}

void UIScrollRectSnapScroll::PreviousPage() {
    PlayButtonClickSound();
    if (!HasPages() || OnFirstPage())
        return;
    LerpToPage(currentPage_ - 1);
    ButtonPageCheck();
}

void UIScrollRectSnapScroll::SetPage(int index) {
    PlayButtonClickSound();
    if (!HasPages())
        return;
    LerpToPage(index);
    ButtonPageCheck();
}

void UIScrollRectSnapScroll::SetPageNoAnimation(int index) {
    // Unlike SetPage, an index out of range is ignored, not clamped. This also covers the empty
    // list, where LastPageNoAnimation passes -1.
    if (index < 0 || index >= pageCount_)
        return;
    currentPage_ = index;
    containerRectTransform_->SetAnchoredPosition(pagePositionList_[static_cast<std::size_t>(index)]);
    // An ease still under way would otherwise pull the content back towards its old target on the
    // next Update.
    lerp_ = false;
    if (scrollRect_ != nullptr)
        scrollRect_->StopMovement();
    ButtonPageCheck();
}

void UIScrollRectSnapScroll::FirstPageNoAnimation() {
    SetPageNoAnimation(0);
    // Repeated because SetPageNoAnimation returns before its own check when there are no pages;
    // the buttons are refreshed even then.
    ButtonPageCheck();
}

void UIScrollRectSnapScroll::LastPageNoAnimation() {
    SetPageNoAnimation(pageCount_ - 1);
    ButtonPageCheck();
}

void UIScrollRectSnapScroll::OnBeginDrag(engine::ui::PointerEventData& /*data*/) {
    dragging_ = false;
    // Stops the ease from writing the content's position while the finger moves it.
    lerp_ = false;
}

void UIScrollRectSnapScroll::OnDrag(engine::ui::PointerEventData& /*data*/) {
    // Only the first drag event of a gesture records the start; later ones must not move it, or
    // the swipe would be measured from its last step. Unscaled time keeps the measurement
    // independent of the game's time scale.
    if (dragging_ || containerRectTransform_ == nullptr)
        return;
    dragging_ = true;
    timeStamp_ = engine::Time::UnscaledTime();
    startPosition_ = containerRectTransform_->AnchoredPosition();
}

void UIScrollRectSnapScroll::OnEndDrag(engine::ui::PointerEventData& /*data*/) {
    if (!HasPages()) {
        dragging_ = false;
        return;
    }
    const engine::Vector2 now = containerRectTransform_->AnchoredPosition();
    // Positive means towards the next page on either axis: the content moves left for a horizontal
    // list and up for a vertical one. From x 300 to 180 gives 120, a move forward.
    const float distance = horizontal_ ? startPosition_.x - now.x : now.y - startPosition_.y;
    const double elapsed = engine::Time::UnscaledTime() - timeStamp_;
    const float length = std::abs(distance);
    // A quick flick turns the page even when it is short. With pages of 300, a flick of 120 within
    // the limits goes on to the next page, though the one it left is still nearer; a drag of 300
    // or more settles on the nearest page instead.
    const bool fastSwipe = elapsed < fastSwipeThresholdTime_ &&
                           length > static_cast<float>(fastSwipeThresholdDistance_) &&
                           length < static_cast<float>(fastSwipeThresholdMaxLimit_);
    if (fastSwipe) {
        if (distance > 0.0f)
            NextPage();
        else
            PreviousPage();
        // Back on the first page moves nowhere; the content still has to leave the finger's
        // spot and settle on its page.
        if (!lerp_)
            LerpToPage(currentPage_);
    } else {
        LerpToPage(NearestPage());
    }
    dragging_ = false;
}

// Needs a non-empty position list. The strict comparison keeps the lower index on a tie: content
// at x 150, halfway between targets 300 and 0, gives page 0.
int UIScrollRectSnapScroll::NearestPage() const {
    const engine::Vector2 position = containerRectTransform_->AnchoredPosition();
    int nearest = 0;
    float best = SquaredDistance(position, pagePositionList_.front());
    for (int i = 1; i < pageCount_; ++i) {
        const float d = SquaredDistance(position, pagePositionList_[static_cast<std::size_t>(i)]);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void UIScrollRectSnapScroll::ButtonPageCheck() {
    engine::ui::Button* previous = previousPageButton_.Get();
    engine::ui::Button* next = nextPageButton_.Get();
    // Both buttons must be assigned; with just one, neither its state nor its child's fade is
    // updated.
    if (previous == nullptr || next == nullptr)
        return;
    const bool previousUsable = !OnFirstPage();
    const bool nextUsable = !OnLastPage();
    previous->SetInteractable(previousUsable);
    next->SetInteractable(nextUsable);
    FadeChild(PreviousChild(), previousUsable);
    FadeChild(NextChild(), nextUsable);
}

void UIScrollRectSnapScroll::FadeChild(engine::ui::Graphic* child, bool interactable) const {
    if (child == nullptr)
        return;
    const float alpha = interactable ? 1.0f : childFadeAmount_;
    // The zero duration applies the alpha at once; going through a tween changes only the alpha
    // and keeps the child's colour.
    engine::DOFade([child] { return child->GetColor(); }, [child](engine::Color c) { child->SetColor(c); },
                   alpha, 0.0f)
        .SetTarget(child)
        .SetUpdate(true);
}

engine::ui::Graphic* UIScrollRectSnapScroll::PreviousChild() const {
    // Any child type other than Image falls back to the text, here and in NextChild.
    if (childType_ == ChildType::Image)
        return previousPageButtonChildImage_.Get();
    return previousPageButtonChildText_.Get();
}

engine::ui::Graphic* UIScrollRectSnapScroll::NextChild() const {
    if (childType_ == ChildType::Image)
        return nextPageButtonChildImage_.Get();
    return nextPageButtonChildText_.Get();
}
