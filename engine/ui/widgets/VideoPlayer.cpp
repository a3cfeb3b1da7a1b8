/*
 * Simulates playback with a clock and a picture painted on the CPU. The controls change the
 * playing flag or the time and then call DrawFrame, which repaints everything from that state,
 * uploads it and hands the texture to the target. Update advances the clock, handles the end of
 * the clip and otherwise redraws at intervals.
 */
#include "engine/ui/widgets/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(VideoPlayer);
HOPLIN_METHODS(VideoPlayer) {
    m.Add("Play", &VideoPlayer::Play);
    m.Add("Pause", &VideoPlayer::Pause);
    m.Add("Stop", &VideoPlayer::Stop);
    m.Add("Rewind", &VideoPlayer::Rewind);
}

namespace {
constexpr int kFrameWidth = 160;
constexpr int kFrameHeight = 90;
constexpr float kFrameInterval = 0.25f;

// The right and bottom edges are exclusive, and the rectangle is cut to the image: x from 71 to 77
// paints six columns.
void Fill(PixelImage& image, int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
            std::uint8_t* p = image.PixelAt(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 255;
        }
    }
}
}  // namespace

RawImage* VideoPlayer::Target() const {
    if (RawImage* image = targetImage_.Get())
        return image;
    return gameObject().GetComponent<RawImage>();
}

void VideoPlayer::OnEnable() {
    DrawFrame();
    if (playOnAwake_ && !clip_.empty())
        Play();
}

void VideoPlayer::OnDisable() {
    playing_ = false;
}

void VideoPlayer::OnDestroy() {
    // The texture comes from DrawFrame and belongs to this player; disabling keeps it, destroying
    // releases it.
    if (texture_)
        TextureStore::Release(texture_);
    texture_ = {};
}

void VideoPlayer::SetClip(std::string clip, float lengthSeconds) {
    clip_ = std::move(clip);
    length_ = std::max(0.0f, lengthSeconds);
    playing_ = false;
    time_ = 0.0;
    DrawFrame();
}

void VideoPlayer::Play() {
    // Returning here keeps a repeated Play from raising the event again.
    if (playing_)
        return;
    playing_ = true;
    DrawFrame();
    started.Invoke();
}

void VideoPlayer::Pause() {
    playing_ = false;
    DrawFrame();
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
    DrawFrame();
}

void VideoPlayer::Rewind() {
    time_ = 0.0;
    DrawFrame();
}

void VideoPlayer::SetTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, static_cast<double>(length_));
    DrawFrame();
}

void VideoPlayer::Update() {
    if (!playing_)
        return;
    const float dt = Time::UnscaledDeltaTime() * playbackSpeed_;
    time_ += dt;
    if (time_ >= length_) {
        if (isLooping_ && length_ > 0.0f) {
            // Keeps the overshoot, so loops don't drift: 10.3 s in a 10 s clip continues at 0.3 s.
            time_ = std::fmod(time_, static_cast<double>(length_));
        } else {
            time_ = length_;
            playing_ = false;
        }
        // The state is settled before the event, and nothing runs after it, so what a listener
        // changes stays.
        DrawFrame();
        loopPointReached.Invoke();
        return;
    }
    // Counts time scaled by the playback speed, so double speed redraws about twice as often.
    sinceFrame_ += dt;
    if (sinceFrame_ >= kFrameInterval)
        DrawFrame();
}

void VideoPlayer::DrawFrame() {
    sinceFrame_ = 0.0f;
    if (frame_.IsEmpty())
        frame_ = PixelImage(kFrameWidth, kFrameHeight);
    // Covers the previous mark and bar, as the frame is reused.
    Fill(frame_, 0, 0, kFrameWidth, kFrameHeight, 18, 20, 28);
    const int cx = kFrameWidth / 2;
    const int cy = kFrameHeight / 2 - 6;
    if (playing_) {
        Fill(frame_, cx - 9, cy - 12, cx - 3, cy + 12, 220, 220, 230);  // pause bars
        Fill(frame_, cx + 3, cy - 12, cx + 9, cy + 12, 220, 220, 230);
    } else {
        // Each row is one pixel high and narrows away from the middle: 18 pixels at y = 0, 9 at y
        // = 6, none at y = 12.
        for (int y = -12; y <= 12; ++y)  // play triangle
            Fill(frame_, cx - 8, cy + y, cx - 8 + (12 - std::abs(y)) * 3 / 2, cy + y + 1, 220, 220, 230);
    }
    const float progress = length_ > 0.0f ? static_cast<float>(time_ / length_) : 0.0f;
    Fill(frame_, 8, kFrameHeight - 12, kFrameWidth - 8, kFrameHeight - 8, 60, 64, 80);
    // Half way through, 144 * 0.5 = 72 pixels are filled, from x = 8 to 80.
    Fill(frame_, 8, kFrameHeight - 12, 8 + static_cast<int>((kFrameWidth - 16) * progress), kFrameHeight - 8,
         230, 70, 70);
    // Reuses the texture, creating one only when there is none or the update reports failure.
    if (!texture_ || !TextureStore::Update(texture_, frame_.width, frame_.height, frame_.rgba))
        texture_ = TextureStore::Create(frame_, "video:" + clip_);
    if (RawImage* target = Target())
        target->SetTexture(texture_);
}

}  // namespace engine::ui
