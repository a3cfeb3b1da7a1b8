// Repairable objects: repair per zap, activation, active duration and cooldown, the saved record.
#include <gtest/gtest.h>

#include "support/WorldFixture.h"
#include "world/devices/RepairObjectView.h"
#include "world/devices/RepairProgressBarView.h"
#include "world/objects/SavableGameObjectView.h"
#include "world_objects_scene.h"

namespace {

using State = RepairObjectTypes::RepairState;
using world_objects_test::SavedWorld;

// Runs one repairable machine through its states by feeding it repair units and stepping time.
// Machine builds it with test defaults, applies the test's own settings and only then activates
// it, while Record looks up what it has saved. The machine always uses the same id, so a record
// pushed beforehand is restored, and a second machine in the same test shares the record of the
// first.
class RepairObject : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world_objects_test::MakeWorldObjectControllers();
        StepFrames(1);
    }
    void TearDown() override {
        world_test::ForgetAssets();
        WorldFixture::TearDown();
    }

    // A machine needing 10 units; `configure` sets its editor fields before it wakes.
    template <class Configure>
    RepairObjectView* Machine(Configure&& configure) {
        engine::GameObject* object = nullptr;
        RepairObjectView* machine = world_objects_test::MakeSavable<RepairObjectView>("machine", &object);
        machine->_requiredRepairUnit = 10.0f;
        // The counters are attached before activation, so an event fired while waking would be
        // counted as well.
        machine->_onActivateEvent.AddListener([this] { ++activations; });
        machine->_onDeActivateEvent.AddListener([this] { ++deactivations; });
        // Runs after the defaults, so a test can override them, and before activation, so the
        // machine wakes with the final values.
        configure(*machine);
        object->SetActive(true);
        StepFrames(1);
        return machine;
    }
    RepairObjectView* Machine() {
        return Machine([](RepairObjectView&) {});
    }

    // Gives null when the machine has saved nothing. The pointer leads into the saved list itself,
    // so use it only until that list changes.
    static const SavableGameObjectData* Record() {
        for (const SavableGameObjectData& record : SavedWorld().SaveableGameObjectDataList)
            if (record.ObjectID == "machine")
                return &record;
        return nullptr;
    }

    int activations = 0;
    int deactivations = 0;
};

// Zaps of 3 against the required 10 leave 3, 6 and 9 units, shown as 30, 60 and 90 percent. The
// fourth would make 12 but is cut to 10, and it is the one that activates the machine.
TEST_F(RepairObject, TheFourthZapOfThreeActivatesWithExactlyTheRequiredUnitsAndOneActivation) {
    RepairObjectView* machine = Machine();
    ASSERT_TRUE(machine->Initialized());
    EXPECT_EQ(machine->CurrentRepairState(), State::Inactive);
    RepairProgressBarView* bar = machine->ProgressBar();
    ASSERT_NE(bar, nullptr);

    for (const char* shown : {"30%", "60%", "90%"}) {
        machine->Repair(3.0f);
        EXPECT_EQ(machine->CurrentRepairState(), State::RepairingProgress);
        EXPECT_NE(bar->ShownText().find(shown), std::string::npos) << bar->ShownText();
    }
    machine->Repair(3.0f);
    EXPECT_FLOAT_EQ(machine->RepairProgress(), 10.0f);
    EXPECT_TRUE(machine->IsActivated());
    EXPECT_FALSE(machine->CanRepair());
    EXPECT_EQ(machine->CurrentRepairState(), State::ActivateIdle);
    EXPECT_EQ(activations, 1);

    // The beam leaving a finished repair only lets go of its effect.
    machine->StopRepair();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(machine->CurrentRepairState(), State::ActivateIdle);
    // A zap on an activated machine is refused, so the units stay at 10 and the state does not
    // fall back to repairing.
    machine->Repair(3.0f);
    EXPECT_FLOAT_EQ(machine->RepairProgress(), 10.0f);

    // No frame has been stepped since the machine was made, so the record can only have been
    // written during the calls above.
    const SavableGameObjectData* record = Record();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsRepairObjectActive) << "activation saves at once, past the throttle";
    EXPECT_EQ(record->repairState, State::ActivateIdle);
}

// Letting go early keeps the 4 units already repaired; only the state changes, from
// RepairingProgress to RepairIdle.
TEST_F(RepairObject, TheBeamLeavingAPartialRepairLeavesItIdle) {
    RepairObjectView* machine = Machine();
    machine->Repair(4.0f);
    machine->StopRepair();
    EXPECT_EQ(machine->CurrentRepairState(), State::RepairIdle);
    EXPECT_FLOAT_EQ(machine->RepairProgress(), 4.0f);
    EXPECT_EQ(activations, 0);
}

TEST_F(RepairObject, WithoutARecordItStartsInactiveOrAtItsInitialRateAndIsSaved) {
    RepairObjectView* plain = Machine();
    EXPECT_EQ(plain->CurrentRepairState(), State::Inactive);
    EXPECT_FLOAT_EQ(plain->RepairProgress(), 0.0f);
    // The second machine has the same id, so the first is switched off and its record dropped.
    // Otherwise the second would restore the 0 units saved by the first instead of using its
    // initial rate.
    plain->gameObject().SetActive(false);
    SavedWorld().SaveableGameObjectDataList.clear();

    RepairObjectView* half = Machine([](RepairObjectView& m) {
        m._useInitialRepairRate = true;
        // The rate is a fraction of the required units: 0.5 of 10 gives 5, which counts as a begun
        // repair and so starts in RepairIdle.
        m._initialRepairRate = 0.5f;
    });
    EXPECT_FLOAT_EQ(half->RepairProgress(), 5.0f);
    EXPECT_EQ(half->CurrentRepairState(), State::RepairIdle);
    const SavableGameObjectData* record = Record();
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->RepairProgress, 5.0f);
}

// The timeline is 20 s active followed by 10 s of cooldown. The steps overshoot each end by a
// fraction of a second, so frame rounding cannot leave a timer just short.
TEST_F(RepairObject, AnActiveDurationCountsDownThenTheCooldownKeepsItUnrepairableUntilInactive) {
    RepairObjectView* machine = Machine([](RepairObjectView& m) {
        m._useActiveDuration = true;
        m._activeDuration = 20.0f;
        m._enableRepairCooldown = true;
        m._repairCooldownDuration = 10.0f;
    });
    machine->Repair(10.0f);
    // With an active duration the machine enters ActivateProgress, not the ActivateIdle of one
    // that stays on.
    EXPECT_EQ(machine->CurrentRepairState(), State::ActivateProgress);
    StepSeconds(5.0f);
    // The bar shows the time left rather than the time passed: 20 - 5 = 15.
    EXPECT_NE(machine->ProgressBar()->ShownText().find("15"), std::string::npos)
        << machine->ProgressBar()->ShownText();

    // 5 + 15.2 = 20.2 s, just past the active duration. Running out clears the repaired units and
    // starts the cooldown.
    StepSeconds(15.2f);
    EXPECT_FALSE(machine->IsActivated());
    EXPECT_TRUE(machine->IsInRepairCooldown());
    EXPECT_FLOAT_EQ(machine->RepairProgress(), 0.0f);
    EXPECT_EQ(deactivations, 1);
    machine->Repair(10.0f);
    EXPECT_FALSE(machine->IsActivated()) << "not repairable while cooling down";

    StepSeconds(10.2f);
    EXPECT_FALSE(machine->IsInRepairCooldown());
    EXPECT_EQ(machine->CurrentRepairState(), State::Inactive);
    EXPECT_TRUE(machine->CanRepair());
}

TEST_F(RepairObject, ARecordSavedDuringACooldownResumesItFromTheSavedTimer) {
    SavableGameObjectData saved;
    // This must match the id that Machine gives its object, or the record would not be found.
    saved.ObjectID = "machine";
    saved.repairState = State::CooldownProgress;
    saved.IsRepairInCoolDown = true;
    // The timer holds the time already spent cooling down, not the time left. From 8 it reaches
    // about 9.5 after 1.5 s, still below 10, and passes 10 with the next 0.7 s. Counting down from
    // 8 would keep it cooling at both checks.
    saved.RepairCoolDownTimer = 8.0f;
    SavedWorld().SaveableGameObjectDataList.push_back(saved);

    RepairObjectView* machine = Machine([](RepairObjectView& m) {
        m._enableRepairCooldown = true;
        m._repairCooldownDuration = 10.0f;
    });
    EXPECT_TRUE(machine->IsInRepairCooldown());
    StepSeconds(1.5f);
    EXPECT_TRUE(machine->IsInRepairCooldown());
    StepSeconds(0.7f);
    EXPECT_FALSE(machine->IsInRepairCooldown());
    EXPECT_EQ(machine->CurrentRepairState(), State::Inactive);
}

// Nobody notifies the machine of the mission: adding it to the saved list is enough, and one frame
// later the bar follows.
TEST_F(RepairObject, AMissionGatedObjectHidesItsBarAndCannotBeRepairedOutsideItsMission) {
    RepairObjectView* machine = Machine([](RepairObjectView& m) {
        m._onlyRepairableOnMissions = true;
        m._repairableMissionID = MissionTypes::MissionIDType::ID5;
    });
    StepFrames(1);
    EXPECT_FALSE(machine->CheckCanRepair());
    EXPECT_FALSE(machine->ProgressBar()->gameObject().ActiveSelf());

    MissionSaveData current;
    current.MissionID = MissionTypes::MissionIDType::ID5;
    SavedWorld().CurrentMissionSaveDataList.push_back(current);
    StepFrames(1);
    EXPECT_TRUE(machine->CheckCanRepair());
    EXPECT_TRUE(machine->ProgressBar()->gameObject().ActiveSelf());
}

// Enabling leaves the 2 of 10 units as they are; disabling is what completes the repair. Disabling
// again must not raise a second activation.
TEST_F(RepairObject, ABotHoldingItsStationCompletesAnUnfinishedRepairAtOnce) {
    RepairObjectView* machine = Machine();
    machine->Repair(2.0f);
    machine->SetEnabled(true);
    EXPECT_FALSE(machine->IsActivated());
    machine->SetEnabled(false);
    EXPECT_TRUE(machine->IsActivated());
    machine->SetEnabled(false);
    EXPECT_EQ(activations, 1);
}

}  // namespace
