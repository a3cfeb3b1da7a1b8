#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenAccessor.h"
#include "engine/tween/TweenGradient.h"
#include "engine/tween/TweenShapes.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

enum class LoopType : int {
    Restart = 0,      // every loop runs from the start again
    Yoyo = 1,         // every other loop runs backwards
    Incremental = 2,  // every loop continues from where the last ended (tweeners only)
};
HOPLIN_ENUM(LoopType, Restart, Yoyo, Incremental)

// Angles of rotation tweens.
enum class RotateMode : int {
    Fast = 0,           // each angle the shortest way (at most 180 degrees)
    FastBeyond360 = 1,  // the angles as given, so -360 is one full turn
};
HOPLIN_ENUM(RotateMode, Fast, FastBeyond360)

// How a tweener turns its eased progress into a value.
enum class TweenShape { Lerp, Punch, Shake, Jump, Path, Gradient };

// A callback of a sequence, or a tween nested in it, at a time of the sequence.
struct SequenceItem {
    float at = 0.0f;
    std::uint32_t child = 0;  // slot of the nested tween; unused for callbacks
    bool isCallback = false;
    std::function<void()> callback;
};

// One pooled tween or sequence. Engine-internal: game code holds Tween and Sequence handles.
// Everything here is reset, not freed, when the slot returns to the pool, so vectors and
// functions keep their storage for the next tween.
struct TweenState {
    // Identity and lifecycle.
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool isSequence = false;
    bool nested = false;  // owned by a sequence, which drives it
    bool playing = true;
    bool delayDone = false;
    bool started = false;  // start values captured
    bool complete = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool relative = false;

    // Timing. `elapsed` counts seconds after the delay, over all loops.
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    float delayElapsed = 0.0f;
    double elapsed = 0.0;
    int completedLoops = 0;

    Ease ease = Ease::Unset;
    EaseShape easeShape;
    EaseCurve easeCurve;

    TweenTarget target;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onKill;

    // Tweeners.
    TweenAccessor accessor;
    TweenShape shape = TweenShape::Lerp;
    TweenValue start;
    TweenValue end;            // for punch and shake: the strength
    unsigned writeMask = 0xF;  // components taken from the tween; the others are kept as read
    RotateMode rotateMode = RotateMode::FastBeyond360;
    bool rotation = false;  // angles in degrees: Fast mode turns the shortest way
    int swings = 2;
    float elasticity = 1.0f;
    ShakeSettings shake;
    float jumpPower = 0.0f;
    int jumpCount = 1;
    std::vector<Vector3> pathPoints;
    CubicBezierPath path;
    TweenGradient gradient;

    // Sequences.
    std::vector<SequenceItem> items;  // sorted by time, stable
    float lastStart = 0.0f;           // where Join places the next tween
    double sequenceTime = -1.0;       // sequence time last rendered; -1: before the start

    // Endless loops of a tween that takes no time would never end; they count as one loop.
    int EffectiveLoops() const { return (loops < 0 && duration <= 0.0f) ? 1 : loops; }
    double LoopsDuration() const;  // infinite for endless loops
};

}  // namespace engine
