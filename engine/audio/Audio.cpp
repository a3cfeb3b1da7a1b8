/*
 * Owns the process's single audio back end, created as the null one on first use and swapped by
 * StartDevice and UseNull. A swap destroys the old object, so a reference from Backend() must not
 * be kept across one.
 */
#include "engine/audio/Audio.h"

#include <memory>
#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudio>();
    return backend;
}

}  // namespace

AudioBackend& Audio::Backend() {
    return *Current();
}

NullAudio* Audio::Null() {
    return dynamic_cast<NullAudio*>(Current().get());
}

bool Audio::StartDevice() {
    // A back end that is not null counts as a started device, so repeated calls do nothing.
    if (!Null())
        return true;
    std::string error;
    std::unique_ptr<SdlMixerAudio> device = SdlMixerAudio::Open(error);
    if (!device) {
        Log::Warning("Audio: no audio device (" + error + "); playing silently");
        return false;
    }
    Current() = std::move(device);
    return true;
}

void Audio::UseNull() {
    Current().reset();  // closes a device before anything else touches SDL audio
    Current() = std::make_unique<NullAudio>();
}

}  // namespace engine
