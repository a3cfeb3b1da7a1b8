#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// std::allocator, except that elements made without arguments are default-initialised: growing a
// vector of plain numbers with resize() leaves them unwritten instead of zeroing them first, for
// buffers whose new elements are written right after.
template <class T>
class DefaultInitAllocator : public std::allocator<T> {
public:
    template <class U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };

    DefaultInitAllocator() = default;
    template <class U>
    DefaultInitAllocator(const DefaultInitAllocator<U>& /*other*/) noexcept {}

    template <class U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

}  // namespace engine
