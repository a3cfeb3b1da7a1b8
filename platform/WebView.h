#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace platform {

// In screen pixels of the render surface, from the top-left corner.
struct WebViewFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WebViewFrame&) const = default;
};

// The switches an embedded web view offers; the defaults are the platform's.
struct WebViewOptions {
    bool horizontalScrollBar = true;
    bool verticalScrollBar = true;
    bool httpAuthPopups = true;
    bool linkCallout = true;
    bool bouncing = true;
    bool userResizing = true;
    bool dragInteraction = true;
    bool backButton = true;
    bool openLinksInExternalBrowser = false;
    bool overviewMode = true;

    bool operator==(const WebViewOptions&) const = default;
};

// An embedded web view that shows an HTML string. This stand-in keeps what it is given and
// never parses or runs the HTML (a house banner is outside input); in a window it is drawn as a
// framed placeholder over its frame while shown and its component is active and enabled.
class WebView : public engine::Component {
    HOPLIN_COMPONENT(WebView)
public:
    template <class V>
    void Fields(V& /*visitor*/) {}

    void LoadHTMLString(std::string html, std::string baseUrl = {});
    const std::string& Html() const { return html_; }
    const std::string& BaseUrl() const { return baseUrl_; }
    int LoadCount() const { return loadCount_; }

    void SetFrame(const WebViewFrame& frame) { frame_ = frame; }
    const WebViewFrame& Frame() const { return frame_; }
    WebViewOptions& Options() { return options_; }
    const WebViewOptions& Options() const { return options_; }

    // The fade and its duration are kept, not animated: visibility changes at once.
    void Show(bool fade = false, float durationSeconds = 0.4f);
    void Hide(bool fade = false, float durationSeconds = 0.4f);
    bool Visible() const { return visible_; }
    bool LastTransitionFaded() const { return lastFade_; }
    float LastTransitionSeconds() const { return lastDurationSeconds_; }
    // What the window shows: visible, with an active and enabled component.
    bool IsDrawn() const { return visible_ && IsActiveAndEnabled(); }
    // Every enabled web view, in creation order (the window draws them in that order).
    static const std::vector<WebView*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string html_;
    std::string baseUrl_;
    int loadCount_ = 0;
    WebViewFrame frame_;
    WebViewOptions options_;
    bool visible_ = false;
    bool lastFade_ = false;
    float lastDurationSeconds_ = 0.0f;
};

}  // namespace platform
