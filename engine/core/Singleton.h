#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine {

// Lets tests forget every singleton instance between cases.
class SingletonRegistry {
public:
    static void AddReset(std::function<void()> reset);
    static void ResetAll();
};

// Keeps the first instance of T. A later duplicate destroys its own object; subclasses that
// override Awake call ClaimInstance first and return at once when it fails:
//
//   void Awake() override { if (!ClaimInstance()) return; ... }
template <class T>
class Singleton : public Component {
public:
    // Empty before the first claim and once the instance is destroyed.
    static T* Instance() { return instance_.Get(); }

    void Awake() override { ClaimInstance(); }

protected:
    // Returns true when this component is (now) the instance. With surviveSceneLoads the
    // instance's root object moves to the persistent scene.
    bool ClaimInstance(bool surviveSceneLoads = true) {
        T* self = static_cast<T*>(this);
        if (T* existing = instance_.Get(); existing && existing != self) {
            World::Get().Destroy(&gameObject());
            return false;
        }
        if (!resetRegistered_) {
            resetRegistered_ = true;
            SingletonRegistry::AddReset([] { instance_.Reset(); });
        }
        instance_ = self;
        if (surviveSceneLoads)
            World::Get().DontDestroyOnLoad(&gameObject());
        return true;
    }

private:
    static inline Ref<T> instance_;
    static inline bool resetRegistered_ = false;
};

}  // namespace engine
