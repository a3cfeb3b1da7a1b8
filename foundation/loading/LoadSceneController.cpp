/*
 * Runs the loading screen as a chain of routines that share the progress fields. Start picks the
 * language and begins the clean-up, which then starts the set-up and the animation timer side by
 * side. The set-up waits for the timer, starts the remote configuration, waits for the assets to
 * be reported and then loads the game scene. Meanwhile the progress bar averages five progress
 * values, and only when that mean reaches 1 does the reveal run, ending in the destruction of this
 * object. Two of the values depend on reports from other code, so the bar can wait on work outside
 * this class.
 */
#include "foundation/loading/LoadSceneController.h"

#include <algorithm>
#include <initializer_list>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/loading/ComponentByName.h"
#include "foundation/loading/GameSceneLoader.h"
#include "foundation/loading/GraphicFade.h"
#include "foundation/loading/LeftoverControllers.h"
#include "foundation/save/SaveGameController.h"
#include "services/RemoteConfigController.h"
#include "services/UIPrivacyController.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(LoadSceneController);

namespace {

using LanguageType = UIOptionsTypes::LanguageType;

constexpr float kActivationProgress = 0.9f;
// Slightly below 1, so the waits on a progress value do not depend on an exact float.
constexpr float kDone = 0.999f;
constexpr const char* kSystemLanguageEnglish = "English";
constexpr int kGameTitleTextId = 1;

// The first matching row wins when there are duplicates. The pointer leads into the caller's list,
// so it is good only while that list is unchanged.
const InitializeLanguageSetupData* FirstRow(const std::vector<InitializeLanguageSetupData>& rows,
                                            auto&& matches) {
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    return found == rows.end() ? nullptr : &*found;
}

SaveGameData* SaveData() {
    SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

engine::Transform* TransformOf(engine::Component* component) {
    return component ? &component->transform() : nullptr;
}

void KillTweens(std::initializer_list<engine::Transform*> transforms) {
    for (engine::Transform* transform : transforms) {
        if (transform) {
            engine::Tweens::Kill(transform);
        }
    }
}

}  // namespace

void LoadSceneController::Awake() {
    // Without the claim nothing is registered or hidden, so the save status display stays with the
    // instance that holds it.
    if (!ClaimInstance()) {
        return;
    }
    SaveGameController::SetStatusDisplay(this, this);
    HideForStart();
}

// Scales the logo, title and bar to zero before the first routine runs; LogoIn brings them back.
void LoadSceneController::HideForStart() {
    if (engine::ui::Image* background = _backGroundImage.Get()) {
        background->SetColor(engine::Color::Black());
    }
    if (engine::Animator* animator = _logoAnimator.Get()) {
        animator->SetBool("Loaded", false);
    }
    for (engine::Transform* transform : {TransformOf(_logoImage.Get()), TransformOf(_gameTitleText.Get()),
                                         TransformOf(_progressSliderRootRectTransform.Get())}) {
        if (transform) {
            transform->SetLocalScale({0.0f, 0.0f, 0.0f});
        }
    }
}

void LoadSceneController::Start() {
    SetDebugText("Game Start");
    ApplyLanguage();
    StartRoutine(CleanUpRoutine());
}

void LoadSceneController::OnDestroy() {
    // The fades hold their graphics; they must not outlive them.
    for (engine::ui::Graphic* graphic : std::initializer_list<engine::ui::Graphic*>{
             _backGroundImage.Get(), _eyeImage.Get(), _gameTitleText.Get(), _logoImage.Get()}) {
        if (graphic) {
            engine::Tweens::Kill(graphic);
        }
    }
    // The closing tween of the bar holds a raw slider pointer, so it has to stop here too.
    if (engine::ui::Slider* slider = _progressSlider.Get()) {
        engine::Tweens::Kill(slider);
    }
}

// Texts.

void LoadSceneController::SetDebugText(std::string_view text) {
    if (engine::ui::Text* label = _debugText.Get()) {
        label->SetText(std::string(text));
    }
    Debug::Log(std::string(text));
}

void LoadSceneController::UpdateGameTitle() {
    const AssetController* assets = AssetController::Instance();
    engine::ui::Text* title = _gameTitleText.Get();
    if (assets && title) {
        assets->HoplinGameDataAsset.SetText(*title, kGameTitleTextId);
    }
}

void LoadSceneController::UpdateVersion(std::string_view /*version*/) {
    if (engine::ui::Text* label = _versionText.Get()) {
        label->SetText({});
    }
}

// Language.

UIOptionsTypes::LanguageType LoadSceneController::GetDefaultGameLanguage() const {
    const std::string& systemLanguage = engine::Device::Info().systemLanguage;
    const InitializeLanguageSetupData* row = FirstRow(
        _initializeLanguageSetupList, [&](const auto& r) { return r.SystemLanguageType == systemLanguage; });
    if (!row) {
        row = FirstRow(_initializeLanguageSetupList,
                       [](const auto& r) { return r.SystemLanguageType == kSystemLanguageEnglish; });
    }
    if (!row) {
        Debug::LogError("[Loading] No language row for English; using EN");
        return LanguageType::EN;
    }
    return row->GameLanguageType;
}

// A saved language takes priority over the device's; with no save data, or None saved, the device
// language decides. A saved language that has no row goes straight to the EN row, without trying
// the device language. Null means that the list has no EN row either.
const InitializeLanguageSetupData* LoadSceneController::ChooseLanguageRow() const {
    const SaveGameData* data = SaveData();
    const LanguageType saved = data ? data->LanguageType : LanguageType::None;
    const InitializeLanguageSetupData* row = nullptr;
    if (saved != LanguageType::None) {
        row = FirstRow(_initializeLanguageSetupList,
                       [&](const auto& r) { return r.GameLanguageType == saved; });
    } else {
        const std::string& systemLanguage = engine::Device::Info().systemLanguage;
        row = FirstRow(_initializeLanguageSetupList,
                       [&](const auto& r) { return r.SystemLanguageType == systemLanguage; });
    }
    if (!row) {
        row = FirstRow(_initializeLanguageSetupList,
                       [](const auto& r) { return r.GameLanguageType == LanguageType::EN; });
    }
    return row;
}

void LoadSceneController::ApplyLanguage() {
    const InitializeLanguageSetupData* row = ChooseLanguageRow();
    if (!row) {
        Debug::LogError("[Loading] The language rows hold no EN row; the title stays as it is");
        return;
    }
    if (engine::ui::Text* title = _gameTitleText.Get()) {
        title->SetFont(row->FontAsset);
        title->SetText(row->GameTitleText);
    }
    // In memory only: the save controller writes it with the next save.
    if (SaveGameData* data = SaveData()) {
        data->Language().Choose(row->GameLanguageType);
    }
}

// Start-up.

engine::Routine LoadSceneController::CleanUpRoutine() {
    const int destroyed = LeftoverControllers::DestroyAll();
    // Three destroyed controllers give a wait of 0.3 s; with none destroyed the set-up starts at
    // once.
    const float wait = static_cast<float>(destroyed) * kCleanUpSecondsPerController;
    if (wait > 0.0f) {
        co_await engine::WaitForSeconds{wait};
    }
    // Both must run together: the set-up waits for the progress that the timer routine produces.
    StartRoutine(SetupRoutine());
    StartRoutine(AnimationTimerRoutine());
}

engine::Routine LoadSceneController::AnimationTimerRoutine() {
    float timer = 0.0f;
    // With a duration of 3 s, a timer at 1.5 s gives 0.5. A duration of zero skips the loop, and
    // with it the division.
    while (timer < _loadingAnimationDuration) {
        _animationProgress = timer / _loadingAnimationDuration;
        timer += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop only stores values below 1, so the exact 1 is set here; the bar's mean could not
    // reach 1 without it.
    _animationProgress = 1.0f;
    _timerDone = true;
}

engine::Routine LoadSceneController::SetupRoutine() {
    LogoIn();
    StartRoutine(ProgressBarRoutine());
    co_await engine::WaitUntil{[this] { return _animationProgress >= kDone; }};
    if (!_initializedRemoteConfig) {
        _initializedRemoteConfig = true;
        // Started as a routine of its own, so the set-up goes on to wait for the assets without
        // waiting for the client's start.
        StartRoutine(RemoteConfigStartRoutine());
        Debug::Log("Animation done \u2192 initialized Remote Config");
    }
    // This value changes only through UpdateLoadAssetProgress, so the scene load does not begin
    // until a caller reports the assets as done.
    co_await engine::WaitUntil{[this] { return _updateAssetProgress >= kDone; }};
    Debug::Log("Assets updated \u2192 start loading scene");
    co_await LoadGameScene();
}

engine::Routine LoadSceneController::LoadGameScene() {
    _async = GameSceneLoader::Current().LoadHeldBack(kGameSceneName);
    // A local share keeps the operation alive across the frames this routine waits.
    const std::shared_ptr<engine::AsyncOperation> load = _async;
    while (!load->isDone) {
        // A held-back load counts as complete at 0.9, so that point is stretched to a full share:
        // 0.45 becomes 0.5, and anything above 0.9 is capped at 1.
        _loadingProgress = std::clamp(load->progress / kActivationProgress, 0.0f, 1.0f);
        if (load->progress >= kActivationProgress) {
            SetDebugText(kWakingUpText);
            // Lifts the hold set by LoadHeldBack; isDone cannot become true before this.
            load->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
    // A failed load also ends the loop above, so isDone alone does not mean that the scene is
    // there.
    if (load->failed) {
        Debug::LogError(std::string("[Loading] The scene \"") + kGameSceneName + "\" could not be loaded");
        co_return;
    }
    _loadingProgress = 1.0f;
    // The options panel reports how many of its language views are filled; a game scene without
    // one has none to fill.
    if (!FindComponentByTypeName("UIOptions")) {
        // Fills the language share in the panel's place. Left at 0, it would hold the mean at 0.8
        // with the other four at 1, and the reveal would not start.
        UpdateLanguageLoadProgress(1.0f);
    }
}

engine::Routine LoadSceneController::RemoteConfigStartRoutine() {
    RemoteConfigController* client = RemoteConfigController::Instance();
    if (!client) {
        Debug::LogError("[Loading] No remote configuration client: the data assets are never reported ready");
        co_return;
    }
    const platform::Task<> init = client->Init();
    co_await init;
    // Fetched again because the client may have gone away during the wait.
    client = RemoteConfigController::Instance();
    if (init.Failed() || !client) {
        co_return;
    }
    client->FetchUpdate();
    client->SetPlayerInGame(false);
}

// Each value weighs one fifth: a load at 0.5 with animation and assets at 1 and the other two at 0
// gives 2.5 / 5 = 0.5. With values from 0 to 1, the mean reaches 1 only when all five do.
float LoadSceneController::MeanOfProgress() const {
    return (_loadingProgress + _animationProgress + _enemyInstansiateProgress + _loadLanguageProgress +
            _updateAssetProgress) /
           5.0f;
}

engine::Routine LoadSceneController::ProgressBarRoutine() {
    engine::ui::Slider* slider = _progressSlider.Get();
    if (slider) {
        slider->SetRange(0.0f, 1.0f);
    }
    while (_totalProgress < 1.0f) {
        _totalProgress = MeanOfProgress();
        // The slider is fetched anew in each frame instead of keeping a raw pointer across the
        // wait.
        if ((slider = _progressSlider.Get())) {
            slider->SetValue(_totalProgress);
        }
        co_await engine::NextFrame{};
    }
    if ((slider = _progressSlider.Get())) {
        engine::Tweens::Kill(slider);
        engine::DOFloat([slider] { return slider->Value(); },
                        [slider](float value) { slider->SetValue(value); }, 1.0f, 0.5f)
            .SetTarget(slider);
    }
    StartRoutine(RevealRoutine());
}

// Reveal.

void LoadSceneController::LogoIn() {
    engine::Transform* title = TransformOf(_gameTitleText.Get());
    engine::Transform* logo = TransformOf(_logoImage.Get());
    engine::Transform* barRoot = TransformOf(_progressSliderRootRectTransform.Get());
    KillTweens({title, logo, barRoot});
    if (title) {
        engine::DOScale(*title, 1.0f, 0.0f).SetDelay(0.2f);
    }
    if (logo) {
        engine::DOScale(*logo, 1.0f, 0.0f).SetDelay(0.4f);
    }
    if (barRoot) {
        engine::DOScale(*barRoot, 10.0f, 0.0f).SetDelay(0.6f);
    }
}

engine::Routine LoadSceneController::RevealRoutine() {
    // Leaves time for the bar's closing 0.5 s tween to end before the screen starts to go.
    co_await engine::WaitForSeconds{1.5f};
    if (RemoteConfigController* client = RequireInstance<RemoteConfigController>(
            "telling the remote configuration the player is in the game")) {
        // Counterpart of the false sent after the client's start in RemoteConfigStartRoutine.
        client->SetPlayerInGame(true);
    }
    LogoOut();
}

void LoadSceneController::LogoOut() {
    engine::Transform* logo = TransformOf(_logoImage.Get());
    engine::Transform* barRoot = TransformOf(_progressSliderRootRectTransform.Get());
    KillTweens({TransformOf(_gameTitleText.Get()), logo, barRoot});
    if (RoomController* rooms = RequireInstance<RoomController>("the rooms' end of the loading scene")) {
        rooms->LoadSceneCompleted(true);
    }
    if (engine::Animator* animator = _logoAnimator.Get()) {
        animator->SetBool("Loaded", true);
    }
    if (engine::ui::Image* background = _backGroundImage.Get()) {
        FadeGraphic(*background, 0.0f, 1.0f).SetDelay(0.5f);
    }
    if (engine::ui::Image* eye = _eyeImage.Get()) {
        FadeGraphic(*eye, 0.0f, 0.25f).SetDelay(1.0f);
    }
    if (engine::ui::Text* title = _gameTitleText.Get()) {
        FadeGraphic(*title, 0.0f, 0.25f).SetDelay(0.5f);
    }
    if (barRoot) {
        engine::DOScale(*barRoot, 0.0f, 0.5f).SetDelay(0.5f).SetEase(engine::Ease::InOutSine);
    }
    engine::ui::Image* logoImage = _logoImage.Get();
    // With no logo there is no tween to carry the completion call, so the hand-over happens at
    // once and OnDestroy ends the fades just started.
    if (!logoImage) {
        OnLogoGone();
        return;
    }
    FadeGraphic(*logoImage, 0.0f, 0.25f).SetDelay(1.0f);
    // The logo transform needs no check of its own: it comes from the same image that was just
    // found present.
    engine::DOScale(*logo, 0.0f, 0.5f).SetDelay(1.0f).SetEase(engine::Ease::InOutElastic).OnComplete([this] {
        OnLogoGone();
    });
}

void LoadSceneController::OnLogoGone() {
    if (AudioController* audio = RequireInstance<AudioController>("the audio's return to normal volume")) {
        audio->SetAudioToNormalValue();
    }
    if (UIPrivacyController* privacy = RequireInstance<UIPrivacyController>("the privacy prompt")) {
        privacy->DisplayPrivacy();
    }
    if (RoomController* rooms = RequireInstance<RoomController>("the rooms' fully-loaded scene")) {
        rooms->SetSceneFullyLoaded();
    }
    // Comes last, after the audio, privacy and room calls, because it ends this object and,
    // through OnDestroy, its remaining fades.
    engine::World::Get().Destroy(&gameObject());
}
