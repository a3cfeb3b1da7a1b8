/*
 * Draws the lab panel from the saved job and the upgrade tables. Awake collects the item rows and
 * Start fills the list of kinds, wires the job button and sets the badge. When the panel is
 * displayed, UpdateUI refreshes the job group first and then the rows with their headings. The job
 * button acts on the job's state: a running job leads to the ad confirmation, a finished one is
 * collected and the panel redrawn. The job is looked up afresh for each of these steps, so the
 * panel keeps no copy of its progress apart from the slider tween.
 */
#include "ui/Lab/UIPrototypeLab.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/Lab/PrototypeLabJob.h"
#include "economy/Lab/PrototypeLabView.h"
#include "economy/Upgrades/UpgradeLevelLookup.h"
#include "economy/Upgrades/data/PrototypeLabUpgradeSaveData.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(UIPrototypeLab);

HOPLIN_METHODS(UIPrototypeLab) {
    m.Add("OnClickInstantCompleteAd", &UIPrototypeLab::OnClickInstantCompleteAd);
    m.Add("ReloadHeadingUI", &UIPrototypeLab::ReloadHeadingUI);
}

namespace {

using Heading = UpgradeItemData::UpgardeHeadingType;
using Condition = UpgradeConditionData::UpgradeConditionType;
using Kind = HoplinGameDataKeys::PrototypeLabUpgradeType;

// Kinds are made by casting 0 to 6, so this count has to match a gapless enum that starts at zero.
constexpr int kLabKinds = 7;
constexpr int kCollectorWordTextId = 31;
constexpr int kHelperWordTextId = 32;
constexpr int kTovikWordTextId = 85;
constexpr float kSliderTweenLead = 0.25f;

// Null when there is no saved world; callers have to check.
const PrototypeLabUpgradeSaveData* Job() {
    WorldData* world = SaveGameController::SavedWorld();
    return world ? &world->GetPrototypeLabUpgradeData() : nullptr;
}

// One DisableUpgrade entry anywhere in the list is enough; an empty list leaves the item enabled.
bool Disabled(const UpgradeItemData& item) {
    return std::any_of(item.UpgradeConditionList.begin(), item.UpgradeConditionList.end(),
                       [](const UpgradeConditionData& condition) {
                           return condition.UpgradeCondition == Condition::DisableUpgrade;
                       });
}

int HeadingWordTextId(Heading heading) {
    switch (heading) {
        case Heading::Collector:
            return kCollectorWordTextId;
        case Heading::Helper:
            return kHelperWordTextId;
        case Heading::TovikArmor:
        case Heading::TovikZapper:
            return kTovikWordTextId;
        case Heading::None:
            break;
    }
    // Zero stands for "no word", and SetupProcessingUI then shows the item's title alone.
    return 0;
}

}  // namespace

void UIPrototypeLab::Awake() {
    UIPanel::Awake();
    CollectRows();
}

void UIPrototypeLab::Start() {
    _upgrdeItemList.clear();
    for (int number = 0; number < kLabKinds; ++number)
        _upgrdeItemList.push_back(static_cast<Kind>(number));
    if (engine::ui::Button* button = _upgradeProcessingButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClickInstantCompleteAd(); });
    }
    ReloadHeadingUI();
    CheckNotifyShow();
}

void UIPrototypeLab::OnDestroy() {
    // The tween's callbacks hold a raw slider pointer, so it must not outlive the panel.
    _sliderTween.Kill();
    UIPanel::OnDestroy();
}

void UIPrototypeLab::CollectRows() {
    // Cleared first, so collecting again does not list rows twice.
    _upgradeItemDictionary.clear();
    if (const engine::GameObject* container = _itemContainerTransform.Get()) {
        std::vector<UIPrototypeLabUpgradeItem*> rows;
        container->GetComponentsInChildren(rows, true);
        for (UIPrototypeLabUpgradeItem* row : rows)
            _upgradeItemDictionary.emplace_back(row);
    }
}

UIPrototypeLabUpgradeItem* UIPrototypeLab::Row(LabUpgradeType kind) const {
    for (const engine::Ref<UIPrototypeLabUpgradeItem>& row : _upgradeItemDictionary) {
        // An empty reference is skipped; if two rows share a kind, the first one wins.
        if (row && row->upgradeType() == kind)
            return row.Get();
    }
    return nullptr;
}

TitleGroupItemView* UIPrototypeLab::HeadingRow(int heading) const {
    // Headings count from 1 while the list counts from 0: heading 1 is entry 0. Heading None gives
    // -1 and so no row, as does a number past the end.
    const int index = heading - 1;
    if (index < 0 || index >= static_cast<int>(_headingRows.size()))
        return nullptr;
    return _headingRows[static_cast<std::size_t>(index)].Get();
}

void UIPrototypeLab::ReloadHeadingUI() {
    for (int heading = 1; heading <= static_cast<int>(_headingRows.size()); ++heading) {
        if (TitleGroupItemView* row = HeadingRow(heading))
            row->SetText(FormatStringExtension::FormatUpgradeHeading(static_cast<Heading>(heading)));
    }
}

void UIPrototypeLab::OnDisplayed() {
    UpdateUI(true);
    if (auto* scroll = gameObject().GetComponentInChildren<engine::ui::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1.0f);
}

// Does nothing unless this panel is the active one. With initialise set, the job slider is also
// placed and its tween restarted; otherwise the slider is left as it is.
void UIPrototypeLab::UpdateUI(bool initialise) {
    const UIController* panels = UIController::Instance();
    const AssetController* assets = AssetController::Instance();
    if (!panels || !assets || panels->ActiveUI() != UITypes::UIType::PrototypeLab)
        return;
    SetupProcessingUI(initialise);
    // All headings go off first; the loop below turns back on those that have at least one shown
    // item.
    for (const engine::Ref<TitleGroupItemView>& heading : _headingRows) {
        if (heading)
            heading->gameObject().SetActive(false);
    }
    Heading previous = Heading::None;
    for (const Kind kind : _upgrdeItemList) {
        UIPrototypeLabUpgradeItem* row = Row(kind);
        const UpgradeItemData* item = assets->UpgradeItemAsset.GetUpgradeItemData(kind);
        const bool shown = row && item && !Disabled(*item);
        // Rows without item data or with a disabled item are hidden here, so a row shown earlier
        // does not linger.
        if (row)
            row->gameObject().SetActive(shown);
        if (!shown)
            continue;
        if (item->HeadingType != previous) {
            if (TitleGroupItemView* heading = HeadingRow(static_cast<int>(item->HeadingType)))
                heading->gameObject().SetActive(true);
        }
        row->SetupUpgradeItemUI(kind);
        // Updated for shown items only, so a hidden item at the start of a group does not use up
        // that group's heading.
        previous = item->HeadingType;
    }
}

void UIPrototypeLab::SetupProcessingUI(bool initialise) {
    const PrototypeLabUpgradeSaveData* job = Job();
    const AssetController* assets = AssetController::Instance();
    // An idle job, like missing save data or assets, hides the whole group and leaves its contents
    // untouched.
    const bool shown = job && assets && PrototypeLabJob::StateOf(*job) != PrototypeLabJob::State::Idle;
    if (engine::GameObject* group = _jobGroup.Get())
        group->SetActive(shown);
    if (!shown)
        return;
    const HoplinGameDataAsset& texts = assets->HoplinGameDataAsset;
    const float remaining = PrototypeLabJob::RemainingSeconds(*job, engine::WallClock::UtcNowSeconds());
    const PrototypeLabUpgradeData* row = UpgradeLevelLookup::Row(job->UpgradeType, job->TargetLevel);
    // A level with no table row gets duration 0, which the progress step below treats as a full
    // slider.
    const float duration = row ? row->UpgradeTime : 0.0f;
    if (const UpgradeItemData* item = assets->UpgradeItemAsset.GetUpgradeItemData(job->UpgradeType)) {
        const int word = HeadingWordTextId(item->HeadingType);
        const std::string title =
            (word ? texts.GetText(word) + " " : std::string()) + texts.GetText(item->TitleStringID);
        if (engine::ui::Text* label = _upgradeProcessingTitleText.Get())
            texts.SetText(*label, title, true);
        if (engine::ui::Image* icon = _upgradeProcessingImage.Get())
            icon->SetSprite(item->ItemSprite);
    }
    if (engine::ui::Text* level = _upgradeProcessingLevelText.Get())
        texts.SetText(*level, FormatStringExtension::FormatLevelType(job->TargetLevel), true);
    // This one flag drives the time label, button text, background and icon, so they change
    // together. With 0.8 s left they already show the finished look; with exactly 1 s they still
    // show the running one.
    const bool done = remaining < 1.0f;
    if (engine::ui::Text* time = _upgradeProcessingTimeText.Get()) {
        if (done)
            texts.SetText(*time, texts.GetText(kReadyTextId), true);
        else
            time->SetText(FormatStringExtension::FormatTimeInSeconds(remaining));
    }
    if (engine::ui::Text* label = _upgradeProcessingButtonText.Get()) {
        texts.SetText(*label, texts.GetText(done ? kCollectTextId : kFinishNowTextId), true);
        label->SetColorGradientPreset(done ? "LightGreen" : "CheeseYellow");
    }
    if (engine::ui::Image* face = _upgradeProcessingButtonBackgroundImage.Get())
        face->SetSprite(done ? _completeBackgroundSprite : _processingBackgroundSprite);
    if (engine::ui::Image* icon = _upgradeProcessingButtonIconImage.Get())
        icon->SetSprite(done ? _checkIconSprite : _thunderIconSprite);
    if (!initialise)
        return;
    // The old tween goes before the slider is set, or it would keep writing its own values over
    // the new start.
    _sliderTween.Kill();
    engine::ui::Slider* slider = _upgradeProcessingSlider.Get();
    if (!slider)
        return;
    // With 600 s in total and 150 s left the slider starts at 0.75, and the tween fills the rest
    // in 149.75 s. The clamp holds it at 0 if more time is left than the table's duration, and the
    // zero check avoids a division by zero.
    const float progress = duration > 0.0f ? std::clamp(1.0f - remaining / duration, 0.0f, 1.0f) : 1.0f;
    slider->SetValue(progress);
    // A tween never runs backwards in time: a job already done (or about to be) fills at once.
    const float tweenSeconds = std::max(remaining - kSliderTweenLead, 0.0f);
    _sliderTween = engine::Tween::To([slider] { return slider->Value(); },
                                     [slider](float v) { slider->SetValue(v); }, 1.0f, tweenSeconds)
                       .SetEase(engine::Ease::Linear)
                       .SetTarget(slider);
}

// Chooses by the job's state at the moment of the tap, not by what the button shows. Idle does
// nothing.
void UIPrototypeLab::OnClickInstantCompleteAd() {
    const PrototypeLabUpgradeSaveData* job = Job();
    if (!job)
        return;
    switch (PrototypeLabJob::StateOf(*job)) {
        case PrototypeLabJob::State::Running: {
            const UIController* panels = UIController::Instance();
            // Only opens the confirmation; the job itself is not changed here. Without a panel
            // controller or confirm panel the tap has no effect.
            if (UIConfirm* confirm = panels ? panels->GetUIConfirm() : nullptr)
                confirm->WatchPrototypeLabAd();
            break;
        }
        case PrototypeLabJob::State::Done:
            if (PrototypeLabView* lab =
                    RequireInstance<PrototypeLabView>("collecting the lab job from the panel"))
                lab->CollectUpgrade();
            if (AudioController* audio = RequireInstance<AudioController>("the lab's collect sound"))
                audio->PlaySoundEffect(AudioTypes::SoundEffectType::OnClickCollectPrototypeLab);
            // Has to come after CollectUpgrade, because the redraw reads the job again.
            UpdateUI(false);
            break;
        case PrototypeLabJob::State::Idle:
            break;
    }
}

// Stops at the first kind whose condition is met and whose next level the wallet can pay for. A
// kind with no next row is passed over, and without a wallet the answer is false.
bool UIPrototypeLab::CanUpgrade() const {
    const CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet)
        return false;
    for (int number = 0; number < kLabKinds; ++number) {
        const auto kind = static_cast<Kind>(number);
        if (!UpgradeLevelLookup::ConditionMet(kind))
            continue;
        const PrototypeLabUpgradeData* next =
            UpgradeLevelLookup::NextRow(kind, UpgradeLevelLookup::Saved(kind));
        if (next && wallet->CanAfford(next->CurrencyData))
            return true;
    }
    return false;
}

void UIPrototypeLab::CheckNotifyShow() {
    const PrototypeLabUpgradeSaveData* job = Job();
    // The badge needs a job record marked completed as well as an affordable upgrade. It is also
    // switched off when either is missing, so repeated calls are fine.
    if (engine::GameObject* badge = _notifyBadge.Get())
        badge->SetActive(job && job->IsCompleted && CanUpgrade());
}

bool UIPrototypeLab::JobGroupShown() const {
    const engine::GameObject* group = _jobGroup.Get();
    return group && group->ActiveSelf();
}

bool UIPrototypeLab::BadgeShown() const {
    const engine::GameObject* badge = _notifyBadge.Get();
    return badge && badge->ActiveSelf();
}
