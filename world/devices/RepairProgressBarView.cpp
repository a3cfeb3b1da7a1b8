/*
 * Turns a repair state, a ratio and a number of seconds into the bar's label, animator trigger and
 * slider position. UpdateProgress() is the entry point: each state picks its text, switches
 * triggers and usually stores a new ratio, and the slider is then set from the stored ratio. That
 * ratio serves repair, activation and cooldown alike, so a state that stores none shows what the
 * previous one left. Label, slider and animator may each be unset, and the missing one is skipped.
 */
#include "world/devices/RepairProgressBarView.h"

#include <cmath>

#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(RepairProgressBarView);

namespace {

constexpr int kRepairingTextId = 192;
constexpr int kActiveLeftTextId = 193;
constexpr int kActivatedTextId = 194;
constexpr int kCooldownLeftTextId = 195;
constexpr int kInactiveTextId = 196;
constexpr int kSecondsUnitTextId = 84;

std::string WholeNumber(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace

void RepairProgressBarView::ReturnToPool() {
    // Its repairable's destruction gives it back too, also while the scene ends and the pools
    // may already be gone.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(WorldTypes::ObjectType::RepairProgressBar, gameObject());
}

// Without the asset controller the words come back empty, but the numbers that UpdateProgress()
// adds still appear.
std::string RepairProgressBarView::LocalText(int textId) const {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->HoplinGameDataAsset.GetText(textId) : std::string();
}

void RepairProgressBarView::SetTrigger(const char* name) {
    if (engine::Animator* animator = _repairingBarAnimator.Get())
        animator->SetTrigger(name);
}

void RepairProgressBarView::ResetTrigger(const char* name) {
    if (engine::Animator* animator = _repairingBarAnimator.Get())
        animator->ResetTrigger(name);
}

void RepairProgressBarView::UpdateProgress(RepairState newState, float newRatio, float value) {
    switch (newState) {
        case RepairState::RepairingProgress:
            _currentRepairRatio = newRatio;
            SetText(LocalText(kRepairingTextId) + " " + WholeNumber(_currentRepairRatio * 100.0f) + "%");
            SetTrigger("OnRepairing");
            break;
        case RepairState::RepairIdle:
            // A ratio of -1 keeps the stored share, so a beam that leaves at 0.6 still reads 60
            // and the slider stays put.
            if (newRatio != -1.0f)
                _currentRepairRatio = newRatio;
            SetText(LocalText(kRepairingTextId) + " " + WholeNumber(_currentRepairRatio * 100.0f) + "%");
            // The opposite trigger is cleared before the new one is set, so a request still
            // pending from the last zap cannot pull the animation back to repairing.
            ResetTrigger("OnRepairing");
            SetTrigger("OnRepairingStop");
            break;
        case RepairState::ActivateProgress:
            _currentRepairRatio = newRatio;
            SetText(LocalText(kActiveLeftTextId) + " " + WholeNumber(value) + LocalText(kSecondsUnitTextId));
            ResetTrigger("OnRepairing");
            SetTrigger("OnActivateCountDown");
            break;
        case RepairState::ActivateIdle:
            _currentActiveRatio = 1.0f;
            SetText(LocalText(kActivatedTextId));
            ResetTrigger("OnRepairing");
            SetTrigger("OnActivate");
            break;
        case RepairState::CooldownProgress:
            _currentRepairRatio = newRatio;
            SetText(LocalText(kCooldownLeftTextId) + " " + WholeNumber(value) +
                    LocalText(kSecondsUnitTextId));
            ResetTrigger("OnActivateCountDown");
            ResetTrigger("OnRepairing");
            ResetTrigger("OnActivate");
            SetTrigger("OnCooldown");
            break;
        case RepairState::Inactive:
            _currentRepairRatio = 0.0f;
            SetText(LocalText(kInactiveTextId));
            // Rebinding puts the animator back to its starting state, so this case needs no
            // trigger of its own.
            if (engine::Animator* animator = _repairingBarAnimator.Get())
                animator->Rebind();
            break;
    }
    // The slider is a display here, so it is set without raising its value-changed callbacks.
    if (engine::ui::Slider* slider = _repairProgressSlider.Get())
        slider->SetValueWithoutNotify(_currentRepairRatio);
}

void RepairProgressBarView::SetText(const std::string& text) {
    engine::ui::Text* label = _progressText.Get();
    if (!label)
        return;
    // Without the tables (a bare scene) the label still shows the plain text.
    if (const AssetController* assets = AssetController::Instance())
        assets->HoplinGameDataAsset.SetText(*label, text, true);
    else
        label->SetText(text);
}

const std::string& RepairProgressBarView::ShownText() const {
    static const std::string kNone;
    const engine::ui::Text* label = _progressText.Get();
    return label ? label->GetText() : kNone;
}
