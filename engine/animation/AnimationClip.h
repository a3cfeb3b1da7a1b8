#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MethodTable.h"

namespace engine {

// What a track animates on the object at its path.
enum class AnimatedProperty : std::uint8_t {
    LocalPosition = 0,
    LocalScale = 1,
    RotationZ = 2,  // local Euler z, degrees
    Color = 3,      // the colour of the object's colour target (a SpriteRenderer, ...)
    Sprite = 4,     // the sprite name of the object's sprite target
    Active = 5,     // the object's active flag
};

enum class KeyInterpolation : std::uint8_t {
    Linear = 0,
    Step = 1,    // holds each key until the next
    Smooth = 2,  // ease in and out between keys
};

struct AnimationKey {
    float time = 0.0f;
    std::array<float, 4> values{};  // x, y, z / r, g, b, a / degrees / 1 or 0 for Active
    std::string text;               // sprite names
};

// One animated property of one object below the animator. `components` masks which of the
// values the track writes (bit 0 = x or r, ...), so "localPosition.y" moves only y.
struct AnimationTrack {
    std::string path;  // from the animator's object, "" for itself, "Body/Arm" for a descendant
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::uint8_t components = 0xf;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<AnimationKey> keys;  // in time order

    // The value at `time`: interpolated between keys, held before the first and after the last.
    std::array<float, 4> SampleValues(float time) const;
    const std::string& SampleText(float time) const;
};

// A named call at a time of the clip, sent to every component of the animator's object that
// has a method of that name.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    MethodArgument argument;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds; at least the last key's time
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order
};

}  // namespace engine
