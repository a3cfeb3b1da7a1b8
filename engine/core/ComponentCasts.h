#pragma once

// Component look-up without dynamic_cast on the hot path. Every type that a look-up asks for
// gets a dense query id; every concrete component type keeps a table of answers, one per query
// id: "is an object of this type also a T?". The first question for a pair is answered with
// dynamic_cast and remembered, so later look-ups are an integer test (components derive from two
// bases, which sends dynamic_cast down its slow path of type-name compares).
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

class ComponentQuery {
public:
    template <class T>
    static std::uint32_t IdOf() {
        static const std::uint32_t id = Next();
        return id;
    }

private:
    static std::uint32_t Next();
};

// The answers for one concrete type. Shared by all its components; main thread only.
class ComponentCastTable {
public:
    // The table of the type `typeid(component)` names (components of a subclass that lacks its
    // own HOPLIN_COMPONENT get their own table this way, not their base's).
    static ComponentCastTable& For(const Component& component);

    template <class T>
    bool Is(Component& component);

private:
    enum Answer : std::uint8_t { kUnknown = 0, kNo = 1, kYes = 2 };
    template <class T>
    bool Learn(std::uint32_t query, Component& component);

    std::vector<Answer> answers_;
};

// `component` must be a T (ComponentCastTable::Is said so).
template <class T>
T* CastComponent(Component& component) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>)
        return &component;
    else if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(&component);
    else
        return dynamic_cast<T*>(&component);
}

template <class T>
bool ComponentCastTable::Is(Component& component) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
        return true;  // Component itself or one of its bases
    } else {
        const std::uint32_t query = ComponentQuery::IdOf<std::remove_cv_t<T>>();
        if (query < answers_.size() && answers_[query] != kUnknown)
            return answers_[query] == kYes;
        return Learn<T>(query, component);
    }
}

template <class T>
bool ComponentCastTable::Learn(std::uint32_t query, Component& component) {
    if (query >= answers_.size())
        answers_.resize(query + 1, kUnknown);
    const bool is = dynamic_cast<T*>(&component) != nullptr;
    answers_[query] = is ? kYes : kNo;
    return is;
}

}  // namespace engine
