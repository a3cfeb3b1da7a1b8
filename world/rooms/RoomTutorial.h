#pragma once

#include <vector>

#include "engine/core/ObjectReference.h"
#include "foundation/data/HoplinGameDataKeys.h"

namespace engine {
class GameObject;
}  // namespace engine

class RoomController;

// The first room's tutorial: its status at start, its texts, the enemy objective, its end and
// its skip. Its completion lives in the save's tutorial record of the first room.
class RoomTutorial {
public:
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

    static constexpr float kTextShowSeconds = 0.5f;

    explicit RoomTutorial(RoomController& rooms) : rooms_(rooms) {}

    // Takes the text objects of the controller's text transforms, in order.
    void CollectTexts();

    bool IsTutorialCompleted() const;
    // Applies the done state again after a completed tutorial; otherwise shows the tutorial HUD.
    void CheckTutorialStatus();
    // Stores the completion and opens the second room's record, shows the full HUD and fits the
    // zapper.
    void SetTutorialDone();
    // Opens the how-to-play panel while the tutorial is not completed (after the age gate).
    void OfferHelpToNewPlayer();

    // Nothing happens for the text already shown or an index past the last text.
    void ShowTutorialText(int index);
    void HideTutorialText(int index);
    void HideAllTutorialText();
    // -1 while none shows.
    int ShownTextIndex() const { return textIndex_; }

    // An enemy of this pack died: counts the first room's "Guard" objective during the tutorial.
    void CheckObjective(EnemyPackDataIDType deadEnemyPack);
    // Parts were unloaded or the player levelled up: ends the tutorial once.
    void CheckObjective();
    void SkipTutorial();

private:
    RoomController& rooms_;
    std::vector<engine::Ref<engine::GameObject>> texts_;
    int textIndex_ = -1;
};
