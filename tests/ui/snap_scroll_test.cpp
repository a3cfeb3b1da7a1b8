// Snap-scrolling lists: the per-frame ease, drags and fast swipes, the ends of the list, jumps
// without animation, the direction fallback, and a list with no pages.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/util/LogCapture.h"
#include "support/WorldFixture.h"
#include "ui/UIScrollRectController.h"
#include "ui/UIScrollRectSnapScroll.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;

// PageX and the swipe cases are worked out from this size, so a change here moves the page
// positions and the limit at which a drag counts as a whole page.
constexpr float kView = 300.0f;  // the page size of every list here
// The test looks for this text inside each logged message, so the wording has to match the list's
// own warning, while anything logged before or after it does not matter.
constexpr const char* kBothWaysWarning =
    "Do not set both horizontal and vertical direction, choose only one. Defaulting to horizontal.";

class SnapScroll : public engine::test::WorldFixture {
protected:
    // Plain pointers into the world's objects; the struct owns nothing.
    struct List {
        UIScrollRectSnapScroll* snap;
        RectTransform* content;
        ScrollRect* scroll;
    };

    // A view of kView x kView over `pages` pages; created and settled on page 0 when it has pages.
    List MakeList(int pages, bool horizontal = true, bool vertical = false) {
        // The whole hierarchy and the scroll view's settings are in place before the snap
        // component is added, so it finds its pages and direction ready when it sets itself up.
        engine::GameObject* view = engine::GameObject::Create("List");
        view->AddComponent<RectTransform>()->SetSizeDelta({kView, kView});
        engine::GameObject* contentObject = engine::GameObject::Create("Content");
        auto* content = contentObject->AddComponent<RectTransform>();
        contentObject->transform().SetParent(&view->transform(), false);
        for (int i = 0; i < pages; ++i) {
            engine::GameObject* page = engine::GameObject::Create("Page");
            // Pages get no size here. The content width of 3 x 300 = 900 that a test expects has
            // to come from the list laying them out.
            page->AddComponent<RectTransform>();
            page->transform().SetParent(&contentObject->transform(), false);
        }
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);
        // The list does the settling; the scroll view must not pull the content anywhere itself.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        auto* snap = view->AddComponent<UIScrollRectSnapScroll>();
        // One frame lets the component set itself up before the first jump. With no pages the jump
        // is ignored, so this helper also works for an empty list.
        StepFrames(1);
        snap->FirstPageNoAnimation();
        return {snap, content, scroll};
    }

    // The content position that centres `page` of a three-page horizontal list.
    static float PageX(int page) { return kView - static_cast<float>(page) * kView; }

    // A finger drag that moves the content by `delta` along the list over `seconds`.
    void Drag(const List& list, float delta, float seconds) {
        // The event carries no position, so the helper moves the content itself, as a scroll view
        // would under a finger. The snap list has to judge the drag from the content's position
        // and the time passed.
        engine::ui::PointerEventData event;
        list.snap->OnBeginDrag(event);
        // This first drag call comes while the content is still at its starting point; the second
        // one, after the move, shows the list the new position.
        list.snap->OnDrag(event);
        const Vector2 at = list.content->AnchoredPosition();
        list.content->SetAnchoredPosition(list.snap->IsHorizontal() ? Vector2{at.x + delta, at.y}
                                                                    : Vector2{at.x, at.y + delta});
        list.snap->OnDrag(event);
        // The time passes between the last movement and the release. It is what makes a drag of
        // the same length a fast swipe or a slow one.
        StepSeconds(seconds);
        list.snap->OnEndDrag(event);
    }
};

TEST_F(SnapScroll, LaysPagesOutSideBySideAndCentresEachOnItsTurn) {
    const List list = MakeList(3);
    EXPECT_EQ(list.snap->PageCount(), 3);
    EXPECT_EQ(list.content->SizeDelta().x, 3 * kView);
    for (int page = 0; page < 3; ++page) {
        // The jumps put the content at 300, 0 and -300: later pages need the content further left,
        // and the middle page of three sits at zero.
        list.snap->SetPageNoAnimation(page);
        EXPECT_FLOAT_EQ(list.content->AnchoredPosition().x, PageX(page)) << "page " << page;
    }
}

TEST_F(SnapScroll, EaseCoversRateTimesFrameTimeOfTheRemainingDistancePerFrame) {
    struct Case {
        float frameSeconds;
        float expectedFraction;
        bool stillSnapping;
    };
    // The fraction covered is 25 times the frame time, held at 1. At 1/60 s that is 25/60, about
    // 0.417; at 1/10 s it would be 2.5 and carry the content past the page without the cap.
    const Case cases[] = {
        {1.0f / 60.0f, 25.0f / 60.0f, true},
        {1.0f / 25.0f, 1.0f, false},  // rate x frame time reaches 1: there in one frame
        {1.0f / 10.0f, 1.0f, false},  // never overshoots on slower frames
    };
    for (const Case& c : cases) {
        const List list = MakeList(3);
        list.snap->SetPage(1);
        StepFrames(1, c.frameSeconds);
        // Measured from page 0 at 300 to page 1 at 0. In the 1/60 s row the content moves 125 of
        // the 300 units and stands at 175.
        const float covered = (PageX(0) - list.content->AnchoredPosition().x) / (PageX(0) - PageX(1));
        EXPECT_NEAR(covered, c.expectedFraction, 1e-4f) << c.frameSeconds;
        EXPECT_EQ(list.snap->IsSnapping(), c.stillSnapping) << c.frameSeconds;
    }
}

TEST_F(SnapScroll, EaseEndsExactlyOnThePageWithTheScrollViewStopped) {
    const List list = MakeList(3);
    list.snap->SetPage(2);
    StepFrames(60);
    EXPECT_FALSE(list.snap->IsSnapping());
    // An ease that covers a share of the remaining distance only gets nearer and nearer. The exact
    // comparison therefore requires the list to place the content on the page itself at the end.
    EXPECT_EQ(list.content->AnchoredPosition().x, PageX(2));
    EXPECT_EQ(list.scroll->Velocity().x, 0.0f);
}

TEST_F(SnapScroll, ReleaseGoesToNeighbourOnFastSwipeElseToNearestPage) {
    struct Case {
        const char* name;
        int startPage;
        float delta;  // content movement; negative shows later pages
        float seconds;
        int expectedPage;
    };
    // A release counts as a swipe when the movement is more than 3 units, less than a page and
    // quick enough; otherwise the nearest page wins. The 550 row tells the two rules apart: from
    // 300 the content reaches -250, nearest to page 2 at -300, whereas a swipe would move just one
    // page to 1.
    const Case cases[] = {
        {"fast swipe forward", 0, -50.0f, 0.1f, 1},
        {"fast swipe back", 1, 50.0f, 0.1f, 0},
        {"shorter than three units stays", 1, -2.0f, 0.1f, 1},
        {"exactly three units is not a swipe", 1, -3.0f, 0.1f, 1},
        {"just over three units swipes", 1, -3.5f, 0.1f, 2},
        {"a whole page is not a swipe: nearest", 0, -kView, 0.1f, 1},
        {"longer than a page: nearest, two pages on", 0, -550.0f, 0.1f, 2},
        {"too slow: back to nearest", 0, -50.0f, 21.0f, 0},
        {"forward on the last page stays", 2, -50.0f, 0.1f, 2},
        {"back on the first page stays", 0, 50.0f, 0.1f, 0},
    };
    for (const Case& c : cases) {
        const List list = MakeList(3);
        list.snap->SetPageNoAnimation(c.startPage);
        Drag(list, c.delta, c.seconds);
        // The target page is settled at the release itself, before any easing frame. The position
        // is compared after 60 frames, when the ease is over.
        EXPECT_EQ(list.snap->CurrentPage(), c.expectedPage) << c.name;
        StepFrames(60);
        EXPECT_EQ(list.content->AnchoredPosition().x, PageX(c.expectedPage)) << c.name;
    }
}

TEST_F(SnapScroll, VerticalListSwipesUpToTheNextPage) {
    const List list = MakeList(3, false, true);
    ASSERT_FALSE(list.snap->IsHorizontal());
    // The sign is the reverse of the horizontal list: content moving up by a positive amount shows
    // later pages.
    Drag(list, 50.0f, 0.1f);
    EXPECT_EQ(list.snap->CurrentPage(), 1);
    StepFrames(60);
    EXPECT_EQ(list.content->AnchoredPosition().y, 0.0f);  // the middle of three pages
}

TEST_F(SnapScroll, JumpsWithoutAnimationAndIgnoresPagesBeyondTheList) {
    const List list = MakeList(3);
    list.snap->SetPage(1);  // a snap in progress is cancelled by a jump
    list.snap->LastPageNoAnimation();
    EXPECT_EQ(list.snap->CurrentPage(), 2);
    EXPECT_TRUE(list.snap->OnLastPage());
    EXPECT_FALSE(list.snap->IsSnapping());
    EXPECT_EQ(list.content->AnchoredPosition().x, PageX(2));

    // 3 is the first index past the end and -1 the first before the start. A jump without
    // animation ignores them and leaves both page and content alone.
    for (const int outside : {3, 10, -1}) {
        list.snap->SetPageNoAnimation(outside);
        EXPECT_EQ(list.snap->CurrentPage(), 2) << outside;
        EXPECT_EQ(list.content->AnchoredPosition().x, PageX(2)) << outside;
    }

    list.snap->NextPage();
    EXPECT_EQ(list.snap->CurrentPage(), 2);
    list.snap->FirstPageNoAnimation();
    list.snap->PreviousPage();
    EXPECT_EQ(list.snap->CurrentPage(), 0);
    // The animated move treats an index outside the list differently from the jump: it is brought
    // to the nearest end, so 99 gives page 2 and -4 gives page 0.
    list.snap->SetPage(99);
    EXPECT_EQ(list.snap->CurrentPage(), 2);
    list.snap->SetPage(-4);
    EXPECT_EQ(list.snap->CurrentPage(), 0);
}

TEST_F(SnapScroll, PageButtonsGreyOutAtTheEnds) {
    // With two pages each one is an end of the list, so both buttons are seen in both states.
    const List list = MakeList(2);
    auto makeButton = [](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<RectTransform>();
        return object->AddComponent<engine::ui::Button>();
    };
    auto makeLabel = [](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<RectTransform>();
        return object->AddComponent<engine::ui::Text>();
    };
    engine::ui::Button* previous = makeButton("Previous");
    engine::ui::Button* next = makeButton("Next");
    engine::ui::Text* previousLabel = makeLabel("PreviousLabel");
    engine::ui::Text* nextLabel = makeLabel("NextLabel");
    list.snap->SetPageButtons(previous, next);
    list.snap->SetChildTexts(previousLabel, nextLabel);

    struct Case {
        int page;
        bool previousUsable;
        bool nextUsable;
    };
    for (const Case c : {Case{0, false, true}, Case{1, true, false}}) {
        list.snap->SetPageNoAnimation(c.page);
        StepFrames(1);
        EXPECT_EQ(previous->Interactable(), c.previousUsable) << c.page;
        EXPECT_EQ(next->Interactable(), c.nextUsable) << c.page;
        // A label follows its button: full alpha while the button can be used, 0.6 when it cannot.
        EXPECT_NEAR(previousLabel->Alpha(), c.previousUsable ? 1.0f : 0.6f, 1e-5f) << c.page;
        EXPECT_NEAR(nextLabel->Alpha(), c.nextUsable ? 1.0f : 0.6f, 1e-5f) << c.page;
    }
}

TEST_F(SnapScroll, ScrollingBothWaysOrNeitherPagesHorizontallyWithOneWarning) {
    struct Case {
        bool horizontal;
        bool vertical;
        bool horizontalPaging;
        size_t warnings;
    };
    // Setting both directions or neither counts as a wrong set-up; each falls back to horizontal
    // paging and is reported. The two rows with a single direction have to stay silent.
    const Case cases[] = {
        {true, true, true, 1},
        {false, false, true, 1},
        {true, false, true, 0},
        {false, true, false, 0},
    };
    for (const Case& c : cases) {
        // The capture starts before the list is made so that a warning logged during set-up is
        // counted too.
        engine::LogCapture log;
        const List list = MakeList(3, c.horizontal, c.vertical);
        // Ten frames would expose a warning that repeats every frame instead of once per list.
        StepFrames(10);
        EXPECT_EQ(list.snap->IsHorizontal(), c.horizontalPaging);
        size_t warnings = 0;
        for (const engine::LoggedMessage& message : log.Messages())
            warnings += message.text.find(kBothWaysWarning) != std::string::npos ? 1 : 0;
        EXPECT_EQ(warnings, c.warnings) << c.horizontal << c.vertical;
    }
}

TEST_F(SnapScroll, ListWithoutPagesIgnoresPageMovesAndDrags) {
    // Zero pages is the case where a last index or a nearest page cannot be worked out, so every
    // way of moving is tried, including a drag that would be a fast swipe in a filled list.
    const List list = MakeList(0);
    list.snap->NextPage();
    list.snap->PreviousPage();
    list.snap->SetPage(1);
    list.snap->SetPageNoAnimation(0);
    list.snap->LastPageNoAnimation();
    Drag(list, -50.0f, 0.1f);
    // Frames run after the calls so that the per-frame part of the list also meets the empty
    // content.
    StepFrames(5);
    EXPECT_EQ(list.snap->CurrentPage(), 0);
    EXPECT_FALSE(list.snap->IsSnapping());
}

TEST_F(SnapScroll, ControllerResetsTheListToItsTop) {
    const List list = MakeList(3, false, true);
    auto* controller = list.snap->gameObject().AddComponent<UIScrollRectController>();
    // A normalized vertical position of 0 is the bottom and 1 the top, so the list starts at the
    // far end and the reset has real work to do.
    list.scroll->SetNormalizedPosition({1.0f, 0.0f});
    controller->ResetScrollPosition();
    EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

}  // namespace
