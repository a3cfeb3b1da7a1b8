#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/DrawSource.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace engine {
RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

void RenderSystem::Install(World& world) {
    world.AddSystem(this);
}

int RenderSystem::ScreenWidth() const {
    return backend_ ? backend_->Width() : kDefaultWidth;
}

int RenderSystem::ScreenHeight() const {
    return backend_ ? backend_->Height() : kDefaultHeight;
}

void RenderSystem::AddDrawSource(DrawSource* source) {
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void RenderSystem::RemoveDrawSource(DrawSource* source) {
    std::erase(sources_, source);
}

void RenderSystem::Register(Renderer& renderer) {
    if (renderer.registryIndex_ >= 0)
        return;
    if (!drawing_ && vacated_ > renderers_.size() / 2)
        CompactRenderers();
    renderer.registryIndex_ = static_cast<std::ptrdiff_t>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::Unregister(Renderer& renderer) {
    if (renderer.registryIndex_ < 0)
        return;
    renderers_[static_cast<size_t>(renderer.registryIndex_)] = nullptr;
    renderer.registryIndex_ = -1;
    ++vacated_;
}

void RenderSystem::CompactRenderers() {
    if (vacated_ == 0)
        return;
    size_t kept = 0;
    for (Renderer* renderer : renderers_) {
        if (!renderer)
            continue;
        renderer->registryIndex_ = static_cast<std::ptrdiff_t>(kept);
        renderers_[kept++] = renderer;
    }
    renderers_.resize(kept);
    vacated_ = 0;
}

void RenderSystem::OnComponentReleased(Component& component) {
    if (auto* renderer = component.As<Renderer>())
        Unregister(*renderer);
    else if (component.As<SortingGroup>())
        SortingGroup::Invalidate();  // no renderer may keep pointing at its memory
}

void RenderSystem::CollectMasks(const Camera& camera) {
    maskOwners_.clear();
    size_t used = 0;
    for (const SpriteMask* mask : SpriteMask::ActiveMasks()) {
        if (!mask->IsAlive() || !mask->IsActiveAndEnabled())
            continue;
        if (used == masks_.size())
            masks_.emplace_back();
        if (mask->ScreenPolygon(camera.WorldToScreenMatrix(), camera.PixelsPerUnit(), masks_[used])) {
            maskOwners_.push_back(mask);
            ++used;
        }
    }
    masks_.resize(used);  // keeps the storage of the polygons that stay
}

// False when the renderer must not be drawn at all (visible only inside masks, and none apply).
bool RenderSystem::ApplyMasks(const Renderer& renderer, const SortKey& ownKey) {
    const MaskInteraction interaction = renderer.GetMaskInteraction();
    if (interaction == MaskInteraction::None)
        return true;
    size_t applicable = 0;
    for (size_t i = 0; i < maskOwners_.size(); ++i) {
        if (!maskOwners_[i]->Affects(ownKey))
            continue;
        // Reuses the points' storage of earlier frames.
        if (applicable == applicableMasks_.size())
            applicableMasks_.emplace_back();
        applicableMasks_[applicable++].points.assign(masks_[i].points.begin(), masks_[i].points.end());
    }
    if (applicable == 0)
        return interaction == MaskInteraction::VisibleOutsideMask;
    list_.SetMask(std::span<const MaskPolygon>(applicableMasks_).first(applicable), interaction);
    return true;
}

void RenderSystem::DrawWorld(const Camera& camera) {
    CollectMasks(camera);
    const Bounds view = camera.ViewBounds();
    const RenderContext context{list_, camera, camera.WorldToScreenMatrix(), camera.PixelsPerUnit()};
    for (Renderer* renderer : renderers_) {
        if (!renderer || !renderer->IsAlive() || !renderer->IsActiveAndEnabled())
            continue;
        Bounds bounds;
        const bool visible = renderer->GetWorldBounds(bounds) && view.Intersects2D(bounds);
        renderer->SetVisibleFromRenderSystem(visible);
        if (!visible)
            continue;
        const SortKey ownKey = renderer->OwnSortKey();
        const SortingGroup* group = renderer->NearestSortingGroup();
        list_.ResetState();
        list_.SetSortKey(group ? group->MemberKey(ownKey) : ownKey);
        if (const MaterialPtr& material = renderer->SharedMaterial())
            list_.SetEffect(material->Effect());
        if (ApplyMasks(*renderer, ownKey))
            renderer->Draw(context);
    }
    list_.ResetState();
}

void RenderSystem::Render() {
    CompactRenderers();
    drawing_ = true;
    list_.Clear();
    CullingGroup::UpdateAll();
    const Camera* camera = Camera::Main();
    if (camera) {
        DrawWorld(*camera);
    } else {
        for (Renderer* renderer : renderers_)
            if (renderer)
                renderer->SetVisibleFromRenderSystem(false);
    }
    drawing_ = false;
    for (DrawSource* source : sources_) {
        list_.ResetState();
        source->Draw(list_);
    }
    list_.ResetState();
    if (backend_)
        backend_->Draw(list_, camera ? camera->BackgroundColor() : clearColor_);
}

}  // namespace engine
