/*
 * Runs the lab machine from its one saved job. UpdateData copies the record into _isProcessing and
 * _upgradeRequiredTime; while a job runs, LateUpdate checks it against the wall clock, refreshes
 * screen, widget, slider and panel, and marks it complete when its time comes. The player's
 * contact with the trigger switches the machine on and collects a finished job. The record is the
 * source of truth and the fields are a working copy, so UpdateData has to run after a new job is
 * written.
 */
#include "economy/Lab/PrototypeLabView.h"

#include <algorithm>
#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "economy/Lab/LabStatusField.h"
#include "economy/Lab/PrototypeLabJob.h"
#include "economy/Missions/MissionController.h"
#include "economy/Upgrades/UpgradeLevelLookup.h"
#include "economy/Upgrades/data/PrototypeLabUpgradeSaveData.h"
#include "engine/core/MethodTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "player/Stats/PlayerStats.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "ui/Lab/UIPrototypeLab.h"
#include "ui/RectTransformSequenceAnimator.h"
#include "ui/UIController.h"
#include "world/lighting/LightView.h"

HOPLIN_REGISTER_COMPONENT(PrototypeLabView);

HOPLIN_METHODS(PrototypeLabView) {
    m.Add("UpdateData", &PrototypeLabView::UpdateData);
    m.Add("CollectUpgrade", &PrototypeLabView::CollectUpgrade);
    m.Add("InstantCompleteCurrentUpgrade", &PrototypeLabView::InstantCompleteCurrentUpgrade);
    m.Add("DisplayUIPrototypeLab", &PrototypeLabView::DisplayUIPrototypeLab);
    m.Add("SetCanShowUIPrototype", &PrototypeLabView::SetCanShowUIPrototype);
    m.Add("ActivateLab", &PrototypeLabView::ActivateLab);
    m.Add("DeActivateLab", &PrototypeLabView::DeActivateLab);
}

namespace {

using RoomType = RoomTypes::RoomType;
using UIType = UITypes::UIType;

constexpr const char* kPlayerTag = "Player";
constexpr RoomType kLabRoom = RoomType::Room3;
constexpr float kConveyorSpeed = 0.2f;
constexpr float kHighlightDistance = 30.0f;
constexpr float kIdleTextSeconds = 0.75f;
constexpr const char* kDoneText = "DONE";

PrototypeLabView* gLab = nullptr;

// False without a UIController, so a check for the Game panel then fails and the lab's panel
// counts as closed.
bool ActivePanelIs(UIType type) {
    const UIController* panels = UIController::Instance();
    return panels && panels->ActiveUI() == type;
}

const HoplinGameDataAsset* Tables() {
    const AssetController* assets = AssetController::Instance();
    return assets ? &assets->HoplinGameDataAsset : nullptr;
}

std::string Text(int id) {
    const HoplinGameDataAsset* tables = Tables();
    return tables ? tables->GetText(id) : std::string();
}

// Gives an empty name when the assets or the item entry are absent.
std::string ItemSpriteOf(HoplinGameDataKeys::PrototypeLabUpgradeType kind) {
    const AssetController* assets = AssetController::Instance();
    const auto* item = assets ? assets->UpgradeItemAsset.GetUpgradeItemData(kind) : nullptr;
    return item ? item->ItemSprite : std::string();
}

}  // namespace

PrototypeLabView* PrototypeLabView::Instance() {
    return gLab;
}

void PrototypeLabView::Awake() {
    // The first lab to wake becomes the instance; a later one leaves it in place.
    if (!gLab)
        gLab = this;
    if (engine::Animator* conveyor = _conveyorBeltAnimator.Get())
        conveyor->SetSpeed(0.0f);
    if (!_prototypeMainAnimator)
        _prototypeMainAnimator = gameObject().GetComponent<engine::Animator>();
    RegisterLabStatusField();
}

void PrototypeLabView::OnDestroy() {
    // Only the lab that holds the instance clears it, so destroying another one does not lose it.
    if (gLab == this)
        gLab = nullptr;
}

void PrototypeLabView::Start() {
    // _canShowUIPrototype starts true with the component: the pad may already have used it.
    UpdateData();
    // A running job does not pass through SetWidgetIdle in UpdateData, so the click has to be set
    // here as well.
    if (BuffUIButtonView* widget = _prototypeLabBuff.Get())
        widget->SetOnClickEvent([] {
            if (UIController* panels = RequireInstance<UIController>("the lab widget's panel"))
                panels->DisplayUIPrototypeLab();
        });
}

// Points at the world's own record, or is null without a save. Edits through it change the world's
// data at once, but need StoreRecord to be saved.
PrototypeLabUpgradeSaveData* PrototypeLabView::Record() {
    WorldData* world = SaveGameController::SavedWorld();
    return world ? &world->GetPrototypeLabUpgradeData() : nullptr;
}

void PrototypeLabView::StoreRecord() {
    WorldData* world = SaveGameController::SavedWorld();
    if (world)
        world->SavePrototypeLabUpgradeData(world->GetPrototypeLabUpgradeData());
}

// Gives 0 without a record or a matching upgrade row. A running job with duration 0 ends at the
// next clock check, because KeepWithinDuration pulls its end time back to now.
float PrototypeLabView::DurationOfRecord() {
    const PrototypeLabUpgradeSaveData* job = Record();
    const PrototypeLabUpgradeData* row =
        job ? UpgradeLevelLookup::Row(job->UpgradeType, job->TargetLevel) : nullptr;
    return row ? row->UpgradeTime : 0.0f;
}

void PrototypeLabView::RefreshPanel(bool initialise) {
    const UIController* panels = UIController::Instance();
    // A panel that is absent or of another type gives null here and is skipped.
    if (auto* lab = panels ? dynamic_cast<UIPrototypeLab*>(panels->Panel(UIType::PrototypeLab)) : nullptr)
        lab->UpdateUI(initialise);
}

void PrototypeLabView::UpdateData() {
    WorldData* world = SaveGameController::SavedWorld();
    // Set before UpdateScreen below, because StartIdleTextAnimation refuses to start while the
    // room is locked.
    _isUnlocked = world && world->GetRoomData(kLabRoom).RoomUnlocked;
    const PrototypeLabUpgradeSaveData* job = Record();
    if (!job)
        return;
    // This is the switch for the clock check in LateUpdate: a job newly written to the record gets
    // no countdown until this has run.
    _isProcessing = !job->IsCompleted;
    if (job->IsCompleted)
        UpdateScreen("", 0.0f);
    else
        _upgradeRequiredTime = DurationOfRecord();
    // The icon stands for a finished job still to be collected, so a job that finished before
    // loading shows it too.
    ShowCollectIcon(job->IsCompleted && !job->IsCollected);
}

bool PrototypeLabView::CollectIconShown() const {
    const engine::GameObject* icon = _collectIconObject.Get();
    return icon && icon->ActiveSelf();
}

void PrototypeLabView::ShowCollectIcon(bool shown) {
    engine::GameObject* icon = _collectIconObject.Get();
    if (!icon)
        return;
    icon->SetActive(shown);
    const PrototypeLabUpgradeSaveData* job = Record();
    // The sprite follows the upgrade in the record, so it is set again each time the icon is
    // shown; hiding leaves it alone.
    if (shown && job) {
        if (auto* renderer = icon->GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(ItemSpriteOf(job->UpgradeType));
    }
}

// --- Every frame --------------------------------------------------------------------------------

void PrototypeLabView::Update() {
    UpdateAnimator();
}

void PrototypeLabView::UpdateAnimator() {
    if (engine::Animator* animator = _prototypeMainAnimator.Get()) {
        animator->SetBool("Processing", _isProcessing);
        animator->SetBool("Active", _isActive || _isProcessing);
    }
    // A running job keeps the belt moving even when nobody has switched the lab on.
    if (_isActive || _isProcessing)
        SpeedUpConveyorBelt();
    else
        SlowDownConveyorBelt();
}

void PrototypeLabView::LateUpdate() {
    // The room's unlock lands in the save data; the lab follows it here.
    if (!_isUnlocked) {
        WorldData* world = SaveGameController::SavedWorld();
        if (world && world->GetRoomData(kLabRoom).RoomUnlocked) {
            UpdateData();
            // UpdateData may already have started the idle text; the second call then does
            // nothing, since the routine is running.
            if (!_isProcessing)
                StartIdleTextAnimation();
        }
    }
    if (BuffUIButtonView* widget = _prototypeLabBuff.Get())
        widget->ShowBuff(_isUnlocked);
    if (_isProcessing)
        CheckJobClock();
    UpdateHighlight();
    if (!_canShowUIPrototype)
        SetCanShowUIPrototype();
}

void PrototypeLabView::CheckJobClock() {
    PrototypeLabUpgradeSaveData* job = Record();
    if (!job)
        return;
    const std::int64_t now = engine::WallClock::UtcNowSeconds();
    // The end time is corrected before the remaining time is read, so the countdown never shows
    // more than the job's duration. Saving only on a change avoids a save every frame.
    if (PrototypeLabJob::KeepWithinDuration(*job, now, _upgradeRequiredTime))
        StoreRecord();
    const float remaining = PrototypeLabJob::RemainingSeconds(*job, now);
    if (remaining > 0.0f) {
        UpdateScreen(FormatStringExtension::FormatTimeInSeconds(remaining), remaining);
        RefreshPanel(false);
        return;
    }
    UpdateScreen(kDoneText, remaining);
    // Clearing this stops LateUpdate from coming back here, so the completion runs once per job.
    _isProcessing = false;
    SetUpgradeComplete();
    // Refreshed after SetUpgradeComplete, so the panel reads the completed record.
    RefreshPanel(false);
}

void PrototypeLabView::UpdateHighlight() {
    const PlayerController* player = PlayerController::Instance();
    const engine::Transform* sign = _labTextSpriteTransform.Get();
    // Without a player or a sign, or with the player in another room, near stays false and a
    // running highlight is stopped.
    const bool inRoom = player && player->CurrentRoomType() == kLabRoom;
    bool near = false;
    if (inRoom && sign) {
        const engine::Vector3 a = player->Transform().Position();
        const engine::Vector3 b = sign->Position();
        // Distance in the plane only, depth ignored. Offsets of 18 and 24 give exactly 30, which
        // is not yet near.
        near = std::hypot(a.x - b.x, a.y - b.y) < kHighlightDistance;
    }
    // Acts only when near changes, with _showButton remembering the last state, so the animation
    // is not restarted every frame.
    if (near && !_showButton) {
        _showButton = true;
        SetHighlightButton(true);
    } else if (_showButton && !near) {
        _showButton = false;
        if (RectTransformSequenceAnimator* highlight = _rectAnimator.Get())
            highlight->StopAnimation();
    }
}

void PrototypeLabView::SetHighlightButton(bool active) {
    RectTransformSequenceAnimator* highlight = _rectAnimator.Get();
    if (!highlight)
        return;
    // Coming near during a running job stops the highlight instead of starting it, as no new
    // upgrade can be chosen then.
    if (active && !_isProcessing)
        highlight->StartAnimation();
    else
        highlight->StopAnimation();
}

// --- Screen, widget and slider ------------------------------------------------------------------

void PrototypeLabView::SetWidgetIdle(int textId) {
    BuffUIButtonView* widget = _prototypeLabBuff.Get();
    if (!widget)
        return;
    widget->SetText(Text(textId));
    widget->EnableJiggle(true);
    widget->SetOnClickEvent([] {
        if (UIController* panels = RequireInstance<UIController>("the lab widget's panel"))
            panels->DisplayUIPrototypeLab();
    });
}

void PrototypeLabView::UpdateScreen(const std::string& text, float remainTime) {
    // Empty text means there is nothing to count down: the screen goes back to the sleeping text
    // and the widget to its jiggling, clickable form.
    if (text.empty()) {
        StartIdleTextAnimation();
        SetWidgetIdle(_isProcessing ? kRunningWidgetTextId : kIdleWidgetTextId);
        UpdateProgressSlider(remainTime);
        return;
    }
    // The idle routine writes to the same text, so it must stop first or it would overwrite the
    // countdown.
    StopIdleTextAnimation();
    if (engine::ui::Text* screen = _countDownText.Get())
        screen->SetText(text);
    // A positive time shows a calm countdown on the widget. Zero or less, as with the done text,
    // makes it jiggle for attention instead.
    if (remainTime > 0.0f) {
        if (BuffUIButtonView* widget = _prototypeLabBuff.Get()) {
            widget->SetCountDownTime(remainTime, _upgradeRequiredTime);
            widget->EnableJiggle(false);
        }
    } else {
        SetWidgetIdle(kRunningWidgetTextId);
    }
    UpdateProgressSlider(remainTime);
}

void PrototypeLabView::UpdateProgressSlider(float remainingTime) {
    engine::ui::Slider* slider = _progressSlider.Get();
    if (!slider)
        return;
    // This is the share of time left, so the slider falls from 1 to 0: 150 seconds left of 600
    // give 0.25. An unknown duration gives 0 and avoids the division.
    const float fraction = remainingTime > 0.0f && _upgradeRequiredTime > 0.0f
                               ? std::clamp(remainingTime / _upgradeRequiredTime, 0.0f, 1.0f)
                               : 0.0f;
    slider->SetValue(fraction);
}

// Can be negative once the job's time has passed; 0 without a record.
float PrototypeLabView::GetRemainingTime() const {
    const PrototypeLabUpgradeSaveData* job = Record();
    return job ? PrototypeLabJob::RemainingSeconds(*job, engine::WallClock::UtcNowSeconds()) : 0.0f;
}

void PrototypeLabView::SetUpgradeComplete() {
    PrototypeLabUpgradeSaveData* job = Record();
    if (!job)
        return;
    PrototypeLabJob::Complete(*job);
    // InstantCompleteCurrentUpgrade may have completed the job earlier, and it may be collected by
    // now, so the icon depends on the record.
    ShowCollectIcon(!job->IsCollected);
    StoreRecord();
}

void PrototypeLabView::StartIdleTextAnimation() {
    // A machine in a room still locked sleeps unseen.
    if (_isUnlocked && !idleTextRoutine_.IsRunning())
        idleTextRoutine_ = StartRoutine(IdleText());
}

void PrototypeLabView::StopIdleTextAnimation() {
    StopRoutine(idleTextRoutine_);
    // Drops the old handle, so the next start begins with a fresh routine.
    idleTextRoutine_ = {};
}

engine::Routine PrototypeLabView::IdleText() {
    static constexpr const char* kFrames[] = {"zZz", "zzZ", "Zzz"};
    // Never ends by itself; StopIdleTextAnimation has to stop it. One round of three frames takes
    // 2.25 seconds.
    for (;;) {
        for (const char* frame : kFrames) {
            // Fetched again for each frame, as the text may have gone during the wait.
            if (engine::ui::Text* screen = _countDownText.Get())
                screen->SetText(frame);
            co_await engine::WaitForSeconds{kIdleTextSeconds};
        }
    }
}

// --- Sirens and conveyor ------------------------------------------------------------------------

void PrototypeLabView::TurnOnSiren() {
    sirensOn_ = true;
    for (const engine::Ref<LightView>& siren : _sirenLightViewList)
        if (LightView* light = siren.Get())
            light->TurnOnLight();
}

void PrototypeLabView::TurnOffSiren() {
    sirensOn_ = false;
    for (const engine::Ref<LightView>& siren : _sirenLightViewList)
        if (LightView* light = siren.Get())
            light->TurnOffLight();
}

void PrototypeLabView::SpeedUpConveyorBelt() {
    if (engine::Animator* conveyor = _conveyorBeltAnimator.Get())
        conveyor->SetSpeed(kConveyorSpeed);
}

void PrototypeLabView::SlowDownConveyorBelt() {
    if (engine::Animator* conveyor = _conveyorBeltAnimator.Get())
        conveyor->SetSpeed(0.0f);
}

// --- The switch -----------------------------------------------------------------------------------

void PrototypeLabView::ActivateLab() {
    _isActive = true;
    TurnOnSiren();
    // Applied at once, so the animator and belt do not wait for the next Update.
    UpdateAnimator();
}

void PrototypeLabView::DeActivateLab() {
    // During a job the switch is left as it is, so walking away does not turn off the sirens or
    // the active state.
    if (_isProcessing)
        return;
    _isActive = false;
    TurnOffSiren();
    UpdateAnimator();
}

void PrototypeLabView::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.CompareTag(kPlayerTag) || !_isUnlocked)
        return;
    // Checked on every contact, not just the first, so a room unlocked while the player already
    // stands here still switches the lab on.
    if (!_isActive)
        ActivateLab();
    // With the lab's panel open, collecting waits; the first contact after it closes picks the job
    // up.
    if (ActivePanelIs(UIType::PrototypeLab))
        return;
    const PrototypeLabUpgradeSaveData* job = Record();
    if (job && job->IsCompleted && !job->IsCollected) {
        CollectUpgrade();
        // The sound belongs to collecting by contact; a direct call to CollectUpgrade plays none.
        if (AudioController* audio = RequireInstance<AudioController>("the lab's collect sound"))
            audio->PlaySoundEffect(AudioTypes::SoundEffectType::OnCollectPrototypeLab);
    }
}

void PrototypeLabView::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag(kPlayerTag))
        DeActivateLab();
}

void PrototypeLabView::CollectUpgrade() {
    PrototypeLabUpgradeSaveData* job = Record();
    if (!job)
        return;
    if (job->IsCompleted && !job->IsCollected) {
        // Marked and saved before the upgrade is granted, so the next contact finds the job
        // collected and cannot grant it again.
        PrototypeLabJob::Collect(*job);
        StoreRecord();
        if (PlayerStats* stats = RequireInstance<PlayerStats>("the collected lab upgrade"))
            stats->Upgrade(job->UpgradeType, static_cast<int>(job->TargetLevel), &transform());
        if (MissionController* missions =
                RequireInstance<MissionController>("the lab-upgrade mission progress"))
            missions->CheckAndAddObjective(MissionCompleteCondition::ConditionType::AnyPrototypeUpgrade);
        // Replaces the done text with the idle text and sets the slider to 0.
        UpdateScreen("", 0.0f);
        if (engine::ParticleSystem* effect = _collectVFXParticleSystem.Get())
            effect->Play();
    }
    // Also reached when the job was collected before; the call then only hides the icon and resets
    // the widget.
    if (job->IsCollected) {
        ShowCollectIcon(false);
        SetWidgetIdle(kIdleWidgetTextId);
    }
}

void PrototypeLabView::InstantCompleteCurrentUpgrade() {
    PrototypeLabUpgradeSaveData* job = Record();
    if (!job || job->IsCompleted)
        return;
    // _isProcessing stays set on purpose of the flow: the next LateUpdate finds 0 seconds left and
    // does the rest, such as the done text and the panel refresh.
    PrototypeLabJob::CompleteNow(*job, engine::WallClock::UtcNowSeconds());
    ShowCollectIcon(true);
    StoreRecord();
}

bool PrototypeLabView::CharacterOnThePad() const {
    const PlayerController* player = PlayerController::Instance();
    const engine::Transform* pad = _panelPadTransform.Get();
    // Without a player or pad the character counts as off it, so only an open panel then holds
    // back SetCanShowUIPrototype.
    if (!player || !pad)
        return false;
    const engine::Vector3 a = player->Transform().Position();
    const engine::Vector3 b = pad->Position();
    return std::hypot(a.x - b.x, a.y - b.y) <= _panelPadReach;
}

void PrototypeLabView::SetCanShowUIPrototype() {
    // The panel is allowed again only once it is closed and the character has stepped off the pad.
    // Otherwise closing it while standing there would open it again at once.
    if (!ActivePanelIs(UIType::PrototypeLab) && !CharacterOnThePad()) {
        _canShowUIPrototype = true;
    }
}

void PrototypeLabView::DisplayUIPrototypeLab() {
    // Opens only from the Game panel, and once per visit to the pad. The widget's click goes
    // straight to the UIController and passes none of these checks.
    if (!ActivePanelIs(UIType::Game) || !_canShowUIPrototype || !_isUnlocked)
        return;
    if (_isActive && _isProcessing)
        return;
    // LateUpdate tries SetCanShowUIPrototype each frame from here until it sets this back.
    _canShowUIPrototype = false;
    if (UIController* panels = RequireInstance<UIController>("the lab's panel"))
        panels->DisplayUIPrototypeLab();
}
