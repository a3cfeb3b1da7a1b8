#pragma once

// What the age gate's scene set-up starts once the age range is known: the ads (their requests
// configured for the age range), the house banner's privacy check and, once per installation
// for a player of thirteen or older who allowed the use of personal data, the install ping.
// Nothing while the age range is not known.
void StartAdsForAgeRange();
