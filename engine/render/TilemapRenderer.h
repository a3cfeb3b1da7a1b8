#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/render/DrawInputs.h"
#include "engine/render/KeptDrawing.h"
#include "engine/render/Renderer.h"

namespace engine {

class Tilemap;

// Draws the Tilemap of its object, each tile stretched to its cell; only the cells inside the
// camera's view are drawn. While the view, the visible tiles and their looks stay the same the
// tiles of the last frame are replayed.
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
    struct CellRange {
        int x0 = 0;
        int y0 = 0;
        int x1 = -1;
        int y1 = -1;
    };
    Tilemap* Map() const;
    CellRange VisibleCells(const RenderContext& context, const Tilemap& map,
                           const Affine2& localToWorld) const;
    void DrawCells(const RenderContext& context, const Tilemap& map, const Affine2& toScreen,
                   const CellRange& cells) const;
    void CollectInputs(const Tilemap& map, const Affine2& toScreen, const CellRange& cells);

    DrawInputs inputs_;  // scratch, kept for its capacity
    KeptDrawing keptDrawing_;
};

}  // namespace engine
