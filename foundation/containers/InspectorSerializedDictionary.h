#pragma once

#include <map>

#include "engine/reflect/MapCodecs.h"

// A dictionary that data files can hold. It is a plain ordered map: the JSON layer writes maps as
// arrays of Key/Value entries, which is what the editor's key and value lists carried, so it
// needs no key and value lists of its own. Typed tables of other subsystems (a mission-view
// table, a navigation path table) derive from it to get a name of their own.
template <class K, class V>
class InspectorSerializedDictionary : public std::map<K, V> {
public:
    using std::map<K, V>::map;
};

namespace engine {
template <JsonMapKey K, class V>
struct JsonCodec<InspectorSerializedDictionary<K, V>>
    : detail::MapCodec<InspectorSerializedDictionary<K, V>> {};
}  // namespace engine
