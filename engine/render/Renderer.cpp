#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TransformAffine.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    sharedMaterial_ = std::move(material);
    ownsMaterialInstance_ = false;
}

Material& Renderer::GetMaterial() {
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

SortKey Renderer::OwnSortKey() const {
    return {RenderBand::World, SortingLayers::PositionOf(sortingLayerName_), sortingOrder_, InstanceId(), 0};
}

Color Renderer::Shade(Color color) const {
    return sharedMaterial_ ? sharedMaterial_->Shade(color) : color;
}

void Renderer::OnEnable() {
    RenderSystem& system = RenderSystem::Get();
    system.Install(World::Get());
    system.Register(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Get().Unregister(*this);
    visible_ = false;
}

void Renderer::OnDestroy() {
    RenderSystem::Get().Unregister(*this);
}

}  // namespace engine
