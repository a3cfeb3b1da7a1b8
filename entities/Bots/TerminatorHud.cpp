/*
 * Moves the HUD button between its running, hidden and offered-again looks, and opens the ad offer
 * in the confirm dialog. No state is kept here: the caller passes the button's object each time,
 * and a step whose object, component or controller is missing is left out.
 */
#include "entities/Bots/TerminatorHud.h"

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "player/PlayerController.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"

namespace TerminatorHud {
namespace {

constexpr int kTapToActivateTextId = 505;
constexpr int kPoweredDownHintTextId = 281;
constexpr const char* kHintGradient = "LightRed";

BuffUIButtonView* ButtonOf(engine::GameObject* object) {
    return object ? object->GetComponent<BuffUIButtonView>() : nullptr;
}

}  // namespace

void ShowTimedBuff(engine::GameObject* buffButton) {
    BuffUIButtonView* button = ButtonOf(buffButton);
    if (!button)
        return;
    button->SetBuff(BuffTypes::BuffType::SummonTerminatorAD);
    button->ShowBuff(true);
    // OfferAgain may have left the jiggle and a tap callback on this button, so both are cleared
    // while the buff runs.
    button->EnableJiggle(false);
    button->StopJiggleLoop();
    button->SetOnClickEvent({});
}

void HideBuff(engine::GameObject* buffButton) {
    if (BuffUIButtonView* button = ButtonOf(buffButton))
        button->ShowBuff(false);
}

void OfferAgain(engine::GameObject* buffButton, std::function<void()> onClick) {
    if (BuffUIButtonView* button = ButtonOf(buffButton)) {
        button->ShowBuff(true);
        // Without the asset controller the button keeps its earlier text but still jiggles and
        // takes taps.
        if (const AssetController* assets = AssetController::Instance())
            button->SetText(assets->HoplinGameDataAsset.GetText(kTapToActivateTextId));
        button->EnableJiggle(true);
        button->StartJiggleLoop();
        button->SetOnClickEvent(std::move(onClick));
    }
    // This stands outside the button check, so the character gives the hint even when there is no
    // button.
    if (PlayerController* player = PlayerController::Instance())
        player->ShowHint(kPoweredDownHintTextId, kHintGradient, true, false);
}

void OpenAdOffer() {
    const UIController* panels = UIController::Instance();
    UIConfirm* confirm = panels ? panels->GetUIConfirm() : nullptr;
    if (!confirm) {
        Debug::LogWarning("The terminator offer needs the confirm dialog, which this scene lacks");
        return;
    }
    confirm->WatchTerminatorAd();
}

}  // namespace TerminatorHud
