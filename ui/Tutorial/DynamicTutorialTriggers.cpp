/*
 * Counts what the player does towards a tutorial objective, and turns triggers into JSON and back.
 * Reports arrive through AddToCondition, which changes progress only when the label matches;
 * ConditionMet and GetObjectiveText then read that progress. Proximity stores none and measures
 * distances on each query instead. Reading goes from the kind's name through Create to a default
 * trigger, whose own ReadFields fills it before it replaces the old one.
 */
#include "ui/Tutorial/DynamicTutorialTriggers.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/EnumNames.h"
#include "ui/Tutorial/TutorialObjectiveText.h"

namespace {

constexpr const char* kKindKey = "Kind";
constexpr const char* kFieldsKey = "Fields";
// The timer's tag goes in one character early, so that it takes the space before the number.
constexpr std::size_t kTimerTagCharsBefore = 1;

}  // namespace

std::string DynamicTutorialTrigger::ColouredAndFilled(double value,
                                                      std::size_t tagCharsBeforePlaceholder) const {
    // Coloured before filling, because filling uses up the placeholder that marks where the tag
    // goes. UseGreenText switches colouring as a whole: without it, UseDifferentColor and
    // TextColor have no effect.
    const std::string format = UseGreenText
                                   ? TutorialObjectiveText::ColourPlaceholder(
                                         ObjectiveText, tagCharsBeforePlaceholder,
                                         TutorialObjectiveText::OpeningTag(UseDifferentColor, TextColor))
                                   : ObjectiveText;
    return TutorialObjectiveText::FillPlaceholder(format, value);
}

std::unique_ptr<DynamicTutorialTrigger> DynamicTutorialTrigger::Create(Kind kind) {
    switch (kind) {
        case Kind::Timer:
            return std::make_unique<DynamicTutorialTimer>();
        case Kind::Proximity:
            return std::make_unique<DynamicTutorialProximity>();
        case Kind::Collection:
            return std::make_unique<DynamicTutorialCollection>();
        case Kind::Action:
            return std::make_unique<DynamicTutorialAction>();
    }
    return nullptr;
}

void DynamicTutorialTimer::AddToCondition(const std::string& label) {
    // Each report takes off one frame's time, so two reports in a frame count double. At 0.02
    // seconds a frame, a duration of 1 needs about 50 reports.
    if (Counts(label))
        _timerRemaining -= engine::Time::DeltaTime();
}

std::string DynamicTutorialTimer::GetObjectiveText() const {
    return ColouredAndFilled(_timerRemaining, kTimerTagCharsBefore);
}

bool DynamicTutorialProximity::ConditionMet() const {
    const engine::Transform* tracked = _trackingTransform.Get();
    if (!tracked)
        return false;
    const engine::Vector3 from = tracked->Position();
    // Squares are compared, which saves a root. With a threshold of 2 the limit is 4: an offset of
    // (2, 0) gives 4 and is met, (2, 1) gives 5 and is not.
    const float limit = _distanceThreshold * _distanceThreshold;
    for (const engine::TransformRef& target : _possibleTargetTransformList) {
        const engine::Transform* transform = target.Get();
        // A target that does not resolve is passed over, so the others can still meet the
        // condition.
        if (!transform)
            continue;
        const engine::Vector3 to = transform->Position();
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        if (dx * dx + dy * dy <= limit)
            return true;
    }
    return false;
}

void DynamicTutorialCollection::AddToCondition(const std::string& label) {
    if (Counts(label))
        ++_itemsCollected;
}

std::string DynamicTutorialCollection::GetObjectiveText() const {
    // With 3 to collect and 1 collected, the text shows 2.
    return ColouredAndFilled(static_cast<double>(_itemsToCollect - _itemsCollected), 0);
}

void DynamicTutorialAction::AddToCondition(const std::string& label) {
    if (Counts(label))
        _actionReceived = true;
}

engine::Json engine::JsonCodec<std::unique_ptr<DynamicTutorialTrigger>>::Write(
    const std::unique_ptr<DynamicTutorialTrigger>& trigger) {
    if (!trigger)
        return nullptr;
    Json json = Json::object();
    json[kKindKey] = std::string(engine::EnumName(trigger->TriggerKind()));
    json[kFieldsKey] = trigger->WriteFields();
    return json;
}

void engine::JsonCodec<std::unique_ptr<DynamicTutorialTrigger>>::Read(
    const Json& json, std::unique_ptr<DynamicTutorialTrigger>& out, ReadContext& context) {
    if (json.is_null()) {
        out.reset();
        return;
    }
    if (!json.is_object())
        return ReportWrongJsonType(json, "a trigger object", context);
    const auto kindEntry = json.find(kKindKey);
    DynamicTutorialTrigger::Kind kind{};
    if (kindEntry == json.end() || !kindEntry->is_string() ||
        !engine::EnumFromName(kindEntry->get<std::string>(), kind)) {
        context.AddError("a trigger needs a \"Kind\" of Timer, Proximity, Collection or Action");
        return;
    }
    std::unique_ptr<DynamicTutorialTrigger> trigger = DynamicTutorialTrigger::Create(kind);
    // The fields may be left out; the trigger then keeps the defaults of its kind.
    if (const auto fields = json.find(kFieldsKey); fields != json.end()) {
        const ReadPathScope scope(context, kFieldsKey);
        // Read where it stays: a scene reference inside resolves into this address later.
        trigger->ReadFields(*fields, context);
    }
    // Moving the pointer leaves the trigger at the same address, which the references read above
    // rely on.
    out = std::move(trigger);
}
