#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/TrackedBackend.h"

namespace engine {

// The back end without a device: headless runs and tests. It records every sound played, with
// the gain it got, and plays each for its nominal length (divided by its pitch) of real frame
// time. A test can also end clips at once or move time on by hand.
class NullAudio final : public TrackedBackend {
public:
    struct PlayRecord {
        std::string clip;
        std::string group;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool oneShot = false;
    };

    std::string_view Name() const override { return "null"; }
    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float realDeltaTime) override;
    void StopAll() override;

    // Every Play so far, in order.
    const std::vector<PlayRecord>& Played() const { return played_; }
    void ClearRecords() { played_.clear(); }
    // Ends every voice of the clip now, looping ones included; returns how many.
    int FinishClip(std::string_view clip);
    void AdvanceTime(float seconds) { Update(seconds); }
    // Voices of the clip still playing, and the gain of the first (0 when none).
    int PlayingCount(std::string_view clip) const;
    float CurrentGain(std::string_view clip) const;

private:
    std::vector<PlayRecord> played_;
};

}  // namespace engine
