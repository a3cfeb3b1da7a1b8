/*
 * Runs the loading screen frame by frame against a scene load that the tests control.
 * CreateLoading builds the screen with its labels and language rows; the tests then step frames,
 * set progress values and read the bar, the labels and the save. ScriptedSceneLoader is installed
 * as the global GameSceneLoader, so the screen and the test work on the same AsyncOperation.
 * LoadingStartUpTest adds the configuration, privacy, game and HUD controllers and follows the
 * start-up through to a running game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/assets/AssetController.h"
#include "foundation/game/GameController.h"
#include "foundation/loading/GameSceneLoader.h"
#include "foundation/loading/LeftoverControllers.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "services/RemoteConfigController.h"
#include "services/UIPrivacyController.h"
#include "support/WorldFixture.h"
#include "ui/UIGame.h"

namespace {

using LanguageType = UIOptionsTypes::LanguageType;

// Hands out a load whose progress and completion the test sets.
class ScriptedSceneLoader final : public GameSceneLoader {
public:
    // The operation is shared: the caller polls it and sets allowSceneActivation, while the test
    // sets its progress. A later call replaces load, and loads tells how many calls there were.
    std::shared_ptr<engine::AsyncOperation> LoadHeldBack(std::string_view sceneName) override {
        load = std::make_shared<engine::AsyncOperation>();
        load->sceneName = std::string(sceneName);
        load->allowSceneActivation = false;
        ++loads;
        return load;
    }
    // One end-of-frame step of the engine's load: the activation when it is allowed, else (with
    // autoProgress) the climb to 0.9 where the activation hold stops it.
    void Advance() {
        // Before the controller has asked for a load there is nothing to move, so tests can call
        // this from the first frame on.
        if (!load || load->isDone) {
            return;
        }
        if (load->allowSceneActivation) {
            load->progress = 1.0f;
            load->isDone = true;
        } else if (autoProgress) {
            load->progress = 0.9f;
        }
    }

    std::shared_ptr<engine::AsyncOperation> load;
    int loads = 0;
    bool autoProgress = false;
};

// A stand-in for any controller a finished game scene leaves behind, under the given type name.
class NamedController : public engine::Component {
public:
    explicit NamedController(std::string typeName = {}) : typeName_(std::move(typeName)) {}
    std::string_view TypeName() const override { return typeName_; }
    HOPLIN_REFLECT_VIRTUAL()
    template <class V>
    void Fields(V& /*v*/) {}
    void SetTypeName(std::string name) { typeName_ = std::move(name); }

private:
    std::string typeName_;
};

// There is no Korean or Russian row; the tests use those two languages for the fallback to
// English.
std::vector<InitializeLanguageSetupData> LanguageRows() {
    return {
        {"English", "DejaVuSans", "Hoplin", LanguageType::EN},
        {"French", "DejaVuSans-FR", "Hoplin (FR)", LanguageType::FR},
        {"German", "DejaVuSans-DE", "Hoplin (DE)", LanguageType::DE},
        {"Japanese", "NotoSansCJK-JP", "ホップリン", LanguageType::JP},
    };
}

class LoadingSceneTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Services::Start(platform::ServiceSettings{});
        // The loader is passed as a plain pointer to a fixture member, so TearDown has to take it
        // out again before the fixture is destroyed.
        GameSceneLoader::Replace(&loader_);
        SetDeviceLanguage("English");
    }
    void TearDown() override {
        GameSceneLoader::Replace(nullptr);
        platform::Services::Stop();
        engine::Device::ClearFake();
        WorldFixture::TearDown();
    }

    static void SetDeviceLanguage(std::string language) {
        engine::DeviceInfoData device;
        device.systemLanguage = std::move(language);
        engine::Device::SetFake(device);
    }

    SaveGameController& CreateSave() {
        save_ = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        return *save_;
    }

    static engine::ui::Text* CreateLabel(const char* name, engine::Transform& parent) {
        engine::GameObject* object = engine::GameObject::Create(name, &parent);
        object->AddComponent<engine::ui::RectTransform>();
        return object->AddComponent<engine::ui::Text>();
    }

    // The loading screen with its labels; nothing runs before the first frame.
    LoadSceneController& CreateLoading(float animationSeconds = 1.0f,
                                       std::vector<InitializeLanguageSetupData> rows = LanguageRows()) {
        engine::GameObject* root = engine::GameObject::Create("LoadScene");
        // The root stays inactive until its fields and labels are assigned, so the controller
        // isn't activated with references missing.
        root->SetActive(false);
        root->AddComponent<engine::ui::RectTransform>();
        LoadSceneController* loading = root->AddComponent<LoadSceneController>();
        loading->_initializeLanguageSetupList = std::move(rows);
        loading->_loadingAnimationDuration = animationSeconds;
        loading->_gameTitleText = CreateLabel("Title", root->transform());
        loading->_debugText = CreateLabel("Debug", root->transform());
        loading->_versionText = CreateLabel("Version", root->transform());
        engine::GameObject* logo = engine::GameObject::Create("Logo", &root->transform());
        logo->AddComponent<engine::ui::RectTransform>();
        loading->_logoImage = logo->AddComponent<engine::ui::Image>();
        root->SetActive(true);
        return *loading;
    }

    // The loader moves after each frame: a frame that sees 0.9 allows the activation, the load
    // finishes right after it, and the next frame sees isDone.
    void StepAndActivate(int frames) {
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            loader_.Advance();
        }
    }

    ScriptedSceneLoader loader_;
    SaveGameController* save_ = nullptr;
};

TEST_F(LoadingSceneTest, ChoosesTheLanguageRowFromTheSaveElseTheDeviceElseEnglish) {
    struct Case {
        const char* name;
        bool withSave;
        LanguageType saved;
        const char* deviceLanguage;
        const char* title;
        const char* font;
        LanguageType stored;
    };
    // The saved language comes first, then the device, then English. A saved language without a
    // row goes straight to English: with KR saved on a French device the title is Hoplin, not
    // Hoplin (FR). The chosen language is also written back, so KR becomes EN in the save. Without
    // a save controller the device still decides, and the stored column isn't checked.
    const std::vector<Case> cases = {
        {"device French", true, LanguageType::None, "French", "Hoplin (FR)", "DejaVuSans-FR",
         LanguageType::FR},
        {"device without a row", true, LanguageType::None, "Russian", "Hoplin", "DejaVuSans",
         LanguageType::EN},
        {"saved German wins over the device", true, LanguageType::DE, "Japanese", "Hoplin (DE)",
         "DejaVuSans-DE", LanguageType::DE},
        {"saved language without a row", true, LanguageType::KR, "French", "Hoplin", "DejaVuSans",
         LanguageType::EN},
        {"no save controller", false, LanguageType::None, "Japanese", "ホップリン", "NotoSansCJK-JP",
         LanguageType::None},
    };
    for (const Case& c : cases) {
        RestartWorld();
        GameSceneLoader::Replace(&loader_);
        SetDeviceLanguage(c.deviceLanguage);
        if (c.withSave) {
            CreateSave().SaveGameData().LanguageType = c.saved;
        }
        LoadSceneController& loading = CreateLoading();
        StepFrames(1);
        EXPECT_EQ(loading._gameTitleText->GetText(), c.title) << c.name;
        EXPECT_EQ(loading._gameTitleText->Font(), c.font) << c.name;
        if (c.withSave) {
            EXPECT_EQ(save_->SaveGameData().LanguageType, c.stored) << c.name;
        }
    }
}

TEST_F(LoadingSceneTest, DefaultGameLanguageIsTheDevicesRowElseTheEnglishRow) {
    LoadSceneController& loading = CreateLoading();
    SetDeviceLanguage("French");
    EXPECT_EQ(loading.GetDefaultGameLanguage(), LanguageType::FR);
    SetDeviceLanguage("Russian");
    EXPECT_EQ(loading.GetDefaultGameLanguage(), LanguageType::EN);
    // The device is still set to Russian, so neither the device nor English finds a row and EN is
    // returned as a constant.
    loading._initializeLanguageSetupList = {{"French", "", "", LanguageType::FR}};
    EXPECT_EQ(loading.GetDefaultGameLanguage(), LanguageType::EN) << "no English row: logged, EN";
}

TEST_F(LoadingSceneTest, ZeroAnimationTimeCompletesTheAnimationOnTheFirstFrame) {
    // A duration of 0 has to count as finished; dividing the elapsed time by it would give no
    // usable progress.
    LoadSceneController& loading = CreateLoading(0.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(loading.AnimationProgress(), 1.0f);
    EXPECT_TRUE(loading.TimerDone());
}

TEST_F(LoadingSceneTest, BarIsTheMeanOfTheFiveValuesAndCompletesOnlyWhenAllAreDone) {
    LoadSceneController& loading = CreateLoading(1.0f);
    StepFrames(30);
    EXPECT_GT(loading.AnimationProgress(), 0.3f);
    EXPECT_LT(loading.AnimationProgress(), 0.7f);
    EXPECT_NEAR(loading.TotalProgress(), loading.AnimationProgress() / 5.0f, 0.02f);

    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(loading.AnimationProgress(), 1.0f);
    EXPECT_FLOAT_EQ(loading.TotalProgress(), 0.2f) << "only the animation time has run out";
    EXPECT_EQ(loader_.loads, 0) << "the scene load waits for the data assets";

    loading.UpdateLoadAssetProgress(1.0f);
    StepFrames(2);
    ASSERT_EQ(loader_.loads, 1);
    EXPECT_EQ(loader_.load->sceneName, "Game");
    EXPECT_FLOAT_EQ(loading.TotalProgress(), 0.4f);

    // An unactivated load stops at 0.9, so its progress is divided by 0.9: 0.45 / 0.9 = 0.5, and
    // the bar is (1 + 1 + 0.5) / 5 = 0.5.
    loader_.load->progress = 0.45f;
    StepFrames(2);
    EXPECT_FLOAT_EQ(loading.LoadingProgress(), 0.5f);
    EXPECT_FLOAT_EQ(loading.TotalProgress(), 0.5f);
    EXPECT_FALSE(loader_.load->allowSceneActivation);

    loader_.load->progress = 0.9f;
    // The first step allows the activation and finishes the load; the others let the controller
    // notice this and complete the language value as well. That makes 4 / 5 = 0.8.
    StepAndActivate(3);
    EXPECT_FLOAT_EQ(loading.LoadingProgress(), 1.0f);
    EXPECT_FLOAT_EQ(loading.LanguageLoadProgress(), 1.0f) << "a game scene without the options panel";
    EXPECT_FLOAT_EQ(loading.TotalProgress(), 0.8f) << "the rooms have not reported";

    loading.UpdateEnemyInstantiateProgress(0.5f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(loading.TotalProgress(), 0.9f);
    loading.UpdateEnemyInstantiateProgress(1.0f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(loading.TotalProgress(), 1.0f);
}

TEST_F(LoadingSceneTest, ActivatesTheGameSceneOnTheFirstFrameItsLoadReaches90Percent) {
    LoadSceneController& loading = CreateLoading(0.0f);
    loading.UpdateLoadAssetProgress(1.0f);
    StepFrames(2);
    ASSERT_TRUE(loader_.load);
    // Advance isn't called in this test, so the progress stays where it is put, and 0.89 and 0.9
    // lie on either side of the threshold.
    loader_.load->progress = 0.89f;
    StepFrames(1);
    EXPECT_FALSE(loader_.load->allowSceneActivation);
    EXPECT_NE(loading._debugText->GetText(), LoadSceneController::kWakingUpText);
    loader_.load->progress = 0.9f;
    StepFrames(1);
    EXPECT_TRUE(loader_.load->allowSceneActivation);
    EXPECT_EQ(loading._debugText->GetText(), LoadSceneController::kWakingUpText);
}

TEST_F(LoadingSceneTest, SetupStartsAtOnceWithoutLeftoverControllers) {
    LoadSceneController& loading = CreateLoading(1.0f);
    StepFrames(2);
    EXPECT_GT(loading.AnimationProgress(), 0.0f);
}

TEST_F(LoadingSceneTest, LeftoverControllersAreDestroyedAndDelayTheSetupByATenthEach) {
    std::vector<engine::Ref<engine::GameObject>> leftovers;
    for (const std::string_view name : LeftoverControllers::kTypeNames) {
        engine::GameObject* object = engine::GameObject::Create(std::string(name));
        // One inactive object per name; being inactive must not hide it from the search. The Ref
        // turns false once its object is destroyed, where a raw pointer would dangle.
        object->SetActive(false);
        object->AddComponent<NamedController>()->SetTypeName(std::string(name));
        leftovers.emplace_back(object);
    }
    // Loaded before the game scene's controllers could be: survivors of an earlier game.
    LoadSceneController& loading = CreateLoading(1.0f);
    StepFrames(1);
    for (const auto& leftover : leftovers) {
        EXPECT_FALSE(leftover) << "every leftover controller's object is destroyed";
    }
    const float wait = 0.1f * static_cast<float>(LeftoverControllers::kTypeNames.size());
    // With n leftovers the wait is n * 0.1 s. This step ends about 0.1 s short of it, with the
    // animation still at 0, and the next 0.2 s go past it.
    StepSeconds(wait - 0.1f);
    EXPECT_FLOAT_EQ(loading.AnimationProgress(), 0.0f);
    StepSeconds(0.2f);
    EXPECT_GT(loading.AnimationProgress(), 0.0f) << "the set-up starts after 0.1 s per leftover";
}

TEST_F(LoadingSceneTest, VersionLabelStaysEmptyWhateverTheVersion) {
    LoadSceneController& loading = CreateLoading();
    for (const char* version : {"N/A", "default", "1.4.2"}) {
        // The old text shows that the label is cleared by the call and not just left empty.
        loading._versionText->SetText("old");
        loading.UpdateVersion(version);
        EXPECT_EQ(loading._versionText->GetText(), "") << version;
    }
}

TEST_F(LoadingSceneTest, GameTitleComesFromTheTextTableInTheSavedLanguage) {
    engine::GameObject::Create("Assets")->AddComponent<AssetController>();
    CreateSave().SaveGameData().LanguageType = LanguageType::JP;
    LoadSceneController& loading = CreateLoading();
    loading._gameTitleText->SetText("before");
    loading.UpdateGameTitle();
    // The text table spells the name without the small ッ that the language row has, so a match
    // proves that the title came from the table.
    EXPECT_NE(loading._gameTitleText->GetText().find("ホプリン"), std::string::npos)
        << loading._gameTitleText->GetText();
}

TEST_F(LoadingSceneTest, DebugTextReachesTheLabel) {
    LoadSceneController& loading = CreateLoading();
    StepFrames(1);
    EXPECT_EQ(loading._debugText->GetText(), "Game Start");
    loading.SetDebugText("Loading save");
    EXPECT_EQ(loading._debugText->GetText(), "Loading save");
}

// The loading screen with the real start-up roads: the remote configuration client in local
// mode, the privacy step, the game HUD and the game controller.
class LoadingStartUpTest : public LoadingSceneTest {
protected:
    void CreateStartUpControllers() {
        CreateSave();
        client_ = engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigController>();
    }
    // Creates what the game scene would bring along, since ScriptedSceneLoader loads no real
    // scene; call it once the load is done.
    void CreateGameSceneControllers() {
        game_ = engine::GameObject::Create("Game")->AddComponent<GameController>();
        engine::GameObject::Create("Privacy")->AddComponent<UIPrivacyController>();
        hud_ = engine::GameObject::Create("UIGame")->AddComponent<UIGame>();
    }

    RemoteConfigController* client_ = nullptr;
    GameController* game_ = nullptr;
    UIGame* hud_ = nullptr;
};

TEST_F(LoadingStartUpTest, LocalDefaultConfigurationReportsTheDataAssetsReady) {
    CreateStartUpControllers();
    LoadSceneController& loading = CreateLoading(0.5f);
    // The configuration isn't requested this early in the 0.5 s animation. Later it reports the
    // assets as complete by itself, where the tests above have to call UpdateLoadAssetProgress,
    // and that releases the one scene load.
    StepSeconds(0.4f);
    EXPECT_FALSE(loading.RemoteConfigStarted());
    EXPECT_FLOAT_EQ(loading.AssetProgress(), 0.0f);
    StepSeconds(1.5f);
    EXPECT_TRUE(loading.RemoteConfigStarted());
    EXPECT_FLOAT_EQ(loading.AssetProgress(), 1.0f);
    EXPECT_TRUE(client_->DataInitialized());
    EXPECT_TRUE(client_->ServicesReady()) << "local services initialise and sign in";
    EXPECT_EQ(client_->CloudVersion(), "default");
    EXPECT_FALSE(client_->PlayerInGame());
    EXPECT_EQ(loader_.loads, 1);
}

TEST_F(LoadingStartUpTest, RevealHandsOverToThePrivacyStepWhichStartsTheGame) {
    CreateStartUpControllers();
    loader_.autoProgress = true;
    // Held as a Ref because the screen destroys itself later in the test and is checked after
    // that.
    engine::Ref<LoadSceneController> loading = &CreateLoading(0.2f);
    StepAndActivate(120);
    ASSERT_TRUE(loader_.load);
    ASSERT_TRUE(loader_.load->isDone);
    CreateGameSceneControllers();
    // The rooms are the last missing fifth of the bar; their report is sent by hand, as the test
    // creates no rooms.
    loading->UpdateEnemyInstantiateProgress(1.0f);
    StepFrames(5);
    ASSERT_FLOAT_EQ(loading->TotalProgress(), 1.0f);
    EXPECT_FALSE(hud_->IsDisplayed());

    // Together with the five frames above this stays just below 1.5 s, and the next 0.2 s go past
    // it. The player is then in the game before the loading screen has gone.
    StepSeconds(1.4f);
    EXPECT_FALSE(client_->PlayerInGame()) << "1.5 s after the bar is full";
    StepSeconds(0.2f);
    EXPECT_TRUE(client_->PlayerInGame());
    EXPECT_TRUE(loading) << "the logo is still going";

    StepSeconds(2.0f);
    EXPECT_FALSE(loading) << "the loading screen destroys itself once the logo has gone";
    EXPECT_TRUE(hud_->IsDisplayed());
    // Counted once, in the controller and in the save: starting the game a second time would give
    // 2.
    EXPECT_EQ(game_->GamePlayCounter(), 1);
    EXPECT_EQ(save_->SaveGameData().GamePlayCounter, 1);
}

}  // namespace
