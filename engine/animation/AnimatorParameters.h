#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

// The parameter values of one animator. Reading or writing a name the controller does not
// declare, or with the wrong type, is logged once per name and reads as 0 / false.
class AnimatorParameters {
public:
    void Reset(const std::vector<AnimatorParameterDefinition>& definitions);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool Has(std::string_view name) const { return IndexOf(name) >= 0; }

    bool Holds(const AnimatorCondition& condition) const;
    // Clears the triggers a fired transition used.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);

private:
    struct Value {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0.0f;  // float and int values
        bool flag = false;    // bool and trigger values
    };
    // Index into values_, or -1.
    int IndexOf(std::string_view name) const;
    // As IndexOf, but -1 (logged once) unless the parameter holds a flag exactly when
    // `wantsFlag`.
    int TypedIndex(std::string_view name, bool wantsFlag) const;

    std::vector<Value> values_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
