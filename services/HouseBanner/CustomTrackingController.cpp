/*
 * Sends a GET request that reports the install and logs how it ended. PingEndPoint checks that the
 * component is active, that the services run and that an account token is set; PingID then picks
 * the identifier and PingUrl builds the address around it. The reply changes no state.
 */
#include "services/HouseBanner/CustomTrackingController.h"

#include "devtools/logging/Debug.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "platform/UrlEncoding.h"
#include "services/Ads/AdController.h"

HOPLIN_REGISTER_COMPONENT(CustomTrackingController);

void CustomTrackingController::Awake() {
    // A tracking object switched off in the scene sends nothing.
    if (!Enabled())
        return;
    ClaimInstance(true);
}

std::string CustomTrackingController::GetAndroidAdvertiserId() {
    return platform::Services::IsRunning() ? platform::Services::Get().os().AdvertisingId() : std::string();
}

std::string CustomTrackingController::PingID() {
    const SaveGameController* save = SaveGameController::Instance();
    // Without a save the player's choice is unknown, so that counts as a refusal. PingEndPoint
    // still sends its request then, with an empty id.
    if (!save || save->SaveGameData().CCPAComplianceEnabled)
        return {};
    return GetAndroidAdvertiserId();
}

// Reads the settings unconditionally, so the services must be running; PingEndPoint tests that
// first. Without an ad controller the project id is 0.
std::string CustomTrackingController::PingUrl(const std::string& id) {
    const platform::ServiceSettings& settings = platform::Services::Get().Settings();
    const AdController* ads = AdController::Instance();
    const int projectId = ads ? ads->AndroidCorvaneId() : 0;
    return settings.trackingUrl + "/?d=" + platform::PercentEncode(id) +
           "&a=" + platform::PercentEncode(settings.trackingAccountToken) +
           "&project_id=" + std::to_string(projectId);
}

bool CustomTrackingController::PingEndPoint() {
    if (!IsActiveAndEnabled() || !platform::Services::IsRunning())
        return false;
    if (platform::Services::Get().Settings().trackingAccountToken.empty()) {
        Debug::Log("Custom Tracking: no account token in the settings; the install ping is not sent");
        return false;
    }
    // Counts requests made, not answers received: a connection error later does not lower it.
    ++pingsSent_;
    platform::Services::Get()
        .http()
        .Get(PingUrl(PingID()))
        .Then([](const platform::Task<platform::HttpResponse>& task) {
            // The callback captures nothing of the controller, so it does not depend on the
            // controller still existing.
            const platform::HttpResponse& response = task.Value();
            if (response.result == platform::HttpResult::ConnectionError ||
                response.result == platform::HttpResult::ProtocolError) {
                Debug::Log("Custom Tracking Error: " + response.error);
            } else if (response.responseCode == 200) {
                Debug::Log("Response Code: " + std::to_string(response.responseCode));
            }
        });
    return true;
}
