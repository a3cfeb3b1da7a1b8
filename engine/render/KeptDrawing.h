#pragma once

#include <vector>

#include "engine/render/DrawInputs.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawRecording.h"

namespace engine {

// The drawing of one thing (a UI graphic, a tile map) kept from an earlier frame with the inputs
// it was made from. While the inputs stay equal the kept triangles are appended instead of being
// made again; the list ends up exactly as drawing would have left it. The caller sets the list's
// transform from its inputs before, so the transform a replay ends with is the drawing's too.
class KeptDrawing {
public:
    // Replays when `inputs` equal the kept ones and the textures drawn kept their sizes (image
    // uvs depend on them); otherwise calls `draw` and keeps what it appends, when that can be
    // replayed.
    template <class Draw>
    void DrawOrReplay(DrawList& list, const DrawInputs& inputs, Draw&& draw) {
        if (CanReplay(list, inputs)) {
            list.Replay(recording_);
            return;
        }
        const DrawMark mark = list.Mark();
        draw();
        Keep(list, mark, inputs);
    }
    // Drops the kept drawing (the next one is made anew).
    void Forget() { kept_ = false; }
    // Off, every drawing is made anew (and still kept): for checking kept drawings against fresh
    // ones. On by default.
    static void SetReplayEnabled(bool enabled);
    bool IsKept() const { return kept_; }

private:
    struct TextureSize {
        int width = 0;
        int height = 0;
        bool operator==(const TextureSize&) const = default;
    };

    bool CanReplay(const DrawList& list, const DrawInputs& inputs) const;
    void Keep(const DrawList& list, const DrawMark& mark, const DrawInputs& inputs);
    static TextureSize SizeOf(TextureId texture);

    DrawInputs inputs_;
    DrawRecording recording_;
    std::vector<TextureSize> textureSizes_;  // one per run of the recording
    bool kept_ = false;
};

}  // namespace engine
