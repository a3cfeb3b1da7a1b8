#pragma once

#include <string_view>

// The compiler's name of a type, for messages: TypeName<HoplinGameDataAsset::LevelType>() is
// "HoplinGameDataAsset::LevelType" and SimpleTypeName gives "LevelType".
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = signature.find(marker) + marker.size();
    constexpr std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

template <class T>
constexpr std::string_view SimpleTypeName() {
    constexpr std::string_view full = TypeName<T>();
    constexpr std::size_t lastScope = full.rfind("::");
    return lastScope == std::string_view::npos ? full : full.substr(lastScope + 2);
}
