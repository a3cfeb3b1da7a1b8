/*
 * Passes the knock-out's request on to the ads controller; without that controller nothing is
 * shown.
 */
#include "player/Health/KnockOutInterstitial.h"

#include "devtools/logging/RequireInstance.h"
#include "services/Ads/AdController.h"

void KnockOutInterstitial::Display(double /*now*/) {
    if (AdController* ads = RequireInstance<AdController>("the interstitial after a knock-out"))
        ads->DisplayInterstitial();
}
