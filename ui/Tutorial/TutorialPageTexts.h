#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "ui/Tutorial/UITutorialPage.h"

// Gives a dynamic page its objective and its done text in the saved language. Its page calls
// Apply from the page's setup events, before the trigger starts, so a language change shows at
// the next opening.
class TutorialPageTexts : public engine::Component {
    HOPLIN_COMPONENT(TutorialPageTexts)
public:
    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_page", _page);
        v("_objectiveTextId", _objectiveTextId);
        v("_objectiveCompleteTextId", _objectiveCompleteTextId);
    }

    void Apply();

private:
    engine::Ref<UITutorialPage> _page;
    int _objectiveTextId = -1;
    int _objectiveCompleteTextId = -1;
};
