#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Text.h"
#include "ui/ERedPointItem.h"

// A red dot with a count on an element: shows the sum of its topics' counts, the number when it
// is 2 or more and "!" otherwise, and hides the dot while the sum is not above 0.
class RedpointNode : public engine::Component {
    HOPLIN_COMPONENT(RedpointNode)
public:
    template <class V>
    void Fields(V& v) {
        v("Subscribe", subscribe_);
        v("RedpointGroup", redpointGroup_);
        v("CountText", countText_);
        v("CountTextPro", countTextPro_);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool HasSubscribe(ERedPointItem topic) const;
    // A topic listed twice counts twice.
    int TotalCount() const;
    void Refresh();

    void SetSubscribe(std::vector<ERedPointItem> topics) { subscribe_ = std::move(topics); }
    void SetRedpointGroup(engine::GameObject* group) { redpointGroup_ = group; }
    void SetCountText(engine::ui::Text* text) { countText_ = text; }
    void SetCountTextPro(engine::ui::Text* text) { countTextPro_ = text; }

private:
    void OnRedPointChange(ERedPointItem topic);

    std::vector<ERedPointItem> subscribe_;
    engine::Ref<engine::GameObject> redpointGroup_;
    engine::Ref<engine::ui::Text> countText_;
    engine::Ref<engine::ui::Text> countTextPro_;
    int listenerId_ = 0;
};
