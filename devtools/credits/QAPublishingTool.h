#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

// A marker the publishing checklist puts on a scene object; it carries nothing yet.
class QAPublishingTool : public engine::Component {
    HOPLIN_COMPONENT(QAPublishingTool)
public:
    template <class V>
    void Fields(V& /*v*/) {}
};
