#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "ui/Lab/UIPrototypeLabUpgradeItem.h"
#include "ui/TitleGroupItemView.h"
#include "ui/UIPanel.h"

// The lab panel: at the top the job group with the running or finished job, its countdown,
// progress bar and one button (finish now for a rewarded ad while it runs, collect once done);
// below, one row per lab upgrade under the heading of its group. It also keeps the badge on the
// HUD's lab widget: shown while the lab is free for a new job and some upgrade can be bought.
class UIPrototypeLab : public UIPanel {
    HOPLIN_COMPONENT(UIPrototypeLab)
public:
    using LabUpgradeType = HoplinGameDataKeys::PrototypeLabUpgradeType;

    static constexpr int kReadyTextId = 86;
    static constexpr int kCollectTextId = 87;
    static constexpr int kFinishNowTextId = 288;

    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_itemContainerTransform", _itemContainerTransform);
        v("_notifyBadge", _notifyBadge);
        v("_jobGroup", _jobGroup);
        v("_upgradeProcessingTitleText", _upgradeProcessingTitleText);
        v("_upgradeProcessingTimeText", _upgradeProcessingTimeText);
        v("_upgradeProcessingLevelText", _upgradeProcessingLevelText);
        v("_upgradeProcessingImage", _upgradeProcessingImage);
        v("_upgradeProcessingSlider", _upgradeProcessingSlider);
        v("_upgradeProcessingButton", _upgradeProcessingButton);
        v("_upgradeProcessingButtonText", _upgradeProcessingButtonText);
        v("_upgradeProcessingButtonBackgroundImage", _upgradeProcessingButtonBackgroundImage);
        v("_upgradeProcessingButtonIconImage", _upgradeProcessingButtonIconImage);
        v("_processingBackgroundSprite", _processingBackgroundSprite);
        v("_completeBackgroundSprite", _completeBackgroundSprite);
        v("_thunderIconSprite", _thunderIconSprite);
        v("_checkIconSprite", _checkIconSprite);
        v("_headingRows", _headingRows);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    UITypes::UIType PanelType() const override { return UITypes::UIType::PrototypeLab; }
    void UpdateUI() override { UpdateUI(false); }
    // Rebuilds the job group and the rows; only while the panel is the active one.
    void UpdateUI(bool initialise);
    void CheckNotifyShow() override;
    bool CanUpgrade() const;
    void OnClickInstantCompleteAd();
    void ReloadHeadingUI();
    void SetupProcessingUI(bool initialise);

    UIPrototypeLabUpgradeItem* Row(LabUpgradeType kind) const;
    bool JobGroupShown() const;
    std::string JobTimeText() const {
        return _upgradeProcessingTimeText ? _upgradeProcessingTimeText->GetText() : "";
    }
    std::string JobButtonText() const {
        return _upgradeProcessingButtonText ? _upgradeProcessingButtonText->GetText() : "";
    }
    engine::ui::Button* JobButton() const { return _upgradeProcessingButton.Get(); }
    bool BadgeShown() const;

protected:
    void OnDisplayed() override;
    void OnHidden() override { CheckNotifyShow(); }

private:
    void CollectRows();
    TitleGroupItemView* HeadingRow(int heading) const;

    engine::Ref<engine::GameObject> _itemContainerTransform;
    engine::Ref<engine::GameObject> _notifyBadge;
    engine::Ref<engine::GameObject> _jobGroup;
    engine::Ref<engine::ui::Text> _upgradeProcessingTitleText;
    engine::Ref<engine::ui::Text> _upgradeProcessingTimeText;
    engine::Ref<engine::ui::Text> _upgradeProcessingLevelText;
    engine::Ref<engine::ui::Image> _upgradeProcessingImage;
    engine::Ref<engine::ui::Slider> _upgradeProcessingSlider;
    engine::Ref<engine::ui::Button> _upgradeProcessingButton;
    engine::Ref<engine::ui::Text> _upgradeProcessingButtonText;
    engine::Ref<engine::ui::Image> _upgradeProcessingButtonBackgroundImage;
    engine::Ref<engine::ui::Image> _upgradeProcessingButtonIconImage;
    std::string _processingBackgroundSprite = "RoundedSquare";
    std::string _completeBackgroundSprite = "RoundedSquare";
    std::string _thunderIconSprite = "IconMoveSpeed";
    std::string _checkIconSprite = "Circle";
    // The heading rows in the order of the heading kinds (TovikArmor first), and the upgrade rows
    // as the panel's list holds them.
    std::vector<engine::Ref<TitleGroupItemView>> _headingRows;
    std::vector<engine::Ref<UIPrototypeLabUpgradeItem>> _upgradeItemDictionary;
    std::vector<LabUpgradeType> _upgrdeItemList;
    engine::Tween _sliderTween;
};
