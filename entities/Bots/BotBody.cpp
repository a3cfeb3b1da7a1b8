/*
 * Small helpers on a robot's components, each of which does nothing when its component pointer is
 * null.
 */
#include "entities/Bots/BotBody.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "world/devices/RepairObjectView.h"

namespace BotBody {

void Stop(engine::Rigidbody2D* body) {
    if (body)
        body->SetVelocity({});
}

void SetSortingLayer(engine::SortingGroup* group, const std::string& layerName, int order) {
    if (!group)
        return;
    group->SetSortingLayerName(layerName);
    group->SetSortingOrder(order);
}

// Works one way only: passing false leaves the repair as it is and does not enable it again.
void HideRepairWhileActive(bool active, RepairObjectView* repair) {
    if (active && repair)
        repair->SetEnabled(false);
}

}  // namespace BotBody
