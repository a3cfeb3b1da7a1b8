#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneEvent.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextureStore.h"

namespace engine::ui {

class RawImage;

// A stand-in for video playback: the game ships no video decoder, so a "clip" is a name and a
// length, time runs while it plays, and the target image shows a placeholder frame (a dark
// frame with a play or pause mark and a progress bar) refreshed a few times a second. Started
// fires when playback starts, LoopPointReached at the end of the clip (every loop when looping).
class VideoPlayer : public Component {
    HOPLIN_COMPONENT(VideoPlayer)
public:
    template <class V>
    void Fields(V& v) {
        v("Clip", clip_);
        v("Length", length_);
        v("PlayOnAwake", playOnAwake_);
        v("IsLooping", isLooping_);
        v("PlaybackSpeed", playbackSpeed_);
        v("TargetImage", targetImage_);
        v("Started", started);
        v("LoopPointReached", loopPointReached);
    }

    SceneEvent started;
    SceneEvent loopPointReached;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    const std::string& Clip() const { return clip_; }
    // A new clip starts from the beginning, stopped.
    void SetClip(std::string clip, float lengthSeconds);
    void Play();
    void Pause();
    // Back to the start, not playing.
    void Stop();
    // Back to the start, playing or paused as before.
    void Rewind();
    bool IsPlaying() const { return playing_; }
    double Time() const { return time_; }
    void SetTime(double seconds);
    float Length() const { return length_; }
    bool IsLooping() const { return isLooping_; }
    void SetLooping(bool looping) { isLooping_ = looping; }
    void SetTargetImage(RawImage* image) { targetImage_ = image; }
    // The placeholder frame as last drawn (tests).
    const PixelImage& Frame() const { return frame_; }

private:
    RawImage* Target() const;
    void DrawFrame();

    std::string clip_;
    float length_ = 10.0f;
    bool playOnAwake_ = true;
    bool isLooping_ = false;
    float playbackSpeed_ = 1.0f;
    Ref<RawImage> targetImage_;
    bool playing_ = false;
    double time_ = 0.0;
    float sinceFrame_ = 0.0f;
    PixelImage frame_;
    TextureId texture_;
};

}  // namespace engine::ui
