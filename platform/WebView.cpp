/*
 * Keeps the content and visibility last requested for each view, plus a shared list of the enabled
 * views. The list holds plain pointers that OnEnable adds and OnDisable removes.
 */
#include "platform/WebView.h"

#include <algorithm>

HOPLIN_REGISTER_COMPONENT(platform::WebView);

namespace platform {
namespace {
std::vector<WebView*>& EnabledViews() {
    static std::vector<WebView*> views;
    return views;
}
}  // namespace

const std::vector<WebView*>& WebView::Enabled() {
    return EnabledViews();
}

void WebView::OnEnable() {
    std::vector<WebView*>& views = EnabledViews();
    // Finds the first view with a higher id, so the list stays in id order whatever the enabling
    // order: 5 goes between 3 and 8.
    const auto later = std::upper_bound(
        views.begin(), views.end(), this,
        [](const WebView* a, const WebView* b) { return a->InstanceId() < b->InstanceId(); });
    views.insert(later, this);
}

void WebView::OnDisable() {
    std::erase(EnabledViews(), this);
}

void WebView::LoadHTMLString(std::string html, std::string baseUrl) {
    html_ = std::move(html);
    baseUrl_ = std::move(baseUrl);
    // Rises even when the same text is loaded again, so a repeated load can be noticed.
    ++loadCount_;
}

void WebView::Show(bool fade, float durationSeconds) {
    visible_ = true;
    lastFade_ = fade;
    lastDurationSeconds_ = durationSeconds;
}

void WebView::Hide(bool fade, float durationSeconds) {
    visible_ = false;
    lastFade_ = fade;
    lastDurationSeconds_ = durationSeconds;
}

}  // namespace platform
