/*
 * Stores a grid of tile ids and converts between cells and world positions. Rows are kept top
 * first while y counts up from the bottom, so GetTile, SetTile and Resize all map y to row
 * Height() - 1 - y. Rows may differ in length: the longest sets the width, and cells missing from
 * shorter ones read as 0.
 */
#include "engine/render/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/TileSet.h"
#include "engine/render/TransformAffine.h"
#include "engine/util/Log.h"

HOPLIN_REGISTER_COMPONENT(engine::Tilemap);

namespace engine {

// Only the name is kept; GetTileSet looks the set up each time, so no pointer has to be renewed
// here.
void Tilemap::SetTileSet(std::string name) {
    tileSetName_ = std::move(name);
}

const TileSet& Tilemap::GetTileSet() const {
    return TileSetLibrary::Get(tileSetName_);
}

int Tilemap::Width() const {
    size_t width = 0;
    for (const auto& row : rows_)
        width = std::max(width, row.size());
    return static_cast<int>(width);
}

void Tilemap::Resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    const int oldHeight = Height();
    std::vector<std::vector<int>> resized(static_cast<size_t>(height),
                                          std::vector<int>(static_cast<size_t>(width), 0));
    // Growing from height 2 to 3 moves y = 0 from row 1 to row 2, and the new empty row comes on
    // top. GetTile still reads the old grid, so rows_ is replaced only after the copy.
    for (int y = 0; y < std::min(height, oldHeight); ++y) {
        for (int x = 0; x < width; ++x)
            resized[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)] = GetTile(x, y);
    }
    rows_ = std::move(resized);
}

int Tilemap::GetTile(int x, int y) const {
    if (x < 0 || y < 0 || y >= Height())
        return 0;
    const auto& row = rows_[static_cast<size_t>(Height() - 1 - y)];
    return x < static_cast<int>(row.size()) ? row[static_cast<size_t>(x)] : 0;
}

void Tilemap::SetTile(int x, int y, int tileId) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        Log::Warning("Tilemap '" + gameObject().Name() + "': cell (" + std::to_string(x) + ", " +
                     std::to_string(y) + ") is outside the grid; resize it first");
        return;
    }
    auto& row = rows_[static_cast<size_t>(Height() - 1 - y)];
    // A short row grows just far enough to hold x, which is already below Width(), so the grid's
    // width stays the same.
    if (row.size() <= static_cast<size_t>(x))
        row.resize(static_cast<size_t>(x) + 1, 0);
    row[static_cast<size_t>(x)] = tileId;
}

int Tilemap::TileCount() const {
    int count = 0;
    for (const auto& row : rows_)
        count += static_cast<int>(std::count_if(row.begin(), row.end(), [](int id) { return id != 0; }));
    return count;
}

Vector2 Tilemap::CellSize() const {
    // Both sides must be positive: (2, 0) falls back to the set's size as a whole.
    return cellSize_.x > 0.0f && cellSize_.y > 0.0f ? cellSize_ : GetTileSet().cellSize;
}

Vector3 Tilemap::CellToWorld(int x, int y) const {
    const Vector2 cell = CellSize();
    // The half steps give the centre: with cells 1 wide, x = 2 lies at 2.5 in local units.
    return transform().TransformPoint(
        {(static_cast<float>(x) + 0.5f) * cell.x, (static_cast<float>(y) + 0.5f) * cell.y, 0});
}

bool Tilemap::WorldToCell(Vector3 world, int& x, int& y) const {
    const Vector2 cell = CellSize();
    const Vector3 local = transform().InverseTransformPoint(world);
    // Floor rather than a plain cast: -0.3 becomes cell -1, outside the grid, where a cast would
    // give cell 0.
    x = static_cast<int>(std::floor(local.x / cell.x));
    y = static_cast<int>(std::floor(local.y / cell.y));
    return x >= 0 && y >= 0 && x < Width() && y < Height();
}

Bounds Tilemap::WorldBounds() const {
    const Vector2 cell = CellSize();
    const Affine2 toWorld = LocalToWorldAffine(transform());
    const float w = static_cast<float>(Width()) * cell.x;
    const float h = static_cast<float>(Height()) * cell.y;
    const float z = transform().Position().z;
    const Vector2 first = toWorld.Apply({0, 0});
    // Starts as a point on the map's first corner and grows over the other three, so that a
    // rotated map is covered. A 4 x 2 map turned by 90 degrees gives a box 2 wide and 4 high.
    Bounds bounds{{first.x, first.y, z}, {}};
    for (const Vector2 corner : {Vector2{w, 0}, Vector2{w, h}, Vector2{0, h}}) {
        const Vector2 p = toWorld.Apply(corner);
        bounds.Encapsulate({p.x, p.y, z});
    }
    return bounds;
}

}  // namespace engine
