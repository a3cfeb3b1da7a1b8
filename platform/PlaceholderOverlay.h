#pragma once

#include "engine/render/DrawSource.h"
#include "engine/render/RectF.h"

namespace platform {

class WebView;

// Draws the stand-ins' placeholders over everything else in the frame: the full-screen ad with
// its remaining time and close button, the shown banners, and shown web views as framed boxes.
// Windowed runs register it with the render system; headless runs do not, so there the
// placeholders are never drawn (and never show up in screenshots).
class PlaceholderOverlay : public engine::DrawSource {
public:
    void Draw(engine::DrawList& list) override;

    // Where a full-screen placeholder's close button is, in screen pixels.
    static engine::RectF CloseButton(float screenWidth);

private:
    static void DrawFullScreen(engine::DrawList& list, float width, float height);
    static void DrawBanners(engine::DrawList& list, float width, float height);
    static void DrawWebViews(engine::DrawList& list);
};

}  // namespace platform
