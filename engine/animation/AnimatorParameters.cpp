/*
 * Keeps one animator's parameter values and tests transition conditions against them. Reset builds
 * the list from the controller's definitions; getters and setters then find an entry through
 * TypedIndex, which also checks its kind, while Holds and ConsumeTriggers use plain IndexOf and
 * log nothing. Floats and ints share `number`; bools and triggers share `flag`.
 */
#include "engine/animation/AnimatorParameters.h"

#include <cmath>

#include "engine/util/Log.h"

namespace engine {

// Leaves reported_ alone, so a name already warned about stays silent after a reset.
void AnimatorParameters::Reset(const std::vector<AnimatorParameterDefinition>& definitions) {
    values_.clear();
    for (const AnimatorParameterDefinition& d : definitions) {
        Value value{d.name, d.type, 0.0f, false};
        // A trigger starts unset even if its definition sets defaultBool.
        if (d.type == AnimatorParameterType::Float)
            value.number = d.defaultFloat;
        else if (d.type == AnimatorParameterType::Int)
            value.number = static_cast<float>(d.defaultInt);
        else
            value.flag = d.type == AnimatorParameterType::Bool && d.defaultBool;
        values_.push_back(std::move(value));
    }
}

int AnimatorParameters::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < values_.size(); ++i) {
        if (values_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorParameters::TypedIndex(std::string_view name, bool wantsFlag) const {
    const int index = IndexOf(name);
    if (index >= 0) {
        const AnimatorParameterType type = values_[static_cast<size_t>(index)].type;
        const bool isFlag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        if (isFlag == wantsFlag)
            return index;
    }
    // emplace yields true only for a name not seen before, which limits the log to one line per
    // name; `index` still tells a wrong type from a missing parameter.
    if (reported_.emplace(name).second)
        Log::Warning("Animator parameter '" + std::string(name) + "' " +
                     (index >= 0 ? "has another type" : "does not exist"));
    return -1;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const int i = TypedIndex(name, false);
    return i >= 0 ? values_[static_cast<size_t>(i)].number : 0.0f;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    const int i = TypedIndex(name, false);
    if (i < 0)
        return;
    Value& v = values_[static_cast<size_t>(i)];
    // Ints stay whole, cut toward zero: 2.7 is stored as 2 and -2.7 as -2.
    v.number = v.type == AnimatorParameterType::Int ? std::trunc(value) : value;
}

int AnimatorParameters::GetInteger(std::string_view name) const {
    return static_cast<int>(GetFloat(name));
}

void AnimatorParameters::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const int i = TypedIndex(name, true);
    return i >= 0 && values_[static_cast<size_t>(i)].flag;
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    const int i = TypedIndex(name, true);
    if (i >= 0)
        values_[static_cast<size_t>(i)].flag = value;
}

void AnimatorParameters::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

bool AnimatorParameters::IsTriggerSet(std::string_view name) const {
    return GetBool(name);
}

// An undeclared parameter fails every mode, IfNot included. The mode is not checked against the
// type: If and IfNot read `flag`, which stays false on a float or int.
bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    const int index = IndexOf(condition.parameter);
    if (index < 0)
        return false;
    const Value* value = &values_[static_cast<size_t>(index)];
    switch (condition.mode) {
        case ConditionMode::If:
            return value->flag;
        case ConditionMode::IfNot:
            return !value->flag;
        case ConditionMode::Greater:
            return value->number > condition.threshold;
        case ConditionMode::Less:
            return value->number < condition.threshold;
        case ConditionMode::Equals:
            // The comparison is exact, which suits ints because SetFloat truncates them: 3.9
            // written to an int equals a threshold of 3.
            return value->number == condition.threshold;
        case ConditionMode::NotEqual:
            return value->number != condition.threshold;
    }
    return false;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& condition : conditions) {
        const int index = IndexOf(condition.parameter);
        // Bools named in the same conditions keep their value.
        if (index >= 0 && values_[static_cast<size_t>(index)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(index)].flag = false;
    }
}

}  // namespace engine
