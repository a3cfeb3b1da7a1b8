/*
 * Keeps two lookup tables from component type name to a getter and setter pair, one for colours
 * and one for sprites, both seeded with SpriteRenderer. A get or set call scans the object's
 * components, takes the first living one whose type has an entry and hands it to the stored
 * function. Registration and access share the same tables, so a type registered late is picked up
 * by the next call.
 */
#include "engine/animation/AnimationTargets.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

struct ColorAccess {
    AnimationTargets::ColorGetter get;
    AnimationTargets::ColorSetter set;
};

struct SpriteAccess {
    AnimationTargets::SpriteGetter get;
    AnimationTargets::SpriteSetter set;
};

// The function-local static is built on the first call, so code that registers a type during
// static initialisation finds the table ready.
std::map<std::string, ColorAccess, std::less<>>& ColorTargets() {
    static std::map<std::string, ColorAccess, std::less<>> targets = {
        {std::string(SpriteRenderer::kTypeName),
         {[](const Component& c) { return static_cast<const SpriteRenderer&>(c).GetColor(); },
          [](Component& c, Color color) { static_cast<SpriteRenderer&>(c).SetColor(color); }}}};
    return targets;
}

std::map<std::string, SpriteAccess, std::less<>>& SpriteTargets() {
    static std::map<std::string, SpriteAccess, std::less<>> targets = {
        {std::string(SpriteRenderer::kTypeName),
         {[](const Component& c) { return static_cast<const SpriteRenderer&>(c).SpriteName(); },
          [](Component& c, const std::string& sprite) {
              static_cast<SpriteRenderer&>(c).SetSprite(sprite);
          }}}};
    return targets;
}

template <class Map>
Component* FirstRegistered(const GameObject& object, const Map& targets) {
    // Reused on each thread to save an allocation per lookup. The search is over before a getter
    // or setter runs, so one that calls back into this class may refill the list.
    thread_local std::vector<Component*> components;
    components.clear();
    object.GetComponents<Component>(components);
    for (Component* component : components) {
        if (component->IsAlive() && targets.contains(component->TypeName()))
            return component;
    }
    return nullptr;
}

}  // namespace

void AnimationTargets::RegisterColor(std::string_view typeName, ColorGetter get, ColorSetter set) {
    // A second registration under the same type name replaces both functions, the built-in pair
    // included.
    ColorTargets()[std::string(typeName)] = {std::move(get), std::move(set)};
}

void AnimationTargets::RegisterSprite(std::string_view typeName, SpriteGetter get, SpriteSetter set) {
    SpriteTargets()[std::string(typeName)] = {std::move(get), std::move(set)};
}

bool AnimationTargets::GetColor(const GameObject& object, Color& out) {
    Component* target = FirstRegistered(object, ColorTargets());
    if (!target)
        return false;
    // The lookup cannot miss: FirstRegistered returns only a component whose type name is in this
    // same map.
    out = ColorTargets().find(target->TypeName())->second.get(*target);
    return true;
}

bool AnimationTargets::SetColor(GameObject& object, Color color) {
    Component* target = FirstRegistered(object, ColorTargets());
    if (!target)
        return false;
    ColorTargets().find(target->TypeName())->second.set(*target, color);
    return true;
}

bool AnimationTargets::GetSprite(const GameObject& object, std::string& out) {
    Component* target = FirstRegistered(object, SpriteTargets());
    if (!target)
        return false;
    out = SpriteTargets().find(target->TypeName())->second.get(*target);
    return true;
}

bool AnimationTargets::SetSprite(GameObject& object, const std::string& sprite) {
    Component* target = FirstRegistered(object, SpriteTargets());
    if (!target)
        return false;
    SpriteTargets().find(target->TypeName())->second.set(*target, sprite);
    return true;
}

}  // namespace engine
