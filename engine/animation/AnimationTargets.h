#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class Component;
class GameObject;

// Which components a "color" or "sprite" track drives. The render layer registers
// SpriteRenderer; other layers (UI images, text) register their own types by type name. The
// first component of the object whose type is registered is the target.
class AnimationTargets {
public:
    using ColorGetter = std::function<Color(const Component&)>;
    using ColorSetter = std::function<void(Component&, Color)>;
    using SpriteGetter = std::function<std::string(const Component&)>;
    using SpriteSetter = std::function<void(Component&, const std::string&)>;

    static void RegisterColor(std::string_view typeName, ColorGetter get, ColorSetter set);
    static void RegisterSprite(std::string_view typeName, SpriteGetter get, SpriteSetter set);

    // False when the object has no registered component.
    static bool GetColor(const GameObject& object, Color& out);
    static bool SetColor(GameObject& object, Color color);
    static bool GetSprite(const GameObject& object, std::string& out);
    static bool SetSprite(GameObject& object, const std::string& sprite);
};

}  // namespace engine
