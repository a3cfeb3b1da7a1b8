#pragma once

#include <concepts>

#include "engine/reflect/JsonSerialize.h"

namespace engine {

// An independent copy made through JSON, for types whose copy constructor is missing or would
// share state. Only what the codecs write survives: non-finite floats come back as 0. When a
// type's copy constructor already copies deeply, plain copy construction is the fast path.
template <class T>
requires std::default_initializable<T> T DeepCopy(const T& value) {
    T copy{};
    FromJson(ToJson(value), copy);
    return copy;
}

}  // namespace engine
