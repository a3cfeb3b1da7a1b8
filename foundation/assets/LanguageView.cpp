/*
 * Puts the text for a fixed id on the label of its own object, when SetupText is called or, with
 * the reload flag set, after each rendering pass.
 */
#include "foundation/assets/LanguageView.h"

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"

HOPLIN_REGISTER_COMPONENT(LanguageView);
HOPLIN_METHODS(LanguageView) {
    m.Add("SetupText", &LanguageView::SetupText);
}

void LanguageView::Awake() {
    _textType = gameObject().GetComponent<engine::ui::Text>();
}

void LanguageView::SetupText() {
    // The cached label is empty until Awake has run, so it is looked up here again.
    if (!_textType) {
        _textType = gameObject().GetComponent<engine::ui::Text>();
    }
    const AssetController* assets = AssetController::Instance();
    if (engine::ui::Text* label = _textType.Get(); label != nullptr && assets != nullptr) {
        assets->HoplinGameDataAsset.SetText(*label, _idType);
    }
}

void LanguageView::OnPostRender() {
    if (_reloadOnActive) {
        Debug::Log("Reload: " + gameObject().Name());
        SetupText();
    }
}
