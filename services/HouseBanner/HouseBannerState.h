#pragma once

#include <string>

// Where the house banner stands: the feed's address, whether an HTML banner is loaded and may
// show, whether it shows, and whether the feed chose the SDK banner instead.
struct HouseBannerState {
    std::string feedUrl;
    bool requested = false;
    bool initialized = false;
    bool displaying = false;
    bool displayAdmobBanner = false;
};
