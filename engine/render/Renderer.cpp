/*
 * Keeps the state that the render system reads from each renderer and tells it when that state
 * goes stale. Enabling a renderer registers it with the system; disabling or destroying it takes
 * it out again. Sorting group and layer lookups are cached and checked against stamps or
 * generation counters, so most changes elsewhere need no call into here. A change to the world box
 * must be reported through BoundsMayHaveChanged, because culling trusts the stored box of a
 * resting renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TransformAffine.h"

namespace engine {
namespace {
Renderer::VisibilityListener visibilityListener = nullptr;
bool visibilitySettling = false;
}  // namespace

void Renderer::SetVisibilityListener(VisibilityListener listener) {
    visibilityListener = listener;
}

bool Renderer::VisibilitySettling() {
    return visibilitySettling;
}

void Renderer::NoteVisibilityChange() {
    if (visibilityListener)
        visibilityListener(*this);
}

void Renderer::SetVisibilitySettling(bool settling) {
    visibilitySettling = settling;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    sharedMaterial_ = std::move(material);
    ownsMaterialInstance_ = false;
}

Material& Renderer::GetMaterial() {
    // The flag, not the pointer, tells whether the material is this renderer's own.
    // SetSharedMaterial clears it, so the next call here copies the newly assigned material.
    if (!ownsMaterialInstance_) {
        sharedMaterial_ =
            sharedMaterial_ ? Material::CopyOf(*sharedMaterial_) : Material::CopyOf(Material("Default"));
        ownsMaterialInstance_ = true;
    }
    return *sharedMaterial_;
}

Affine2 Renderer::LocalToWorld() const {
    return LocalToWorldAffine(transform());
}

const SortingGroup* Renderer::NearestSortingGroup() const {
    GroupLookup& cache = groupLookup_;
    const std::uint64_t stamp = transform().HierarchyStamp();
    const std::uint64_t generation = SortingGroup::Generation();
    // A group switched off while its object was inactive sends no callback; check it here.
    if (cache.valid && cache.hierarchyStamp == stamp && cache.generation == generation &&
        (!cache.group || (cache.group->IsAlive() && cache.group->Enabled())))
        return cache.group;
    // A search that finds no group is cached too: valid with a null group means none was found, so
    // the parents are not walked again each frame.
    cache = {nullptr, stamp, generation, true};
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        const auto* group = t->gameObject().GetComponent<SortingGroup>();
        if (group && group->Enabled()) {
            cache.group = group;
            break;
        }
    }
    return cache.group;
}

int Renderer::SortingLayerPosition() const {
    LayerLookup& cache = layerLookup_;
    const std::uint64_t generation = SortingLayers::Generation();
    if (!cache.valid || cache.generation != generation)
        cache = {SortingLayers::PositionOf(sortingLayerName_), generation, true};
    return cache.position;
}

SortKey Renderer::OwnSortKey() const {
    return {RenderBand::World, SortingLayerPosition(), sortingOrder_, InstanceId(), 0};
}

void Renderer::OnFieldsEdited() {
    layerLookup_.valid = false;
    BoundsMayHaveChanged();
}

Color Renderer::Shade(Color color) const {
    return sharedMaterial_ ? sharedMaterial_->Shade(color) : color;
}

void Renderer::BoundsMayHaveChanged() {
    if (resting_)
        RenderSystem::Get().Wake(*this);
    // Wake returns early for a renderer that is not resting, so the count is reset here for those
    // still awake.
    unchangedFrames_ = 0;
}

void Renderer::OnEnable() {
    RenderSystem& system = RenderSystem::Get();
    system.Install(World::Get());
    system.Register(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Get().Unregister(*this);
    // Unregister leaves visible_ as it was, so it still tells whether this disable changes the
    // flag.
    if (visible_)
        NoteVisibilityChange();
    visible_ = false;
}

void Renderer::OnDestroy() {
    // Does nothing if OnDisable has already unregistered the renderer.
    RenderSystem::Get().Unregister(*this);
}

}  // namespace engine
