#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "support/WorldFixture.h"

namespace engine::test {

// A world for physics queries, with a shorthand for the circles most cases are made of.
class PhysicsFixture : public WorldFixture {
protected:
    static CircleCollider2D* Circle(const char* name, Vector2 position, float radius, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        return circle;
    }
};

}  // namespace engine::test
