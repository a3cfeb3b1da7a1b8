#pragma once

// What a player's eye checks on the HUD of the running game, read from the frame it draws: no
// two HUD elements lie over each other, and every interface text stands out from what is drawn
// behind it by the contrast ratio readable text needs (4.5:1). The backdrop is the same frame
// drawn once more with every label hidden, so it is what the player sees behind the glyphs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/Missions/MissionUIItemView.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/Hud/CurrencyItemUIView.h"

namespace hud_checks {

constexpr double kReadableContrast = 4.5;

// WCAG relative luminance of a colour in 0..1 (sRGB components).
inline double Luminance(double r, double g, double b) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

inline double ContrastRatio(double luminanceA, double luminanceB) {
    const double light = std::max(luminanceA, luminanceB);
    const double dark = std::min(luminanceA, luminanceB);
    return (light + 0.05) / (dark + 0.05);
}

inline double PixelLuminance(const engine::PixelImage& image, int x, int y) {
    const std::uint8_t* p = image.PixelAt(x, y);
    return Luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0);
}

inline bool OnScreenCanvas(const engine::Component& component) {
    const auto* canvas = component.gameObject().GetComponentInParent<engine::ui::Canvas>();
    return canvas && canvas->RenderMode() != engine::ui::CanvasRenderMode::WorldSpace;
}

inline bool OnPanelStack(const engine::Component& component) {
    auto* canvas = component.gameObject().GetComponentInParent<engine::ui::Canvas>();
    return canvas && canvas->RootCanvas().gameObject().Name() == "UI Canvas";
}

inline std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* parent = object.transform().Parent(); parent; parent = parent->Parent())
        path = parent->gameObject().Name() + "/" + path;
    return path;
}

// The frame drawn now, read back from the headless screen.
inline bool DrawFrame(engine::PixelImage& out) {
    engine::RenderSystem::Get().Render();
    engine::RenderBackend* backend = engine::RenderSystem::Get().Backend();
    return backend && backend->CaptureLastFrame(out);
}

// Writes the frame as NAME.png into $HOPLIN_SCREENSHOT_DIR when that is set (the screenshot set
// of scripts/screenshots.sh); nothing otherwise.
inline void KeepScreenshot(const std::string& name) {
    const char* folder = std::getenv("HOPLIN_SCREENSHOT_DIR");
    engine::PixelImage frame;
    if (!folder || !*folder || !DrawFrame(frame))
        return;
    std::filesystem::create_directories(folder);
    engine::WritePngFile(frame, std::filesystem::path(folder) / (name + ".png"));
}

// Interface labels on screen whose glyphs stand out from what is behind them by less than 4.5:1.
// The glyphs are the pixels the label changes. A label with an outline of a pixel or more is read
// against its outline: its fill is the glyph pixels farthest in lightness from the outline (the
// upper twentieth, as most of an outlined label's pixels are its border). One
// without is read against the backdrop under its glyphs: the contrast of the frame to the
// backdrop at the glyphs' cores (the upper fifth of the pixels, the antialiased edges below).
// With `panelsOnly`, only the labels of the panel stack: the HUD under an open panel is dimmed on
// purpose.
inline std::vector<std::string> UnreadableTexts(bool panelsOnly = false) {
    std::vector<engine::ui::Text*> texts;
    engine::World::Get().FindObjectsOfType(texts);
    std::vector<std::pair<engine::ui::Text*, engine::Color>> shown;
    for (engine::ui::Text* text : texts) {
        if (text->Enabled() && !text->GetText().empty() && OnScreenCanvas(*text) &&
            (!panelsOnly || OnPanelStack(*text)))
            shown.emplace_back(text, text->GetColor());
    }
    engine::PixelImage full, backdrop;
    if (!DrawFrame(full))
        return {"no frame could be drawn"};
    for (auto& [text, colour] : shown)
        text->SetColor({colour.r, colour.g, colour.b, 0.0f});
    const bool drewBackdrop = DrawFrame(backdrop);
    for (auto& [text, colour] : shown)
        text->SetColor(colour);
    if (!drewBackdrop)
        return {"no backdrop could be drawn"};

    std::vector<std::string> findings;
    for (const auto& [text, colour] : shown) {
        const engine::RectF area = engine::ui::ScreenRectOf(*text->rectTransform());
        const int x0 = std::max(0, static_cast<int>(area.x) - 4);
        const int y0 = std::max(0, static_cast<int>(area.y) - 4);
        const int x1 = std::min(full.width, static_cast<int>(area.Right()) + 4);
        const int y1 = std::min(full.height, static_cast<int>(area.Bottom()) + 4);
        const float outlinePixels =
            text->OutlineWidth() * (area.height / std::max(text->rectTransform()->Size().y, 1e-3f));
        const engine::Color outline = text->OutlineColor();
        const bool outlined = outlinePixels >= 1.0f && outline.a >= 0.8f;
        const double outlineLuminance = Luminance(outline.r, outline.g, outline.b);
        std::vector<double> scores;  // per glyph pixel: its contrast, or its distance from the outline
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* a = full.PixelAt(x, y);
                const std::uint8_t* b = backdrop.PixelAt(x, y);
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) <= 60)
                    continue;
                const double shownLuminance = PixelLuminance(full, x, y);
                scores.push_back(outlined ? ContrastRatio(shownLuminance, outlineLuminance)
                                          : ContrastRatio(shownLuminance, PixelLuminance(backdrop, x, y)));
            }
        }
        if (scores.size() < 8 || colour.a < 0.3f)
            continue;  // not (or hardly) on screen this frame
        std::sort(scores.begin(), scores.end());
        // An outlined label's glyph pixels are mostly its border; its fill is the far end.
        const double ratio = scores[outlined ? scores.size() * 19 / 20 : scores.size() * 4 / 5];
        if (ratio < kReadableContrast) {
            char line[96];
            std::snprintf(line, sizeof line, " (%.1f:1) \"", ratio);
            findings.push_back(PathOf(text->gameObject()) + line + text->GetText().substr(0, 40) + "\"");
        }
    }
    return findings;
}

// The HUD's elements a player tells apart: buttons, currency counters, mission rows, the
// experience bar and the cargo bar with its counters, on the screen-space canvases under the
// panel stack.
inline std::vector<engine::ui::RectTransform*> HudElements() {
    std::vector<engine::ui::RectTransform*> elements;
    const auto add = [&](const engine::Component& part) {
        engine::GameObject& object = part.gameObject();
        if (!object.ActiveInHierarchy() || !OnScreenCanvas(part))
            return;
        if (OnPanelStack(part))
            return;  // the panel stack covers the HUD on purpose
        if (auto* rect = object.GetComponent<engine::ui::RectTransform>())
            elements.push_back(rect);
    };
    std::vector<engine::ui::Button*> buttons;
    engine::World::Get().FindObjectsOfType(buttons);
    for (const auto* button : buttons)
        add(*button);
    std::vector<CurrencyItemUIView*> counters;
    engine::World::Get().FindObjectsOfType(counters);
    for (const auto* counter : counters)
        add(*counter);
    std::vector<MissionUIItemView*> rows;
    engine::World::Get().FindObjectsOfType(rows);
    for (const auto* row : rows)
        add(*row);
    for (const char* name : {"Capacity Bar", "Counters", "Experience Bar"}) {
        if (engine::GameObject* object = engine::World::Get().Find(name))
            if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
                add(*rect);
    }
    return elements;
}

inline bool Nested(const engine::GameObject& a, const engine::GameObject& b) {
    for (const engine::Transform* t = &b.transform(); t; t = t->Parent())
        if (t == &a.transform())
            return true;
    return false;
}

// Pairs of HUD elements whose rectangles share more than a pixel on either axis.
inline std::vector<std::string> OverlappingHudElements() {
    const std::vector<engine::ui::RectTransform*> elements = HudElements();
    std::vector<std::string> findings;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const engine::GameObject& a = elements[i]->gameObject();
            const engine::GameObject& b = elements[j]->gameObject();
            if (Nested(a, b) || Nested(b, a))
                continue;
            const engine::RectF ra = engine::ui::ScreenRectOf(*elements[i]);
            const engine::RectF rb = engine::ui::ScreenRectOf(*elements[j]);
            const float across = std::min(ra.Right(), rb.Right()) - std::max(ra.x, rb.x);
            const float down = std::min(ra.Bottom(), rb.Bottom()) - std::max(ra.y, rb.y);
            if (across > 1.0f && down > 1.0f)
                findings.push_back(PathOf(a) + " over " + PathOf(b));
        }
    }
    return findings;
}

// HUD elements that stand partly off the screen or within the top margin a notch takes.
inline std::vector<std::string> ElementsOffTheSafeArea(int screenWidth, int screenHeight, float topMargin) {
    std::vector<std::string> findings;
    for (engine::ui::RectTransform* element : HudElements()) {
        const engine::RectF r = engine::ui::ScreenRectOf(*element);
        if (r.x < -1.0f || r.Right() > screenWidth + 1.0f || r.y < topMargin ||
            r.Bottom() > screenHeight + 1.0f)
            findings.push_back(PathOf(element->gameObject()));
    }
    return findings;
}

// HUD elements that stand over a thing of the world the player is to see (the gate it walks up
// to): the rectangle its shown sprites take on the screen shares more than a pixel with theirs.
inline std::vector<std::string> HudElementsOver(const engine::GameObject& thing) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return {"no camera"};
    std::vector<engine::SpriteRenderer*> sprites;
    thing.GetComponentsInChildren(sprites);
    bool any = false;
    engine::Bounds world;
    for (const engine::SpriteRenderer* sprite : sprites) {
        engine::Bounds part;
        if (!sprite->Enabled() || !sprite->GetWorldBounds(part))
            continue;
        if (!any)
            world = part;
        world.Encapsulate(part.Min());
        world.Encapsulate(part.Max());
        any = true;
    }
    if (!any)
        return {PathOf(thing) + " shows nothing"};
    // Pixels from the top left: the world's top is the screen's smaller y.
    const engine::Vector3 topLeft = camera->WorldToScreenPoint({world.Min().x, world.Max().y, 0.0f});
    const engine::Vector3 bottomRight = camera->WorldToScreenPoint({world.Max().x, world.Min().y, 0.0f});
    std::vector<std::string> findings;
    for (engine::ui::RectTransform* element : HudElements()) {
        const engine::RectF r = engine::ui::ScreenRectOf(*element);
        const float across = std::min(r.Right(), bottomRight.x) - std::max(r.x, topLeft.x);
        const float down = std::min(r.Bottom(), bottomRight.y) - std::max(r.y, topLeft.y);
        if (across > 1.0f && down > 1.0f)
            findings.push_back(PathOf(element->gameObject()));
    }
    return findings;
}

}  // namespace hud_checks
