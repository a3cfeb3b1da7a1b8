#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "devtools/logging/Debug.h"
#include "platform/Ads.h"

// The answer to a full-screen ad's load, the same for the interstitial and the rewarded ad: a
// late answer (the controller gone) destroys the ad it brings, a failed load is logged, and a
// loaded ad replaces the one held and reports its close and its failure to show.
namespace FullScreenAdLoad {

inline bool Alive(const std::weak_ptr<bool>& alive) {
    return !alive.expired() && *alive.lock();
}

// `kind` names the ad in the log ("Interstitial", "Rewarded"); `held` is the controller's slot
// for the loaded ad and lives as long as `alive` says true. A failure to show is logged before
// `onFailed` runs.
template <class Ad>
platform::Ads::LoadHandler<Ad> KeepLoaded(std::string kind, std::weak_ptr<bool> alive,
                                          std::shared_ptr<Ad>& held, std::function<void()> onClosed,
                                          std::function<void()> onFailed) {
    return [kind = std::move(kind), alive = std::move(alive), &held, onClosed = std::move(onClosed),
            onFailed = std::move(onFailed)](std::shared_ptr<Ad> ad,
                                            const std::optional<platform::AdError>& error) {
        if (!Alive(alive)) {
            if (ad)
                ad->Destroy();
            return;
        }
        if (error || !ad) {
            Debug::LogError(error ? kind + " ad failed to load with error: " + error->message
                                  : kind + " ad failed to load.");
            return;
        }
        Debug::Log(kind + " ad loaded.");
        if (held)
            held->Destroy();
        held = ad;
        ad->OnAdFullScreenContentClosed.Add([alive, onClosed] {
            if (Alive(alive))
                onClosed();
        });
        ad->OnAdFullScreenContentFailed.Add([kind, alive, onFailed](const platform::AdError& failure) {
            if (!Alive(alive))
                return;
            Debug::LogError(kind + " ad failed to open full screen content with error : " + failure.message);
            onFailed();
        });
    };
}

}  // namespace FullScreenAdLoad
