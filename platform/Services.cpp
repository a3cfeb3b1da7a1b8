/*
 * Builds, holds and tears down the one running set of services. The mode is resolved once, at
 * construction, and decides between local and HTTP implementations; the other services are created
 * the same way in each mode. Construction order matters, because later services take references to
 * earlier ones. Offline mode also changes the device's global reachability, which is put back at
 * the end.
 */
#include "platform/Services.h"

#include <string>

#include "engine/util/DeviceInfo.h"
#include "engine/util/Log.h"
#include "platform/CurlHttpClient.h"
#include "platform/LocalAds.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalHttpClient.h"
#include "platform/ServicePaths.h"

namespace platform {
namespace {
std::unique_ptr<Services>& Running() {
    static std::unique_ptr<Services> running;
    return running;
}
}  // namespace

Services& Services::Start(const ServiceSettings& settings, bool launchPrograms) {
    // The old set must be gone before the new one is built. Otherwise a new offline set would save
    // the old set's NotReachable as the device's own state, and the old destructor would then undo
    // the new cut.
    Stop();
    Running().reset(new Services(settings, launchPrograms));
    return *Running();
}

void Services::Stop() {
    // The stored pointer is already null while the old object is being destroyed, so a Get() made
    // during that time would start a new set.
    Running().reset();
}

bool Services::IsRunning() {
    return Running() != nullptr;
}

Services& Services::Get() {
    if (!Running())
        return Start(ServiceSettings::LoadFromDataFolder());
    return *Running();
}

Services::Services(const ServiceSettings& settings, bool launchPrograms)
    : settings_(settings), mode_(settings.Mode()) {
    if (mode_ == ServiceMode::Offline) {
        // Saved before it is overwritten; in other modes the optional stays empty and the
        // destructor leaves the device alone.
        reachabilityBeforeOffline_ = engine::Device::Info().reachability;
        engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
    }
    board_ = std::make_unique<PlaceholderBoard>();
    core_ = std::make_unique<ServicesCore>();
    auth_ = std::make_unique<Authentication>(*core_);
    // Comes before the remote configuration, whose source refers to this client in http mode.
    http_ = MakeHttpClient();
    remoteConfig_ = std::make_unique<RemoteConfig>(*core_, MakeRemoteConfigSource());
    cloudSave_ = std::make_unique<CloudSave>(*auth_);
    balances_ = std::make_unique<CurrencyBalances>(*auth_);
    auto analytics = std::make_unique<LocalAnalytics>(ServicePaths::AnalyticsLog());
    // Taken before the move empties the local owner; it points to the object that analytics_ then
    // owns.
    localAnalytics_ = analytics.get();
    analytics_ = std::move(analytics);
    auto ads = std::make_unique<LocalAds>(*board_, settings_.adFillSeconds, settings_.adPlaceholderSeconds);
    localAds_ = ads.get();
    ads_ = std::move(ads);
    reviews_ = std::make_unique<ReviewPrompt>();
    urls_ = std::make_unique<UrlOpener>(launchPrograms ? UrlOpener::SystemBrowser() : UrlOpener::LogOnly());
    share_ = std::make_unique<Share>();
    os_ = std::make_unique<OsBridge>(settings_.localIpv4Address, mode_ == ServiceMode::Http);
    engine::Log::Info("Services: " + std::string(ServiceModeName(mode_)) + " mode");
}

Services::~Services() {
    // This body runs before the members are destroyed, so they wind down with the reachability
    // already restored.
    if (reachabilityBeforeOffline_)
        engine::Device::SetReachability(*reachabilityBeforeOffline_);
}

std::unique_ptr<HttpClient> Services::MakeHttpClient() {
    if (mode_ == ServiceMode::Http)
        return std::make_unique<CurlHttpClient>(settings_.http);
    auto local = std::make_unique<LocalHttpClient>();
    // The routes and the raw pointer are set while the concrete type is known; http mode returns
    // earlier and leaves localHttp_ null.
    local->Router().AddDefaultRoutes(settings_);
    localHttp_ = local.get();
    return local;
}

std::unique_ptr<RemoteConfigSource> Services::MakeRemoteConfigSource() {
    if (mode_ == ServiceMode::Http)
        return std::make_unique<HttpRemoteConfigSource>(*http_, settings_.remoteConfigUrl);
    return std::make_unique<LocalRemoteConfigSource>(ServicePaths::BundledRemoteConfig(),
                                                     ServicePaths::RemoteSource());
}

}  // namespace platform
