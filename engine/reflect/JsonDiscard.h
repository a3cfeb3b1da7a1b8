#pragma once

#include "engine/reflect/Json.h"

namespace engine {

// Frees what `json` holds, leaving null. The library frees an object or array by first moving all
// its members into a list allocated for the purpose (so that freeing never recurses), and does so
// again for every container inside: for a scene's description that costs a good part of reading
// it. Emptied from the innermost containers outwards, none has members left when it is freed.
// Levels deeper than `maxDepth` are left to the library.
void DiscardJson(Json& json, int maxDepth = 256);

}  // namespace engine
