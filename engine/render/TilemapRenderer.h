#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

class Tilemap;

// Draws the Tilemap of its object, each tile stretched to its cell; only the cells inside the
// camera's view are drawn.
class TilemapRenderer : public Renderer {
    HOPLIN_COMPONENT(TilemapRenderer)
public:
    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
    }

    bool GetWorldBounds(Bounds& out) const override;
    void Draw(const RenderContext& context) override;

private:
    Tilemap* Map() const;
};

}  // namespace engine
