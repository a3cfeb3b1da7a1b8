#include "platform/WebView.h"

HOPLIN_REGISTER_COMPONENT(platform::WebView);

namespace platform {

void WebView::LoadHTMLString(std::string html, std::string baseUrl) {
    html_ = std::move(html);
    baseUrl_ = std::move(baseUrl);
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
