/*
 * Fills one mission row from the mission table and the saved record, and answers clicks on it.
 * SetupMissionItem looks up both sources by mission id, then sets the icon, reward, description
 * and blink in that order; the order matters because composing the description can replace the
 * icon. A click looks both up again and either claims the reward through MissionController or
 * shows the player where to go. The row keeps the last seen completion state between fills, and
 * Setup clears it when the pooled copy is taken again.
 */
#include "economy/Missions/MissionUIItemView.h"

#include <string>
#include <vector>

#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionWorldTargets.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/MethodTable.h"
#include "engine/tween/ColorTweens.h"
#include "entities/EnemyPackView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/pools/PoolController.h"
#include "foundation/save/SaveGameController.h"
#include "player/CameraController.h"
#include "ui/Shop/UIPremiumShop.h"
#include "ui/TargetIndicator.h"
#include "ui/UIController.h"
#include "world/data/AreaSpawnPointData.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(MissionUIItemView);

HOPLIN_METHODS(MissionUIItemView) {
    m.Add("OnClickButton", &MissionUIItemView::OnClickButton);
}

namespace {

using ConditionType = MissionCompleteCondition::ConditionType;
using Gradient = ColorAsset::ColorGradientType;

// Description texts carry this mark where the target belongs; SetupDescription swaps it for the
// value that ProgressText leaves in target.
constexpr const char* kConditionValueMark = "###ConditionValue###";
constexpr const char* kDebugSuffix = "<br><br><color=#FFFFFF80>[#{0} | {1}]</color>";
constexpr float kBlinkAlpha = 0.65f;
constexpr float kBlinkSeconds = 1.0f;
// Showing the way: the camera looks at the place and comes back to the character.
constexpr float kLookSeconds = 1.5f;
constexpr float kReturnSeconds = 1.5f;
constexpr float kFollowLookSeconds = 2.5f;
constexpr float kFollowVerticalOffset = 15.0f;

// The resting colour is fully transparent. The blink heads for the same colour at alpha
// kBlinkAlpha, so from rest only the alpha moves, between 0 and 0.65.
const engine::Color kBlinkColour{0.0f, 1.0f, 1.0f, 0.0f};

// The search resumes behind the inserted text, so a replacement that contains the mark is not
// replaced again: "a" to "aa" in "aba" gives "aabaa". The mark must not be empty, because an empty
// one matches everywhere and the loop would not end.
std::string Replace(std::string text, const std::string& mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
        text.replace(at, mark.size(), with);
    }
    return text;
}

std::string DebugSuffix(MissionTypes::MissionIDType id, int textId) {
    std::string suffix = Replace(kDebugSuffix, "{0}", std::string(engine::EnumName(id)));
    return Replace(suffix, "{1}", std::to_string(textId));
}

// Falls back to an empty name when the asset controller or the sprite is missing, so callers can
// pass the result straight to SetSprite.
std::string Sprite(SpriteAsset::SpriteListType type) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->SpriteAsset.GetSprite(type, 0).value_or("") : "";
}

void SetGradient(engine::ui::Text* label, Gradient gradient) {
    if (label) {
        label->SetColorGradientPreset(ColorAsset::PresetName(gradient));
    }
}

// A null place leaves the camera alone, so the result of FirstPackSpawnPoint can be passed on
// unchecked.
void LookAt(engine::Transform* place) {
    if (CameraController* camera = RequireInstance<CameraController>("the camera's look at a mission place");
        camera && place) {
        camera->StartCameraFocusAndReturn(place, CameraTypes::CameraZoomTarget::Player_Inactive, kLookSeconds,
                                          kReturnSeconds, 0.0f, true, true, 0.0f, engine::Ease::InOutSine);
    }
}

void Visit(const std::vector<engine::Transform*>& places) {
    if (CameraController* camera =
            RequireInstance<CameraController>("the camera's tour of the mission places");
        camera && !places.empty()) {
        camera->StartCameraFocusAndReturn(places, CameraTypes::CameraZoomTarget::Player_Inactive,
                                          kLookSeconds, kReturnSeconds, true, 0.0f, engine::Ease::InOutSine);
    }
}

// Uses only the first enemy id of the condition. The id leads to a pack view, the pack's area and
// spawn point type lead to the spawn data, and that holds the transform; a break anywhere in this
// chain gives null.
engine::Transform* FirstPackSpawnPoint(const MissionCompleteCondition& condition) {
    RoomController* rooms = RoomController::Instance();
    if (!rooms || condition.ConditionEnemyIDList.empty()) {
        return nullptr;
    }
    const EnemyPackView* pack = rooms->FindPackView(condition.ConditionEnemyIDList.front());
    const AreaSpawnPointData* point =
        pack ? rooms->GetSpawnPointData(pack->AreaType, pack->SpawnpointType) : nullptr;
    return point ? point->SpawnPointTransform() : nullptr;
}

}  // namespace

void MissionUIItemView::Awake() {
    _uiTransform = gameObject().GetComponent<engine::ui::RectTransform>();
    if (engine::ui::Button* button = _missionItemButton.Get()) {
        button->onClick.AddListener([this] { OnClickButton(); });
    }
}

// Can run repeatedly on the same row to refresh it. The id and table row are stored before the
// early return, so without a table row or save record the row already answers to the new mission
// while its visuals stay as they were.
void MissionUIItemView::SetupMissionItem(MissionIDType missionID) {
    _missionID = missionID;
    const AssetController* assets = AssetController::Instance();
    const MissionAsset* table = assets ? assets->MissionAsset() : nullptr;
    WorldData* world = SaveGameController::SavedWorld();
    _missionData = table ? table->GetMissionData(missionID) : nullptr;
    const MissionSaveData* record = world ? world->GetCurrentMissionSaveData(missionID) : nullptr;
    if (!_missionData || !record) {
        return;
    }
    // The sound marks the change from unfinished to finished: with fills that see false, true,
    // true, it plays on the second only. A row reset by Setup starts at false, so its first fill
    // with a finished mission plays it too. The comparison must come before _hasCompleted is
    // overwritten below.
    if (!_hasCompleted && record->IsCompleted) {
        if (AudioController* audio = RequireInstance<AudioController>("the mission-done sound")) {
            audio->PlaySoundEffect(AudioTypes::SoundEffectType::OnMissionDone);
        }
    }
    _hasCompleted = record->IsCompleted;
    // The default icon goes in first because SetupDescription may replace it, through
    // ProgressText, with the sprite of the item to collect. Set later, it would wipe out that
    // sprite.
    SetIcon(Sprite(SpriteAsset::SpriteListType::MissionIcon_Default));
    if (engine::GameObject* panel = _descriptionPanel.Get()) {
        panel->SetActive(missionID != MissionIDType::WAITFORNEXTUPDATE);
    }
    SetupReward(*_missionData);
    SetupDescription(*_missionData, *record);
    // Called with false as well, which stops a blink left over from an earlier finished mission on
    // this row.
    EnableBlink(_hasCompleted);
}

// Returns the progress lines and fills target as a second result; for collect missions it may also
// change the row's icon. The target starts as the shortened ConditionCount, while the counted
// types print the plain numbers, so 3 done out of 10 gives "<br>(3/10)". Types without a case
// return no progress, but target is still filled.
std::string MissionUIItemView::ProgressText(const MissionData& row, std::string& target) {
    const MissionCompleteCondition& condition = row.CompleteCondition;
    WorldData* world = SaveGameController::SavedWorld();
    target = FormatStringExtension::FormatToFourCharString(condition.ConditionCount, true);
    switch (condition.CompleteConditionType) {
        case ConditionType::CollectItems:
            // Items dropped by packs show their own sprite; if none is found, the default icon
            // stays. The count itself is read the same way as for the other counted types, hence
            // the fallthrough.
            if (condition.DropFromPacks) {
                const AssetController* assets = AssetController::Instance();
                if (const auto sprite =
                        assets ? assets->GameDropItemsAsset.GetDropItemSprite(condition.ConditionParts)
                               : std::nullopt) {
                    SetIcon(*sprite);
                }
            }
            [[fallthrough]];
        case ConditionType::KillEnemies:
        case ConditionType::RepairObject:
        case ConditionType::MoveObject:
        case ConditionType::PlayerMoveToPosition:
        case ConditionType::MiscCount: {
            const int done = world ? world->GetCurrentMissionCount(_missionID) : 0;
            return "<br>(" + std::to_string(done) + "/" + std::to_string(condition.ConditionCount) + ")";
        }
        case ConditionType::EarnCurrency: {
            // Every required currency gets its own pair, so a mission asking for two shows both.
            const CurrencyValueMap earned =
                world ? world->GetCurrentCurrencyCount(_missionID) : CurrencyValueMap{};
            std::string pairs;
            for (const auto& [currency, required] : condition.ConditionCurrencyValue) {
                // A required currency with no earned entry still gets its pair, with "0" on the
                // left.
                std::string earnedText = "0";
                for (const auto& [kind, amount] : earned) {
                    if (kind == currency) {
                        earnedText = FormatStringExtension::FormatToFourCharString(amount, false);
                    }
                }
                Currency needed;
                needed.CurrencyType = currency;
                needed.Value = required;
                target = FormatStringExtension::FormatCurrency(needed, false, false);
                pairs += "<br>(" + earnedText + "/" + target + ")";
            }
            return pairs;
        }
        default:
            return {};
    }
}

// Rows are reused, so both kinds of reward set the group's visibility themselves; otherwise a row
// that showed an unlock could keep the group hidden for a currency reward.
void MissionUIItemView::SetupReward(const MissionData& row) {
    engine::ui::Text* rewardLabel = _rewardText.Get();
    if (row.RewardType == MissionData::MissionRewardType::Currency) {
        if (engine::GameObject* group = _rewardGroup.Get()) {
            group->SetActive(true);
        }
        if (row.RewardCurrency.empty()) {
            return;
        }
        const Currency& reward = row.RewardCurrency.front();
        const AssetController* assets = AssetController::Instance();
        // Without display data for the currency the amount is still written, in the white
        // gradient, and the icon is left unchanged.
        const GameCurrencyData* display =
            assets ? assets->GameCurrencyAsset.GetCurrencyData(reward.CurrencyType) : nullptr;
        if (engine::ui::Image* icon = _rewardImage.Get(); icon && display) {
            icon->SetSprite(display->CurrencyImage);
        }
        if (rewardLabel) {
            rewardLabel->SetText(FormatStringExtension::FormatToFourCharString(reward.Value, true));
        }
        SetGradient(rewardLabel, display ? display->CurrencyColorPreset : Gradient::White);
        return;
    }
    // Every reward type other than Currency is presented as an unlock: no reward group, the
    // default mission icon and kUnlockText in blue.
    if (engine::GameObject* group = _rewardGroup.Get()) {
        group->SetActive(false);
    }
    if (engine::ui::Image* icon = _rewardImage.Get()) {
        icon->SetSprite(Sprite(SpriteAsset::SpriteListType::MissionIcon_Default));
    }
    if (rewardLabel) {
        rewardLabel->SetText(kUnlockText);
    }
    SetGradient(rewardLabel, Gradient::Blue);
}

void MissionUIItemView::SetupDescription(const MissionData& row, const MissionSaveData& record) {
    const AssetController* assets = AssetController::Instance();
    engine::ui::Text* label = _missionDescriptionText.Get();
    if (!assets || !label) {
        return;
    }
    const bool debug = assets->MissionAsset() && assets->MissionAsset()->EnableDebug;
    const HoplinGameDataAsset& texts = assets->HoplinGameDataAsset;
    std::string text;
    // A finished mission drops its own text and progress for the shared completed text. The debug
    // suffix still names the mission's own description id, so the row can be traced to its table
    // entry.
    if (record.IsCompleted) {
        text = texts.GetText(kCompletedTextId);
        if (debug) {
            text += "<size=100%>" + DebugSuffix(_missionID, row.MissionDescriptionID);
        }
        SetGradient(label, Gradient::Green);
    } else {
        std::string target;
        // ProgressText has to run before the text is put together, because it fills target. With
        // the text "Kill ###ConditionValue### foes", 3 of 10 done and a target of "10", the label
        // reads "Kill 10 foes<br>(3/10)".
        const std::string progress = ProgressText(row, target);
        text = Replace(texts.GetText(row.MissionDescriptionID) + progress, kConditionValueMark, target);
        if (debug) {
            text += DebugSuffix(_missionID, row.MissionDescriptionID);
        }
        SetGradient(label, Gradient::White);
    }
    texts.SetText(*label, text, true);
}

void MissionUIItemView::SetIcon(const std::string& sprite) {
    if (engine::ui::Image* icon = _missionIconImage.Get()) {
        icon->SetSprite(sprite);
    }
}

// Safe to repeat with the same value. Without an image there is nothing to animate and the call
// does nothing.
void MissionUIItemView::EnableBlink(bool enable) {
    engine::ui::Image* image = _imageButtonImage.Get();
    if (!image) {
        return;
    }
    if (enable) {
        // Each refresh of a finished row comes through here; leaving an active tween alone keeps
        // the blink from restarting every time.
        if (_blinkImageTween.IsActive()) {
            return;
        }
        engine::Color lit = kBlinkColour;
        lit.a = kBlinkAlpha;
        // Runs back and forth without a set end, one second each way, until the Kill below stops
        // it.
        _blinkImageTween =
            engine::DOColor([image] { return image->GetColor(); },
                            [image](engine::Color colour) { image->SetColor(colour); }, lit, kBlinkSeconds)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(image);
        return;
    }
    // The tween is stopped before the colour is reset, since a running one would write its own
    // colour over it. The reset is needed because the kill can leave the image at any point of the
    // blink.
    _blinkImageTween.Kill();
    _blinkImageTween = {};
    image->SetColor(kBlinkColour);
}

// Looks up the table row and the record again instead of using _missionData and _hasCompleted, so
// the click follows the save as it is now, even if the row was not refreshed since. A finished
// mission is claimed; an unfinished one, or one with no current record, leads to ShowTheWay.
void MissionUIItemView::OnClickButton() {
    if (_missionID == MissionIDType::End) {
        return;
    }
    const AssetController* assets = AssetController::Instance();
    const MissionData* row =
        assets && assets->MissionAsset() ? assets->MissionAsset()->GetMissionData(_missionID) : nullptr;
    WorldData* world = SaveGameController::SavedWorld();
    const MissionSaveData* record = world ? world->GetCurrentMissionSaveData(_missionID) : nullptr;
    if (record && record->IsCompleted) {
        if (AudioController* audio = RequireInstance<AudioController>("the collect-mission sound")) {
            audio->PlaySoundEffect(AudioTypes::SoundEffectType::OnClickCollectMission);
        }
        if (MissionController* missions = RequireInstance<MissionController>("claiming the mission reward")) {
            missions->ClaimMissionReward(_missionID);
        }
        return;
    }
    if (row) {
        ShowTheWay(*row);
    }
}

// Cases that return are final even when they find no place: a kill mission without a spawn point
// moves no camera. Condition types without a case of their own leave the switch and use the target
// indicator instead.
void MissionUIItemView::ShowTheWay(const MissionData& row) const {
    const MissionCompleteCondition& condition = row.CompleteCondition;
    switch (condition.CompleteConditionType) {
        case ConditionType::PlayerUpgrade:
        case ConditionType::AnyPlayerUpgrade:
            if (UIController* panels =
                    RequireInstance<UIController>("opening the upgrade panel from a mission")) {
                panels->DisplayUIPlayerUpgrade();
            }
            return;
        case ConditionType::KillEnemies:
            LookAt(FirstPackSpawnPoint(condition));
            return;
        case ConditionType::RepairObject:
            Visit(MissionWorldTargets::UnrepairedRepairObjectTransforms(condition.ConditionObjectTag));
            return;
        case ConditionType::MiscCount:
            // Among the MiscCount missions only this one has places to visit; for the others the
            // click shows nothing.
            if (_missionID == MissionIDType::ID43) {
                Visit(MissionWorldTargets::BlockTransforms(
                    MissionWorldTargets::PullableBlocksTagged(MissionWorldTargets::kBlockTag)));
            }
            return;
        case ConditionType::UnlockLootBox: {
            // The box's name is also the name of the shop item that sells it.
            InAppPurchaseTypes::ShopItemType item{};
            // Converts between the two enums by name. The shop scrolls only if a shop item has the
            // box's name and that item is not None.
            if (engine::EnumFromName(engine::EnumName(condition.UnlockLootBoxType), item) &&
                item != InAppPurchaseTypes::ShopItemType::None) {
                if (UIPremiumShop* shop = UIPremiumShop::Find())
                    shop->ScrollToShopItem(item);
            }
            return;
        }
        default:
            break;
    }
    // Types such as CollectItems, MoveObject and EarnCurrency end up here. The camera follows the
    // indicator's target for 2.5 seconds, longer than the 1.5 seconds of a look at a fixed place,
    // and stays put if there is no target.
    const MissionController* missions = MissionController::Instance();
    const TargetIndicator* indicator = missions ? missions->MissionIndicator() : nullptr;
    CameraController* camera = CameraController::Instance();
    if (indicator && indicator->TargetTransform() && camera) {
        camera->StartCameraFocusFollowAndReturn(
            indicator->TargetTransform(), CameraTypes::CameraZoomTarget::Player_Inactive, kFollowLookSeconds,
            kReturnSeconds, 0.0f, true, true, 0.0f, kFollowVerticalOffset, engine::Ease::InOutSine);
    }
}

void MissionUIItemView::ReturnToPool() {
    // At teardown the pool may go first; then there is nothing to give the row back to.
    if (PoolController* pools = PoolController::Instance()) {
        pools->ReturnPooledObject(WorldTypes::ObjectType::MissionUIItem, gameObject());
    }
}

// Reads back the text shown on the label, or gives an empty string if no label is assigned.
std::string MissionUIItemView::DescriptionText() const {
    return _missionDescriptionText ? _missionDescriptionText->GetText() : std::string{};
}

std::string MissionUIItemView::RewardText() const {
    return _rewardText ? _rewardText->GetText() : std::string{};
}
