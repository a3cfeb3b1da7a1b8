/*
 * Keeps one replaceable lookup function for the whole program, which ConditionOf asks on each
 * call.
 */
#include "economy/MissionConditionQuery.h"

#include <utility>

namespace MissionConditionQuery {

namespace {

Source& CurrentSource() {
    // Built on first use, so it does not depend on static initialisation order.
    static Source source;
    return source;
}

}  // namespace

void SetSource(Source source) {
    CurrentSource() = std::move(source);
}

std::optional<ConditionType> ConditionOf(MissionIDType mission) {
    const Source& source = CurrentSource();
    if (!source)
        return std::nullopt;
    return source(mission);
}

}  // namespace MissionConditionQuery
