#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "entities/EntityBehaviour/StateMachine/NodeTransitionType.h"

class StateNode;

// The edges out of one node: one slot per edge kind the node's kind declares, empty until wired.
// A fixed array instead of a map, so stepping and copying a graph never allocate.
class ChildDictionary {
public:
    ChildDictionary() = default;
    ChildDictionary(std::initializer_list<NodeTransitionType> keys) {
        for (const NodeTransitionType key : keys) {
            keys_ |= Bit(key);
        }
    }

    bool HasKey(NodeTransitionType key) const { return (keys_ & Bit(key)) != 0; }
    // Empty for an unwired edge and for a kind the node does not declare.
    StateNode* Get(NodeTransitionType key) const { return HasKey(key) ? children_[Index(key)] : nullptr; }
    bool IsWired(NodeTransitionType key) const { return Get(key) != nullptr; }
    // Refused (false) for a kind the node does not declare.
    bool Set(NodeTransitionType key, StateNode* child) {
        if (!HasKey(key)) {
            return false;
        }
        children_[Index(key)] = child;
        return true;
    }

private:
    static constexpr int Index(NodeTransitionType key) { return static_cast<int>(key); }
    static constexpr std::uint16_t Bit(NodeTransitionType key) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(key));
    }

    std::array<StateNode*, kNodeTransitionTypeCount> children_{};
    std::uint16_t keys_ = 0;
};
