/*
 * Keeps one unowned registry pointer for the pools; it starts null.
 */
#include "foundation/pools/PoolWorldRegistry.h"

namespace {
PoolWorldRegistry* installed = nullptr;
}

void PoolWorldRegistry::Install(PoolWorldRegistry* registry) {
    installed = registry;
}

PoolWorldRegistry* PoolWorldRegistry::Installed() {
    return installed;
}
