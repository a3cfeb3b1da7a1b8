// The first room's installation device: its gate at start, the timed installation and its single
// end.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/save/SaveGameController.h"
#include "player/AnimationEventTargets.h"
#include "player/PlayerController.h"
#include "support/WorldFixture.h"
#include "world/devices/TutorialEntranceDeviceView.h"

namespace {

// Counts the times the installation switches the HUD's cargo part on.
class HudLog : public AnimationEventTargets {
public:
    // Other HUD parts are ignored, so the count answers one question: how often the installation
    // reached its end.
    void AddEnableUI(UIGameTypes::UIGameComponentsType part) override {
        if (part == UIGameTypes::UIGameComponentsType::SlotCapacityUI)
            ++cargoPartShown;
    }
    int cargoPartShown = 0;
};

class TutorialDevice : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The installed pointer refers to a member of this fixture, so TearDown must clear it
        // before the fixture is destroyed.
        AnimationEventTargets::Install(&hud);
        engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        engine::GameObject* character = engine::GameObject::Create("Player");
        character->SetTag("Player");
        // Kept inactive while it is put together, so both components are present when it is
        // switched on.
        character->SetActive(false);
        player = character->AddComponent<PlayerController>();
        playerCollider = character->AddComponent<engine::CircleCollider2D>();
        character->SetActive(true);
    }
    void TearDown() override {
        AnimationEventTargets::Install(nullptr);
        WorldFixture::TearDown();
    }

    // Builds the device inactive, fills in its references and gate values, then activates it and
    // steps one frame. The gate is set as the device starts, so saved data must be in place before
    // this call.
    TutorialEntranceDeviceView* Device() {
        engine::GameObject* object = engine::GameObject::Create("Device");
        object->SetActive(false);
        auto* device = object->AddComponent<TutorialEntranceDeviceView>();
        leftWing = engine::GameObject::Create("Gate Left", &object->transform());
        device->_leftGateTransform = &leftWing->transform();
        // Open and closed differ clearly, so the wing's local x alone tells the state: -6 is open,
        // -2 is closed.
        device->_leftGateOpenXValue = -6.0f;
        device->_leftGateCloseXVlaue = -2.0f;
        Claw(*object, "Top", device->_topCrawlTransform, device->_topCrawlConnectorTransform);
        Claw(*object, "Left", device->_leftCrawlTransform, device->_leftCrawlConnectorTransform);
        Claw(*object, "Right", device->_rightCrawlTransform, device->_rightCrawlConnectorTransform);
        Claw(*object, "Left Holder", device->_leftHoplinCrawlTransform,
             device->_leftHoplinCrawlConnectorTransform);
        Claw(*object, "Right Holder", device->_rightHoplinCrawlTransform,
             device->_rightHoplinCrawlConnectorTransform);
        object->SetActive(true);
        StepFrames(1);
        return device;
    }

    // Creates a claw head under the device with its connector beneath it, and writes both into the
    // references passed in.
    static void Claw(engine::GameObject& device, const std::string& name, engine::TransformRef& claw,
                     engine::TransformRef& connector) {
        engine::GameObject* head = engine::GameObject::Create(name, &device.transform());
        claw = &head->transform();
        connector = &engine::GameObject::Create(name + " Connector", &head->transform())->transform();
    }

    HudLog hud;
    PlayerController* player = nullptr;
    engine::CircleCollider2D* playerCollider = nullptr;
    engine::GameObject* leftWing = nullptr;
};

// Steps to just before and just after each deadline, so both a change that comes too early and one
// that comes too late fail.
TEST_F(TutorialDevice, ANewPlayerIsHeldForTheInstallationAndFreedOneAndAHalfSecondsAfterIt) {
    TutorialEntranceDeviceView* device = Device();
    EXPECT_FLOAT_EQ(leftWing->transform().LocalPosition().x, -6.0f) << "open for a new player";

    // Called directly with the player's collider, so the test needs no physics contact.
    device->OnTriggerEnter2D(*playerCollider);
    EXPECT_TRUE(device->IsInstalling());
    EXPECT_TRUE(player->MovementIsLocked());
    StepSeconds(TutorialEntranceDeviceView::kInstallationSeconds - 0.1f);
    EXPECT_TRUE(device->IsInstalling());
    EXPECT_FALSE(player->ZapperInstalled());

    // Takes the clock from 0.1 seconds before the installation's end to 0.1 after it.
    StepSeconds(0.2f);
    EXPECT_FALSE(device->IsInstalling());
    EXPECT_TRUE(player->ZapperInstalled());
    EXPECT_EQ(hud.cargoPartShown, 1);
    // About 1.4 seconds after the end the lock still holds; the 0.3 added below makes 1.7, past
    // the one and a half.
    StepSeconds(1.3f);
    EXPECT_TRUE(player->MovementIsLocked());
    StepSeconds(0.3f);
    EXPECT_FALSE(player->MovementIsLocked());
    EXPECT_FLOAT_EQ(leftWing->transform().LocalPosition().x, -2.0f) << "the gate has closed";

    device->OnTriggerEnter2D(*playerCollider);
    EXPECT_FALSE(device->IsInstalling()) << "a fitted zapper is not fitted again";
}

// Leaving early finishes the installation at once while its timed sequence keeps running, so the
// sequence's own end must find nothing left to do.
TEST_F(TutorialDevice, ACharacterPushedOutMidwayEndsTheInstallationOnceAndItsLaterEndIsIgnored) {
    TutorialEntranceDeviceView* device = Device();
    device->OnTriggerEnter2D(*playerCollider);
    StepSeconds(1.0f);
    device->OnTriggerExit2D(*playerCollider);
    EXPECT_TRUE(player->ZapperInstalled());
    EXPECT_TRUE(device->InstallationEnded());
    EXPECT_EQ(hud.cargoPartShown, 1);

    // Just past the one and a half seconds counted from the exit, so the first unlock has already
    // happened.
    StepSeconds(1.6f);
    EXPECT_FALSE(player->MovementIsLocked());
    // This call locks the character, as the last check shows; the argument does not mean
    // "unlocked".
    player->LockMovement(false);  // something else holds the character now

    // A full installation length from here is certain to pass the sequence's own end, as part of
    // it had already run.
    StepSeconds(TutorialEntranceDeviceView::kInstallationSeconds);
    EXPECT_FALSE(device->IsInstalling()) << "the sequence ran to its end";
    EXPECT_EQ(hud.cargoPartShown, 1) << "its end changed nothing";
    // Longer than the one and a half second delay, so an unlock started by the late end would have
    // shown by now.
    StepSeconds(2.0f);
    EXPECT_TRUE(player->MovementIsLocked()) << "no second unlock routine released the other lock";
}

TEST_F(TutorialDevice, WithTheFirstRoomsTutorialCompleteTheGateIsClosedAtStart) {
    TutorialSaveData done;
    done.RoomType = RoomTypes::RoomType::Room0;
    done.TutorialCompleted = true;
    // Saved before the device is built, because the gate's position is chosen when the device
    // starts.
    SaveGameController::SavedWorld()->SaveTutorialData(RoomTypes::RoomType::Room0, done);
    Device();
    EXPECT_FLOAT_EQ(leftWing->transform().LocalPosition().x, -2.0f);
}

}  // namespace
