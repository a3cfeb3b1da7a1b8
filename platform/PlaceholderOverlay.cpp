/*
 * Paints the placeholder state as flat shapes once per Draw call. Draw sets up the list and then
 * issues web views, banners and the full-screen ad in that order, each read afresh from its owner,
 * so nothing is stored here between frames. Positions are in screen pixels, and CloseButton is
 * shared with the input code so that the painted button and the clickable area stay the same.
 */
#include "platform/PlaceholderOverlay.h"

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "platform/Services.h"
#include "platform/WebView.h"

namespace platform {
namespace {
constexpr float kCloseSize = 44.0f;
constexpr float kCloseMargin = 12.0f;

// Lets colours be written as plain int literals; each must lie in 0 to 255, since the casts would
// wrap anything larger. Alpha defaults to opaque.
engine::Color Bytes(int r, int g, int b, int a = 255) {
    return engine::Color::FromBytes(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a));
}

void Cross(engine::DrawList& list, const engine::RectF& rect, engine::Color color, float width) {
    list.Line({rect.x, rect.y}, {rect.Right(), rect.Bottom()}, color, width);
    list.Line({rect.Right(), rect.y}, {rect.x, rect.Bottom()}, color, width);
}

// Where a banner of this size stands on a screen of this size.
engine::RectF BannerRect(AdPosition position, float w, float h, float screenWidth, float screenHeight) {
    // The offsets are what remains of the screen after the banner: a 300 wide banner on a 1000
    // wide screen gets centreX 350 and right 700.
    const float centreX = (screenWidth - w) * 0.5f;
    const float right = screenWidth - w;
    const float bottom = screenHeight - h;
    switch (position) {
        case AdPosition::Top:
            return {centreX, 0.0f, w, h};
        case AdPosition::TopLeft:
            return {0.0f, 0.0f, w, h};
        case AdPosition::TopRight:
            return {right, 0.0f, w, h};
        case AdPosition::Bottom:
            return {centreX, bottom, w, h};
        case AdPosition::BottomLeft:
            return {0.0f, bottom, w, h};
        case AdPosition::BottomRight:
            return {right, bottom, w, h};
        // Center leaves the switch for the return below, which also gives the function a result
        // for a value outside the enum.
        case AdPosition::Center:
            break;
    }
    return {centreX, (screenHeight - h) * 0.5f, w, h};
}
}  // namespace

engine::RectF PlaceholderOverlay::CloseButton(float screenWidth) {
    // Measured from the right edge: on a 1280 wide screen the button spans x 1224 to 1268 and y 12
    // to 56.
    return {screenWidth - kCloseSize - kCloseMargin, kCloseMargin, kCloseSize, kCloseSize};
}

void PlaceholderOverlay::Draw(engine::DrawList& list) {
    // The drawing below reaches the services through Services::Get, so this check has to come
    // first.
    if (!Services::IsRunning())
        return;
    const engine::RenderSystem& render = engine::RenderSystem::Get();
    const auto width = static_cast<float>(render.ScreenWidth());
    const auto height = static_cast<float>(render.ScreenHeight());
    // State is reset on entry and again at the end, so that settings of other drawing don't carry
    // in and the sort key set here doesn't carry out.
    list.ResetState();
    list.SetSortKey(engine::SortKey{engine::RenderBand::Topmost - 1});
    DrawWebViews(list);
    DrawBanners(list, width, height);
    DrawFullScreen(list, width, height);
    list.ResetState();
}

void PlaceholderOverlay::DrawFullScreen(engine::DrawList& list, float width, float height) {
    const PlaceholderBoard& board = Services::Get().placeholders();
    if (!board.FullScreen())
        return;
    const bool rewarded = board.FullScreen()->kind == FullScreenKind::Rewarded;
    list.FillRect({0.0f, 0.0f, width, height}, Bytes(12, 14, 22));
    // On an 800 by 600 screen the panel is 600 by 300 at (100, 150). The bar below it starts at y
    // 466 and is 300 wide at half time; it grows as time passes.
    const engine::RectF panel{width / 8.0f, height / 4.0f, width * 0.75f, height * 0.5f};
    list.FillRoundedRect(panel, 16.0f, rewarded ? Bytes(200, 150, 40) : Bytes(60, 110, 200));
    const auto progress = static_cast<float>(board.FullScreenProgress());
    list.FillRect({panel.x, panel.Bottom() + 16.0f, panel.width * progress, 10.0f}, Bytes(240, 240, 240));
    const engine::RectF close = CloseButton(width);
    list.FillRoundedRect(close, 8.0f, Bytes(40, 40, 48));
    // Insetting by 12 on each side leaves a 20 by 20 cross centred in the 44 pixel button.
    Cross(list, {close.x + 12.0f, close.y + 12.0f, close.width - 24.0f, close.height - 24.0f},
          Bytes(240, 240, 240), 3.0f);
}

void PlaceholderOverlay::DrawBanners(engine::DrawList& list, float width, float height) {
    Services& services = Services::Get();
    // Banner sizes are scaled by the screen's density: at twice the default DPI, a 320 by 50
    // banner covers 640 by 100 pixels.
    const float density = services.os().ScreenDpi() / OsBridge::kDefaultDpi;
    for (const auto& [id, banner] : services.placeholders().Banners()) {
        const engine::RectF rect =
            BannerRect(banner.position, static_cast<float>(banner.size.width) * density,
                       static_cast<float>(banner.size.height) * density, width, height);
        list.FillRect(rect, Bytes(230, 230, 230));
        list.StrokeRect(rect, Bytes(90, 90, 90), 2.0f);
    }
}

void PlaceholderOverlay::DrawWebViews(engine::DrawList& list) {
    for (const WebView* view : WebView::Enabled()) {
        if (!view->IsAlive() || !view->IsDrawn())
            continue;
        const WebViewFrame& frame = view->Frame();
        // Unlike banner sizes, the frame is used as it is, without density scaling.
        const engine::RectF rect{static_cast<float>(frame.x), static_cast<float>(frame.y),
                                 static_cast<float>(frame.width), static_cast<float>(frame.height)};
        list.FillRect(rect, Bytes(32, 48, 64, 230));
        list.StrokeRect(rect, Bytes(200, 220, 240), 2.0f);
        Cross(list, rect, Bytes(90, 110, 130), 1.0f);
    }
}

}  // namespace platform
