#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameterDefinition {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode {
    If = 0,     // bool true, or trigger set
    IfNot = 1,  // bool false
    Greater = 2,
    Less = 3,
    Equals = 4,  // int parameters
    NotEqual = 5,
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string clip;  // empty: a state that animates nothing
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed; empty: none
};

// From `from` ("Any" for every state) to `to` when every condition holds and, with an exit
// time, once the state's normalised time reached `exitTime`. Transitions switch at once; the
// first transition that holds wins, "Any" transitions before the state's own.
struct AnimatorTransition {
    static constexpr const char* kAnyState = "Any";
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;  // "Any" transitions only
};

// A state machine shared by every animator that names it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameterDefinition> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    const AnimatorState* FindState(const std::string& stateName) const;
    const AnimatorState* DefaultState() const;
};

}  // namespace engine
