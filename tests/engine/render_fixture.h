#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldFixture.h"

namespace engine::test {

// A world drawn into a small null back end (100 x 200 pixels) by a main camera at z = -10
// with a 90 degree field of view: the view is 10 x 20 world units, 10 pixels a unit, and the
// world origin is at pixel (50, 100).
class RenderFixture : public WorldFixture {
protected:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 200;

    void SetUp() override {
        WorldFixture::SetUp();
        RenderSystem::Get().SetBackend(&backend_);
        RenderSystem::Get().Install(world());
        cameraObject_ = GameObject::Create("Main Camera");
        cameraObject_->SetTag(Camera::kMainCameraTag);
        cameraObject_->transform().SetPosition({0, 0, -10});
        camera_ = cameraObject_->AddComponent<Camera>();
        camera_->SetFieldOfView(90.0f);
        camera_->SetBackgroundColor(Color::Black());
        RegisterSquare("TestSquare", Color::White());
    }

    void TearDown() override {
        RenderSystem::Get().SetBackend(nullptr);
        WorldFixture::TearDown();
    }

    static void RegisterSquare(const std::string& name, Color color) {
        SpriteDefinition square;
        square.name = name;
        square.color = color;
        SpriteLibrary::Register(square);
    }

    // A sprite renderer on a new object at (x, y).
    SpriteRenderer* AddSprite(const std::string& name, Vector3 position, Color color,
                              const std::string& sprite = "TestSquare", Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetColor(color);
        return renderer;
    }

    // One frame, then the pixels of what it drew.
    PixelImage DrawFrame() {
        StepFrames(1);
        PixelImage pixels;
        EXPECT_TRUE(backend_.CaptureLastFrame(pixels));
        return pixels;
    }

    // The pixel at a world point (rounded to the pixel that contains it).
    static Color PixelAtWorld(const PixelImage& pixels, Vector2 world) {
        const int x = static_cast<int>(std::floor(50.0f + world.x * 10.0f));
        const int y = static_cast<int>(std::floor(100.0f - world.y * 10.0f));
        return pixels.ColorAt(x, y);
    }

    NullRenderBackend backend_{kWidth, kHeight};
    GameObject* cameraObject_ = nullptr;
    Camera* camera_ = nullptr;
};

// Colours compare per channel within one byte step.
inline ::testing::AssertionResult SameColor(Color expected, Color actual) {
    const float tolerance = 1.5f / 255.0f;
    if (std::abs(expected.r - actual.r) <= tolerance && std::abs(expected.g - actual.g) <= tolerance &&
        std::abs(expected.b - actual.b) <= tolerance && std::abs(expected.a - actual.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected (" << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a
           << ") got (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ")";
}

}  // namespace engine::test
