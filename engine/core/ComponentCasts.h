#pragma once

// Component look-up without dynamic_cast on the hot path. Every type that a look-up asks for
// gets a dense query id; every concrete component type keeps a table of answers, one per query
// id: "is an object of this type also a T, and where does its T part start?". The first question
// for a pair is answered with dynamic_cast and remembered, so later look-ups are an integer test
// and an addition (components derive from two bases, which sends dynamic_cast down its slow path
// of type-name compares; a cast across to an interface such as a layout source takes it every
// time). Within one concrete type a base part always sits at the same offset, so the offset
// learnt from one component serves every component of that type.
#include <cstddef>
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

    // `component` (of this table's type) as a T, or null.
    template <class T>
    T* Cast(Component& component);

private:
    enum Answer : std::uint8_t { kUnknown = 0, kNo = 1, kYes = 2 };
    struct Entry {
        Answer answer = kUnknown;
        std::ptrdiff_t offset = 0;  // of the T part from the Component part, in bytes
    };
    template <class T>
    const Entry& Learn(std::uint32_t query, Component& component);

    std::vector<Entry> answers_;
};

template <class T>
T* ComponentCastTable::Cast(Component& component) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
        return &component;  // Component itself or one of its bases
    } else {
        const std::uint32_t query = ComponentQuery::IdOf<std::remove_cv_t<T>>();
        const Entry& entry = query < answers_.size() && answers_[query].answer != kUnknown
                                 ? answers_[query]
                                 : Learn<T>(query, component);
        if (entry.answer != kYes)
            return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(&component);
        else
            return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(&component) + entry.offset);
    }
}

template <class T>
const ComponentCastTable::Entry& ComponentCastTable::Learn(std::uint32_t query, Component& component) {
    if (query >= answers_.size())
        answers_.resize(query + 1);
    Entry& entry = answers_[query];
    T* typed = dynamic_cast<T*>(&component);
    entry.answer = typed ? kYes : kNo;
    if (typed)
        entry.offset =
            reinterpret_cast<const std::byte*>(typed) - reinterpret_cast<const std::byte*>(&component);
    return entry;
}

}  // namespace engine
