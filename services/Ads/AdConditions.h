#pragma once

// What decides whether ads may show now.

// The device reports some network reachability.
bool AdsOnline();
// The save data's switch that hides the banner, the placeholder, the interstitial and the offers.
bool AllAdsHidden();
