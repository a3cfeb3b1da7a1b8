#pragma once

#include <string_view>

#include "foundation/containers/TypeName.h"

// Reports, once per pair of missing controller and skipped feature, that a scene lacks a
// controller a feature needs. Repeated calls (one per frame, one per hit) stay silent, so the
// log names each gap once instead of flooding or, worse, saying nothing.
void LogMissingInstanceOnce(std::string_view missing, std::string_view skipped);

// The instance of the controller T, or null after a once-only warning naming T and what the
// caller skips without it:
//
//   if (auto* audio = RequireInstance<AudioController>("the purchase sound")) audio->Play(...);
template <class T>
T* RequireInstance(std::string_view skipped) {
    if (T* instance = T::Instance()) {
        return instance;
    }
    LogMissingInstanceOnce(SimpleTypeName<T>(), skipped);
    return nullptr;
}
