#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Binds a fixed text id to the label on its own object, so scene labels show the saved language.
// World-space labels are the same text component on a world-space canvas. The options panel
// calls SetupText on every view after a language change; a view marked to reload sets its text
// again after every rendering pass.
class LanguageView : public engine::Component {
    HOPLIN_COMPONENT(LanguageView)
public:
    int _idType = 0;
    bool _reloadOnActive = false;

    template <class V>
    void Fields(V& v) {
        v("_idType", _idType);
        v("_reloadOnActive", _reloadOnActive);
    }

    void Awake() override;
    void OnPostRender() override;
    void SetupText();

private:
    engine::Ref<engine::ui::Text> _textType;
};
