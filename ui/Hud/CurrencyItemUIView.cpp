/*
 * Ties one HUD counter to the wallet. Start registers it, dresses the icon and label from the
 * currency's display data and shows the current balance, and OnDestroy takes the registration
 * back. Balances come in through UpdateDisplayText, which cancels the count under way and then
 * either prints the number at once or starts CountToTarget. That routine runs a number tween
 * beside a wait of the same length and writes the final text when the wait ends.
 */
#include "ui/Hud/CurrencyItemUIView.h"

#include <vector>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"
#include "ui/Shop/UIPremiumShop.h"

HOPLIN_REGISTER_COMPONENT(CurrencyItemUIView);

HOPLIN_METHODS(CurrencyItemUIView) {
    m.Add("OnClickTopUp", &CurrencyItemUIView::OnClickTopUp);
}

void CurrencyItemUIView::Start() {
    if (_enableTopUpButton) {
        std::vector<engine::ui::Button*> buttons;
        gameObject().GetComponentsInChildren(buttons, true);
        if (!buttons.empty()) {
            _topUpButton = buttons.front();
            buttons.front()->onClick.RemoveAllListeners();
            topUpListener_ = buttons.front()->onClick.AddListener([this] { OnClickTopUp(); });
        }
    }
    // Without a wallet the registration is skipped and the counter starts at zero, but the icon
    // and label are still set up.
    CurrencyController* wallet = CurrencyController::Instance();
    if (wallet) {
        wallet->RegisterCurrencyItemUI(_currencyType, *this);
    }
    if (const AssetController* assets = RequireInstance<AssetController>("the wallet display's icon")) {
        if (const GameCurrencyData* display = assets->GameCurrencyAsset.GetCurrencyData(_currencyType)) {
            if (engine::ui::Image* icon = _currencyImage.Get(); icon && _updateImageSprite) {
                icon->SetSprite(display->CurrencyImage);
            }
            // The gradient is applied whatever _updateImageSprite says; that flag guards the icon
            // alone.
            if (engine::ui::Text* label = _currencyText.Get()) {
                label->SetColorGradientPreset(ColorAsset::PresetName(display->CurrencyColorPreset));
            }
        }
    }
    UpdateDisplayText(0.0f, wallet ? wallet->GetPlayerCurrencyFloat(_currencyType) : 0.0f);
}

void CurrencyItemUIView::OnDestroy() {
    StopCounting();
    // At teardown the wallet may be gone before its displays: nothing to unregister from.
    if (CurrencyController* wallet = CurrencyController::Instance()) {
        wallet->UnRegisterCurrencyItemUI(_currencyType, *this);
    }
}

void CurrencyItemUIView::UpdateDisplayText(float tweenDuration, float newValue) {
    // Read before it is overwritten, because the new count starts from the previous target and not
    // from the figure on screen: if 250 arrives while 100 is counting to 200, the next count runs
    // from 200 to 250.
    const float startValue = _currencyValue;
    _currencyValue = newValue;
    StopCounting();
    // An inactive or disabled counter gets its number directly, with no routine or tween.
    // _currencyValue is already updated, so a later count starts from the right balance.
    if (!IsActiveAndEnabled()) {
        ShowNumber(newValue);
        return;
    }
    countRoutine_ = StartRoutine(CountToTarget(startValue, newValue, tweenDuration));
}

// Both halves must stop together: a surviving routine would later write its outdated final text,
// and a surviving tween would keep overwriting the label. OnDestroy needs this too, since the
// tween's callbacks capture this.
void CurrencyItemUIView::StopCounting() {
    StopRoutine(countRoutine_);
    countRoutine_ = {};
    countTween_.Kill();
}

void CurrencyItemUIView::ShowNumber(float value) {
    if (engine::ui::Text* label = _currencyText.Get()) {
        label->SetText(FormatStringExtension::FormatToFourCharString(value, true));
    }
}

engine::Routine CurrencyItemUIView::CountToTarget(float startValue, float targetValue, float tweenDuration) {
    engine::ui::Text* label = _currencyText.Get();
    if (!label) {
        co_return;
    }
    const std::string finalText = FormatStringExtension::FormatToFourCharString(targetValue, true);
    engine::Transform& labelTransform = label->gameObject().transform();
    engine::Tweens::Kill(&labelTransform);
    const engine::Vector3 scale = labelTransform.LocalScale();
    engine::DOScale(labelTransform, engine::Vector3{1.0f, 1.0f, scale.z}, kLabelSettleSeconds)
        .SetEase(engine::Ease::InQuad);
    shownValue_ = startValue;
    countTween_ = engine::DOFloat([this] { return shownValue_; },
                                  [this](float value) { shownValue_ = value; }, targetValue, tweenDuration)
                      .OnUpdate([this] { ShowNumber(shownValue_); })
                      .SetTarget(label);
    co_await engine::WaitForSeconds{tweenDuration};
    // Ends on the text made from the target itself, whatever the tween drew last. A count stopped
    // during the wait never gets here.
    label->SetText(finalText);
}

void CurrencyItemUIView::OnClickTopUp() {
    WorldData* world = SaveGameController::SavedWorld();
    // Top-up taps do nothing until the Room0 tutorial is completed, or when there is no saved
    // world.
    if (!world || !world->GetTutorialData(RoomTypes::RoomType::Room0).TutorialCompleted) {
        return;
    }
    UIPremiumShop* shop = UIPremiumShop::Find();
    if (!shop) {
        Debug::LogWarning("[HUD] No shop panel: the currency counter's top-up opens nothing");
        return;
    }
    using Item = InAppPurchaseTypes::ShopItemType;
    switch (_currencyType) {
        case CurrencyTypes::CurrencyType::AcornCurrency:
            shop->ScrollToShopItem(Item::AcornTier1);
            break;
        case CurrencyTypes::CurrencyType::YellowCheeseCurrency:
            // A false result means the cheese item could not be scrolled to, so the shop goes to
            // the first acorn item instead.
            if (!shop->ScrollToShopItem(Item::YellowCheeseTier1))
                shop->ScrollToShopItem(Item::AcornTier1);
            break;
        case CurrencyTypes::CurrencyType::DiamondCurrency:
            shop->ScrollToShopItem(Item::DiamondTier1);
            break;
        default:
            break;
    }
}
