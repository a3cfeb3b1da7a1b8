#pragma once

#include <string>
#include <vector>

#include "devtools/credits/BitbucketAssetData.h"

// The maker's own sound clips that every game of the template credits when it uses them.
namespace SoundCredits {

struct Credit {
    std::string clipName;
    std::string sourceAddress;
    BitbucketAssetData::LicenseType license;
};

// The 45 credited clips in the order they are tried: button clicks 1 to 25, mission completes
// 0 to 9, mission claims 0 to 9.
const std::vector<Credit>& All();
// The first credited clip whose name stands as a whole word in `clipName`; null for none.
const Credit* Find(const std::string& clipName);

}  // namespace SoundCredits
