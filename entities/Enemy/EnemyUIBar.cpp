/*
 * Shows an enemy's health on two sliders, one for the health and one trailing behind it, with the
 * pack's rewards beside them. New ratios only set targets; Update eases the sliders towards them
 * frame by frame. Once both are at rest a timer runs, and when it passes the delay the bar unlinks
 * itself from its enemy and goes back to the pool.
 */
#include "entities/Enemy/EnemyUIBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/data/BuffTypes.h"
#include "foundation/data/EnemyPackData.h"
#include "foundation/pools/PoolController.h"
#include "player/PlayerController.h"
#include "player/PlayerUIBar.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(EnemyUIBar);

namespace {

// How far above the health the trailing slider aims while health falls.
constexpr float kTrailingLead = 0.035f;
// The entry that only a mission item fills; hidden whenever the bar is taken.
constexpr std::size_t kMissionEntry = 3;

void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (engine::ui::Slider* s = slider.Get())
        s->SetValueWithoutNotify(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(active);
}

std::string WholeNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
}

}  // namespace

// Clears what the bar's last use left behind. The kind is kept because ReturnToPool needs it to
// hand the object back.
void EnemyUIBar::Setup(WorldTypes::ObjectType kind) {
    kind_ = kind;
    _linkedEnemyType = nullptr;
    _returnToPoolTimer = 0.0f;
    _isHealthSliderBuffering = false;
    _isBufferSliderBuffering = false;
    if (kMissionEntry < _rewardObjects.size())
        SetActive(_rewardObjects[kMissionEntry], false);
}

void EnemyUIBar::ReturnToPool() {
    // The enemy must be told before the link is cleared, as it is reached through that link.
    if (EnemyView* enemy = _linkedEnemyType.Get())
        enemy->UnlinkEnemyUIBar(*this);
    _linkedEnemyType = nullptr;
    // The pools may already be gone while the scene is torn down; the bar goes with it.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
}

void EnemyUIBar::SetText(float ratio, const std::string& format) {
    if (engine::ui::Text* text = _HealthText.Get())
        text->SetText(PlayerUIBar::PercentText(ratio, format));
}

// Sets values and targets alike, so the sliders jump to the ratio without easing.
void EnemyUIBar::SetHealthBarUI(float ratio, const std::string& format) {
    _healthSliderBufferValue = _bufferSliderBufferValue = ratio;
    _healthBartargetValue = _bufferBarTargetValue = ratio;
    SetSlider(_healthSlider, ratio);
    SetSlider(_bufferSlider, ratio);
    SetText(ratio, format);
    CheckDisplay();
}

// Restarts both easing timers, so a hit during an earlier easing continues from the values shown
// at that moment.
void EnemyUIBar::UpdateHealthBarUI(float ratio, const std::string& format) {
    _healthBartargetValue = ratio;
    SetText(ratio, format);
    _healthSliderBufferTimer = 0.0f;
    _bufferSliderbufferTimer = 0.0f;
    if (_healthBartargetValue != _bufferSliderBufferValue)
        _isBufferSliderBuffering = true;
    if (_healthSliderBufferValue != _healthBartargetValue)
        _isHealthSliderBuffering = true;
    // An empty bar disappears at once. The sliders may still ease, but CheckDisplay leaves a
    // target of 0 alone, so they don't bring it back.
    if (ratio == 0.0f)
        Show(false);
}

void EnemyUIBar::Update() {
    const float dt = engine::Time::DeltaTime();
    // The health slider goes first because its step sets the target that the trailing slider then
    // follows in the same frame.
    if (_isHealthSliderBuffering)
        StepHealthSlider(dt);
    if (_isBufferSliderBuffering)
        StepBufferSlider(dt);
    // Any movement restarts the wait, so the delay measures unbroken rest.
    if (_isHealthSliderBuffering || _isBufferSliderBuffering) {
        _returnToPoolTimer = 0.0f;
        return;
    }
    _returnToPoolTimer += dt;
    if (_returnToPoolTimer > _returnToPoolDelay) {
        _returnToPoolTimer = 0.0f;
        ReturnToPool();
    }
}

// Covers a growing share of the remaining gap. From 1.0 to 0.5 over 1 s in frames of 0.25 s the
// value runs 0.875, 0.6875, about 0.547 and 0.5; at a share of 1 it lands exactly.
void EnemyUIBar::StepHealthSlider(float dt) {
    _healthSliderBufferTimer += dt;
    // A duration of 0 jumps to the target and avoids the division.
    const float t = _healthSliderBufferDuration > 0.0f
                        ? std::clamp(_healthSliderBufferTimer / _healthSliderBufferDuration, 0.0f, 1.0f)
                        : 1.0f;
    // When health rises both sliders share one target; when it falls to 0.5, the trailing one aims
    // at 0.535.
    if (_healthBartargetValue > _healthSliderBufferValue)
        _bufferBarTargetValue = _healthBartargetValue;
    else if (_healthBartargetValue < _healthSliderBufferValue)
        _bufferBarTargetValue = _healthBartargetValue + kTrailingLead;
    _healthSliderBufferValue += (_healthBartargetValue - _healthSliderBufferValue) * t;
    SetSlider(_healthSlider, _healthSliderBufferValue);
    _isHealthSliderBuffering = t < 1.0f;
    if (!_isBufferSliderBuffering)
        _bufferBarTargetValue = _healthBartargetValue;
    CheckDisplay();
}

// Eases like the health slider, but with its own timer and duration, so the two can finish at
// different times.
void EnemyUIBar::StepBufferSlider(float dt) {
    _bufferSliderbufferTimer += dt;
    const float t = _bufferSliderBufferDuration > 0.0f
                        ? std::clamp(_bufferSliderbufferTimer / _bufferSliderBufferDuration, 0.0f, 1.0f)
                        : 1.0f;
    _bufferSliderBufferValue += (_bufferBarTargetValue - _bufferSliderBufferValue) * t;
    SetSlider(_bufferSlider, _bufferSliderBufferValue);
    _isBufferSliderBuffering = t < 1.0f;
    CheckDisplay();
}

// A full bar is shown only while the trailing slider still moves; a partly filled one stays
// visible.
void EnemyUIBar::CheckDisplay() {
    if (_healthBartargetValue == 0.0f)
        return;
    Show(_isBufferSliderBuffering || (_healthBartargetValue > 0.0f && _healthBartargetValue < 1.0f));
}

void EnemyUIBar::Show(bool show) {
    showing_ = show;
    SetActive(_healthBarObject, show);
    SetActive(_rewardBarObject, show);
}

// Rebuilds the reward entries from the pack's current drops. The texts are also kept in
// rewardTexts_, so RewardTexts can answer without the text widgets.
void EnemyUIBar::UpdateRewardCurrencyUI() {
    const EnemyView* enemy = _linkedEnemyType.Get();
    // The room's pack of that id, else the enemy's own (packs set up without rooms).
    const RoomController* rooms = RoomController::Instance();
    const EnemyPackView* pack = enemy && rooms ? rooms->GetEnemyPack(enemy->EnemyPackID()) : nullptr;
    if (!pack && enemy)
        pack = enemy->Pack();
    // Sized for the longer of the two lists, which is why each list is checked again before it is
    // indexed.
    rewardTexts_.assign(std::max(_rewardObjects.size(), _rewardTexts.size()), std::string());
    // Hides all entries first, so one without a drop stays hidden, also when there is no pack.
    for (const auto& entry : _rewardObjects)
        SetActive(entry, false);
    if (!pack || !pack->PackData)
        return;
    const float multiplier = pack->GetFinalDropMultiplier();
    // Without the character there are no buffs.
    const PlayerController* player = PlayerController::Instance();
    const bool disco = player && player->BuffIsActive(BuffTypes::BuffType::DiscoParty);
    const std::vector<Currency>& drops = pack->CurrencyDropData;
    // Drops beyond the available entries are left out.
    for (std::size_t i = 0; i < drops.size() && i < rewardTexts_.size(); ++i) {
        const Currency& drop = drops[i];
        const bool items = drop.CurrencyType == CurrencyTypes::CurrencyType::Items;
        // Items show their number of pieces, untouched by the multiplier; others show the
        // multiplied total, such as 15 for a value of 10 at 1.5.
        rewardTexts_[i] = items ? std::to_string(drop.Part) : WholeNumber(multiplier * drop.Value);
        if (i < _rewardTexts.size())
            if (engine::ui::Text* text = _rewardTexts[i].Get())
                text->SetText(rewardTexts_[i]);
        // Set either way, so a mark from an earlier party is switched off again.
        if (i < _rewardIncreaseMarks.size())
            SetActive(_rewardIncreaseMarks[i],
                      disco && drop.CurrencyType == CurrencyTypes::CurrencyType::AcornCurrency);
        if (i < _rewardObjects.size())
            SetActive(_rewardObjects[i], true);
    }
}

std::vector<std::string> EnemyUIBar::RewardTexts() const {
    return rewardTexts_;
}

void EnemyUIBar::MoveHealthBar(float x, float y) {
    transform().SetPosition({x, y, 0.0f});
}
