#pragma once

#include <vector>

#include "foundation/containers/CollectionPool.h"

// Temporary lists: auto hits = ListPool<GameObject*>::Get(); ...
// ListPool<GameObject*>::Release(std::move(hits));
template <class T>
using ListPool = CollectionPool<std::vector<T>>;
