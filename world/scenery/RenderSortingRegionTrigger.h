#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"

// A region that changes the draw layer of the characters that enter, stay in or leave it.
class RenderSortingRegionTrigger : public engine::Component {
    HOPLIN_COMPONENT(RenderSortingRegionTrigger)
public:
    bool _enableOnStay = false;
    std::string _stayLayerString;
    int _staySortingOrder = 0;
    bool _enableOnEnter = false;
    std::string _enterLayerString;
    int _enterSortingOrder = 0;
    bool _enableOnExit = false;
    std::string _exitLayerString;
    int _exitSortingOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("_enableOnStay", _enableOnStay);
        v("_stayLayerString", _stayLayerString);
        v("_staySortingOrder", _staySortingOrder);
        v("_enableOnEnter", _enableOnEnter);
        v("_enterLayerString", _enterLayerString);
        v("_enterSortingOrder", _enterSortingOrder);
        v("_enableOnExit", _enableOnExit);
        v("_exitLayerString", _exitLayerString);
        v("_exitSortingOrder", _exitSortingOrder);
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Colliders without a rigid body, and bodies of other tags, are left alone.
    static void SetLayer(engine::Collider2D& collider, const std::string& layerName, int order);
};
