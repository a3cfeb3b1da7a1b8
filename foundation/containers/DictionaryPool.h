#pragma once

#include <functional>
#include <unordered_map>

#include "foundation/containers/CollectionPool.h"

// Temporary dictionaries, for analytics parameters and path-search scores.
template <class K, class V, class Hash = std::hash<K>>
using DictionaryPool = CollectionPool<std::unordered_map<K, V, Hash>>;
