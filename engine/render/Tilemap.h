#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

struct TileSet;

// A grid of tile ids drawn from a named tile set (TilemapRenderer draws it). Cell (0, 0) is the
// bottom-left cell; a cell spans [x, x + 1) * cellSize from the object's origin, and tiles
// are centred in their cells. Swapping the set (day and night) keeps the ids. Scene fields:
// "TileSet", "Rows" (tile ids, top row first, 0 empty), "CellSize" (zero: the set's),
// "Color".
class Tilemap : public Component {
    HOPLIN_COMPONENT(Tilemap)
public:
    template <class V>
    void Fields(V& v) {
        v("TileSet", tileSetName_);
        v("Rows", rows_);
        v("CellSize", cellSize_);
        v("Color", color_);
    }

    const std::string& TileSetName() const { return tileSetName_; }
    void SetTileSet(std::string name);
    const TileSet& GetTileSet() const;

    int Width() const;
    int Height() const { return static_cast<int>(rows_.size()); }
    // Grows or cuts the grid, keeping the tiles that stay inside (anchored bottom-left).
    void Resize(int width, int height);
    // 0 outside the grid.
    int GetTile(int x, int y) const;
    bool HasTile(int x, int y) const { return GetTile(x, y) != 0; }
    // Outside the grid: logged, ignored.
    void SetTile(int x, int y, int tileId);
    int TileCount() const;

    Vector2 CellSize() const;
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // The centre of a cell in world space.
    Vector3 CellToWorld(int x, int y) const;
    // The cell containing a world point; false when it lies outside the grid (the cell is still
    // written).
    bool WorldToCell(Vector3 world, int& x, int& y) const;
    // The grid's world box.
    Bounds WorldBounds() const;

private:
    std::string tileSetName_;
    std::vector<std::vector<int>> rows_;  // top row first, as written
    Vector2 cellSize_;
    Color color_ = Color::White();
};

}  // namespace engine
