/*
 * Publishes the state of the ads as two text fields of the application's status line. Registration
 * hands over two functions, and each looks up the AdController again when it is called, so the
 * controller may come and go between reads. Both only read it.
 */
#include "services/Ads/AdStatusField.h"

#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/runtime/Application.h"
#include "services/Ads/AdController.h"

namespace {

std::string AdsStatusText() {
    const AdController* ads = AdController::Instance();
    if (!ads)
        return "none";
    return std::string("banner:") + (ads->BannerShown() ? "on" : "off") +
           ",interstitials=" + std::to_string(ads->InterstitialsShown()) +
           ",rewarded=" + std::to_string(ads->RewardedShown());
}

// "none" while no offer is on screen, else the reward and its amount: "AcornCurrency:150".
std::string OfferStatusText() {
    const AdController* ads = AdController::Instance();
    if (!ads || !ads->OfferOnScreen())
        return "none";
    const RewardedAdData& offer = ads->RewardAdData();
    if (!offer.IsCurrencyRewardType)
        return std::string(engine::EnumName(offer.BuffRewardType));
    // The cast drops a fraction: an amount of 150.7 gives 150.
    return std::string(engine::EnumName(offer.CurrencyRewardType)) + ":" +
           std::to_string(static_cast<long long>(offer.RewardValue));
}

}  // namespace

void RegisterAdStatusField() {
    // Remembers the application served last, so a repeated call adds no second pair of fields
    // while a new application gets its own.
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("ads", AdsStatusText);
    application->AddStatusField("offer", OfferStatusText);
}
