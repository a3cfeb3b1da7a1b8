#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/ReadContext.h"
#include "ui/data/UITutorialTypes.h"

// The objective of a dynamic tutorial page. Scene events and game code report what the player
// did with a label; a trigger counts only the labels equal to its own. Pages hold their trigger
// by its concrete kind, which the scene files name ("Kind": "Timer", ...).
class DynamicTutorialTrigger {
public:
    using Kind = UITutorialTypes::DynamicTutorialType;

    virtual ~DynamicTutorialTrigger() = default;

    template <class V>
    void Fields(V& v) {
        v("Label", Label);
        v("ObjectiveText", ObjectiveText);
        v("UseGreenText", UseGreenText);
        v("UseDifferentColor", UseDifferentColor);
        v("TextColor", TextColor);
    }

    virtual void Setup() = 0;
    virtual void ResetCondition() = 0;
    virtual bool ConditionMet() const = 0;
    virtual void AddToCondition(const std::string& label) = 0;
    virtual std::string GetObjectiveText() const = 0;

    virtual Kind TriggerKind() const = 0;
    virtual std::unique_ptr<DynamicTutorialTrigger> Clone() const = 0;
    virtual engine::Json WriteFields() const = 0;
    virtual void ReadFields(const engine::Json& fields, engine::ReadContext& context) = 0;

    // A trigger of the kind with its defaults; null for a number outside the kinds.
    static std::unique_ptr<DynamicTutorialTrigger> Create(Kind kind);

    std::string Label;
    std::string ObjectiveText;
    bool UseGreenText = true;
    bool UseDifferentColor = false;
    engine::Color TextColor{0.0f, 1.0f, 0.0f, 1.0f};

protected:
    bool Counts(const std::string& label) const { return label == Label; }
    // The objective format coloured around its number and filled with `value`.
    std::string ColouredAndFilled(double value, std::size_t tagCharsBeforePlaceholder) const;
};

// What every kind shares: copying and reading or writing its own fields.
template <class Derived>
class DynamicTutorialTriggerKind : public DynamicTutorialTrigger {
public:
    std::unique_ptr<DynamicTutorialTrigger> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    engine::Json WriteFields() const override;
    void ReadFields(const engine::Json& fields, engine::ReadContext& context) override;
};

#include "engine/reflect/JsonSerialize.h"

template <class Derived>
engine::Json DynamicTutorialTriggerKind<Derived>::WriteFields() const {
    return engine::ToJson(static_cast<const Derived&>(*this));
}

template <class Derived>
void DynamicTutorialTriggerKind<Derived>::ReadFields(const engine::Json& fields,
                                                     engine::ReadContext& context) {
    engine::FromJson(fields, static_cast<Derived&>(*this), &context);
}

// In files: {"Kind": "Collection", "Fields": {"Label": "Coin", "_itemsToCollect": 3}}; null for
// no trigger. An unknown kind is reported and leaves the trigger as it was.
template <>
struct engine::JsonCodec<std::unique_ptr<DynamicTutorialTrigger>> {
    static Json Write(const std::unique_ptr<DynamicTutorialTrigger>& trigger);
    static void Read(const Json& json, std::unique_ptr<DynamicTutorialTrigger>& out, ReadContext& context);
};
