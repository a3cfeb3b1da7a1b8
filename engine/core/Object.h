#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every reference to it, so a reference can tell that the object
// was destroyed even while its memory is still held until the end of the frame.
struct LifeToken {
    bool alive = true;
};

// Base of everything the world owns: game objects and components.
class Object {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the whole run, never reused; clones and scene references use it.
    std::int64_t InstanceId() const { return instanceId_; }
    // False from the moment Destroy is called, although the memory lives to the end of the frame.
    // Kept in the object too, so that the per-frame loops read it without a second allocation.
    bool IsAlive() const { return alive_; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    void MarkDead() {
        alive_ = false;
        life_->alive = false;
    }

private:
    std::shared_ptr<LifeToken> life_;
    std::int64_t instanceId_;
    bool alive_ = true;
};

// A reference that reads as empty once its object is destroyed, like the component engine's
// "destroyed objects compare equal to null".
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object) : ptr_(object), life_(object ? object->Life() : nullptr) {}  // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
