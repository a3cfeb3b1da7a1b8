// The panel animator: the default scale-in with its overshoot and the quick scale-out, the
// shared background's fade and put-away, unscaled panel tweens against scaled fades, the
// content fade's order, and the slide and fade-only kinds.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "panel_fixture.h"

namespace {

using UIType = UITypes::UIType;
// Step of the loops that look at a panel frame by frame. It has to match the time one
// StepFrames(1) advances, or the loops would cover a different span than their end time says.
constexpr float kFrame = 1.0f / 60.0f;

// Reads the animators and the shared background of the scene that PanelScene loads. The waits in
// these tests sit just before or just after the durations of the animator, so a changed duration
// means going through the waits as well.
class PanelAnimator : public PanelScene {
protected:
    // The time scale is set through a static call and doesn't belong to the scene. Putting it back
    // here also covers a test that stops early while the game is paused.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        PanelScene::TearDown();
    }

    static UIAnimator& AnimatorOf(UIType type) { return *Stack().Panel(type)->Animator(); }
    static float ScaleOf(UIType type) { return AnimatorOf(type).Content()->transform().LocalScale().x; }
    static float BackgroundAlpha() { return Background()->GetComponent<engine::ui::Image>()->Alpha(); }
};

TEST_F(PanelAnimator, APanelScalesInWithAnOvershootAndOutQuicklyByDefault) {
    StartGame();
    UIAnimator& animator = AnimatorOf(UIType::Options);
    EXPECT_FLOAT_EQ(animator.DisplayDuration(), 0.14f);
    EXPECT_FLOAT_EQ(animator.HideDuration(), 0.09f);
    EXPECT_FLOAT_EQ(animator.TotalHideUIDuration(), 0.34f);

    // Display must set the scale to 0 at once, before a frame has run; otherwise the panel could
    // be seen at full size for a moment before it grows.
    Stack().Panel(UIType::Options)->Display(true);
    EXPECT_FLOAT_EQ(ScaleOf(UIType::Options), 0.0f);
    EXPECT_EQ(animator.Content()->AnchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
    float largest = 0.0f;
    // The overshoot exists only between the ends of the tween, so the largest scale is collected
    // on every frame. With steps of 1/60 s the loop runs 9 times, up to t = 8/60 = 0.133.
    for (float t = 0.0f; t < 0.14f; t += kFrame) {
        StepFrames(1);
        largest = std::max(largest, ScaleOf(UIType::Options));
    }
    // Two spare frames let the tween finish, since the final scale is compared with 1 and not with
    // a value on the way there.
    StepFrames(2);
    EXPECT_GT(largest, 1.0f) << "the back-out ease overshoots";
    EXPECT_FLOAT_EQ(ScaleOf(UIType::Options), 1.0f);

    Stack().UIHide();
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(ScaleOf(UIType::Options), 0.0f);
}

TEST_F(PanelAnimator, TheBackgroundFadesInUnderItsPanelAndIsPutAwayAfterItsFadeOut) {
    StartGame();
    Stack().Panel(UIType::Options)->Display(true);
    EXPECT_TRUE(Background()->ActiveSelf());
    StepSeconds(0.27f);
    EXPECT_NEAR(BackgroundAlpha(), UIAnimator::kBackgroundAlpha, 1e-4);

    // The content is gone after 0.09 s, but the background takes longer: it is still active at 0.2
    // s and must be off at 0.27 s. Put away means both inactive and moved to kOffScreen.
    Stack().UIHide();
    StepSeconds(0.2f);
    EXPECT_TRUE(Background()->ActiveSelf()) << "still fading";
    StepSeconds(0.07f);
    EXPECT_FALSE(Background()->ActiveSelf());
    EXPECT_FLOAT_EQ(Stack().UIBackgroundRectTransform()->AnchoredPosition().y, UIAnimator::kOffScreen);
}

TEST_F(PanelAnimator, ANewPanelDuringTheFadeOutTakesTheBackgroundWithoutItEverGoingAway) {
    StartGame();
    Show(UIType::Options);
    Stack().UIHide();
    // At 0.1 s the panel's own 0.09 s tween is over while the background still fades, so the
    // put-away of the first panel is pending when the upgrades open.
    StepSeconds(0.1f);
    Stack().DisplayUIPlayerUpgrade();
    // Half a second reaches well past the 0.27 s by which a put-away is due. One that was not
    // cancelled would switch the background off under the new panel and fail on that very frame.
    for (float t = 0.0f; t < 0.5f; t += kFrame) {
        StepFrames(1);
        ASSERT_TRUE(Background()->ActiveSelf());
    }
    EXPECT_EQ(BackgroundParent(), &Stack().Panel(UIType::PlayerUpgrades)->transform());
    EXPECT_NEAR(BackgroundAlpha(), UIAnimator::kBackgroundAlpha, 1e-4);
}

TEST_F(PanelAnimator, PanelsAnimateWhileTheGameIsPausedButTheBackgroundFadeWaits) {
    StartGame();
    engine::Time::SetTimeScale(0.0f);
    Stack().Panel(UIType::Options)->Display(true);
    // With a time scale of 0 the panel still reaches full size, as its tween runs on unscaled
    // time. The background's fade runs on scaled time and stays at alpha 0 until the scale is back
    // at 1.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(ScaleOf(UIType::Options), 1.0f);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.3f);
    EXPECT_NEAR(BackgroundAlpha(), UIAnimator::kBackgroundAlpha, 1e-4);
}

TEST_F(PanelAnimator, SlidesComeInFromTheirSideAndFadeOnlyLeavesTheContentWhereItIs) {
    StartGame();
    UIAnimator& animator = AnimatorOf(UIType::Stats);
    // The kinds are set before Display so that the slide starts from its own side: x goes from
    // 1000 to 0 on the way in, and y ends at 1000 on the way out.
    animator.SetAnimations(UIAnimator::DisplayAnimationType::RightToCenter,
                           UIAnimator::HideAnimationType::CenterToTop);
    Stack().Panel(UIType::Stats)->Display(true);
    EXPECT_FLOAT_EQ(animator.Content()->AnchoredPosition().x, 1000.0f);
    StepSeconds(0.2f);
    EXPECT_NEAR(animator.Content()->AnchoredPosition().x, 0.0f, 1e-3);
    Stack().UIHide();
    StepSeconds(0.2f);
    EXPECT_NEAR(animator.Content()->AnchoredPosition().y, 1000.0f, 1e-3);

    // HideUI puts the content at kOffScreen, and a fade-only display must not bring it back to the
    // center as the other kinds do.
    animator.HideUI();
    animator.SetAnimations(UIAnimator::DisplayAnimationType::OnlyFade,
                           UIAnimator::HideAnimationType::OnlyFade);
    animator.DisplayAnimation();
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(animator.Content()->AnchoredPosition().y, UIAnimator::kOffScreen);
}

TEST_F(PanelAnimator, AContentFadeOutPendingWhenShownAgainFinishesAtOnceAfterTheFadeIn) {
    StartGame();
    engine::GameObject* content = &AnimatorOf(UIType::Tutorial).Content()->gameObject();
    engine::ui::CanvasGroup* group = content->AddComponent<engine::ui::CanvasGroup>();
    UIAnimator& animator = AnimatorOf(UIType::Tutorial);
    animator.SetUseFade(true);
    animator.Awake();  // picks the group up, as at creation
    ASSERT_EQ(animator.ContentGroup(), group);
    StepSeconds(0.3f);  // the creation's pending fade-in
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // Both calls come without a frame in between, so a fade-out and a fade-in are pending
    // together. At 0.1 s alpha is between 0 and 1 from the fade-in; at 0.3 s the older fade-out
    // has had the last word and alpha is 0.
    animator.HideAnimation();
    animator.DisplayAnimation();
    StepSeconds(0.1f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f) << "the fade-in runs first";
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the left-over fade-out ends with the same timer";
}

}  // namespace
