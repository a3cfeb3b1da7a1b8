// Charging pads: beams to the battery blocks and electric connectors resting on an active pad,
// ended when they leave or, for the batteries, when the pad's switch resets.
#include <gtest/gtest.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Json.h"
#include "player/Zapper/ZapperBeamView.h"
#include "support/WorldFixture.h"
#include "world/devices/ChargingPadView.h"
#include "world/devices/ElectricConnectorView.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/SwitchView.h"
#include "world_objects_scene.h"

namespace {

using BeamType = ZapperBeamView::ZapperBeamType;

// The pad lies at the origin and is 10 wide, so a body at 60 is well clear of it on either side,
// while the connectors placed at x = 2 still rest on it.
constexpr engine::Vector2 kOnPad{0.0f, 0.0f};
constexpr engine::Vector2 kAway{60.0f, 0.0f};

// Pads, batteries and connectors are built in code from real components, and only the beam prefab
// and the animator controller are small stand-alone ones.
class ChargingPad : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The beam prefab is registered first because the controllers are then told to use it by
        // name for the ZapperBeam kind.
        engine::PrefabLibrary::Register("TestBeam", engine::Json::parse(R"({"name": "TestBeam",
            "components": [{"type": "LineRenderer"}, {"type": "ZapperBeamView"}]})"));
        world_objects_test::MakeWorldObjectControllers({{WorldTypes::ObjectType::ZapperBeam, "TestBeam"}});
        // The controller has no states, only the IsCharging parameter that the pad's effect on a
        // battery is read from.
        engine::AnimatorController battery;
        battery.name = "TestBattery";
        battery.parameters.push_back({"IsCharging", engine::AnimatorParameterType::Bool});
        engine::AnimationLibrary::Register(battery);
        StepFrames(1);
    }
    void TearDown() override {
        world_test::ForgetAssets();
        WorldFixture::TearDown();
    }

    // The object stays inactive while it is built, so the pad goes live with its launcher and
    // starting state already set.
    ChargingPadView& Pad(bool initiallyActive) {
        engine::GameObject* object = engine::GameObject::Create("Charging Pad");
        object->SetActive(false);
        // As a trigger, the pad notices the bodies resting on it without pushing them out.
        object->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        object->GetComponent<engine::BoxCollider2D>()->SetSize({10.0f, 10.0f});
        // The launcher is a child of the pad, 8 above its centre and so outside the trigger. The
        // fixture remembers just one, so a second call to Pad would replace it.
        launcher = engine::GameObject::Create("Launcher", &object->transform());
        launcher->transform().SetLocalPosition({0.0f, 8.0f, 0.0f});
        auto* pad = object->AddComponent<ChargingPadView>();
        pad->_laserLaunchTransform = &launcher->transform();
        pad->_initialyActivate = initiallyActive;
        object->SetActive(true);
        return *pad;
    }

    // The object is returned still inactive, so that the caller can add its view first; the caller
    // must then activate it. Gravity is off because there is no floor to hold the body in place.
    static engine::GameObject& Body(const char* name, const char* tag, engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->SetTag(tag);
        object->transform().SetPosition({at.x, at.y, 0.0f});
        object->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        object->AddComponent<engine::BoxCollider2D>();
        return *object;
    }

    // A battery block whose charge point is a child of its body.
    PullObjectView& Battery(engine::Vector2 at) {
        // MakeSavable returns the component and also hands back its object through this pointer.
        engine::GameObject* object = nullptr;
        PullObjectView* block = world_objects_test::MakeSavable<PullObjectView>("battery", &object);
        object->SetTag("Block");
        object->transform().SetPosition({at.x, at.y, 0.0f});
        object->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        object->AddComponent<engine::BoxCollider2D>();
        object->AddComponent<engine::Animator>()->SetController("TestBattery");
        engine::GameObject* charge = engine::GameObject::Create("Charge Point", &object->transform());
        // The root and the charge point are different transforms, so a test can tell the beam's
        // parent from its target.
        block->_blockRootTransform = &object->transform();
        block->_blockChargeTransform = &charge->transform();
        object->SetActive(true);
        return *block;
    }

    // The pad asks for both the tag and the view, so a working connector needs the two together.
    ElectricConnectorView& Connector(engine::Vector2 at) {
        engine::GameObject& object = Body("Connector", "ElectricConnector", at);
        auto* connector = object.AddComponent<ElectricConnectorView>();
        object.SetActive(true);
        return *connector;
    }

    // The move goes through the rigid body and not the transform, so the physics itself sees the
    // body leave the pad.
    static void MoveTo(engine::GameObject& object, engine::Vector2 at) {
        object.GetComponent<engine::Rigidbody2D>()->SetPosition(at);
    }

    static bool Charging(const PullObjectView& battery) {
        return battery.gameObject().GetComponent<engine::Animator>()->GetBool("IsCharging");
    }

    engine::GameObject* launcher = nullptr;
};

// The beam's object hangs under the battery's root, while its line ends at the charge point. The
// three frames give the physics time to report the contact and the pad time to answer it.
TEST_F(ChargingPad, ARestingBatteryGetsAChargingBeamFromTheLauncherToItsChargePoint) {
    ChargingPadView& pad = Pad(true);
    PullObjectView& battery = Battery(kOnPad);
    StepFrames(3);

    ASSERT_EQ(pad.ActiveBatteries().size(), 1u);
    ZapperBeamView* beam = pad.ActiveBatteries()[0].ZapperBeamView.Get();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->BeamType(), BeamType::Charging);
    EXPECT_EQ(beam->StartTransform(), &launcher->transform());
    EXPECT_EQ(beam->TargetTransform(), battery.PullObjectChargeTransform());
    EXPECT_EQ(beam->transform().Parent(), battery.PullObjectRootTransform());
    EXPECT_TRUE(Charging(battery));

    // The contact goes on through these frames, and the pad must not answer it with a second pair
    // for the same battery.
    StepFrames(3);
    EXPECT_EQ(pad.ActiveBatteries().size(), 1u) << "a battery resting there keeps its one beam";
}

// Each body lacks one half of what the pad asks for: the first two have the right tag but no view,
// and the crate has a connector view but no matching tag.
TEST_F(ChargingPad, OnlyBatteriesAndConnectorsGetBeams) {
    ChargingPadView& pad = Pad(true);
    Body("Plain Block", "Block", kOnPad).SetActive(true);
    Body("Bare Connector", "ElectricConnector", kOnPad).SetActive(true);
    engine::GameObject& untagged = Body("Crate", "Untagged", kOnPad);
    untagged.AddComponent<ElectricConnectorView>();
    untagged.SetActive(true);
    StepFrames(3);
    EXPECT_TRUE(pad.ActiveBatteries().empty());
    EXPECT_TRUE(pad.ActiveConnectors().empty());
}

// The battery is already lying there when the pad is switched on and will not enter it again, so
// the pad has to pick up bodies that are merely staying.
TEST_F(ChargingPad, AnInactivePadChargesFromTheFirstStepAfterItIsSwitchedOn) {
    ChargingPadView& pad = Pad(false);
    PullObjectView& battery = Battery(kOnPad);
    StepFrames(5);
    EXPECT_TRUE(pad.ActiveBatteries().empty());
    EXPECT_FALSE(Charging(battery));

    pad.activateChargingPad(true);
    StepFrames(1, 0.02f);
    ASSERT_EQ(pad.ActiveBatteries().size(), 1u);
    EXPECT_TRUE(Charging(battery));

    // The lists are read straight after the call with no frame in between, so switching off has to
    // end the beams at once.
    pad.activateChargingPad(false);
    EXPECT_TRUE(pad.ActiveBatteries().empty()) << "switching off resets the pad";
    EXPECT_FALSE(Charging(battery));
}

TEST_F(ChargingPad, LeavingThePadEndsTheBeam) {
    ChargingPadView& pad = Pad(true);
    PullObjectView& battery = Battery(kOnPad);
    ElectricConnectorView& connector = Connector({2.0f, 0.0f});
    StepFrames(3);
    ASSERT_EQ(pad.ActiveBatteries().size(), 1u);
    ASSERT_EQ(pad.ActiveConnectors().size(), 1u);
    // The references are copied now because the pairs disappear from the pad's lists when the
    // bodies leave. The beam objects themselves live on, inactive, and can still be looked at.
    engine::Ref<ZapperBeamView> batteryBeam = pad.ActiveBatteries()[0].ZapperBeamView;
    engine::Ref<ZapperBeamView> connectorBeam = pad.ActiveConnectors()[0].ZapperBeamView;
    EXPECT_EQ(connectorBeam->TargetTransform(), &connector.ConnctorTransform());

    // The two bodies go in opposite directions, so they do not end up on top of each other.
    MoveTo(battery.gameObject(), kAway);
    MoveTo(connector.gameObject(), {-kAway.x, 0.0f});
    StepFrames(3);
    EXPECT_TRUE(pad.ActiveBatteries().empty());
    EXPECT_TRUE(pad.ActiveConnectors().empty());
    EXPECT_FALSE(Charging(battery));
    EXPECT_FALSE(batteryBeam->gameObject().ActiveSelf()) << "the beam went back to its pool";
    EXPECT_FALSE(connectorBeam->gameObject().ActiveSelf());
}

TEST_F(ChargingPad, ItsSwitchResetEndsTheBatteryBeamsAndLeavesTheConnectorsFed) {
    ChargingPadView& pad = Pad(true);
    PullObjectView& battery = Battery(kOnPad);
    Connector({2.0f, 0.0f});
    // Both switches point to the same pad and differ only in their type, so the type alone decides
    // whether a reset reaches it.
    engine::GameObject* holder = engine::GameObject::Create("Pad Switch");
    auto* padSwitch = holder->AddComponent<SwitchView>();
    padSwitch->_switchType = SwitchView::SwitchType::ChargingPad;
    padSwitch->_chargingPadView = &pad;
    auto* triggerSwitch = engine::GameObject::Create("Other Switch")->AddComponent<SwitchView>();
    triggerSwitch->_switchType = SwitchView::SwitchType::Trigger;
    triggerSwitch->_chargingPadView = &pad;
    StepFrames(3);
    ASSERT_EQ(pad.ActiveBatteries().size(), 1u);
    engine::Ref<ZapperBeamView> batteryBeam = pad.ActiveBatteries()[0].ZapperBeamView;
    engine::Ref<ZapperBeamView> connectorBeam = pad.ActiveConnectors()[0].ZapperBeamView;

    // This switch goes first, while there is still a battery beam that a wrong reset could end.
    triggerSwitch->ResetSwitch();
    EXPECT_EQ(pad.ActiveBatteries().size(), 1u) << "only a charging-pad switch resets the pad";

    // The results are read before another frame runs, since the battery is still lying on an
    // active pad.
    padSwitch->ResetSwitch();
    EXPECT_TRUE(pad.ActiveBatteries().empty());
    EXPECT_FALSE(Charging(battery));
    EXPECT_FALSE(batteryBeam->gameObject().ActiveSelf());
    ASSERT_EQ(pad.ActiveConnectors().size(), 1u);
    // This is the reference taken before the reset, so the connector has kept the same beam and
    // not been given a new one.
    EXPECT_TRUE(connectorBeam->gameObject().ActiveSelf());
    EXPECT_EQ(connectorBeam->BeamType(), BeamType::Charging);
}

TEST_F(ChargingPad, ABatteryDestroyedOnThePadLosesItsPair) {
    ChargingPadView& pad = Pad(true);
    PullObjectView& battery = Battery(kOnPad);
    Connector({2.0f, 0.0f});
    StepFrames(3);
    ASSERT_EQ(pad.ActiveBatteries().size(), 1u);
    // The battery disappears without moving off the pad, and its pair must still go. Its reference
    // is dead after this, so only the pad is read. The connector's pair shows that nothing else
    // was dropped.
    engine::World::Get().Destroy(&battery.gameObject());
    StepFrames(3);
    EXPECT_TRUE(pad.ActiveBatteries().empty());
    EXPECT_EQ(pad.ActiveConnectors().size(), 1u);
}

}  // namespace
