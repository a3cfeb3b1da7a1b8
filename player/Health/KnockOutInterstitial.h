#pragma once

// The full-screen advertisement after a knock-out. The ads controller keeps the interstitial
// loaded and offers it at most once per cooldown; this only asks for it.
class KnockOutInterstitial {
public:
    // Kept for the health's start-up; the ads controller loads its interstitial itself.
    void Prepare() {}
    // Called after a knock-out.
    void Display(double now);
};
