/*
 * Maps each error kind to constant text that the caller must not free.
 */
#include "platform/ServiceError.h"

namespace platform {

const char* ServiceErrorKindName(ServiceErrorKind kind) {
    switch (kind) {
        case ServiceErrorKind::None:
            return "None";
        case ServiceErrorKind::Validation:
            return "Validation";
        case ServiceErrorKind::RateLimit:
            return "RateLimit";
        case ServiceErrorKind::Other:
            return "Other";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "Other";
}

}  // namespace platform
