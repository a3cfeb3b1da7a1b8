/*
 * Forwards trigger events to SetLayer, which gives a character the layer name and order set for
 * that event. Enter, stay and exit are switched on separately, and nothing is remembered between
 * them, so a character keeps its last setting until something else changes it.
 */
#include "world/scenery/RenderSortingRegionTrigger.h"

#include "engine/core/GameObject.h"
#include "player/PlayerController.h"
#include "world/objects/SortingLayerReceiver.h"

HOPLIN_REGISTER_COMPONENT(RenderSortingRegionTrigger);

void RenderSortingRegionTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_enableOnEnter)
        SetLayer(other, _enterLayerString, _enterSortingOrder);
}

void RenderSortingRegionTrigger::OnTriggerStay2D(engine::Collider2D& other) {
    if (_enableOnStay)
        SetLayer(other, _stayLayerString, _staySortingOrder);
}

void RenderSortingRegionTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (_enableOnExit)
        SetLayer(other, _exitLayerString, _exitSortingOrder);
}

void RenderSortingRegionTrigger::SetLayer(engine::Collider2D& collider, const std::string& layerName,
                                          int order) {
    // The tags are read from the rigid body's object, so a collider on a child object still counts
    // for its whole character.
    engine::GameObject* body = collider.AttachedRigidbodyObject();
    if (!body)
        return;
    if (body->CompareTag("Player")) {
        if (PlayerController* player = body->GetComponent<PlayerController>())
            player->SetSortingLayer(layerName, order);
        return;
    }
    if (!body->CompareTag("Enemy") && !body->CompareTag("PlayerBot"))
        return;
    for (const auto& component : body->Components()) {
        // The first component that implements SortingLayerReceiver takes the change and ends the
        // search; a second one on the same body is not told.
        if (auto* receiver = dynamic_cast<SortingLayerReceiver*>(component.get())) {
            receiver->SetSortingLayer(layerName, order);
            return;
        }
    }
}
