#pragma once

#include <cstddef>
#include <vector>

#include "engine/reflect/JsonCodec.h"

// A list of editor-set entries that hold references to scene objects (spawn points, room views,
// gates). It reads its elements in place: a reference is resolved after the whole scene is
// built, into the address it was read at, so the element must not move after reading.
template <class T>
class SceneList : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

namespace engine {

template <class T>
struct JsonCodec<SceneList<T>> {
    static Json Write(const SceneList<T>& values) {
        Json array = Json::array();
        for (const T& value : values)
            array.push_back(WriteJsonValue<T>(value));
        return array;
    }

    static void Read(const Json& json, SceneList<T>& out, ReadContext& context) {
        if (!json.is_array()) {
            ReportWrongJsonType(json, "an array", context);
            return;
        }
        out.clear();
        out.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const ReadPathScope scope(context, i);
            ReadJsonValue(json[i], out[i], context);
        }
    }
};

}  // namespace engine
