/*
 * Holds one asset's credit as plain data, with the licence as a closed set of numbered values. The
 * enum is listed a second time for the reflection macro, which ties its names to the type, and
 * Fields offers the four members under text keys to whatever visitor is passed in. SoundCredits
 * uses the same licence type for its own list.
 */
#pragma once

#include <string>

#include "engine/reflect/EnumNames.h"

// One credited asset: its name, where it comes from and the licence it is used under.
struct BitbucketAssetData {
    // The numbers are written out, so a new licence can be placed anywhere in the list without
    // shifting the others.
    enum class LicenseType : int {
        Quorvin = 0,
        AdobeStockEnterpriseLicenseAgreement = 1,
        ApacheLicenseV2 = 2,
        CreativeCommonsAttributionV3UnportedLicense = 3,
        CreativeCommonsAttributionV4InternationalPublicLicense = 4,
        CreativeCommonsCC0V1UniversalLicense = 5,
        CreativeCommonsLicenseAttributionNoDerivsV3 = 6,
        DL_SoundsEULA = 7,
        FontAwesomeFreeCommercialLicense = 8,
        Fonts1001FreeForCommercialUseLicense = 9,
        GameDeveloperStudioStandardLicense = 10,
        GameDevMarketProLicense = 11,
        K_TypeCommercialLicense = 12,
        SF_ProFontLicense = 13,
        SIL_OpenFontLicense = 14,
        ShutterStockLicenseAgreement = 15,
        AssetStoreTermsOfServiceAndEULA = 16,
        Other = 17,
    };
    // Repeats the enumerators above, so both lists have to change together.
    HOPLIN_NESTED_ENUM(LicenseType, Quorvin, AdobeStockEnterpriseLicenseAgreement, ApacheLicenseV2,
                       CreativeCommonsAttributionV3UnportedLicense,
                       CreativeCommonsAttributionV4InternationalPublicLicense,
                       CreativeCommonsCC0V1UniversalLicense, CreativeCommonsLicenseAttributionNoDerivsV3,
                       DL_SoundsEULA, FontAwesomeFreeCommercialLicense, Fonts1001FreeForCommercialUseLicense,
                       GameDeveloperStudioStandardLicense, GameDevMarketProLicense, K_TypeCommercialLicense,
                       SF_ProFontLicense, SIL_OpenFontLicense, ShutterStockLicenseAgreement,
                       AssetStoreTermsOfServiceAndEULA, Other)

    std::string Name;
    std::string URL;
    // An entry that sets no licence holds 16, not the zero value.
    LicenseType License = LicenseType::AssetStoreTermsOfServiceAndEULA;
    // Shown only with LicenseType::Other.
    std::string LicenseName;

    // The visitor gets references, so it can read the members or fill them in place.
    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("URL", URL);
        v("License", License);
        v("LicenseName", LicenseName);
    }
};
