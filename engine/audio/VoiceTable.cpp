/*
 * Tracks voices in a vector indexed by slot; an id pairs the slot with the serial that Begin gave
 * out. Find accepts an id only while its voice is active and the serial matches, so an old id
 * cannot reach a slot's next voice. Begin may grow the vector, which makes pointers from Find
 * invalid.
 */
#include "engine/audio/VoiceTable.h"

#include <cmath>

#include "engine/audio/SoundDefinition.h"

namespace engine {

VoiceId VoiceTable::Begin(std::uint32_t slot, const PlayRequest& request) {
    if (slot >= voices_.size())
        voices_.resize(slot + 1);
    Voice& v = voices_[slot];
    v.serial = nextSerial_++;
    // When the counter wraps it skips 0, the serial of a slot that was never begun.
    if (nextSerial_ == 0)
        nextSerial_ = 1;
    v.clip.assign(request.clip);
    v.group.assign(request.group);
    v.gain = request.gain;
    v.pitch = request.pitch > 0.0f ? request.pitch : 1.0f;
    v.length = request.sound ? request.sound->NominalLength() : 0.0f;
    v.time = 0.0f;
    v.loop = request.loop;
    v.oneShot = request.oneShot;
    v.paused = false;
    v.active = true;
    return {slot, v.serial};
}

VoiceTable::Voice* VoiceTable::Find(VoiceId id) {
    if (!id.Valid() || id.slot >= voices_.size())
        return nullptr;
    Voice& v = voices_[id.slot];
    return (v.active && v.serial == id.serial) ? &v : nullptr;
}

const VoiceTable::Voice* VoiceTable::Find(VoiceId id) const {
    // The other Find changes nothing itself, so both can share one lookup.
    return const_cast<VoiceTable*>(this)->Find(id);
}

std::uint32_t VoiceTable::FreeSlot() {
    for (std::uint32_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].active)
            return i;
    }
    return static_cast<std::uint32_t>(voices_.size());
}

void VoiceTable::End(VoiceId id) {
    if (Voice* v = Find(id))
        v->active = false;
}

void VoiceTable::EndAll() {
    for (Voice& v : voices_)
        v.active = false;
}

void VoiceTable::Advance(float realDeltaTime, bool endAtLength) {
    for (Voice& v : voices_) {
        if (!v.active || v.paused)
            continue;
        // Time counts at the clip's own speed: 0.1 s at pitch 2 adds 0.2.
        v.time += realDeltaTime * v.pitch;
        if (v.length <= 0.0f || v.time < v.length)
            continue;
        // A loop keeps what runs past its end: 2.3 s into a 2 s clip becomes 0.3.
        if (v.loop)
            v.time = std::fmod(v.time, v.length);
        else if (endAtLength)
            v.active = false;
        else
            v.time = v.length;
    }
}

}  // namespace engine
