#pragma once

#include <map>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What a text effect shows: an image, a text or both, and the animation that carries them.
struct TextEffectData {
    enum class DisplayFlags : int {
        None = 0,
        Image = 1,
        Text = 2,
        ImageAndText = 3,
    };
    HOPLIN_NESTED_ENUM(DisplayFlags, None, Image, Text, ImageAndText)

    DisplayFlags DisplayTypes = DisplayFlags::Text;
    std::string TextEffectSprite;
    std::string AnimatorController;

    template <class V>
    void Fields(V& v) {
        v("DisplayTypes", DisplayTypes);
        v("TextEffectSprite", TextEffectSprite);
        v("AnimatorController", AnimatorController);
    }

    bool Shows(DisplayFlags flag) const {
        return (static_cast<int>(DisplayTypes) & static_cast<int>(flag)) != 0;
    }
};

// Named text effects; authored, not read by code.
struct TextEffectAsset {
    std::map<std::string, TextEffectData> TextEffectDataDictionary;

    template <class V>
    void Fields(V& v) {
        v("TextEffectDataDictionary", TextEffectDataDictionary);
    }
};

// A floating image or text (a "+5", an icon) taken from the TextEffect default pool. The taker
// activates it and calls Setup; it gives itself back with ReturnToPool.
class TextEffect : public engine::Component {
    HOPLIN_COMPONENT(TextEffect)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;
    void Setup(const TextEffectData& data, const std::string& text);
    void ReturnToPool();

private:
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::Animator> _animator;
};
