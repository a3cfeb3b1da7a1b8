/*
 * Stands in for a device by bookkeeping alone: Play logs the request and opens a voice in the
 * table, and the other calls look that voice up by its id. Once a voice has ended its id finds
 * nothing, so later calls with it have no effect.
 */
#include "engine/audio/NullAudio.h"

namespace engine {

VoiceId NullAudio::Play(const PlayRequest& request) {
    played_.push_back({std::string(request.clip), std::string(request.group), request.gain, request.pitch,
                       request.loop, request.oneShot});
    return voices_.Begin(voices_.FreeSlot(), request);
}

void NullAudio::Stop(VoiceId voice) {
    voices_.End(voice);
}

void NullAudio::Pause(VoiceId voice) {
    if (VoiceTable::Voice* v = voices_.Find(voice))
        v->paused = true;
}

void NullAudio::Resume(VoiceId voice) {
    if (VoiceTable::Voice* v = voices_.Find(voice))
        v->paused = false;
}

void NullAudio::SetGain(VoiceId voice, float gain) {
    if (VoiceTable::Voice* v = voices_.Find(voice))
        v->gain = gain;
}

bool NullAudio::IsPlaying(VoiceId voice) const {
    const VoiceTable::Voice* v = voices_.Find(voice);
    return v && !v->paused;
}

void NullAudio::Update(float realDeltaTime) {
    // With `true` the table itself ends voices: a 0.5 s clip at pitch 2 is gone after 0.25 s. A
    // looping voice, or one of unknown length, goes on until it is stopped.
    voices_.Advance(realDeltaTime, true);
}

void NullAudio::StopAll() {
    voices_.EndAll();
}

int NullAudio::FinishClip(std::string_view clip) {
    int count = 0;
    for (VoiceTable::Voice& v : voices_.Voices()) {
        // Paused voices are ended and counted too, unlike in PlayingCount.
        if (v.active && v.clip == clip) {
            v.active = false;
            ++count;
        }
    }
    return count;
}

int NullAudio::PlayingCount(std::string_view clip) const {
    int count = 0;
    for (const VoiceTable::Voice& v : voices_.Voices())
        count += (v.active && !v.paused && v.clip == clip) ? 1 : 0;
    return count;
}

float NullAudio::CurrentGain(std::string_view clip) const {
    for (const VoiceTable::Voice& v : voices_.Voices()) {
        if (v.active && v.clip == clip)
            return v.gain;
    }
    return 0.0f;
}

}  // namespace engine
