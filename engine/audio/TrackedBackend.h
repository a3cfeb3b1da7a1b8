#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceTable.h"

namespace engine {

// A back end that keeps its voices in a VoiceTable answers these queries from it alike.
class TrackedBackend : public AudioBackend {
public:
    bool IsPaused(VoiceId voice) const override {
        const VoiceTable::Voice* v = voices_.Find(voice);
        return v && v->paused;
    }
    float Time(VoiceId voice) const override {
        const VoiceTable::Voice* v = voices_.Find(voice);
        return v ? v->time : 0.0f;
    }

protected:
    VoiceTable voices_;
};

}  // namespace engine
