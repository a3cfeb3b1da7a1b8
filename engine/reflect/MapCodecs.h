#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/ScalarCodecs.h"

// Dictionaries, written the way the editor serialises them: an array of {"Key": k, "Value": v}
// objects. Keys are strings, enumerations or integers. An unordered map is written sorted by key
// so that the same contents always give the same text (the save file's digest depends on it).
// Reading replaces the whole map; an entry whose key cannot be read is skipped and reported, and
// a repeated key keeps the later entry.

namespace engine {

template <class K>
concept JsonMapKey = std::same_as<K, std::string> || std::is_enum_v<K> || JsonInteger<K>;

namespace detail {

template <class Map>
struct MapCodec {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static Json Write(const Map& map) {
        Json array = Json::array();
        if constexpr (requires { typename Map::key_compare; }) {
            for (const auto& [key, value] : map) {
                array.push_back(WriteEntry(key, value));
            }
        } else {
            for (const auto* entry : SortedByKey(map)) {
                array.push_back(WriteEntry(entry->first, entry->second));
            }
        }
        return array;
    }

    static void Read(const Json& json, Map& out, ReadContext& context) {
        if (!json.is_array()) {
            ReportWrongJsonType(json, "an array of Key/Value entries", context);
            return;
        }
        Map map;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const ReadPathScope scope(context, i);
            ReadEntry(json[i], map, context);
        }
        out = std::move(map);
    }

private:
    static Json WriteEntry(const Key& key, const Value& value) {
        Json entry = Json::object();
        entry["Key"] = WriteJsonValue(key);
        entry["Value"] = WriteJsonValue(value);
        return entry;
    }

    static std::vector<const typename Map::value_type*> SortedByKey(const Map& map) {
        std::vector<const typename Map::value_type*> entries;
        entries.reserve(map.size());
        for (const auto& entry : map) {
            entries.push_back(&entry);
        }
        std::sort(entries.begin(), entries.end(),
                  [](const auto* a, const auto* b) { return a->first < b->first; });
        return entries;
    }

    static void ReadEntry(const Json& json, Map& map, ReadContext& context) {
        if (!json.is_object()) {
            ReportWrongJsonType(json, "a Key/Value object", context);
            return;
        }
        const auto keyJson = json.find("Key");
        if (keyJson == json.end()) {
            context.AddError("entry without a Key is skipped");
            return;
        }
        Key key{};
        if (!ReadKey(*keyJson, key, context)) {
            return;
        }
        Value value{};
        if (const auto valueJson = json.find("Value"); valueJson != json.end()) {
            const ReadPathScope scope(context, "Value");
            ReadJsonValue(*valueJson, value, context);
        }
        if (map.contains(key)) {
            context.AddError("repeated key; the later entry replaces the earlier one");
        }
        map.insert_or_assign(std::move(key), std::move(value));
    }

    static bool ReadKey(const Json& json, Key& key, ReadContext& context) {
        const ReadPathScope scope(context, "Key");
        const std::size_t errorsBefore = context.errors.size();
        ReadJsonValue(json, key, context);
        return context.errors.size() == errorsBefore;
    }
};

}  // namespace detail

template <JsonMapKey K, class V, class Compare, class Allocator>
struct JsonCodec<std::map<K, V, Compare, Allocator>> : detail::MapCodec<std::map<K, V, Compare, Allocator>> {
};

template <JsonMapKey K, class V, class Hash, class Equal, class Allocator>
struct JsonCodec<std::unordered_map<K, V, Hash, Equal, Allocator>>
    : detail::MapCodec<std::unordered_map<K, V, Hash, Equal, Allocator>> {};

}  // namespace engine
