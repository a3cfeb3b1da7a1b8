#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/DrawSource.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {
// Frames a renderer's box must stay the same before it rests in the grid.
constexpr int kFramesToRest = 8;
// Grid cells are this fraction of the view's height when the grid starts.
constexpr float kCellsPerViewHeight = 2.0f;
// The loops over renderers ask for the memory of the one this many steps ahead, and for this
// much of it (about a sprite renderer's size): renderers lie scattered in memory, and the
// drawing between two of them pushes the next one out of the cache.
constexpr size_t kPrefetchAhead = 4;
constexpr size_t kPrefetchBytes = 512;

// fn(slot) for the slots of two ascending lists, in ascending order (the first list's on a tie).
template <class Fn>
void ForEachInMergedOrder(const std::vector<size_t>& first, const std::vector<size_t>& second, Fn&& fn) {
    size_t s = 0;
    for (const size_t slot : first) {
        for (; s < second.size() && second[s] < slot; ++s)
            fn(second[s]);
        fn(slot);
    }
    for (; s < second.size(); ++s)
        fn(second[s]);
}
}  // namespace

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

int RenderSystem::PoseWatchSlot() {
    static const int slot = Transform::AddPoseWatcher(&RenderSystem::OnPoseChanged);
    return slot;
}

void RenderSystem::Install(World& world) {
    world.AddSystem(this);
}

void RenderSystem::SetBackend(RenderBackend* backend) {
    if (backend_ && backend_ != backend)
        backend_->Detached();
    backend_ = backend;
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
    ListAwake(renderer);
}

void RenderSystem::Unregister(Renderer& renderer) {
    if (renderer.registryIndex_ < 0)
        return;
    if (renderer.resting_)
        Wake(renderer);
    renderer.unchangedFrames_ = 0;
    if (renderer.shownIndex_ >= 0) {
        shown_[static_cast<size_t>(renderer.shownIndex_)] = nullptr;  // ForgetShown closes up
        renderer.shownIndex_ = -1;
    }
    renderers_[static_cast<size_t>(renderer.registryIndex_)] = nullptr;
    renderer.registryIndex_ = -1;
    renderer.listedAwake_ = false;  // its entry now names an empty slot, which is dropped
    ++vacated_;
}

void RenderSystem::CompactRenderers() {
    if (vacated_ == 0)
        return;
    // Every entry of the awake list names a renderer still here after this, and the list is in
    // slot order, so it is renumbered in the same walk.
    MergeWoken();
    size_t kept = 0;
    size_t awake = 0;
    for (size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* renderer = renderers_[i];
        if (!renderer)
            continue;
        if (awake < awake_.size() && awake_[awake] == i)
            awake_[awake++] = kept;
        renderer->registryIndex_ = static_cast<std::ptrdiff_t>(kept);
        renderers_[kept++] = renderer;
    }
    renderers_.resize(kept);
    vacated_ = 0;
    ++slotsVersion_;
}

void RenderSystem::Wake(Renderer& renderer) {
    if (!renderer.resting_)
        return;
    resting_.Remove(renderer);
    renderer.resting_ = false;
    if (renderer.registryIndex_ >= 0)
        ListAwake(renderer);
    renderer.unchangedFrames_ = 0;
}

void RenderSystem::ListAwake(Renderer& renderer) {
    if (renderer.listedAwake_)
        return;  // its entry is still in the awake list (it came to rest and woke since)
    renderer.listedAwake_ = true;
    woken_.push_back(static_cast<size_t>(renderer.registryIndex_));
}

void RenderSystem::MergeWoken() {
    std::sort(woken_.begin(), woken_.end());
    merged_.clear();
    // An entry is kept while its slot holds a renderer not at rest; one that came to rest is
    // listed again when it wakes.
    auto keep = [this](size_t index) {
        Renderer* renderer = renderers_[index];
        if (!renderer)
            return;
        if (renderer->resting_)
            renderer->listedAwake_ = false;
        else
            merged_.push_back(index);
    };
    ForEachInMergedOrder(awake_, woken_, keep);
    woken_.clear();
    awake_.swap(merged_);
}

void RenderSystem::WakeAll() {
    for (Renderer* renderer : renderers_)
        if (renderer)
            Wake(*renderer);
}

void RenderSystem::OnPoseChanged(Transform& transform) {
    for (const auto& component : transform.gameObject().Components())
        if (auto* renderer = component ? component->As<Renderer>() : nullptr)
            Get().Wake(*renderer);
}

void RenderSystem::CollectNear(const Bounds& view) {
    const NearKey key{resting_.NeighbourhoodOf(view), resting_.Version(), slotsVersion_};
    if (nearKey_ == key)
        return;
    nearKey_ = key;
    near_.clear();
    resting_.ForEachNear(view, [this](const Renderer& renderer) {
        near_.push_back(static_cast<size_t>(renderer.registryIndex_));
    });
    // A renderer filed under several of the cells comes more than once.
    std::sort(near_.begin(), near_.end());
    near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
}

void RenderSystem::CollectCandidates(const Bounds& view) {
    ++pass_;
    CollectNear(view);
    MergeWoken();
    // Those at rest and those awake are apart, each in slot order: merged, they are in
    // registration order, which the drawing order of equal sort keys depends on.
    candidates_.clear();
    ForEachInMergedOrder(awake_, near_, [this](size_t index) { candidates_.push_back(renderers_[index]); });
}

void RenderSystem::NoteBounds(Renderer& renderer, const Bounds& bounds, const Bounds& view) {
    if (renderer.resting_)
        return;
    const bool same = renderer.unchangedFrames_ > 0 && renderer.lastBounds_.center == bounds.center &&
                      renderer.lastBounds_.extents == bounds.extents;
    renderer.lastBounds_ = bounds;
    renderer.unchangedFrames_ = same ? renderer.unchangedFrames_ + 1 : 1;
    if (renderer.unchangedFrames_ < kFramesToRest || !renderer.BoundsFollowTransform())
        return;
    resting_.SetCellSizeIfEmpty(view.Size().y / kCellsPerViewHeight);
    if (!resting_.Add(renderer, bounds))
        return;
    renderer.resting_ = true;  // its entry leaves the awake list at the next merge
    // The box was just computed from the world pose, so the pose is fresh and can be watched.
    renderer.transform().WatchPose(PoseWatchSlot());
}

void RenderSystem::ForgetShown() {
    size_t kept = 0;
    for (size_t i = 0; i < shown_.size(); ++i) {
        Renderer* renderer = shown_[i];
        if (i + kPrefetchAhead < shown_.size() && shown_[i + kPrefetchAhead])
            PrefetchForRead(shown_[i + kPrefetchAhead], kPrefetchBytes);
        if (!renderer)
            continue;  // unregistered since
        // A renderer that culling skips keeps its flag, as it always has.
        if (renderer->IsAlive() && renderer->IsActiveAndEnabled()) {
            renderer->SetVisibleFromRenderSystem(false);
            renderer->shownIndex_ = -1;
            renderer->forgottenInPass_ = pass_;
            forgotten_.push_back(renderer);
        } else {
            renderer->shownIndex_ = static_cast<std::ptrdiff_t>(kept);
            shown_[kept++] = renderer;
        }
    }
    shown_.resize(kept);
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
    if (spriteGeneration_ != SpriteLibrary::Generation()) {
        spriteGeneration_ = SpriteLibrary::Generation();
        WakeAll();
    }
    CollectCandidates(view);
    // The flags of last frame's visible renderers are cleared and set again as culling finds
    // them: only those that end the pass otherwise than they started it count as changed.
    Renderer::SetVisibilitySettling(true);
    ForgetShown();
    for (size_t i = 0; i < candidates_.size(); ++i) {
        Renderer* renderer = candidates_[i];
        if (i + kPrefetchAhead < candidates_.size())
            PrefetchForRead(candidates_[i + kPrefetchAhead], kPrefetchBytes);
        if (!renderer->IsAlive() || !renderer->IsActiveAndEnabled())
            continue;
        // A renderer at rest is woken by any change of its box, so the box it was filed with holds.
        Bounds bounds = renderer->lastBounds_;
        const bool hasBounds = renderer->resting_ || renderer->GetWorldBounds(bounds);
        const bool visible = hasBounds && view.Intersects2D(bounds);
        if (hasBounds)
            NoteBounds(*renderer, bounds, view);
        if (visible && !renderer->IsVisible()) {
            if (renderer->forgottenInPass_ != pass_)
                renderer->NoteVisibilityChange();
            renderer->shownIndex_ = static_cast<std::ptrdiff_t>(shown_.size());
            shown_.push_back(renderer);
        }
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
    Renderer::SetVisibilitySettling(false);
    for (Renderer* renderer : forgotten_)
        if (!renderer->IsVisible())
            renderer->NoteVisibilityChange();
    forgotten_.clear();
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
        for (Renderer* renderer : renderers_) {
            if (renderer && renderer->IsVisible()) {
                renderer->SetVisibleFromRenderSystem(false);
                renderer->NoteVisibilityChange();
            }
        }
        for (Renderer* renderer : shown_)
            if (renderer)
                renderer->shownIndex_ = -1;
        shown_.clear();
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
