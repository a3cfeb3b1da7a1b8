// The event system reads the engine's input when no other pointer source is set.
#include <gtest/gtest.h>

#if __has_include("engine/input/Input.h")
#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "support/WorldFixture.h"

namespace engine::ui {
namespace {

// Fixture that clears the input state on both sides of a test, so a finger pushed in one cannot
// leak into the next. TearDown detaches `backend_` while it still exists, because the render
// system was handed a raw pointer to this member.
class UiInputTest : public test::WorldFixture {
protected:
    void SetUp() override {
        test::WorldFixture::SetUp();
        Input::Reset();
        RenderSystem::Get().SetBackend(&backend_);
    }
    void TearDown() override {
        RenderSystem::Get().SetBackend(nullptr);
        Input::Reset();
        test::WorldFixture::TearDown();
    }
    NullRenderBackend backend_{540, 960};
};

TEST_F(UiInputTest, FingersFromInputClickButtons) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* rect = GameObject::Create("Button", &canvas->transform())->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 100});
    rect->gameObject().AddComponent<Image>();
    int clicks = 0;
    rect->gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    StepFrames(1);

    const Vector2 center = ScreenRectOf(*rect).Center();
    // The frame stepped earlier comes first because the centre is read from the laid-out
    // rectangle. The down and the up share finger id 3 and the same point, with frames stepped
    // after each, so the zero count after the press shows that the click belongs to the release.
    Input::PushPointerDown(3, center);
    StepFrames(2);
    EXPECT_EQ(clicks, 0);
    Input::PushPointerUp(3, center);
    StepFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject());  // the finger has left
}

}  // namespace
}  // namespace engine::ui
#endif
