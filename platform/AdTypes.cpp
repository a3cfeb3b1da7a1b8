/*
 * Builds a one-line summary of an ad request configuration. The two tag enums are cast to int so
 * that one helper can name both, and the rating has a helper of its own.
 */
#include "platform/AdTypes.h"

namespace platform {
namespace {
const char* TagName(int tag) {
    // Relies on both tag enums declaring Unspecified, True, False in that order, so True is 1.
    // Reordering either one would mislabel it here.
    switch (tag) {
        case 1:
            return "True";
        case 2:
            return "False";
        default:
            return "Unspecified";
    }
}

const char* RatingName(MaxAdContentRating rating) {
    switch (rating) {
        case MaxAdContentRating::G:
            return "G";
        case MaxAdContentRating::PG:
            return "PG";
        case MaxAdContentRating::T:
            return "T";
        case MaxAdContentRating::MA:
            return "MA";
        case MaxAdContentRating::Unspecified:
            break;
    }
    return "Unspecified";
}
}  // namespace

std::string DescribeRequestConfiguration(const RequestConfiguration& configuration) {
    return std::string("childDirected=") + TagName(static_cast<int>(configuration.childDirected)) +
           " underAgeOfConsent=" + TagName(static_cast<int>(configuration.underAgeOfConsent)) +
           " maxContentRating=" + RatingName(configuration.maxContentRating);
}

}  // namespace platform
