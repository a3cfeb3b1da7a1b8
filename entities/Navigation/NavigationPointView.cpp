/*
 * Gives a point's planar position and gathers its neighbours, singly or from the colliders around
 * it.
 */
#include "entities/Navigation/NavigationPointView.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

HOPLIN_REGISTER_COMPONENT(NavigationPointView);

engine::Vector2 NavigationPointView::Position() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

void NavigationPointView::AddNeighbor(NavigationPointView* point) {
    // Null is accepted so that CheckConnection can pass on a component lookup unchecked. The point
    // itself is refused because a circle around its own position can find its own collider.
    if (point == nullptr || point == this) {
        return;
    }
    const bool listed =
        std::any_of(_neighbourList.begin(), _neighbourList.end(),
                    [point](const engine::Ref<NavigationPointView>& known) { return known.Get() == point; });
    if (!listed) {
        _neighbourList.emplace_back(point);
    }
}

void NavigationPointView::CheckConnection(float radius, std::string_view gameObjectName) {
    // Room for 64 colliders of all layers; the name is compared only afterwards, so other objects
    // take up places too.
    std::array<engine::Collider2D*, 64> found{};
    const int count =
        engine::Physics2D::OverlapCircleAll(Position(), radius, engine::LayerMask::kEverything, found);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = found[static_cast<std::size_t>(i)]->gameObject();
        if (object.Name() == gameObjectName) {
            // Links one way only: the found point does not list this one in return.
            AddNeighbor(object.GetComponent<NavigationPointView>());
        }
    }
}
