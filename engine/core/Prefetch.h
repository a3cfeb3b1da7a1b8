#pragma once

#include <cstddef>

namespace engine {

// Starts loading the first `bytes` of an object into the cache, so that a loop over objects
// scattered in memory finds the one it reaches a few steps later already there instead of
// waiting for each in turn. Only a hint: it changes no result.
inline void PrefetchForRead(const void* object, std::size_t bytes) {
#if defined(__GNUC__) || defined(__clang__)
    constexpr std::size_t kLine = 64;
    const char* start = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += kLine)
        __builtin_prefetch(start + offset, 0, 3);
#else
    (void)object;
    (void)bytes;
#endif
}

}  // namespace engine
