/*
 * Opens panels on request, depending on which panel is active on the controller's stack. Most
 * openers pass one OpenerRule to Open, which handles sound, character visibility, the check of the
 * active panel and the display. Openers with extra conditions test them before calling Open, and
 * the HUD and the language list follow their own sequence. A refused request leaves the stack
 * alone and is not queued for later.
 */
#include "ui/Controller/PanelOpeners.h"

#include "devtools/logging/Debug.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"
#include "player/CameraController.h"
#include "ui/ButtonClickSound.h"
#include "ui/Controller/PanelSlots.h"
#include "ui/UIController.h"
#include "ui/UIGame.h"
#include "ui/UIPanel.h"

namespace {

constexpr const char* kRefusedDisplay = "The display for this UI is not implemented yet...";
constexpr int kNoPlayerBit = 0;

constexpr int Bit(UITypes::HidePlayerOnUI bit) {
    return static_cast<int>(bit);
}

}  // namespace

// Sound::None matches neither branch and stays silent; overShop matters only for the panel sound.
void PanelOpeners::PlaySound(Sound sound, bool overShop) {
    if (sound == Sound::ButtonClick)
        PlayButtonClickSound();
    else if (sound == Sound::UIPanelShow)
        PlayPanelShowSound(overShop);
}

// The sound and the visibility change come before the check of the active panel, so they take
// effect even when the opening is refused. DisplayUIOptions called over Farm, for example, plays
// the panel sound, applies the Options bit, logs the refusal and returns false.
bool PanelOpeners::Open(const OpenerRule& rule) {
    PlaySound(rule.sound, rule.soundOverShop);
    if (rule.playerBit != 0)
        controller_.SetPlayerVisibleFor(static_cast<UITypes::HidePlayerOnUI>(rule.playerBit));
    if (!controller_.ActiveIsOneOf(rule.opensOver)) {
        if (rule.logsActiveOnRefusal)
            Debug::Log("Current Active UI: " + PanelName(controller_.ActiveUI()));
        Debug::Log(kRefusedDisplay);
        return false;
    }
    UIPanel* panel = controller_.Panel(rule.panel);
    if (!panel) {
        Debug::LogWarning("[UI] No " + PanelName(rule.panel) +
                          " panel on the interface canvas; nothing opens");
        return false;
    }
    panel->Display(true);
    return true;
}

// The HUD starts only from the Display state, so a second call while Game is active changes the
// visibility setting, logs and stops.
void PanelOpeners::DisplayUIGame() {
    controller_.SetPlayerVisibleFor(UITypes::HidePlayerOnUI::Game);
    if (!controller_.ActiveIsOneOf({UIType::Display})) {
        Debug::Log(kRefusedDisplay);
        return;
    }
    UIGame* game = UIGame::Instance();
    if (!game) {
        Debug::LogWarning("[UI] No game HUD in the scene: the game does not start");
        return;
    }
    game->Display(false);
    // The HUD may push itself; a second push of the top is ignored.
    controller_.PushUI(UIType::Game);
}

// The trailing true makes a refusal also log which panel was active, which the plain refusal
// message does not say.
void PanelOpeners::DisplayUIAdConfirm() {
    Open({UIType::AdConfirm,
          Sound::UIPanelShow,
          true,
          kNoPlayerBit,
          {UIType::Game, UIType::PrototypeLab},
          true});
}

void PanelOpeners::DisplayUICollect() {
    Open({UIType::Collect,
          Sound::ButtonClick,
          false,
          kNoPlayerBit,
          {UIType::Game, UIType::PremiumShop, UIType::CustomInfo}});
}

void PanelOpeners::DisplayUIConfirm() {
    using H = UITypes::HidePlayerOnUI;
    Open({UIType::Confirm,
          Sound::UIPanelShow,
          true,
          Bit(H::Confirm),
          {UIType::Game, UIType::Options, UIType::Language, UIType::PremiumShop, UIType::PrototypeLab}});
}

void PanelOpeners::DisplayUICustom() {
    Open({UIType::CustomInfo, Sound::UIPanelShow, true, kNoPlayerBit, {UIType::Game}, true});
}

// Reachable only from the premium shop, not straight from the HUD.
void PanelOpeners::DisplayUILootBox() {
    Open({UIType::LootBox, Sound::UIPanelShow, true, kNoPlayerBit, {UIType::PremiumShop}, true});
}

void PanelOpeners::DisplayUIOptions() {
    Open({UIType::Options, Sound::UIPanelShow, true, Bit(UITypes::HidePlayerOnUI::Options), {UIType::Game}});
}

void PanelOpeners::DisplayUILanguage() {
    PlaySound(Sound::UIPanelShow, false);
    if (!controller_.ActiveIsOneOf({UIType::Options})) {
        Debug::Log(kRefusedDisplay);
        return;
    }
    // Looked up before Options is hidden, so that a missing language panel leaves the options open
    // instead of closing them with nothing in their place.
    UIPanel* language = controller_.Panel(UIType::Language);
    if (!language) {
        Debug::LogWarning("[UI] No Language panel on the interface canvas; nothing opens");
        return;
    }
    // The language list takes the options' place on the stack.
    if (UIPanel* options = controller_.Panel(UIType::Options))
        options->Hide(false);
    // Shown only after Options has been told to hide. Hide(false) there keeps the dim background,
    // as in BackAction::HidePanel, ready for this panel.
    language->Display(true);
}

void PanelOpeners::DisplayUIFps() {
    Open({UIType::Fps, Sound::UIPanelShow, false, kNoPlayerBit, {UIType::Options}});
}

// Opens without a sound. The visibility set here lasts until BackAction::UIHide restores the HUD's
// setting on closing.
void PanelOpeners::DisplayUITutorial() {
    Open({UIType::Tutorial, Sound::None, false, Bit(UITypes::HidePlayerOnUI::Tutorial), {UIType::Game}});
}

void PanelOpeners::DisplayUIInfo() {
    // Built before the branch so that the silent path over Confirm uses the same sound settings as
    // a normal opening.
    const OpenerRule rule{UIType::Info,
                          Sound::UIPanelShow,
                          true,
                          Bit(UITypes::HidePlayerOnUI::Info),
                          {UIType::Display, UIType::Game, UIType::Options, UIType::PremiumShop}};
    if (controller_.ActiveUI() == UIType::Confirm) {
        // Over the confirm dialog the info stays away without a word.
        PlaySound(rule.sound, rule.soundOverShop);
        controller_.SetPlayerVisibleFor(UITypes::HidePlayerOnUI::Info);
        return;
    }
    Open(rule);
}

void PanelOpeners::DisplayUIPlayerUpgrade() {
    Open({UIType::PlayerUpgrades, Sound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

void PanelOpeners::DisplayUIPremiumShop() {
    // Without a saved world, or before the Room0 tutorial is completed, the request ends with no
    // sound and no log line.
    WorldData* world = SaveGameController::SavedWorld();
    if (!world || !world->GetTutorialData(RoomTypes::RoomType::Room0).TutorialCompleted)
        return;
    // Asked only after the tutorial check, so the message that replaces a disabled shop does not
    // appear during that tutorial either.
    if (ShowShopDisabledInstead())
        return;
    Open({UIType::PremiumShop,
          Sound::UIPanelShow,
          true,
          kNoPlayerBit,
          {UIType::Game, UIType::AdConfirm, UIType::PlayerUpgrades}});
}

void PanelOpeners::DisplayUIFarm() {
    Open({UIType::Farm, Sound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

void PanelOpeners::DisplayUIPrototypeLab() {
    // Without a camera no cinematic or focus can be playing, so the panel opens.
    if (const CameraController* camera = CameraController::Instance()) {
        // Returning before Open means that a request during a cinematic or a focus move plays no
        // sound.
        if (camera->CameraIsPlayingCinematic() || camera->CameraIsFocusing())
            return;
    }
    Open({UIType::PrototypeLab, Sound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

void PanelOpeners::DisplayMail() {
    Open({UIType::Mail, Sound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

void PanelOpeners::DisplayEvent() {
    Open({UIType::Event, Sound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}

// Opens over the HUD only; the stat breakdown then opens on top of this panel.
void PanelOpeners::DisplayStats() {
    Open({UIType::Stats, Sound::UIPanelShow, false, kNoPlayerBit, {UIType::Game}});
}
