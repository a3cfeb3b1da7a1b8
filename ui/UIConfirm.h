#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/UIPanel.h"
#include "ui/data/UIConfirmTypes.h"

namespace engine {
class GameObject;
struct AsyncOperation;
}  // namespace engine

// The one yes-or-watch dialog. It asks before the actions that cannot be undone (quit, reset,
// hard reset, a language change, a reload after new remote data) and before the actions paid for
// by watching a rewarded advertisement. A caller sets it up with a purpose, two text ids and a
// button, optionally with its own action, and opens it through the panel stack; without an
// action the button runs Yes, which carries out the purpose.
class UIConfirm : public UIPanel, public UIConfirmTypes {
    HOPLIN_COMPONENT(UIConfirm)
public:
    using Action = std::function<void()>;

    enum class ConfirmType : int {
        QuitApplication = 0,
        ResetGame = 1,
        HardResetGame = 2,
        ChangeLanguageEN = 3,
        ChangeLanguageZHTW = 4,
        ChangeLanguageZHCN = 5,
        ChangeLanguageFR = 6,
        ChangeLanguageES = 7,
        WatchProtoypeLabAd = 8,
        WatchTerminatorAd = 9,
        WatchDiscoEventAd = 11,
        RealtimeReloadGame = 12,
        WatchSleepBeamAd = 13,
        WatchAds = 14,
        ChangeLanguageJP = 15,
        ChangeLanguageKR = 16,
    };
    HOPLIN_NESTED_ENUM(ConfirmType, QuitApplication, ResetGame, HardResetGame, ChangeLanguageEN,
                       ChangeLanguageZHTW, ChangeLanguageZHCN, ChangeLanguageFR, ChangeLanguageES,
                       WatchProtoypeLabAd, WatchTerminatorAd, WatchDiscoEventAd, RealtimeReloadGame,
                       WatchSleepBeamAd, WatchAds, ChangeLanguageJP, ChangeLanguageKR)

    // The scene that the resets and the reload go back to.
    static constexpr const char* kLoadingSceneName = "Loading";
    static constexpr const char* kSaveFileName = "GameData.dat";

    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_titleText", _titleText);
        v("_contentText", _contentText);
        v("_watchAdButton", _watchAdButton);
        v("_watchAdButtonText", _watchAdButtonText);
        v("_yesButton", _yesButton);
        v("_yesButtonText", _yesButtonText);
        v("_noButton", _noButton);
    }

    UITypes::UIType PanelType() const override { return UITypes::UIType::Confirm; }
    void Awake() override;

    void Setup(ConfirmType confirm, int titleTextID, int contentTextID, ConfirmButtonType button,
               Action onConfirmEvent = nullptr);
    void Setup(ConfirmType confirm, const std::string& titleText, const std::string& contentText);
    ConfirmType Purpose() const { return _confirm; }

    // Openers: each sets the dialog up and opens it through the panel stack.
    void QuitApplication();
    void ResetGame();
    void HardResetGame();
    void WatchTerminatorAd();
    // Finishing the running lab job now, for a rewarded ad.
    void WatchPrototypeLabAd();
    // The disco-party offer: free once when a disco mission granted it, else for an ad.
    void WatchDiscoEventAd();
    void RealTimeReloadGame();
    void ChangeLanguageToEN();
    void ChangeLanguageToZHTW();
    void ChangeLanguageToZHCN();
    void ChangeLanguageToFR();
    void ChangeLanguageToES();
    void ChangeLanguageToJP();
    void ChangeLanguageToKR();
    // The generic watch-an-ad question of the shop: the callback is the reward.
    void WatchAd(int titleID, int contentID, Action watchAdCallback, bool hideConfirmUIonWatchAd);

    // The default button action: carries out the purpose.
    void Yes();
    // Runs the reward (through a rewarded ad unless ads are skipped) callBackDelay seconds later.
    void Yes(Action rewardCallBack, bool hideConfirmUIonWatchAd, float callBackDelay);
    // Back to the loading scene after new remote data; a second request in one run is ignored.
    void ReloadGame(float delay, int stringID);
    bool ReloadHeld() const { return reloadHeld_; }
    // How long a hide takes on screen; callbacks wait this long.
    float TotalHideUIDuration() const;

    void OnNoButton();

private:
    void Open(ConfirmType confirm, int titleTextID, int contentTextID, ConfirmButtonType button,
              Action onConfirmEvent = nullptr);
    void ChangeLanguage(ConfirmType confirm, int titleTextID);
    void ApplyLanguage(ConfirmType confirm);
    void CloseKeepingBackgroundUnder(UITypes::UIType type);
    void DeleteSaveFiles() const;

    engine::Routine RunAfter(float seconds, Action action);
    engine::Routine ReloadAfter(float delay);
    engine::Routine LoadSplashScreenScene(bool eraseGame);
    engine::Routine TimeScene();
    engine::Routine CloseApp();

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _contentText;
    engine::Ref<engine::ui::Button> _watchAdButton;
    engine::Ref<engine::ui::Text> _watchAdButtonText;
    engine::Ref<engine::GameObject> _watchAdButtonGameObject;
    engine::Ref<engine::ui::Button> _yesButton;
    engine::Ref<engine::ui::Text> _yesButtonText;
    engine::Ref<engine::GameObject> _yesButtonGameObject;
    engine::Ref<engine::ui::Button> _noButton;
    engine::Ref<engine::GameObject> _noButtonGameObject;
    ConfirmType _confirm = ConfirmType::QuitApplication;
    std::shared_ptr<engine::AsyncOperation> _async;
    bool _timerDone = false;
    bool reloadHeld_ = false;
};
