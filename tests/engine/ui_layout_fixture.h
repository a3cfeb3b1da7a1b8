#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace engine::test {

// A world with a null screen of a chosen size, canvases scaled from 1080 x 1920 by the width,
// and rectangles made in one call.
class UiLayoutFixture : public WorldFixture {
public:
    void UseScreen(int width, int height) {
        RenderSystem::Get().SetBackend(nullptr);
        backend_ = std::make_unique<NullRenderBackend>(width, height);
        RenderSystem::Get().SetBackend(backend_.get());
    }
    ui::Canvas& MakeCanvas() {
        GameObject* object = GameObject::Create("Canvas");
        ui::Canvas* canvas = object->AddComponent<ui::Canvas>();
        scaler_ = object->AddComponent<ui::CanvasScaler>();
        scaler_->referenceResolution = {1080, 1920};
        scaler_->matchWidthOrHeight = 0.0f;
        return *canvas;
    }
    // The scaler of the canvas made last.
    ui::CanvasScaler& Scaler() { return *scaler_; }
    static ui::RectTransform& Child(Transform& parent, const char* name, Vector2 size = {100, 100}) {
        ui::RectTransform* rect = GameObject::Create(name, &parent)->AddComponent<ui::RectTransform>();
        rect->SetSizeDelta(size);
        return *rect;
    }

protected:
    void TearDown() override {
        RenderSystem::Get().SetBackend(nullptr);
        WorldFixture::TearDown();
    }

private:
    std::unique_ptr<NullRenderBackend> backend_;
    ui::CanvasScaler* scaler_ = nullptr;
};

}  // namespace engine::test
