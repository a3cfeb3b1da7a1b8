#pragma once

namespace engine {

// Asks for the memory at `address` ahead of its use. Loops over objects scattered on the heap
// ask for the object a few entries ahead, so that its cache miss overlaps the work on the ones
// before it. A hint only: any address, null included, is safe, and nothing changes but time.
inline void PrefetchForRead(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 0, 3);
#else
    (void)address;
#endif
}

// How many entries ahead the loops over objects ask.
inline constexpr unsigned kPrefetchDistance = 8;

}  // namespace engine
