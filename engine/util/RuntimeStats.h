#pragma once

#include <cstdint>

namespace engine {

// What the running process costs, for developer read-outs.
class RuntimeStats {
public:
    // The memory the process holds now (its resident set), in bytes; 0 when it cannot be read.
    static std::int64_t ReservedMemoryBytes();
};

}  // namespace engine
