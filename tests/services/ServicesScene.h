#pragma once

#include "engine/core/GameObject.h"
#include "foundation/save/SaveGameController.h"
#include "platform/LocalAnalytics.h"
#include "platform/ServicesFixture.h"
#include "services/Analytics/FirebaseController.h"
#include "services/UIPrivacyController.h"

namespace services::test {

// The local services, a save record and the age gate's answer, with the analytics controller
// created as the game scene creates it.
class ServicesScene : public platform::test::ServicesFixture {
protected:
    using AgeRange = UIPrivacyController::AgeRangeType;

    void SetUp() override {
        ServicesFixture::SetUp();
        CreateSave();
    }

    // A new run in the same data folder: new world, services and save controller.
    void RestartScene() {
        RestartServices();
        CreateSave();
    }

    void CreateSave() {
        world().BeginBatch();
        engine::GameObject::Create("SaveGame")->AddComponent<SaveGameController>();
        world().EndBatch();
        StepFrames(1);
    }

    SaveGameData& Data() { return SaveGameController::Instance()->SaveGameData(); }

    // The age gate's answer as the saved record holds it; a new privacy controller reads it.
    void AnswerAgeGate(AgeRange range) {
        Data().AgeRangeType = range;
        if (UIPrivacyController* old = UIPrivacyController::Instance())
            engine::World::Get().Destroy(&old->gameObject());
        StepFrames(1);
        world().BeginBatch();
        engine::GameObject::Create("Privacy")->AddComponent<UIPrivacyController>();
        world().EndBatch();
        StepFrames(1);
    }

    FirebaseController& CreateAnalytics() {
        world().BeginBatch();
        auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<FirebaseController>();
        world().EndBatch();
        StepFrames(1);
        return *analytics;
    }

    bool StepUntilReady(const FirebaseController& analytics) {
        return StepUntil([&analytics] { return analytics.IsReady(); }, 5000);
    }

    platform::LocalAnalytics& Recorder() { return *services().localAnalytics(); }

    std::vector<std::string> Names() { return Recorder().EventNames(); }

    // The parameters of the last event of that name.
    std::vector<platform::AnalyticsParameter> Parameters(const std::string& event) {
        const std::vector<platform::RecordedEvent> events = Recorder().Events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == event)
                return it->parameters;
        return {};
    }

    static platform::AnalyticsValue ValueOf(const std::vector<platform::AnalyticsParameter>& parameters,
                                            const std::string& name) {
        for (const platform::AnalyticsParameter& parameter : parameters)
            if (parameter.name == name)
                return parameter.value;
        return std::string("<missing>");
    }
};

}  // namespace services::test
