/*
 * Decides whether a recording may stand in for fresh drawing, and stores a new one with the inputs
 * and texture sizes it depended on.
 */
#include "engine/render/KeptDrawing.h"

#include <optional>

#include "engine/render/TextureStore.h"

namespace engine {
namespace {
bool replayEnabled = true;
}

void KeptDrawing::SetReplayEnabled(bool enabled) {
    replayEnabled = enabled;
}

KeptDrawing::TextureSize KeptDrawing::SizeOf(TextureId texture) {
    if (!texture)
        return {};
    const std::optional<TextureStore::Size> size = TextureStore::SizeOf(texture);
    // A texture that cannot be found gets -1 x -1, distinct from the 0 x 0 of no texture.
    return size ? TextureSize{size->width, size->height} : TextureSize{-1, -1};
}

bool KeptDrawing::CanReplay(const DrawList& list, const DrawInputs& inputs) const {
    if (!replayEnabled || !kept_ || !list.CanReplay() || !(inputs == inputs_))
        return false;
    // Keep fills textureSizes_ in run order, so i matches in both lists.
    for (size_t i = 0; i < textureSizes_.size(); ++i) {
        if (!(SizeOf(recording_.runs[i].texture) == textureSizes_[i]))
            return false;
    }
    return true;
}

void KeptDrawing::Keep(const DrawList& list, const DrawMark& mark, const DrawInputs& inputs) {
    kept_ = list.RecordSince(mark, recording_);
    if (!kept_)
        return;
    inputs_ = inputs;
    textureSizes_.clear();
    for (const DrawRecording::Run& run : recording_.runs)
        textureSizes_.push_back(SizeOf(run.texture));
}

}  // namespace engine
