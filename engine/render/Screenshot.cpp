/*
 * Takes the pixels of the last frame from the render system's back end and hands them to the PNG
 * writer; a missing back end or failed capture returns false before any file is written.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/ImageFiles.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/util/Log.h"

namespace engine {

bool WriteScreenshot(const std::filesystem::path& path) {
    RenderBackend* backend = RenderSystem::Get().Backend();
    if (!backend) {
        Log::Error("No screenshot: nothing draws in this run");
        return false;
    }
    PixelImage pixels;
    if (!backend->CaptureLastFrame(pixels)) {
        Log::Error("No screenshot: no frame was drawn");
        return false;
    }
    return WritePngFile(pixels, path);
}

}  // namespace engine
