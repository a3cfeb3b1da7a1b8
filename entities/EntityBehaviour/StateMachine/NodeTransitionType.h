#pragma once

#include "engine/reflect/EnumNames.h"

// The edge kinds of a behaviour graph, stored by number in the graph files.
enum class NodeTransitionType : int {
    Default = 0,
    WithinMinimumDistance = 1,
    OutsideMaximumDistance = 2,
    StateDuration = 3,
    TargetLost = 4,
    ActionsFinished = 5,
    CommandReceived = 6,
    EndOfPatrol = 7,
    ChoiceA = 8,
    ChoiceB = 9,
};
HOPLIN_ENUM(NodeTransitionType, Default, WithinMinimumDistance, OutsideMaximumDistance, StateDuration,
            TargetLost, ActionsFinished, CommandReceived, EndOfPatrol, ChoiceA, ChoiceB)

inline constexpr int kNodeTransitionTypeCount = 10;
