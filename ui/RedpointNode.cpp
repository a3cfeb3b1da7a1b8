/*
 * Connects a badge to the shared notification table: it registers a listener on Awake, filters
 * changes by its own topics, and redraws from a fresh total instead of tracking differences. The
 * listener captures this, so OnDestroy has to unregister it.
 */
#include "ui/RedpointNode.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "ui/RedPointNotify.h"

HOPLIN_REGISTER_COMPONENT(RedpointNode);

void RedpointNode::Awake() {
    listenerId_ = RedPointNotify::AddChangeListener([this](ERedPointItem topic) { OnRedPointChange(topic); });
}

void RedpointNode::OnEnable() {
    // Awake only registers, so this is where counts set before the badge existed first reach the
    // screen.
    Refresh();
}

void RedpointNode::OnDestroy() {
    RedPointNotify::RemoveChangeListener(listenerId_);
}

bool RedpointNode::HasSubscribe(ERedPointItem topic) const {
    return std::ranges::find(subscribe_, topic) != subscribe_.end();
}

int RedpointNode::TotalCount() const {
    // Summed wide: set marks are unbounded either way, and a wrapped sum would flip the dot.
    std::int64_t total = 0;
    for (const ERedPointItem topic : subscribe_)
        total += RedPointNotify::GetCount(topic);
    return static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void RedpointNode::Refresh() {
    const int total = TotalCount();
    // Totals of 1 and below give "!", though the group is shown only for 1; a total of 2 gives
    // "2".
    const std::string text = total >= 2 ? std::to_string(total) : std::string("!");
    if (engine::ui::Text* label = countText_.Get())
        label->SetText(text);
    if (engine::ui::Text* label = countTextPro_.Get())
        label->SetText(text);
    if (engine::GameObject* group = redpointGroup_.Get()) {
        const bool visible = total > 0;
        // Skips the call when the state already matches, so repeated changes do not toggle the
        // group needlessly.
        if (group->ActiveSelf() != visible)
            group->SetActive(visible);
    }
}

void RedpointNode::OnRedPointChange(ERedPointItem topic) {
    if (HasSubscribe(topic))
        Refresh();
}
