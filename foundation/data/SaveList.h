#pragma once

#include <deque>
#include <iterator>
#include <vector>

#include "engine/reflect/ContainerCodecs.h"
#include "engine/reflect/JsonCodec.h"

// Lists of records in the save data. The game keeps references to records it got from the
// save-data getters while more records are appended (a getter creates a missing record on
// first read), so appending must not move the stored records: a deque keeps them in place.
// Removing a record from the middle still invalidates references to the others.
template <class T>
using SaveList = std::deque<T>;

namespace engine {

// Written and read like any other list: a JSON array that replaces the whole list on reading.
template <class T, class Allocator>
struct JsonCodec<std::deque<T, Allocator>> {
    static Json Write(const std::deque<T, Allocator>& values) {
        Json array = Json::array();
        for (const auto& value : values) {
            array.push_back(WriteJsonValue<T>(value));
        }
        return array;
    }

    // Through the list codec, so both kinds of list read alike.
    static void Read(const Json& json, std::deque<T, Allocator>& out, ReadContext& context) {
        std::vector<T> values;
        JsonCodec<std::vector<T>>::Read(json, values, context);
        if (json.is_array()) {
            out.assign(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
        }
    }
};

}  // namespace engine
