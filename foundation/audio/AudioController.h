#pragma once

#include <functional>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "foundation/data/AudioTypes.h"
#include "foundation/data/SoundEffectData.h"
#include "ui/data/UITypes.h"

namespace engine {
class AudioListener;
class AudioSource;
}  // namespace engine
class SoundEffect;

// The game's one audio component: the listener, the looping music and the two master volumes of
// the mixer ("BGMControllerVolume", "SFXControllerVolume"), and one-shot sound effects through
// pooled sound players. It keeps the first instance across scene loads.
class AudioController : public engine::Singleton<AudioController>, public AudioTypes {
    HOPLIN_COMPONENT(AudioController)
public:
    float _waitTimeSinceSceneLoad = 0.01f;
    ConfigurationFlags _configurationFlags = ConfigurationFlags::None;
    engine::TransformRef _followTargetTransform;
    float _smoothingRate = 0.125f;

    template <class V>
    void Fields(V& v) {
        v("_waitTimeSinceSceneLoad", _waitTimeSinceSceneLoad);
        v("_configurationFlags", _configurationFlags);
        v("_followTargetTransform", _followTargetTransform);
        v("_smoothingRate", _smoothingRate);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Null when nothing plays: a panel that silences effects, the scene just loaded, a missing
    // row, a single-source row already playing, or no free player. A repeating row plays until
    // the returned player is cancelled or `owner` (when given) goes.
    SoundEffect* PlaySoundEffect(SoundEffectType soundEffectType, bool shop = false,
                                 engine::GameObject* owner = nullptr);
    SoundEffect* PlayOneShotSoundEffect(const SoundEffectData& data, SoundEffectType rowType,
                                        engine::GameObject* owner = nullptr);
    void PlayButtonClick();
    void PlayNextPrevButtonSFX();

    void SwitchAndPlay(BGMType bgm);
    void PlayBackgroundMusic();
    void StopBackgroundMusic();
    bool IsBackgroundMusicPlaying() const;
    // Levels 0..1 of the options panel's sliders.
    void SetBackgroundMusicVolume(float volume);
    void SetSoundEffectsVolume(float volume);
    void StopAudio();
    void SetAudioToNormalValue();
    void SnapAudioListenerToTarget();

    engine::AudioSource* BackgroundMusicSource() const;
    // What the status line shows: the music's clip and the effects played so far.
    const std::string& CurrentMusicClip() const;
    int SoundEffectsPlayed() const { return soundEffectsPlayed_; }
    const std::string& LastSoundEffect() const { return lastSoundEffect_; }

    // Replaces the panel stack as the source of the panel on top (tests); null restores it.
    using ActivePanelQuery = std::function<UITypes::UIType()>;
    static void SetActivePanelQuery(ActivePanelQuery query);

    static constexpr float kMusicFadeSeconds = 0.2f;

private:
    static UITypes::UIType ActivePanel();
    bool SceneJustLoaded();
    void SetUpMusic();
    void FollowTarget();
    bool Follows() const;

    engine::Ref<engine::AudioListener> _audioListener;
    engine::Ref<engine::AudioSource> _backgroundMusicAudioSource;
    engine::Vector3 referenceVelocity{0.0f, 0.0f, 0.0f};
    engine::Tween musicFade_;
    std::string sceneSeen_;
    double sceneSeenAt_ = 0.0;
    int soundEffectsPlayed_ = 0;
    std::string lastSoundEffect_ = "none";
};
