#pragma once

#include <vector>

#include "engine/core/World.h"

namespace engine {

class AudioSource;

// Once a frame, at its end: passes volume changes of the enabled sources on and moves the back
// end's clock by the real frame time. It joins the current world when a source is enabled.
class AudioSystem final : public EngineSystem {
public:
    static AudioSystem& Instance();

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void EndOfFrame() override;

private:
    AudioSystem() = default;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
