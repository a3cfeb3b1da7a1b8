#pragma once

#include <string>
#include "engine/ui/Text.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "foundation/pools/PooledBases.h"

namespace engine::ui {
class Text;
}

// A floating pop-up text over the world: the experience a kill gave, or the character's own
// short messages. It waits its delay, rises while it fades, and gives itself back when done.
class ExperienceLabelView : public PooledObject {
    HOPLIN_COMPONENT(ExperienceLabelView)
public:
    static constexpr int kExperienceTextId = 197;
    static constexpr float kExperienceDelay = 0.75f;

    engine::Ref<engine::ui::Text> _expText;
    // The rise: how far and for how long.
    float _riseDistance = 6.0f;
    float _animationDuration = 0.9f;

    template <class V>
    void Fields(V& v) {
        v("_expText", _expText);
        v("_riseDistance", _riseDistance);
        v("_animationDuration", _animationDuration);
    }

    void Setup(WorldTypes::ObjectType kind) override { kind_ = kind; }
    void ReturnToPool() override;
    void Update() override;

    void Initialized(double amount);
    void Initialized(const std::string& text, float delay);
    void PlayAnimation();

    const std::string& Text() const { return text_; }
    bool HasPlayed() const { return _hasPlay; }
    float Delay() const { return _delayTime; }
    // "+13 EXP" for 12.6 and the experience text "EXP".
    static std::string ExperienceText(double amount, const std::string& unit);

private:
    void Show(const std::string& text);

    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::ExperienceLabel;
    std::string text_;
    float _delayTime = 0.0f;
    float _delayTimer = 0.0f;
    bool _hasPlay = false;
    float playTimer_ = 0.0f;
    float startY_ = 0.0f;
};
