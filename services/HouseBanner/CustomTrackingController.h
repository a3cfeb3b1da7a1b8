#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"

// The one-time install ping to the maker's tracking endpoint. Sent by the age gate's scene
// set-up for players of thirteen or older who allowed the use of personal data; without an
// account token in the settings it is not sent at all.
class CustomTrackingController : public engine::Singleton<CustomTrackingController> {
    HOPLIN_COMPONENT(CustomTrackingController)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;

    // Requests the endpoint once; true when the request was made.
    bool PingEndPoint();
    // The advertising id to send, or the empty text after the personal-data refusal.
    static std::string PingID();
    static std::string GetAndroidAdvertiserId();
    // The address of the ping for this id.
    static std::string PingUrl(const std::string& id);
    int PingsSent() const { return pingsSent_; }

private:
    int pingsSent_ = 0;
};
