#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// The ears of the scene. The game is 2D and plays every sound at full level wherever it is, so
// the listener carries only the master volume that sources follow unless they ignore it.
class AudioListener : public Component {
    HOPLIN_COMPONENT(AudioListener)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    static float Volume();
    static void SetVolume(float volume);  // 0..1
};

}  // namespace engine
