#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

// Where a draw list stood before some drawing, so that what follows can be kept
// (DrawList::RecordSince).
struct DrawMark {
    size_t commands = 0;
    size_t vertices = 0;
    size_t indices = 0;
    size_t clips = 0;
    std::uint64_t maskChanges = 0;
    bool masked = false;
    // The state the drawing started under; it must end under the same.
    SortKey key;
    BlendMode blend = BlendMode::Alpha;
    DrawEffect effect;
    std::int32_t clip = -1;
};

// Drawing kept for replay: its triangles after the transform, in screen pixels, with the texture
// of each stretch of indices. Replaying appends exactly what the drawing calls appended, so a
// caller may keep one while every input of those calls stays equal.
struct DrawRecording {
    struct Run {
        TextureId texture;
        std::uint32_t indexCount = 0;
    };
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;  // into `vertices`
    std::vector<Run> runs;
    Affine2 endTransform;  // the list's transform after the drawing

    void Clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
};

}  // namespace engine
