/*
 * Counts the analytics events recorded locally and offers the number to the current application as
 * status text, read afresh at every callback.
 */
#include "services/Analytics/AnalyticsStatusField.h"

#include <string>

#include "engine/runtime/Application.h"
#include "platform/LocalAnalytics.h"
#include "platform/Services.h"

namespace {

std::string RecordedEventsText() {
    if (!platform::Services::IsRunning())
        return "0";
    const platform::LocalAnalytics* analytics = platform::Services::Get().localAnalytics();
    return std::to_string(analytics ? analytics->Events().size() : 0);
}

}  // namespace

void RegisterAnalyticsStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Comparing with the last registered application keeps a repeated call from adding the field
    // twice.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("events", RecordedEventsText);
}
