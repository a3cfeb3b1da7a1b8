#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/reflect/DeepCopy.h"

// Independent copies made by writing a value to the engine's JSON form and reading it back:
// only what the serializer writes survives the copy. Missing values stay missing.
class DeepCloneExtensions {
    template <class T>
    static constexpr bool kIsMap = requires {
        typename T::key_type;
        typename T::mapped_type;
    };

public:
    template <class T>
    requires(!std::is_pointer_v<T> && !kIsMap<T>) static T DeepClone(const T& value) {
        return engine::DeepCopy(value);
    }

    template <class T>
    static std::optional<T> DeepClone(const std::optional<T>& value) {
        return value ? std::optional<T>(DeepClone(*value)) : std::nullopt;
    }

    template <class T>
    static std::unique_ptr<T> DeepClone(const T* value) {
        return value != nullptr ? std::make_unique<T>(DeepClone(*value)) : nullptr;
    }

    // Element by element, so a missing element stays missing.
    template <class T>
    static std::vector<T> DeepClone(const std::vector<T>& values) {
        std::vector<T> copies;
        copies.reserve(values.size());
        for (const T& value : values) {
            copies.push_back(DeepClone(value));
        }
        return copies;
    }

    template <class T, std::size_t N>
    static std::array<T, N> DeepClone(const std::array<T, N>& values) {
        std::array<T, N> copies{};
        for (std::size_t i = 0; i < N; ++i) {
            copies[i] = DeepClone(values[i]);
        }
        return copies;
    }

    // The same keys, each value deep-copied.
    template <class Map>
    requires kIsMap<Map>
    static Map DeepClone(const Map& dictionary) {
        Map copies;
        for (const auto& [key, value] : dictionary) {
            copies.emplace(key, DeepClone(value));
        }
        return copies;
    }
};
