#pragma once

#include <string>

class RepairObjectView;
namespace engine {
class Rigidbody2D;
class SortingGroup;
}  // namespace engine

// What the robots do alike with their body, their drawing order and the wreck they were before
// the player repaired them.
namespace BotBody {

void Stop(engine::Rigidbody2D* body);

void SetSortingLayer(engine::SortingGroup* group, const std::string& layerName, int order);

// An unlocked robot no longer offers its repair.
void HideRepairWhileActive(bool active, RepairObjectView* repair);

}  // namespace BotBody
