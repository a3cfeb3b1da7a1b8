#pragma once

// The game's audio around a full-screen ad: silenced while it shows, then restored, either to
// the saved music and effect switches or to the levels it had before the ad.
class AdAudio {
public:
    // Remembers the levels of now, then silences music and effects.
    void Silence();
    // The saved switches decide (the usual end of an ad).
    void RestoreNormal();
    // Back to the levels of before the ad (a panel that keeps its own audio is on top).
    void RestorePrevious();
    bool Silenced() const { return silenced_; }

private:
    bool silenced_ = false;
    bool captured_ = false;
    float musicDecibels_ = 0.0f;
    float effectsDecibels_ = 0.0f;
};
