#pragma once

#include <memory>
#include <optional>

#include "engine/util/DeviceInfo.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Authentication.h"
#include "platform/CloudSave.h"
#include "platform/CurrencyBalances.h"
#include "platform/Http.h"
#include "platform/OsBridge.h"
#include "platform/PlaceholderBoard.h"
#include "platform/RemoteConfig.h"
#include "platform/ReviewPrompt.h"
#include "platform/ServiceMode.h"
#include "platform/ServiceSettings.h"
#include "platform/ServicesCore.h"
#include "platform/Share.h"
#include "platform/UrlOpener.h"

namespace platform {

class LocalAds;
class LocalAnalytics;
class LocalHttpClient;

// The one place that creates the outside services for the configured mode; the game reaches
// every SDK through it. Main thread only.
class Services {
public:
    // Creates every service for the settings' mode, replacing running ones. Offline mode sets
    // the device's reachability to none. `launchPrograms` lets open-URL start the desktop's
    // browser; headless runs and tests leave it off and only log.
    static Services& Start(const ServiceSettings& settings, bool launchPrograms = false);
    // Destroys the services: answers still pending are dropped, worker threads joined.
    static void Stop();
    static bool IsRunning();
    // The running services; on first use they start from the data folder's settings file.
    static Services& Get();

    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    ServiceMode Mode() const { return mode_; }
    const ServiceSettings& Settings() const { return settings_; }

    ServicesCore& core() { return *core_; }
    Authentication& auth() { return *auth_; }
    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    CloudSave& cloudSave() { return *cloudSave_; }
    CurrencyBalances& balances() { return *balances_; }
    Analytics& analytics() { return *analytics_; }
    Ads& ads() { return *ads_; }
    HttpClient& http() { return *http_; }
    ReviewPrompt& reviews() { return *reviews_; }
    UrlOpener& urls() { return *urls_; }
    Share& share() { return *share_; }
    OsBridge& os() { return *os_; }
    PlaceholderBoard& placeholders() { return *board_; }

    // The stand-ins behind the interfaces, for tests: their scripts and call logs. Null when
    // the mode uses another implementation (the HTTP client of http mode).
    LocalAds* localAds() { return localAds_; }
    LocalAnalytics* localAnalytics() { return localAnalytics_; }
    LocalHttpClient* localHttp() { return localHttp_; }

private:
    Services(const ServiceSettings& settings, bool launchPrograms);
    std::unique_ptr<HttpClient> MakeHttpClient();
    std::unique_ptr<RemoteConfigSource> MakeRemoteConfigSource();

    ServiceSettings settings_;
    ServiceMode mode_;
    // The device's reachability before offline mode cut it, given back when these services end,
    // so the next services in the same process (a test run) start from the device as it was.
    std::optional<engine::NetworkReachability> reachabilityBeforeOffline_;
    // Declared in dependency order, so each one is destroyed before what it uses.
    std::unique_ptr<PlaceholderBoard> board_;
    std::unique_ptr<ServicesCore> core_;
    std::unique_ptr<Authentication> auth_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<CloudSave> cloudSave_;
    std::unique_ptr<CurrencyBalances> balances_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<ReviewPrompt> reviews_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<Share> share_;
    std::unique_ptr<OsBridge> os_;
    LocalAds* localAds_ = nullptr;
    LocalAnalytics* localAnalytics_ = nullptr;
    LocalHttpClient* localHttp_ = nullptr;
};

}  // namespace platform
