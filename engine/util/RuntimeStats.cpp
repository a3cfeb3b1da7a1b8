/*
 * Multiplies the resident page count from Linux's /proc/self/statm by the page size.
 */
#include "engine/util/RuntimeStats.h"

#include <unistd.h>

#include <fstream>

namespace engine {

std::int64_t RuntimeStats::ReservedMemoryBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages))
        return 0;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // For example, 2560 pages of 4096 bytes give 10485760; sysconf returns -1 on failure.
    return pageSize > 0 ? residentPages * pageSize : 0;
}

}  // namespace engine
