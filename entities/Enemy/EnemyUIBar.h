#pragma once

#include <string>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "foundation/pools/PooledBases.h"

namespace engine {
class GameObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class EnemyView;

// The health bar over a hurt enemy with what the enemy drops. The front slider follows the
// health at once, the trailing one a little later; the bar shows only while the enemy is hurt
// and gives itself back to its pool a second after both sliders have come to rest.
class EnemyUIBar : public PooledObject {
    HOPLIN_COMPONENT(EnemyUIBar)
public:
    engine::Ref<engine::GameObject> _healthBarObject;
    engine::Ref<engine::ui::Slider> _healthSlider;
    engine::Ref<engine::ui::Slider> _bufferSlider;
    engine::Ref<engine::ui::Text> _HealthText;
    float _healthSliderBufferDuration = 0.2f;
    float _bufferSliderBufferDuration = 0.6f;
    engine::Ref<engine::GameObject> _rewardBarObject;
    std::vector<engine::Ref<engine::GameObject>> _rewardObjects;
    std::vector<engine::Ref<engine::ui::Text>> _rewardTexts;
    std::vector<engine::Ref<engine::GameObject>> _rewardIncreaseMarks;
    float _returnToPoolDelay = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("_healthBarObject", _healthBarObject);
        v("_healthSlider", _healthSlider);
        v("_bufferSlider", _bufferSlider);
        v("_HealthText", _HealthText);
        v("_healthSliderBufferDuration", _healthSliderBufferDuration);
        v("_bufferSliderBufferDuration", _bufferSliderBufferDuration);
        v("_rewardBarObject", _rewardBarObject);
        v("_rewardObjects", _rewardObjects);
        v("_rewardTexts", _rewardTexts);
        v("_rewardIncreaseMarks", _rewardIncreaseMarks);
        v("_returnToPoolDelay", _returnToPoolDelay);
    }

    void Setup(WorldTypes::ObjectType kind) override;
    void ReturnToPool() override;
    void Update() override;

    void SetHealthBarUI(float ratio, const std::string& format);
    void UpdateHealthBarUI(float ratio, const std::string& format);
    void UpdateRewardCurrencyUI();
    void MoveHealthBar(float x, float y);
    void Link(EnemyView& enemy) { _linkedEnemyType = &enemy; }
    void OnHealthIncreasing() {}
    void OnHealthDecreasing() {}

    float HealthValue() const { return _healthSliderBufferValue; }
    float BufferValue() const { return _bufferSliderBufferValue; }
    float BufferTarget() const { return _bufferBarTargetValue; }
    float HealthTarget() const { return _healthBartargetValue; }
    bool IsHealthSliding() const { return _isHealthSliderBuffering; }
    bool IsBufferSliding() const { return _isBufferSliderBuffering; }
    bool IsShowing() const { return showing_; }
    // The reward entries' texts as shown; empty for a hidden entry.
    std::vector<std::string> RewardTexts() const;

private:
    void StepHealthSlider(float dt);
    void StepBufferSlider(float dt);
    void CheckDisplay();
    void Show(bool show);
    void SetText(float ratio, const std::string& format);

    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::EnemyHealthBar;
    float _healthSliderBufferTimer = 0.0f;
    float _bufferSliderbufferTimer = 0.0f;
    float _healthSliderBufferValue = 1.0f;
    float _bufferSliderBufferValue = 1.0f;
    float _healthBartargetValue = 1.0f;
    float _bufferBarTargetValue = 1.0f;
    bool _isHealthSliderBuffering = false;
    bool _isBufferSliderBuffering = false;
    bool showing_ = false;
    engine::Ref<EnemyView> _linkedEnemyType;
    float _returnToPoolTimer = 0.0f;
    // The texts as last set, also when the entry has no text component.
    std::vector<std::string> rewardTexts_;
};
