#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudio;

// The back end in use. Until a device is started it is the null back end, so headless runs and
// tests need nothing.
class Audio {
public:
    static AudioBackend& Backend();
    // The null back end when it is the one in use, else null.
    static NullAudio* Null();

    // Opens the audio device through SDL_mixer. When none can be opened it keeps the null back
    // end and logs one warning; returns whether a device is in use.
    static bool StartDevice();
    // A fresh null back end (tests: nothing recorded, nothing playing).
    static void UseNull();
    // Stops everything and closes the device.
    static void Shutdown() { UseNull(); }
};

}  // namespace engine
