/*
 * Writes a heading's text into its label through the game data asset and hands the whole object
 * back to the pool when the row is no longer needed.
 */
#include "ui/TitleGroupItemView.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(TitleGroupItemView);

void TitleGroupItemView::Awake() {
    _transform = gameObject().GetComponent<engine::ui::RectTransform>();
}

void TitleGroupItemView::SetText(std::string_view title) {
    const AssetController* assets = AssetController::Instance();
    // Without a label or an asset controller the call does nothing, and the earlier text stays.
    if (engine::ui::Text* label = _titleText.Get(); label && assets) {
        assets->HoplinGameDataAsset.SetText(*label, title, true);
    }
}

void TitleGroupItemView::ReturnToPool() {
    if (PoolController* pools = RequireInstance<PoolController>("returning a shop heading to its pool")) {
        pools->ReturnPooledObject(WorldTypes::ObjectType::UITitleGroupItem, gameObject());
    }
}
