/*
 * Runs one reusable dialog that asks for confirmation and then carries out the chosen action. An
 * opener passes its purpose, text ids and button form to Open, which has Setup store the purpose,
 * show one button and replace its click listener, then displays the panel. The click runs either
 * Yes(), which switches on the stored purpose, or the caller's own action, which WatchAd and the
 * paid disco offer route through the three-argument Yes and its delay. The plain reset and the
 * reload end in LoadSplashScreenScene and TimeScene, which must be started as a pair because the
 * load waits for the timer's flag.
 */
#include "ui/UIConfirm.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/Lab/PrototypeLabView.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Application.h"
#include "engine/ui/widgets/Button.h"
#include "engine/util/DataFolder.h"
#include "foundation/data/BuffTypes.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "services/RemoteConfigController.h"
#include "ui/ButtonClickSound.h"
#include "ui/Options/UIOptions.h"
#include "ui/UIAnimator.h"
#include "ui/UIConfirmRewardedAd.h"
#include "ui/UIController.h"
#include "ui/UIPanelText.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(UIConfirm);

HOPLIN_METHODS(UIConfirm) {
    m.Add("QuitApplication", &UIConfirm::QuitApplication);
    m.Add("ResetGame", &UIConfirm::ResetGame);
    m.Add("HardResetGame", &UIConfirm::HardResetGame);
    m.Add("WatchTerminatorAd", &UIConfirm::WatchTerminatorAd);
    m.Add("WatchDiscoEventAd", &UIConfirm::WatchDiscoEventAd);
    m.Add("RealTimeReloadGame", &UIConfirm::RealTimeReloadGame);
    m.Add("ChangeLanguageToEN", &UIConfirm::ChangeLanguageToEN);
    m.Add("ChangeLanguageToZHTW", &UIConfirm::ChangeLanguageToZHTW);
    m.Add("ChangeLanguageToZHCN", &UIConfirm::ChangeLanguageToZHCN);
    m.Add("ChangeLanguageToFR", &UIConfirm::ChangeLanguageToFR);
    m.Add("ChangeLanguageToES", &UIConfirm::ChangeLanguageToES);
    m.Add("ChangeLanguageToJP", &UIConfirm::ChangeLanguageToJP);
    m.Add("ChangeLanguageToKR", &UIConfirm::ChangeLanguageToKR);
    m.Add("OnNoButton", &UIConfirm::OnNoButton);
}

namespace {

constexpr int kLanguageContentTextId = 187;
constexpr int kReloadHintTextId = 257;
constexpr const char* kReloadHintGradient = "CheeseYellow";
constexpr float kReloadDelaySeconds = 1.0f;
// The loading scene never activates sooner than this after the request.
constexpr float kSceneTimerSeconds = 0.25f;
constexpr float kCloseAppSeconds = 0.5f;
constexpr float kActivationProgress = 0.9f;

// A missing player counts as having no NoAd buff, so the ad is then asked for rather than skipped.
bool AdsAreSkipped() {
    const PlayerController* player = PlayerController::Instance();
    return player && player->BuffIsActive(BuffTypes::BuffType::NoAd);
}

UIController* Stack() {
    return UIController::Instance();
}

void StartDiscoParty() {
    if (RoomController* rooms = RequireInstance<RoomController>("the disco party"))
        rooms->StartNewDiscoEvent();
}

void RunBackAction() {
    if (UIController* controller = Stack())
        controller->UIHide();
}

void ShowOnly(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Must cover the same purposes as the language cases in Yes(); one missing here would be applied
// as None. ChangeLanguageZHTW, for example, gives ZH_TW.
UIOptionsTypes::LanguageType LanguageOf(UIConfirm::ConfirmType confirm) {
    using C = UIConfirm::ConfirmType;
    using L = UIOptionsTypes::LanguageType;
    switch (confirm) {
        case C::ChangeLanguageEN:
            return L::EN;
        case C::ChangeLanguageZHTW:
            return L::ZH_TW;
        case C::ChangeLanguageZHCN:
            return L::ZH_CN;
        case C::ChangeLanguageFR:
            return L::FR;
        case C::ChangeLanguageES:
            return L::ES;
        case C::ChangeLanguageJP:
            return L::JP;
        case C::ChangeLanguageKR:
            return L::KR;
        default:
            return L::None;
    }
}

}  // namespace

// The button objects are looked up once here because Setup shows and hides objects, not buttons.
// The yes and watch-ad buttons get no listener yet: Setup attaches one to the button it shows.
void UIConfirm::Awake() {
    UIPanel::Awake();
    if (engine::ui::Button* button = _watchAdButton.Get())
        _watchAdButtonGameObject = &button->gameObject();
    if (engine::ui::Button* button = _yesButton.Get())
        _yesButtonGameObject = &button->gameObject();
    if (engine::ui::Button* button = _noButton.Get())
        _noButtonGameObject = &button->gameObject();
    UIPanelText::ReplaceClickListener(_noButton.Get(), [this] { OnNoButton(); });
}

float UIConfirm::TotalHideUIDuration() const {
    const UIAnimator* animator = Animator();
    return animator ? animator->TotalHideUIDuration() : 0.0f;
}

void UIConfirm::Setup(ConfirmType confirm, int titleTextID, int contentTextID, ConfirmButtonType button,
                      Action onConfirmEvent) {
    _confirm = confirm;
    UIPanelText::Write(_titleText.Get(), titleTextID);
    UIPanelText::Write(_contentText.Get(), contentTextID);
    // The dialog is reused, so the buttons of the previous question are hidden before the switch
    // shows the one that fits this question.
    ShowOnly(_yesButtonGameObject.Get(), false);
    ShowOnly(_watchAdButtonGameObject.Get(), false);
    // Leaving without confirming is the back action (the background or the close button).
    ShowOnly(_noButtonGameObject.Get(), false);
    engine::ui::Button* shown = nullptr;
    Action defaultAction = [this] { Yes(); };
    switch (button) {
        case ConfirmButtonType::Yes:
        case ConfirmButtonType::ClaimFree:
            shown = _yesButton.Get();
            ShowOnly(_yesButtonGameObject.Get(), true);
            UIPanelText::Write(_yesButtonText.Get(), button == ConfirmButtonType::Yes
                                                         ? UIPanelText::kYesLabel
                                                         : UIPanelText::kClaimFreeLabel);
            break;
        case ConfirmButtonType::WatchAd:
            shown = _watchAdButton.Get();
            ShowOnly(_watchAdButtonGameObject.Get(), true);
            UIPanelText::Write(_watchAdButtonText.Get(), UIPanelText::kWatchAdLabel);
            // Without a caller's action the purpose's own Yes serves, as for the other buttons.
            break;
        case ConfirmButtonType::YesNo:
            Debug::LogWarning("[UI] The confirm dialog has no yes-no form; it shows no button");
            return;
    }
    // Replacing matters on a reused button: with an added listener, the previous question's action
    // would run too. An empty onConfirmEvent tests false and selects Yes(), which reads _confirm
    // at the click.
    UIPanelText::ReplaceClickListener(shown,
                                      onConfirmEvent ? std::move(onConfirmEvent) : std::move(defaultAction));
}

// Changes the purpose and the two texts and nothing else: the visible button and its click action
// stay as the last id-based Setup left them.
void UIConfirm::Setup(ConfirmType confirm, const std::string& titleText, const std::string& contentText) {
    _confirm = confirm;
    UIPanelText::Write(_titleText.Get(), titleText);
    UIPanelText::Write(_contentText.Get(), contentText);
}

void UIConfirm::Open(ConfirmType confirm, int titleTextID, int contentTextID, ConfirmButtonType button,
                     Action onConfirmEvent) {
    // Setup comes first so the panel does not appear with the previous question's texts. Without a
    // UI controller the dialog is prepared but not displayed.
    Setup(confirm, titleTextID, contentTextID, button, std::move(onConfirmEvent));
    if (UIController* controller = Stack())
        controller->DisplayUIConfirm();
}

void UIConfirm::QuitApplication() {
    PlayButtonClickSound();
    Open(ConfirmType::QuitApplication, 172, 182, ConfirmButtonType::Yes);
}

void UIConfirm::ResetGame() {
    // The panel sound of the opener is the only one here.
    Open(ConfirmType::ResetGame, 173, 183, ConfirmButtonType::Yes);
}

void UIConfirm::HardResetGame() {
    PlayButtonClickSound();
    Open(ConfirmType::HardResetGame, 174, 184, ConfirmButtonType::Yes);
}

void UIConfirm::WatchTerminatorAd() {
    PlayButtonClickSound();
    Open(ConfirmType::WatchTerminatorAd, 199, 200, ConfirmButtonType::WatchAd);
}

void UIConfirm::WatchPrototypeLabAd() {
    PlayButtonClickSound();
    Open(ConfirmType::WatchProtoypeLabAd, 175, 185, ConfirmButtonType::WatchAd);
}

void UIConfirm::WatchDiscoEventAd() {
    PlayButtonClickSound();
    const WorldData* world = SaveGameController::SavedWorld();
    // The free form passes no action, so its click goes to Yes(), which checks the grant again
    // before using it. Without a saved world the offer falls through to the ad form.
    if (world && world->DiscoFreeOnNextLaunch) {
        Open(ConfirmType::WatchDiscoEventAd, 201, 235, ConfirmButtonType::ClaimFree);
        return;
    }
    // Both lambdas are wrapped in Action because they have different types and the conditional
    // needs a common one. The first leaves out the ad event, as no ad is watched then.
    const Action reward = AdsAreSkipped() ? Action([] {
        StartDiscoParty();
        LogOfferSelected("discoparty");
    })
                                          : Action([] {
                                                LogDiscoPartyAdBought();
                                                StartDiscoParty();
                                                LogOfferSelected("discoparty");
                                            });
    // The hide duration is read at the click and becomes the delay, so the dialog has time to
    // leave the screen before the ad or the party starts.
    Open(ConfirmType::WatchDiscoEventAd, 202, 203, ConfirmButtonType::WatchAd,
         [this, reward] { Yes(reward, true, TotalHideUIDuration()); });
}

void UIConfirm::RealTimeReloadGame() {
    if (reloadHeld_)
        return;
    PlayButtonClickSound();
    Open(ConfirmType::RealtimeReloadGame, 255, 256, ConfirmButtonType::Yes);
}

// The language questions share content text 187 and the Yes button; title and purpose tell them
// apart. French opens with title 180 and ChangeLanguageFR, which LanguageOf later turns into FR.
void UIConfirm::ChangeLanguage(ConfirmType confirm, int titleTextID) {
    PlayButtonClickSound();
    Open(confirm, titleTextID, kLanguageContentTextId, ConfirmButtonType::Yes);
}

void UIConfirm::ChangeLanguageToEN() {
    ChangeLanguage(ConfirmType::ChangeLanguageEN, 177);
}
void UIConfirm::ChangeLanguageToZHTW() {
    ChangeLanguage(ConfirmType::ChangeLanguageZHTW, 178);
}
void UIConfirm::ChangeLanguageToZHCN() {
    ChangeLanguage(ConfirmType::ChangeLanguageZHCN, 179);
}
void UIConfirm::ChangeLanguageToFR() {
    ChangeLanguage(ConfirmType::ChangeLanguageFR, 180);
}
void UIConfirm::ChangeLanguageToES() {
    ChangeLanguage(ConfirmType::ChangeLanguageES, 181);
}
void UIConfirm::ChangeLanguageToJP() {
    ChangeLanguage(ConfirmType::ChangeLanguageJP, 507);
}
void UIConfirm::ChangeLanguageToKR() {
    ChangeLanguage(ConfirmType::ChangeLanguageKR, 508);
}

// The callback is moved into the click listener, so it lives as long as the listener does, and a
// click passes a copy of it on to Yes.
void UIConfirm::WatchAd(int titleID, int contentID, Action watchAdCallback, bool hideConfirmUIonWatchAd) {
    PlayButtonClickSound();
    Open(ConfirmType::WatchAds, titleID, contentID, ConfirmButtonType::WatchAd,
         [this, callback = std::move(watchAdCallback), hideConfirmUIonWatchAd] {
             Yes(callback, hideConfirmUIonWatchAd, TotalHideUIDuration());
         });
}

// Hides the dialog, then the panel of the given type if the controller reports it as the active
// one; a panel that exists but is not active is left alone. A non-null panel implies a non-null
// controller, so the inner test may use it.
void UIConfirm::CloseKeepingBackgroundUnder(UITypes::UIType type) {
    Hide(true);
    const UIController* controller = Stack();
    if (UIPanel* panel = controller ? controller->Panel(type) : nullptr) {
        if (controller->ActiveUI() == type)
            panel->Hide(false);
    }
}

void UIConfirm::Yes() {
    switch (_confirm) {
        case ConfirmType::QuitApplication:
            if (engine::Application* application = engine::Application::Current())
                application->RequestQuit();
            break;
        case ConfirmType::ResetGame:
            CloseKeepingBackgroundUnder(UITypes::UIType::Options);
            StartRoutine(LoadSplashScreenScene(true));
            StartRoutine(TimeScene());
            break;
        case ConfirmType::HardResetGame:
            // The way out still saves (the play session's end, a pending deferred save), so the
            // record in memory starts over first: whatever is written then is a new game.
            if (SaveGameController* save =
                    RequireInstance<SaveGameController>("erasing the game before the hard reset"))
                save->EraseGame();
            DeleteSaveFiles();
            StartRoutine(CloseApp());
            break;
        case ConfirmType::ChangeLanguageEN:
        case ConfirmType::ChangeLanguageZHTW:
        case ConfirmType::ChangeLanguageZHCN:
        case ConfirmType::ChangeLanguageFR:
        case ConfirmType::ChangeLanguageES:
        case ConfirmType::ChangeLanguageJP:
        case ConfirmType::ChangeLanguageKR:
            CloseKeepingBackgroundUnder(UITypes::UIType::Language);
            ApplyLanguage(_confirm);
            break;
        case ConfirmType::WatchTerminatorAd: {
            Hide(true);
            RunBackAction();
            const auto summon = [] {
                if (PlayerController* player = RequireInstance<PlayerController>("the terminator ad's buff"))
                    player->AddBuff(BuffTypes::BuffType::SummonTerminatorAD);
            };
            // With ads skipped the buff is added here; otherwise the terminator's own ad brings
            // the reward, which is why no callback is passed.
            if (AdsAreSkipped())
                summon();
            else
                ShowTerminatorRewardedAd();
            LogOfferSelected("megabot");
            break;
        }
        case ConfirmType::RealtimeReloadGame:
            Hide(true);
            RunBackAction();
            ReloadGame(kReloadDelaySeconds, kReloadHintTextId);
            break;
        case ConfirmType::WatchDiscoEventAd:
            // Reached only from the free form; the ad form carries its own action.
            Hide(true);
            RunBackAction();
            if (AdsAreSkipped()) {
                StartDiscoParty();
            } else if (WorldData* world = SaveGameController::SavedWorld();
                       world && world->DiscoFreeOnNextLaunch) {
                // Use comes before the save request, so the record is written with the grant
                // already used. If the grant has gone since the dialog opened, this branch is not
                // taken and no party starts.
                world->DiscoParty().Use();
                SaveGameController::RequestSave(false);
                StartDiscoParty();
            }
            break;
        case ConfirmType::WatchProtoypeLabAd: {
            // The dialog, then the lab panel under it.
            Hide(true);
            RunBackAction();
            // Captures nothing, so it can be held and called after this dialog has closed.
            const auto finish = [] {
                if (PrototypeLabView* lab = RequireInstance<PrototypeLabView>("finishing the lab job"))
                    lab->InstantCompleteCurrentUpgrade();
            };
            if (AdsAreSkipped())
                finish();
            else
                ShowPrototypeLabRewardedAd(finish);
            break;
        }
        case ConfirmType::WatchSleepBeamAd:
        case ConfirmType::WatchAds:
            // Their buttons carry their own actions.
            break;
    }
}

void UIConfirm::Yes(Action rewardCallBack, bool hideConfirmUIonWatchAd, float callBackDelay) {
    if (hideConfirmUIonWatchAd)
        Hide(true);
    // The NoAd buff is checked at the click, before the delay, so a buff that ends during the wait
    // still counts.
    Action action = AdsAreSkipped()
                        ? std::move(rewardCallBack)
                        : Action([reward = std::move(rewardCallBack)] { ShowRewardedAdFor(reward); });
    StartRoutine(RunAfter(callBackDelay, std::move(action)));
}

void UIConfirm::ApplyLanguage(ConfirmType confirm) {
    SaveGameController* save = SaveGameController::Instance();
    if (!save)
        return;
    // The options panel re-labels the running game in the new language; without one (a scene
    // without the options panel) the stored choice is what the next labels set pick up.
    if (UIOptions* options = UIOptions::Instance())
        options->SwitchLanguageViewRealTime(LanguageOf(confirm));
    else
        save->SaveGameData().Language().Choose(LanguageOf(confirm));
    save->SaveGame(false);
}

void UIConfirm::DeleteSaveFiles() const {
    const std::filesystem::path folder(engine::DataFolder::PathString());
    std::error_code error;
    // The error_code overloads report failure without throwing, so a file that cannot be removed
    // does not stop the hard reset before CloseApp is started.
    std::filesystem::remove(folder / kSaveFileName, error);
    std::vector<std::filesystem::path> copies;
    // Collects first and deletes afterwards, because changing a directory while an iterator walks
    // it leaves open which entries it still visits. With one GameData.dat in the folder and
    // another in a subfolder, the first is removed above and the walk finds the second. A failed
    // step ends the walk, and the copies found so far are still deleted.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().filename() == kSaveFileName)
            copies.push_back(it->path());
    }
    for (const std::filesystem::path& copy : copies)
        std::filesystem::remove(copy, error);
}

void UIConfirm::ReloadGame(float delay, int stringID) {
    // Said above the character, so the player knows why the game is about to restart.
    if (stringID > 0) {
        if (PlayerController* player = RequireInstance<PlayerController>("the reload hint"))
            player->ShowHint(stringID, kReloadHintGradient, true, false);
    }
    if (reloadHeld_)
        return;
    // Set before the wait begins, so requests arriving during the delay are turned away. Nothing
    // in this class clears it again, so one dialog instance schedules one reload.
    reloadHeld_ = true;
    StartRoutine(ReloadAfter(delay));
}

void UIConfirm::OnNoButton() {
    RunBackAction();
}

// The by-value parameters live in the coroutine's frame; a reference to the caller's action could
// dangle after the wait.
engine::Routine UIConfirm::RunAfter(float seconds, Action action) {
    co_await engine::WaitForSeconds{seconds};
    if (action)
        action();
}

// With a delay of 1 second the scene can be activated after about 1.25 seconds at the earliest,
// since TimeScene adds its 0.25 once this wait is over. Passing false keeps the game from being
// erased.
engine::Routine UIConfirm::ReloadAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (RemoteConfigController* remote =
            RequireInstance<RemoteConfigController>("marking the player out of the game before the reload"))
        remote->SetPlayerInGame(false);
    StartRoutine(LoadSplashScreenScene(false));
    StartRoutine(TimeScene());
}

engine::Routine UIConfirm::LoadSplashScreenScene(bool eraseGame) {
    _async = engine::SceneManager::LoadSceneAsync(kLoadingSceneName, engine::LoadSceneMode::Additive);
    // The local shared pointer keeps this operation alive for the loop even if a later load
    // replaces _async.
    const std::shared_ptr<engine::AsyncOperation> load = _async;
    load->allowSceneActivation = false;
    while (!load->isDone && !load->failed) {
        // Both conditions must hold. A load at 0.9 after 0.1 seconds waits for the timer until
        // 0.25; one that needs 2 seconds finds the flag already set and is released at the next
        // check.
        if (load->progress >= kActivationProgress && _timerDone) {
            // Erasing waits until the scene is ready, so a load that fails earlier leaves the game
            // as it was.
            if (eraseGame) {
                if (SaveGameController* save =
                        RequireInstance<SaveGameController>("erasing the game before the reset"))
                    save->EraseGame();
                if (RemoteConfigController* remote = RequireInstance<RemoteConfigController>(
                        "resetting the client version before the reset"))
                    remote->ResetClientVersion();
            }
            // Clearing the flag keeps this block from running again, and erasing twice, in the
            // frames until the load is done.
            _timerDone = false;
            load->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine UIConfirm::TimeScene() {
    co_await engine::WaitForSeconds{kSceneTimerSeconds};
    _timerDone = true;
}

// Yes() returns at once and the quit is requested half a second later, so frames still run after
// the save files have been deleted.
engine::Routine UIConfirm::CloseApp() {
    co_await engine::WaitForSeconds{kCloseAppSeconds};
    if (engine::Application* application = engine::Application::Current())
        application->RequestQuit();
}
