#pragma once

#include <functional>

// Shows one rewarded advertisement through the ads SDK and runs `onRewarded` once the player has
// earned it. A missing connection or an ad that does not load is told to the player through the
// info dialog, and nothing is granted.
void ShowRewardedAdFor(std::function<void()> onRewarded);
