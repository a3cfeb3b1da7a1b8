#pragma once

#include <functional>

namespace engine {
class GameObject;
}  // namespace engine

// The terminator robot's parts of the HUD: its buff button, which follows the timed buff while
// it runs and, once it has ended, offers the robot again; and the one call point of its
// watch-an-ad offer, the confirm dialog.
namespace TerminatorHud {

// The button counts the timed buff down and keeps still.
void ShowTimedBuff(engine::GameObject* buffButton);
void HideBuff(engine::GameObject* buffButton);
// "Tap to activate", jiggling; a tap runs `onClick`. The character hints that the robot left.
void OfferAgain(engine::GameObject* buffButton, std::function<void()> onClick);
// The confirm dialog's terminator offer; its confirmation shows the rewarded ad, whose reward
// is the timed buff.
void OpenAdOffer();

}  // namespace TerminatorHud
