/*
 * Closes the panel on top of the interface stack according to what lies beneath it. UIHide reads
 * the active, previous and previously used types from the controller, KeepsBackground turns them
 * into a choice about the dim background, and HidePanel carries it out. A background tap goes
 * through UIHide after its own exceptions, while the back key takes a separate path that closes no
 * panel.
 */
#include "ui/Controller/BackAction.h"

#include <optional>

#include "devtools/logging/Debug.h"
#include "foundation/save/SaveGameController.h"
#include "ui/ButtonClickSound.h"
#include "ui/Controller/PanelSlots.h"
#include "ui/Controller/UIStackState.h"
#include "ui/UIController.h"
#include "ui/UIPanel.h"

namespace {

constexpr const char* kRefusedHide = "The hide for this UI is not implemented yet...";

// Whether the panel on top is hidden keeping the dim background for the panel beneath; empty for
// a type without a hide case.
std::optional<bool> KeepsBackground(UITypes::UIType active, UITypes::UIType previous,
                                    UITypes::UIType previouslyUsed) {
    using T = UITypes::UIType;
    const auto oneOf = UIStackState::IsOneOf;
    switch (active) {
        case T::AdConfirm:
        case T::Options:
        case T::Language:
        case T::Tutorial:
        case T::PlayerUpgrades:
        case T::Farm:
        case T::PrototypeLab:
        case T::Mail:
        case T::Stats:
        case T::Event:
        case T::Survey:
            return false;
        // The answer depends on the panel beneath: Collect over PremiumShop keeps the background,
        // Collect over Game lets it go with the panel.
        case T::Collect:
            return oneOf(previous, {T::Info, T::PremiumShop, T::CustomInfo});
        case T::Confirm:
            return oneOf(previous, {T::Options, T::Language, T::Tutorial, T::RateGame, T::Info,
                                    T::PremiumShop, T::PrototypeLab});
        case T::Info:
            return oneOf(previous, {T::Options, T::Tutorial, T::RateGame, T::Confirm});
        case T::PremiumShop:
            return previous == T::PlayerUpgrades;
        case T::StatDisplay:
            return previous == T::Stats;
        // DisplayUIFps opens this panel only over Options, which still needs the background
        // afterwards.
        case T::Fps:
            return true;
        case T::CustomInfo:
            return oneOf(previous, {T::Options, T::Tutorial, T::RateGame, T::Info, T::PremiumShop}) ||
                   previouslyUsed == T::CustomInfo;
        // Decided by the previously used type rather than by the one beneath.
        case T::LootBox:
            return oneOf(previouslyUsed, {T::CustomInfo, T::PremiumShop});
        // Types such as RateGame and Privacy end here. The empty result makes UIHide log and leave
        // the stack as it is, which differs from false, where the panel does close.
        default:
            return std::nullopt;
    }
}

// Without a save controller the answer is false, so the back key keeps working.
bool SaveIsHacked() {
    const SaveGameController* save = SaveGameController::Instance();
    return save && save->Hacked();
}

}  // namespace

void BackAction::UIHide() {
    using T = UITypes::UIType;
    if (!controller_.UIHideEnabled())
        return;
    // The click comes before the checks on the active type, so it is also heard over the HUD and
    // for a refused hide, but not while hiding is disabled.
    PlayButtonClickSound();
    const T active = controller_.ActiveUI();
    if (active == T::Game)
        return;
    const T previous = controller_.PreviousUI();
    const std::optional<bool> keep = KeepsBackground(active, previous, controller_.PreviouslyUsedUI());
    if (!keep) {
        Debug::Log(kRefusedHide);
        return;
    }
    // DisplayUITutorial set the character's visibility for the tutorial; this puts it back to the
    // HUD's setting.
    if (active == T::Tutorial)
        controller_.SetPlayerVisibleFor(UITypes::HidePlayerOnUI::Game);
    // The upgrades panel comes back into view without being opened again, so its contents are
    // refreshed here before the shop leaves.
    if (active == T::PremiumShop && previous == T::PlayerUpgrades) {
        if (UIPanel* upgrades = controller_.Panel(T::PlayerUpgrades))
            upgrades->UpdateUI();
    }
    HidePanel(active, *keep);
}

void BackAction::HidePanel(UITypes::UIType type, bool keepBackground) {
    UIPanel* panel = controller_.Panel(type);
    if (!panel) {
        // A type on the stack without its panel still leaves the stack, or the back action
        // would be stuck on it.
        Debug::LogWarning("[UI] No " + PanelName(type) + " panel to hide; its entry leaves the stack");
        controller_.PopUI();
        return;
    }
    // Hide takes the opposite sense: keepBackground true becomes Hide(false).
    panel->Hide(!keepBackground);
}

// The tutorial and the rating panel do not close by a tap beside them; the early return also skips
// the click sound.
void BackAction::UIBackground() {
    const UITypes::UIType active = controller_.ActiveUI();
    if (active == UITypes::UIType::Tutorial || active == UITypes::UIType::RateGame)
        return;
    UIHide();
}

void BackAction::OnBackKey() {
    if (SaveIsHacked())
        return;
    // Only the HUD answers the key; over a panel it does nothing, so a panel closes by its own
    // buttons or its background.
    if (controller_.ActiveUI() == UITypes::UIType::Game)
        controller_.DisplayQuitPrompt();
}
