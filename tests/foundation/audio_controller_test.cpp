// The audio controller over the null back end: what reaches the back end for a sound request,
// which requests are refused (scene just loaded, panels, single-source rows, missing rows), how
// sound players come back to their pool, the music switch and the mixer's two volumes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/util/LogCapture.h"
#include "foundation/assets/AssetController.h"
#include "foundation/assets/ContentValidation.h"
#include "foundation/audio/AudioAsset.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioVolume.h"
#include "foundation/audio/SoundEffect.h"
#include "foundation/pools/PoolCollection.h"
#include "foundation/pools/PoolController.h"
#include "support/WorldFixture.h"

namespace {

using Sound = AudioTypes::SoundEffectType;
using Flags = SoundEffectData::ConfigurationFlags;
using Panel = UITypes::UIType;

SoundEffectData Row(std::string clip, Flags flags = Flags::None, float volume = 1.0f) {
    SoundEffectData row;
    // An empty name leaves the clip list empty instead of storing an empty entry, which is how the
    // row without clips is made.
    if (!clip.empty()) {
        row.AudioClipList = {std::move(clip)};
    }
    row.SoundEffectFlags = flags;
    row.Volume = volume;
    return row;
}

class AudioControllerTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Audio::UseNull();
        engine::AudioMixer::Main().Reset();
        engine::SoundDefinition half;
        // The test steps are measured against these lengths: an effect falls silent after 0.5 s,
        // while a theme lasts 2 s.
        half.duration = 0.5f;
        engine::SoundLibrary::Register("half", half);
        engine::SoundLibrary::Register("other", half);
        engine::SoundDefinition theme;
        theme.duration = 2.0f;
        engine::SoundLibrary::Register("theme_a", theme);
        engine::SoundLibrary::Register("theme_b", theme);

        auto pools = std::make_shared<PoolCollection>();
        PooledDefaultData players;
        players.ObjectPrefab.name = "PooledAudioSource";
        players.Type = WorldTypes::DefaultType::AudioSource;
        players.Amount = 3;
        // Three players and no growth make the pool countable: a player that was not given back
        // shows up as a refused request.
        players.CanGrow = false;
        pools->PooledDefaultDictionary.insert_or_assign(players.Type, players);
        PoolCollection::Provide(pools);

        asset_ = std::make_shared<AudioAsset>();
        asset_->BackgroundMusicDictionary.insert_or_assign(
            AudioTypes::BGMType::MainTheme, BackgroundMusicData{"theme_a", 0.8f, {1, 1}, "BGM"});
        asset_->BackgroundMusicDictionary.insert_or_assign(
            AudioTypes::BGMType::Disco, BackgroundMusicData{"theme_b", 0.5f, {1, 1}, "BGM"});
        asset_->SoundEffectDictionary.insert_or_assign(Sound::Lasers, Row("half", Flags::None, 0.6f));
        asset_->SoundEffectDictionary.insert_or_assign(Sound::Collect, Row("other"));
        // This row shares its clip with Lasers, so the single-source test can tell whether players
        // are matched by their sound type or merely by the clip they play.
        asset_->SoundEffectDictionary.insert_or_assign(Sound::Magnet, Row("half", Flags::AllowOnlyOneSource));
        asset_->SoundEffectDictionary.insert_or_assign(Sound::Gas, Row("other", Flags::AllowRepeating));
        asset_->SoundEffectDictionary.insert_or_assign(Sound::Poof, Row(""));
        AudioAsset::Provide(asset_);
        // The query captures the fixture, so panel_ can be changed in the middle of a test and
        // takes effect with the next request. TearDown has to remove it before the fixture is
        // gone.
        AudioController::SetActivePanelQuery([this] { return panel_; });
    }
    void TearDown() override {
        // The query, the provided assets, the sound library, the back end and the mixer are
        // reached through static calls and would outlive the test, so each is put back here before
        // the world is taken down.
        AudioController::SetActivePanelQuery(nullptr);
        AudioAsset::Forget();
        PoolCollection::Forget();
        engine::SoundLibrary::Clear();
        engine::Audio::UseNull();
        engine::AudioMixer::Main().Reset();
        WorldFixture::TearDown();
    }

    // The controllers of the game scene, a few frames after its load.
    AudioController& StartScene(int framesAfterLoad = 2) {
        // The fixture's assets must be provided before this call, as the controllers come to life
        // with the scene. With framesAfterLoad at 0 the caller is left at the moment right after
        // the load, which one test needs.
        LoadSceneText("Game", R"({"objects": [
            {"name": "PoolController", "components": [{"type": "PoolController"}]},
            {"name": "AudioController", "components": [{"type": "AudioController"}]}]})");
        StepFrames(framesAfterLoad);
        return *AudioController::Instance();
    }
    engine::NullAudio& null() { return *engine::Audio::Null(); }
    int PlaysOf(const std::string& clip) const {
        int plays = 0;
        for (const auto& record : engine::Audio::Null()->Played()) {
            plays += record.clip == clip ? 1 : 0;
        }
        return plays;
    }
    static float Decibels(const char* parameter) {
        // The start value of 1 matches none of the decibel values the tests expect, so a parameter
        // the mixer does not fill in cannot pass by chance.
        float decibels = 1.0f;
        engine::AudioMixer::Main().GetFloat(parameter, decibels);
        return decibels;
    }

    std::shared_ptr<AudioAsset> asset_;
    Panel panel_ = Panel::Game;
};

TEST_F(AudioControllerTest, AnEffectPlaysItsRowThroughTheEffectsGroupAndItsPlayerReturnsOnceSilent) {
    AudioController& audio = StartScene();
    // The background music has already started with the scene. Clearing the records makes the
    // effect the first and only entry looked at below.
    null().ClearRecords();

    SoundEffect* player = audio.PlaySoundEffect(Sound::Lasers);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(null().Played().size(), 1u);
    EXPECT_EQ(null().Played()[0].clip, "half");
    EXPECT_EQ(null().Played()[0].group, "SFX");
    EXPECT_TRUE(null().Played()[0].oneShot);
    EXPECT_EQ(player->transform().Parent(), &audio.transform());
    EXPECT_EQ(audio.SoundEffectsPlayed(), 1);
    EXPECT_EQ(audio.LastSoundEffect(), "Lasers");

    // The clip lasts 0.5 s, so the player is still out at 0.4 s and back at 0.7 s.
    StepSeconds(0.4f);
    EXPECT_TRUE(player->IsOut());
    StepSeconds(0.3f);
    EXPECT_FALSE(player->IsOut()) << "silent after its 0.5 s clip, so back in the pool";
}

TEST_F(AudioControllerTest, NothingPlaysRightAfterASceneLoad) {
    AudioController& audio = StartScene(0);
    EXPECT_EQ(audio.PlaySoundEffect(Sound::Lasers), nullptr);
    // A single frame is enough to lift the block, so this pins its length as well as its
    // existence.
    StepFrames(1);
    EXPECT_NE(audio.PlaySoundEffect(Sound::Lasers), nullptr);
}

TEST_F(AudioControllerTest, PanelsDecideWhichRequestsPlay) {
    AudioController& audio = StartScene();
    struct Case {
        Panel panel;
        bool shop;
        bool plays;
    };
    // The privacy panel refuses even a request marked as coming from the shop, while the shop and
    // loot box panels let through only marked ones.
    for (const Case& c : {Case{Panel::Game, false, true}, Case{Panel::Privacy, true, false},
                          Case{Panel::PremiumShop, false, false}, Case{Panel::PremiumShop, true, true},
                          Case{Panel::LootBox, false, false}, Case{Panel::LootBox, true, true}}) {
        panel_ = c.panel;
        SoundEffect* player = audio.PlaySoundEffect(Sound::Collect, c.shop);
        EXPECT_EQ(player != nullptr, c.plays) << engine::EnumName(c.panel) << " shop " << c.shop;
        if (player != nullptr) {
            // Cancelling frees the player at once, so a later refusal comes from the panel and not
            // from a pool of three that has run out.
            player->Cancel();
        }
    }
}

TEST_F(AudioControllerTest, ASingleSourceRowWaitsOnlyForItsOwnPlayers) {
    AudioController& audio = StartScene();
    // This player is still busy with the same clip when Magnet is asked for, which makes it a real
    // test of what counts as the row's own player.
    ASSERT_NE(audio.PlaySoundEffect(Sound::Lasers), nullptr);
    SoundEffect* first = audio.PlaySoundEffect(Sound::Magnet);
    ASSERT_NE(first, nullptr) << "an unrelated sound does not block it";
    EXPECT_EQ(audio.PlaySoundEffect(Sound::Magnet), nullptr);
    // The 0.5 s clip has ended by then and its player has gone back, so the row is free again.
    StepSeconds(0.7f);
    EXPECT_NE(audio.PlaySoundEffect(Sound::Magnet), nullptr) << "its earlier player has gone back";
}

TEST_F(AudioControllerTest, BrokenRowsAreLoggedAndGiveTheirPlayerBack) {
    AudioController& audio = StartScene();
    engine::LogCapture log;
    EXPECT_EQ(audio.PlaySoundEffect(Sound::Poof), nullptr) << "a row without clips";
    // The two failures are told apart in the log: a row without clips is a warning, a missing row
    // an error. Neither may throw or keep a player.
    EXPECT_EQ(audio.PlaySoundEffect(Sound::Footsteps), nullptr) << "no row at all";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Poof has no clip"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no row for Footsteps"));
    // All three players are still in the pool.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(audio.PlaySoundEffect(Sound::Lasers), nullptr);
    }
    // The three successes above and this refusal together show that exactly three players were
    // left, so the broken requests cost none.
    EXPECT_EQ(audio.PlaySoundEffect(Sound::Lasers), nullptr) << "the pool may not grow";
}

TEST_F(AudioControllerTest, ARepeatingSoundPlaysOnUntilItsOwnerGoes) {
    AudioController& audio = StartScene();
    engine::GameObject* owner = engine::GameObject::Create("conveyor");
    SoundEffect* player = audio.PlaySoundEffect(Sound::Gas, false, owner);
    ASSERT_NE(player, nullptr);
    StepSeconds(1.8f);
    EXPECT_TRUE(player->IsOut());
    // In 1.8 s a clip of 0.5 s can end three times. Asking for at least three plays leaves room
    // for the short gap before each restart.
    EXPECT_GE(PlaysOf("other"), 3) << "played again each time it fell silent";

    world().Destroy(owner);
    // The sound is not required to break off with its owner. At most 0.5 s of the clip is left, so
    // after 0.7 s it must have run out without being started again.
    StepSeconds(0.7f);
    EXPECT_FALSE(player->IsOut());
    const int plays = PlaysOf("other");
    // A sound that still repeated would play about twice more in this second, so an unchanged
    // count shows that it has really ended.
    StepSeconds(1.0f);
    EXPECT_EQ(PlaysOf("other"), plays);
}

TEST_F(AudioControllerTest, SwitchingTheMusicFadesOutSwapsAndFadesInToTheRowVolume) {
    AudioController& audio = StartScene();
    engine::AudioSource& music = *audio.BackgroundMusicSource();
    EXPECT_EQ(music.Clip, "theme_a");
    EXPECT_TRUE(music.Loop);
    EXPECT_FLOAT_EQ(music.Volume, 0.8f);
    EXPECT_TRUE(audio.IsBackgroundMusicPlaying());

    audio.SwitchAndPlay(AudioTypes::BGMType::MainTheme);
    // The theme asked for is the one already loaded. A fade begun by mistake would have lowered
    // the volume by now, as the switch to Disco below does in the same time.
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(music.Volume, 0.8f) << "the music already loaded is left alone";

    audio.SwitchAndPlay(AudioTypes::BGMType::Disco);
    StepSeconds(0.1f);
    EXPECT_LT(music.Volume, 0.8f);
    EXPECT_EQ(music.Clip, "theme_a");
    // Counted from the request, the checks fall at 0.1 s with the old theme fading, at 0.25 s with
    // the new clip in place and at 0.55 s with the fade in complete. Changing the fade lengths
    // means moving these steps too.
    StepSeconds(0.15f);
    EXPECT_EQ(music.Clip, "theme_b");
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(music.Volume, 0.5f);
    EXPECT_EQ(null().PlayingCount("theme_b"), 1);
    // Both themes run through one source, so the old one must have stopped when the clip was
    // swapped and must not play on beneath the new one.
    EXPECT_EQ(null().PlayingCount("theme_a"), 0);

    audio.StopBackgroundMusic();
    // This is read before any frame runs, since the controller starts the music again on its next
    // update.
    EXPECT_FALSE(audio.IsBackgroundMusicPlaying());
    StepFrames(1);
    EXPECT_TRUE(audio.IsBackgroundMusicPlaying()) << "a stopped music source starts again";
    // The panel has to change before the music is stopped, otherwise the next frame would start it
    // again as it did above.
    panel_ = Panel::Privacy;
    audio.StopBackgroundMusic();
    StepFrames(2);
    EXPECT_FALSE(audio.IsBackgroundMusicPlaying()) << "except on the privacy screen";
}

TEST_F(AudioControllerTest, VolumesAreSetInDecibelsOnTheMixer) {
    struct Case {
        float level;
        float decibels;
    };
    // The scale is logarithmic: halving the level takes off 16.37 dB, so 0.5 gives -16.37 and 0.25
    // gives -32.73. Zero and negative levels have no logarithm and get -80. That is no lower
    // bound, as the level 0.01 comes out at -108.73.
    for (const Case& c : {Case{1.0f, 0.0f}, Case{0.5f, -16.37f}, Case{0.25f, -32.73f}, Case{0.0f, -80.0f},
                          Case{-1.0f, -80.0f}, Case{0.01f, -108.73f}}) {
        EXPECT_NEAR(AudioVolume::LevelToDecibels(c.level), c.decibels, 0.01f) << c.level;
    }
    AudioController& audio = StartScene();
    // The controller mutes both groups when it starts, so a sound can be played and recorded by
    // the back end while the mixer still keeps it silent.
    EXPECT_FLOAT_EQ(Decibels(engine::AudioMixer::kMusicVolume), -80.0f) << "muted from its start";
    EXPECT_FLOAT_EQ(Decibels(engine::AudioMixer::kEffectsVolume), -80.0f);
    audio.SetAudioToNormalValue();
    EXPECT_FLOAT_EQ(Decibels(engine::AudioMixer::kMusicVolume), 0.0f);
    audio.SetSoundEffectsVolume(0.5f);
    EXPECT_NEAR(Decibels(engine::AudioMixer::kEffectsVolume), -16.37f, 0.01f);
}

TEST(AudioContent, EverySoundAndThemeHasARowWithSoundsTheContentHolds) {
    // The fixture's small asset and its test sounds must not be in the way here, because this test
    // looks at the rows the program itself supplies.
    AudioAsset::Forget();
    engine::SoundLibrary::Clear();
    const AudioAsset& asset = AudioAsset::Instance();
    // The dictionary holds one row per key, so a size equal to the number of sound types means
    // that none was left out.
    EXPECT_EQ(asset.SoundEffectDictionary.size(),
              static_cast<std::size_t>(AudioTypes::kSoundEffectTypeCount));
    std::vector<std::string> missing;
    engine::GameObject* holder = nullptr;
    {
        // The world lives only for this block. The messages are copied out into `missing`, and
        // `holder` must not be used once the block has ended, as its object goes with the world.
        engine::World world;
        holder = engine::GameObject::Create("assets");
        const AssetController& assets = *holder->AddComponent<AssetController>();
        missing = ContentValidation::FindMissingContent(assets);
    }
    for (const std::string& message : missing) {
        // The validation reports all kinds of missing content. Only messages that mention a sound
        // or music fail this test.
        EXPECT_EQ(message.find("sound"), std::string::npos) << message;
        EXPECT_EQ(message.find("music"), std::string::npos) << message;
    }
    // Dropping the loaded assets keeps them from being found by whichever test runs next.
    AudioAsset::Forget();
    PoolCollection::Forget();
}

}  // namespace
