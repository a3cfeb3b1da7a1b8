#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/reflect/EnumNames.h"
#include "services/data/UIPrivacyTypes.h"

// The age gate and privacy consent: the first time the game is played, the player's age range
// is asked and stored in the save data; it decides how ads and tracking start. One per game
// scene.
class UIPrivacyController : public engine::Singleton<UIPrivacyController>, public UIPrivacyTypes {
    HOPLIN_COMPONENT(UIPrivacyController)
public:
    // The age range used in developer builds instead of the saved one.
    AgeRangeType _debugAgeRangeType = AgeRangeType::OlderThanThirteen;

    template <class V>
    void Fields(V& v) {
        v("_debugAgeRangeType", _debugAgeRangeType);
    }

    void Awake() override;

    AgeRangeType AgeRange() const { return _ageRangeType; }
    AgeRangeType DebugAgeRangeType() const { return _debugAgeRangeType; }
    void SetDebugAgeRangeType(AgeRangeType range) { _debugAgeRangeType = range; }

    // Starts the gate once the loading screen has revealed the game scene, or when the game
    // scene starts by itself; ends with the game HUD displayed.
    void DisplayPrivacy();
    // Applies the age range to ads, tracking and age-gated objects.
    void SetupScene();

private:
    void DisplayGameHud();

    AgeRangeType _ageRangeType = AgeRangeType::None;
};
