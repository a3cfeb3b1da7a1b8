#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The bookkeeping every back end keeps of its voices: which clip plays in which slot, since
// when, how loud, whether paused. Slots are reused; serials tell their voices apart.
class VoiceTable {
public:
    struct Voice {
        std::uint32_t serial = 0;
        std::string clip;
        std::string group;
        float gain = 1.0f;
        float pitch = 1.0f;
        float length = 0.0f;  // nominal seconds; 0: unknown
        float time = 0.0f;    // seconds into the clip at its own speed
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
        bool active = false;
    };

    VoiceId Begin(std::uint32_t slot, const PlayRequest& request);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // A slot that holds no active voice (grows the table when all are busy).
    std::uint32_t FreeSlot();
    void End(VoiceId id);
    void EndAll();
    // Advances every playing voice; with `endAtLength`, non-looping voices of known length end
    // when they reach it (the null back end has no device to tell it).
    void Advance(float realDeltaTime, bool endAtLength);
    std::vector<Voice>& Voices() { return voices_; }
    const std::vector<Voice>& Voices() const { return voices_; }

private:
    std::vector<Voice> voices_;
    // Shared by every table, so an id kept across a change of back end never names a new voice.
    static inline std::uint32_t nextSerial_ = 1;
};

}  // namespace engine
