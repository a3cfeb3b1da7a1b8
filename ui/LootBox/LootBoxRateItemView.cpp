/*
 * Fills a drop-rate row with what its list hands over and gives it back to the pool when the list
 * is done.
 */
#include "ui/LootBox/LootBoxRateItemView.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "foundation/pools/PoolController.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(LootBoxRateItemView);

void LootBoxRateItemView::Init(const std::string& icon, const std::string& itemName,
                               const std::string& itemProc, engine::Color backgroundColor) {
    if (engine::ui::Image* image = _icon.Get(); image && !icon.empty())
        image->SetSprite(icon);
    UIPanelText::Write(_nameText.Get(), itemName);
    UIPanelText::Write(_probText.Get(), itemProc);
    // Each channel is multiplied by 0.45, so (1.0, 0.8, 0.2) becomes (0.45, 0.36, 0.09). Alpha
    // turns into all or nothing: 0.5 becomes 1, and 0 stays 0.
    if (engine::ui::Image* back = _backgound.Get()) {
        // The tier's colour, dimmed so the white texts stay readable on it.
        back->SetColor(engine::Color(backgroundColor.r * 0.45f, backgroundColor.g * 0.45f,
                                     backgroundColor.b * 0.45f, backgroundColor.a > 0.0f ? 1.0f : 0.0f));
    }
}

// The result is a reference, so the fallback has to be a static string that outlives the call.
const std::string& LootBoxRateItemView::ChanceText() const {
    static const std::string empty;
    const engine::ui::Text* text = _probText.Get();
    return text ? text->GetText() : empty;
}

// The kind must match the one the row was spawned with.
void LootBoxRateItemView::ReturnToPool() {
    if (PoolController* pools = RequireInstance<PoolController>("returning a drop-rate row to its pool"))
        pools->ReturnPooledObject(WorldTypes::ObjectType::LootBoxRateItem, gameObject());
}
