/*
 * Defines the four objective kinds, each with its own test and, except for proximity, its own
 * progress. A trigger is set up or reset first, then takes labels through AddToCondition, and
 * ConditionMet tells whether it is done. Fields names the base's members and then the kind's own,
 * so stored progress is visited along with the settings.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjectReference.h"
#include "ui/Tutorial/DynamicTutorialTrigger.h"

// Met once the action (the joystick held, say) went on for the duration; the reporter calls
// AddToCondition every frame while it goes on.
class DynamicTutorialTimer final : public DynamicTutorialTriggerKind<DynamicTutorialTimer> {
public:
    // ObjectiveText belongs to the base, so this kind's default is set here, and text read from a
    // file replaces it later. F1 asks for one decimal, as in 0.8.
    DynamicTutorialTimer() { ObjectiveText = "Move joystick for {0:F1} second(s)!"; }

    template <class V>
    void Fields(V& v) {
        DynamicTutorialTrigger::Fields(v);
        v("_timerDuration", _timerDuration);
        v("_timerRemaining", _timerRemaining);
    }

    void Setup() override { ResetCondition(); }
    void ResetCondition() override { _timerRemaining = _timerDuration; }
    // The last report can take the remaining time below zero by part of a frame, so the test is <=
    // and not ==.
    bool ConditionMet() const override { return _timerRemaining <= 0.0f; }
    void AddToCondition(const std::string& label) override;
    std::string GetObjectiveText() const override;
    Kind TriggerKind() const override { return Kind::Timer; }

    float _timerDuration = 1.0f;
    // 0 counts as met, so Setup() or ResetCondition() has to load the duration before
    // ConditionMet() is first asked.
    float _timerRemaining = 0.0f;
};

// Met while some target stands within the threshold of the tracked object, in the x-y plane.
class DynamicTutorialProximity final : public DynamicTutorialTriggerKind<DynamicTutorialProximity> {
public:
    template <class V>
    void Fields(V& v) {
        DynamicTutorialTrigger::Fields(v);
        v("_trackingTransform", _trackingTransform);
        v("_possibleTargetTransformList", _possibleTargetTransformList);
        v("_distanceThreshold", _distanceThreshold);
    }

    void Setup() override {}
    // There is no progress to reset: the condition follows the present positions and can become
    // false again.
    void ResetCondition() override {}
    bool ConditionMet() const override;
    void AddToCondition(const std::string& /*label*/) override {}
    std::string GetObjectiveText() const override { return ObjectiveText; }
    Kind TriggerKind() const override { return Kind::Proximity; }

    engine::TransformRef _trackingTransform;
    std::vector<engine::TransformRef> _possibleTargetTransformList;
    float _distanceThreshold = 1.0f;
};

// Met at the n-th matching label; the text counts down what is left.
class DynamicTutorialCollection final : public DynamicTutorialTriggerKind<DynamicTutorialCollection> {
public:
    DynamicTutorialCollection() { ObjectiveText = "Collect {0:D} coin(s)!"; }

    template <class V>
    void Fields(V& v) {
        DynamicTutorialTrigger::Fields(v);
        v("_itemsToCollect", _itemsToCollect);
        v("_itemsCollected", _itemsCollected);
    }

    void Setup() override { ResetCondition(); }
    void ResetCondition() override { _itemsCollected = 0; }
    // With >= the condition stays met when more labels arrive than were needed; a target of 0 is
    // met at once.
    bool ConditionMet() const override { return _itemsCollected >= _itemsToCollect; }
    void AddToCondition(const std::string& label) override;
    std::string GetObjectiveText() const override;
    Kind TriggerKind() const override { return Kind::Collection; }

    int _itemsToCollect = 1;
    int _itemsCollected = 0;
};

// Met once the action was reported.
class DynamicTutorialAction final : public DynamicTutorialTriggerKind<DynamicTutorialAction> {
public:
    template <class V>
    void Fields(V& v) {
        DynamicTutorialTrigger::Fields(v);
        v("_actionReceived", _actionReceived);
    }

    void Setup() override { ResetCondition(); }
    void ResetCondition() override { _actionReceived = false; }
    bool ConditionMet() const override { return _actionReceived; }
    void AddToCondition(const std::string& label) override;
    std::string GetObjectiveText() const override { return ObjectiveText; }
    Kind TriggerKind() const override { return Kind::Action; }

    // Stays set until a reset; repeated reports change nothing.
    bool _actionReceived = false;
};
