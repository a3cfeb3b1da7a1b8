#pragma once

#include "economy/data/MissionTypes.h"
#include "engine/core/ObjectReference.h"
#include "world/data/WorldTypes.h"

// What repairable objects and pull blocks share.

// World objects that belong to one mission work only while that mission is among the current ones
// kept in the save data; without a save nothing is current.
bool IsCurrentMission(MissionTypes::MissionIDType mission);

// Stops a beam effect held on an object, gives it back to its pool and forgets it.
void ReleaseHeldEffect(WorldTypes::EffectType kind, engine::TransformRef& held);
