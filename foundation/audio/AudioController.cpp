/*
 * Keeps one looping music source running and passes sound effects to pooled SoundEffect players.
 * Awake claims the singleton, fills the music source from the initial row and starts it; Start
 * then mutes both mixer volumes, so sound is heard only once SetAudioToNormalValue or a volume
 * setter raises them. Update restarts music that has stopped and moves the listener, except under
 * the Privacy panel. An effect request passes the panel, scene age and single-source tests before
 * a player is taken from the pool.
 */
#include "foundation/audio/AudioController.h"

#include <limits>

#include "devtools/logging/Debug.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Smoothing.h"
#include "engine/util/Random.h"
#include "foundation/audio/AudioAsset.h"
#include "foundation/audio/AudioStatusFields.h"
#include "foundation/audio/AudioVolume.h"
#include "foundation/audio/SoundEffect.h"
#include "foundation/pools/PoolController.h"
#include "foundation/save/SaveGameController.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(AudioController);

namespace {

// A static inside a function is built on first use, so the query can be set whatever the order of
// static initialisation.
AudioController::ActivePanelQuery& PanelQuery() {
    static AudioController::ActivePanelQuery query;
    return query;
}

// A lasting string, because CurrentMusicClip returns a reference and could not return one to a
// temporary.
const std::string kNoMusic = "none";

}  // namespace

void AudioController::SetActivePanelQuery(ActivePanelQuery query) {
    PanelQuery() = std::move(query);
}

// A query that was set wins over the panel stack. With neither available the answer is Game, which
// silences no effects.
UITypes::UIType AudioController::ActivePanel() {
    if (const ActivePanelQuery& query = PanelQuery()) {
        return query();
    }
    const UIController* panels = UIController::Instance();
    return panels ? panels->ActiveUI() : UITypes::UIType::Game;
}

void AudioController::Awake() {
    // A failed claim leaves before a listener or music source is added, so a duplicate cannot
    // start a second track; its later PlayBackgroundMusic calls find no source and do nothing.
    if (!ClaimInstance()) {
        return;
    }
    _audioListener = gameObject().GetComponent<engine::AudioListener>();
    if (_audioListener.Get() == nullptr) {
        _audioListener = gameObject().AddComponent<engine::AudioListener>();
    }
    // Counts the first scene as just loaded, so effects requested during its start-up are held
    // back like those after any later load.
    sceneSeen_ = engine::SceneManager::ActiveSceneName();
    sceneSeenAt_ = engine::Time::TimeSinceStart();
    RegisterAudioStatusFields();
    SetUpMusic();
    PlayBackgroundMusic();
}

void AudioController::SetUpMusic() {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    _backgroundMusicAudioSource = source;
    source->Loop = true;
    source->IgnoreListenerVolume = true;
    source->PlayOnAwake = true;
    const AudioAsset& asset = AudioAsset::Instance();
    // With no row the source still exists but holds no clip, so SwitchAndPlay can give it one
    // later.
    const BackgroundMusicData* music = asset.FindMusic(asset.InitialBGM);
    if (music == nullptr) {
        return;
    }
    source->Volume = music->Volume;
    source->Pitch = engine::LooksRandom::Range(music->PitchRange.x, music->PitchRange.y);
    source->Clip = music->AudioClip;
    source->Output = music->AudioMixerGroup;
}

void AudioController::Start() {
    StopAudio();
}

void AudioController::Update() {
    // Called for its side effect: it records a scene change in the frame where it is first seen,
    // even if nobody asks for an effect. The result is not needed here.
    SceneJustLoaded();
    if (ActivePanel() == UITypes::UIType::Privacy) {
        return;
    }
    PlayBackgroundMusic();
    if (Follows() && _followTargetTransform.Get() != nullptr) {
        FollowTarget();
    }
}

bool AudioController::Follows() const {
    return (static_cast<int>(_configurationFlags) & static_cast<int>(ConfigurationFlags::FollowTarget)) != 0;
}

void AudioController::FollowTarget() {
    engine::Transform& own = transform();
    const engine::Vector3 target = _followTargetTransform->Position();
    // SmoothDamp keeps its speed in referenceVelocity from one frame to the next, so that has to
    // stay a member; a local would restart the motion every frame. Infinity means no speed limit.
    own.SetPosition(engine::Mathf::SmoothDamp(own.Position(), target, referenceVelocity, _smoothingRate,
                                              std::numeric_limits<float>::infinity(),
                                              engine::Time::DeltaTime()));
}

void AudioController::SnapAudioListenerToTarget() {
    if (!Follows()) {
        return;
    }
    if (_followTargetTransform.Get() == nullptr) {
        Debug::LogError("No Follow Target Specified, ignoring method call");
        return;
    }
    transform().SetPosition(_followTargetTransform->Position());
}

// A load replaces the scene at the end of a frame, so the first look after it (a play request
// of the new scene's start-up, or the next frame) finds the new name.
bool AudioController::SceneJustLoaded() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const double now = engine::Time::TimeSinceStart();
    if (scene != sceneSeen_) {
        sceneSeen_ = scene;
        sceneSeenAt_ = now;
    }
    // With the default wait of 0.01 s, a scene first seen at 5.000 s drops an effect requested at
    // 5.004 s and lets one at 5.016 s through.
    return now - sceneSeenAt_ < static_cast<double>(_waitTimeSinceSceneLoad);
}

SoundEffect* AudioController::PlaySoundEffect(SoundEffectType soundEffectType, bool shop,
                                              engine::GameObject* owner) {
    const UITypes::UIType panel = ActivePanel();
    if (panel == UITypes::UIType::Privacy) {
        return nullptr;
    }
    // Requests marked as shop sounds pass on these two panels, whereas the Privacy test above
    // stops them as well.
    if (!shop && (panel == UITypes::UIType::PremiumShop || panel == UITypes::UIType::LootBox)) {
        return nullptr;
    }
    const SoundEffectData* row = AudioAsset::Instance().FindSoundEffect(soundEffectType);
    if (row == nullptr) {
        return nullptr;
    }
    return PlayOneShotSoundEffect(*row, soundEffectType, owner);
}

SoundEffect* AudioController::PlayOneShotSoundEffect(const SoundEffectData& data, SoundEffectType rowType,
                                                     engine::GameObject* owner) {
    if (SceneJustLoaded()) {
        return nullptr;
    }
    // The search among children works because players are parented to this object further down.
    // One child with the same row type is enough to refuse the request.
    if (data.Has(SoundEffectData::ConfigurationFlags::AllowOnlyOneSource)) {
        std::vector<SoundEffect*> players;
        gameObject().GetComponentsInChildren(players);
        for (const SoundEffect* player : players) {
            if (player->SoundEffectType == rowType) {
                return nullptr;
            }
        }
    }
    PoolController* pools = PoolController::Instance();
    engine::GameObject* copy =
        pools ? pools->GetPooledDefault(WorldTypes::DefaultType::AudioSource) : nullptr;
    SoundEffect* player = copy ? copy->GetComponent<SoundEffect>() : nullptr;
    if (player == nullptr) {
        if (copy != nullptr) {
            Debug::LogError("The sound player template has no SoundEffect component");
        }
        return nullptr;
    }
    // The player is activated first, since IsOut below reads the active state, and the row, type
    // and owner are filled in before Setup, which starts playing from them at once.
    copy->SetActive(true);
    copy->transform().SetParent(&transform(), true);
    player->SoundEffectData = data;
    player->SoundEffectType = rowType;
    player->SetOwner(owner);
    player->Setup(WorldTypes::DefaultType::AudioSource);
    ++soundEffectsPlayed_;
    lastSoundEffect_ = std::string(engine::EnumName(rowType));
    // Setup may already have sent the player back for want of a source or a clip. The caller then
    // gets null instead of a player it does not hold.
    return player->IsOut() ? player : nullptr;
}

void AudioController::PlayButtonClick() {
    PlaySoundEffect(SoundEffectType::OnClickSmallButton, false);
}

void AudioController::PlayNextPrevButtonSFX() {
    PlaySoundEffect(SoundEffectType::OnClickNextPrevButton, false);
}

void AudioController::SwitchAndPlay(BGMType bgm) {
    const BackgroundMusicData* music = AudioAsset::Instance().FindMusic(bgm);
    engine::AudioSource* source = _backgroundMusicAudioSource.Get();
    // Asking for the clip the source already holds leaves it playing without a restart or a fade.
    if (music == nullptr || source == nullptr || source->Clip == music->AudioClip) {
        return;
    }
    // Copied by value, because the callback below runs after this method has returned and should
    // not depend on the row pointer.
    const std::string clip = music->AudioClip;
    const float volume = music->Volume;
    // Ends a fade that is still running, so that two tweens do not pull the volume in different
    // directions.
    musicFade_.Kill();
    // The volume falls to 0, the clip is swapped in silence, and the volume rises to the new row's
    // value. From 0.6 to a row with 0.8 this takes 0.2 s down and 0.2 s up.
    musicFade_ = engine::Tween::To([source] { return source->Volume; },
                                   [source](float v) { source->Volume = v; }, 0.0f, kMusicFadeSeconds)
                     .SetTarget(source)
                     .OnComplete([this, source, clip, volume] {
                         // The source has to stop first, because PlayBackgroundMusic does nothing
                         // while it is still playing.
                         source->Stop();
                         source->Clip = clip;
                         PlayBackgroundMusic();
                         musicFade_ = engine::Tween::To([source] { return source->Volume; },
                                                        [source](float v) { source->Volume = v; }, volume,
                                                        kMusicFadeSeconds)
                                          .SetTarget(source);
                     });
}

void AudioController::PlayBackgroundMusic() {
    engine::AudioSource* source = _backgroundMusicAudioSource.Get();
    if (source != nullptr && !source->IsPlaying()) {
        Debug::Log("Play BGM");
        source->Play();
    }
}

// The music stays stopped only until the next Update outside the Privacy panel, which starts it
// again. Lasting silence goes through the mixer volume instead.
void AudioController::StopBackgroundMusic() {
    if (engine::AudioSource* source = _backgroundMusicAudioSource.Get()) {
        source->Stop();
    }
}

bool AudioController::IsBackgroundMusicPlaying() const {
    const engine::AudioSource* source = _backgroundMusicAudioSource.Get();
    return source != nullptr && source->IsPlaying();
}

engine::AudioSource* AudioController::BackgroundMusicSource() const {
    return _backgroundMusicAudioSource.Get();
}

// The reference points into the source or to kNoMusic, so its text changes with the clip; copy it
// to keep a name.
const std::string& AudioController::CurrentMusicClip() const {
    const engine::AudioSource* source = _backgroundMusicAudioSource.Get();
    return source != nullptr && !source->Clip.empty() ? source->Clip : kNoMusic;
}

void AudioController::SetBackgroundMusicVolume(float volume) {
    engine::AudioMixer::Main().SetFloat(engine::AudioMixer::kMusicVolume,
                                        AudioVolume::LevelToDecibels(volume));
}

void AudioController::SetSoundEffectsVolume(float volume) {
    engine::AudioMixer::Main().SetFloat(engine::AudioMixer::kEffectsVolume,
                                        AudioVolume::LevelToDecibels(volume));
}

// Mutes at the mixer only: the music source plays on unheard, so raising the volume later does not
// restart the track.
void AudioController::StopAudio() {
    SetBackgroundMusicVolume(0.0f);
    SetSoundEffectsVolume(0.0f);
}

void AudioController::SetAudioToNormalValue() {
    const SaveGameController* save = SaveGameController::Instance();
    // Without a save controller both switches count as on, which gives level 1, or 0 dB.
    const bool music = save == nullptr || save->SaveGameData().BackgroundMusicEnabled;
    const bool effects = save == nullptr || save->SaveGameData().SoundEffectsEnabled;
    SetBackgroundMusicVolume(music ? 1.0f : 0.0f);
    SetSoundEffectsVolume(effects ? 1.0f : 0.0f);
}
