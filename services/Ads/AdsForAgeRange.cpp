/*
 * Turns the age gate's answer into the start of the ads, the house banner's check and the install
 * ping, in that order. The save record remembers a ping that went out, so later calls skip it.
 */
#include "services/Ads/AdsForAgeRange.h"

#include "devtools/logging/RequireInstance.h"
#include "foundation/save/SaveGameController.h"
#include "services/Ads/AdController.h"
#include "services/HouseBanner/CustomTrackingController.h"
#include "services/UIPrivacyController.h"

namespace {

void SendInstallPingOnce() {
    SaveGameController* save = SaveGameController::Instance();
    if (!save || save->SaveGameData().FirstInstallAndroid || save->SaveGameData().CCPAComplianceEnabled)
        return;
    CustomTrackingController* tracking = CustomTrackingController::Instance();
    if (!tracking || !tracking->IsActiveAndEnabled())
        return;
    // The flag is set only after PingEndPoint reports success, so a ping that returns false is
    // tried again on the next call. Nothing here saves the record.
    if (tracking->PingEndPoint())
        save->SaveGameData().FirstInstallAndroid = true;
}

}  // namespace

void StartAdsForAgeRange() {
    const UIPrivacyController* privacy = RequireInstance<UIPrivacyController>("the ads of the age range");
    if (!privacy || privacy->AgeRange() == UIPrivacyController::AgeRangeType::None)
        return;
    if (AdController* ads = RequireInstance<AdController>("the ads of the age range")) {
        ads->SetupAdmob();
        ads->CustomBannerPrivacyCheck();
    }
    if (privacy->AgeRange() == UIPrivacyController::AgeRangeType::OlderThanThirteen)
        SendInstallPingOnce();
}
