/*
 * Looks up a page's objective and completion texts by id and hands them to the page's label, its
 * trigger and the page itself. A negative id means there is no text to set, and an empty result
 * leaves the words already there.
 */
#include "ui/Tutorial/TutorialPageTexts.h"

#include "foundation/assets/AssetController.h"

HOPLIN_REGISTER_COMPONENT(TutorialPageTexts);

HOPLIN_METHODS(TutorialPageTexts) {
    m.Add("Apply", &TutorialPageTexts::Apply);
}

void TutorialPageTexts::Apply() {
    UITutorialPage* page = _page.Get();
    const AssetController* assets = AssetController::Instance();
    if (!page || !assets)
        return;
    const HoplinGameDataAsset& texts = assets->HoplinGameDataAsset;
    // The label takes the language's font and size once; the page then rewrites its words.
    if (engine::ui::Text* label = page->ObjectiveTextLabel(); label && _objectiveTextId >= 0)
        texts.SetText(*label, _objectiveTextId);
    const std::string objective = _objectiveTextId >= 0 ? texts.GetText(_objectiveTextId) : std::string();
    // The page writes its line from the trigger's text, so setting the label alone would not last.
    if (DynamicTutorialTrigger* trigger = page->DynamicTrigger(); trigger && !objective.empty())
        trigger->ObjectiveText = objective;
    const std::string done =
        _objectiveCompleteTextId >= 0 ? texts.GetText(_objectiveCompleteTextId) : std::string();
    if (!done.empty())
        page->SetObjectiveCompleteText(done);
}
