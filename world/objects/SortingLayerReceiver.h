#pragma once

#include <string>

// A character other than the player that a sorting region can move to another draw layer: the
// enemies and the helper, collector and terminator bots implement it (an enemy that flies over
// keeps its layer).
class SortingLayerReceiver {
public:
    virtual ~SortingLayerReceiver() = default;
    virtual void SetSortingLayer(const std::string& layerName, int order) = 0;
};
