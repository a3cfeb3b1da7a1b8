#pragma once

#include <memory>

namespace platform {
class InterstitialAd;
}

// The full-screen advertisement after a knock-out, through the ads SDK: one kept loaded, shown
// at most once per cooldown, never while the player has ads hidden.
class KnockOutInterstitial {
public:
    static constexpr float kCooldownSeconds = 120.0f;
    static constexpr const char* kUnitId = "knock-out-interstitial";

    // Loads the next advertisement when none is kept.
    void Prepare();
    // Called after a knock-out; `now` is game seconds.
    void Display(double now);
    int ShownCount() const { return shown_; }

private:
    // Shared with a load still under way, which may complete after this object is gone.
    struct Slot {
        std::shared_ptr<platform::InterstitialAd> ad;
        bool loading = false;
    };
    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
    double readyAt_ = 0.0;
    int shown_ = 0;
};
