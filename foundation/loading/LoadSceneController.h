#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/data/InitializeLanguageSetupData.h"
#include "foundation/save/SaveStatusDisplay.h"
#include "ui/data/UIOptionsTypes.h"

// The loading screen: picks the language and shows the title in it, clears the controllers a
// finished game scene left behind (a reset comes back here), plays the logo with a progress
// bar, starts the remote configuration client, loads the game scene in the background with its
// activation held, and reveals the game before handing over to the privacy screen. It survives
// the scene change so that its bar also counts the game scene's own set-up, and destroys itself
// once the reveal is over.
class LoadSceneController : public engine::Singleton<LoadSceneController>, public SaveStatusDisplay {
    HOPLIN_COMPONENT(LoadSceneController)
public:
    static constexpr const char* kGameSceneName = "Game";

    // Editor-set fields.
    std::vector<InitializeLanguageSetupData> _initializeLanguageSetupList;
    float _loadingAnimationDuration = 3.0f;
    engine::Ref<engine::ui::Image> _logoImage;
    engine::Ref<engine::Animator> _logoAnimator;
    engine::Ref<engine::ui::Image> _eyeImage;
    engine::Ref<engine::ui::Text> _gameTitleText;
    engine::Ref<engine::ui::Text> _versionText;
    engine::Ref<engine::ui::Text> _debugText;
    engine::Ref<engine::ui::Slider> _progressSlider;
    engine::Ref<engine::ui::RectTransform> _progressSliderRootRectTransform;
    engine::Ref<engine::ui::Image> _backGroundImage;

    template <class V>
    void Fields(V& v) {
        v("_initializeLanguageSetupList", _initializeLanguageSetupList);
        v("_loadingAnimationDuration", _loadingAnimationDuration);
        v("_logoImage", _logoImage);
        v("_logoAnimator", _logoAnimator);
        v("_eyeImage", _eyeImage);
        v("_gameTitleText", _gameTitleText);
        v("_versionText", _versionText);
        v("_debugText", _debugText);
        v("_progressSlider", _progressSlider);
        v("_progressSliderRootRectTransform", _progressSliderRootRectTransform);
        v("_backGroundImage", _backGroundImage);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shown on the debug label when there is one, and always logged.
    void SetDebugText(std::string_view text) override;
    // The title in the current language (text id 1 of the text table).
    void UpdateGameTitle() override;

    // The sub-progress values, each 0..1.
    void UpdateEnemyInstantiateProgress(float progress) { _enemyInstansiateProgress = progress; }
    void UpdateLanguageLoadProgress(float progress) { _loadLanguageProgress = progress; }
    void UpdateLoadAssetProgress(float progress) { _updateAssetProgress = progress; }
    // The data version is never shown: the label is cleared whatever the text.
    void UpdateVersion(std::string_view version);

    UIOptionsTypes::LanguageType GetDefaultGameLanguage() const;

    // Read-outs for the developer overlay and tests.
    float LoadingProgress() const { return _loadingProgress; }
    float AnimationProgress() const { return _animationProgress; }
    float EnemyInstantiateProgress() const { return _enemyInstansiateProgress; }
    float LanguageLoadProgress() const { return _loadLanguageProgress; }
    float AssetProgress() const { return _updateAssetProgress; }
    float TotalProgress() const { return _totalProgress; }
    bool TimerDone() const { return _timerDone; }
    bool RemoteConfigStarted() const { return _initializedRemoteConfig; }
    // The running load of the game scene; empty before it starts.
    const std::shared_ptr<engine::AsyncOperation>& SceneLoad() const { return _async; }

    // The seconds the clean-up waits for one leftover controller it destroys.
    static constexpr float kCleanUpSecondsPerController = 0.1f;
    // Shown when the game scene is ready to be activated.
    static constexpr const char* kWakingUpText = "WAKING UP TOVIK...";

private:
    const InitializeLanguageSetupData* ChooseLanguageRow() const;
    void ApplyLanguage();
    void HideForStart();

    engine::Routine CleanUpRoutine();
    engine::Routine AnimationTimerRoutine();
    engine::Routine SetupRoutine();
    engine::Routine ProgressBarRoutine();
    engine::Routine RevealRoutine();
    engine::Routine LoadGameScene();
    void LogoIn();
    void LogoOut();
    void OnLogoGone();
    engine::Routine RemoteConfigStartRoutine();
    float MeanOfProgress() const;

    float _loadingProgress = 0.0f;
    float _animationProgress = 0.0f;
    float _enemyInstansiateProgress = 0.0f;
    float _loadLanguageProgress = 0.0f;
    float _updateAssetProgress = 0.0f;
    float _totalProgress = 0.0f;
    bool _timerDone = false;
    bool _initializedRemoteConfig = false;
    std::shared_ptr<engine::AsyncOperation> _async;
};
