#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "player/PlayerConcerns.h"

// The character's level and experience, kept only in the save data: defeated robots give
// points, enough points raise the level (which loads the next row of base stats and re-tests
// level-gated missions), and the experience bar shows both. It answers the character's
// experience concern while it exists.
class PlayerExperience : public engine::Singleton<PlayerExperience>, public PlayerConcerns::Experience {
    HOPLIN_COMPONENT(PlayerExperience)
public:
    engine::Ref<engine::ui::Slider> _expSlider;
    engine::Ref<engine::ui::Text> _expSliderText;
    engine::Ref<engine::ui::Text> _levelText;

    template <class V>
    void Fields(V& v) {
        v("_expSlider", _expSlider);
        v("_expSliderText", _expSliderText);
        v("_levelText", _levelText);
    }

    void Awake() override;
    void OnDestroy() override;

    // The experience concern.
    void UpdateExpBar(PlayerController& player) override;
    void AddExperience(PlayerController& player, int addedExp) override;
    void ShowPopUpLabel(PlayerController& player, const std::string& text, engine::Vector3 position,
                        float delayTime, bool enableRandomOffsetPosition) override;

    // The stored points; 0 without a save.
    static int CurrentExperience();
    // The points needed to leave the current level; 0 without a row.
    static double NextLevelExperience();

private:
    bool installed_ = false;
};
