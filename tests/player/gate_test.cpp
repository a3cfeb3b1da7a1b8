/*
 * Tests a gate between two rooms as the player passes it, and trigger regions that change sorting
 * layers. The fixture builds one player and one unlocked gate in code, and the tests stand in for
 * the physics engine by calling the trigger callbacks themselves. A passage has a fixed order: the
 * area is entered, points are reported through SetPlayerPoint, and leaving the area settles the
 * rooms. A reported point can also start a forced walk, which is checked on the player. The
 * sorting test at the end shares the fixture's player but leaves the gate alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/CameraController.h"
#include "player_test_scene.h"
#include "support/WorldFixture.h"
#include "world/devices/GateView.h"
#include "world/objects/SortingLayerReceiver.h"
#include "world/scenery/RenderSortingRegionTrigger.h"

namespace {

using Point = GateTriggerTypes::GateTriggerType;
using Room = RoomTypes::RoomType;

// Starts with the player in Room5, which is on neither side of the gate, so rooms that were left
// untouched can be told from Room0 and Room1.
class GateTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerConcerns::ResetAll();
        player_ = player_test::MakePlayer({0.0f, -30.0f});
        player_->SetCurrentRoomType(Room::Room5);
        player_->SetPreviousRoomType(Room::Room5);
        gate_ = MakeGate();
        StepFrames(1);
        // Leaves the gate unlocked for the tests. One that needs it locked sets _enableRelocked
        // before LockGate, because by then the gate has been unlocked once.
        gate_->UnlockGate(false, false);
    }
    void TearDown() override {
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    // The holder stays inactive while references, room types and listeners are put in place and is
    // switched on last, so the gate is not active half set up. The entrances lie at y -20 and 20,
    // so going through from the origin side means walking up.
    GateView* MakeGate() {
        engine::GameObject* holder = engine::GameObject::Create("Gate");
        holder->SetActive(false);
        engine::GameObject* door = engine::GameObject::Create("Door", &holder->transform());
        door->AddComponent<engine::BoxCollider2D>();
        engine::GameObject* origin = engine::GameObject::Create("Origin Entrance", &holder->transform());
        origin->transform().SetLocalPosition({0.0f, -20.0f, 0.0f});
        engine::GameObject* connected =
            engine::GameObject::Create("Connected Entrance", &holder->transform());
        connected->transform().SetLocalPosition({0.0f, 20.0f, 0.0f});
        auto* gate = holder->AddComponent<GateView>();
        gate->_unwalkableCollider = door->GetComponent<engine::BoxCollider2D>();
        gate->_originRoomType = Room::Room0;
        gate->_connectedRoomType = Room::Room1;
        gate->_originRoomGateEntranceTransform = &origin->transform();
        gate->_connectedRoomGateEntranceTransform = &connected->transform();
        // The listeners capture the fixture, and the counters keep adding up over several passes
        // until a test sets them back to zero.
        gate->onEnterEvent.AddListener([this] { ++enters_; });
        gate->onExitEvent.AddListener([this] { ++exits_; });
        holder->SetActive(true);
        return gate;
    }

    engine::Collider2D& PlayerCollider() { return *player_->GetComponent<engine::Collider2D>(); }
    // The player walks into the gate area, leaves the given points in turn and leaves the area.
    void Pass(const std::vector<Point>& points) {
        // One stay callback must be enough to register the player. With an empty list the exit
        // follows at once.
        gate_->OnTriggerStay2D(PlayerCollider());
        for (const Point point : points)
            gate_->SetPlayerPoint(point);
        gate_->OnTriggerExit2D(PlayerCollider());
    }

    PlayerController* player_ = nullptr;
    GateView* gate_ = nullptr;
    int enters_ = 0;
    int exits_ = 0;
};

// The last point names the side: ending on ConnectPoint gives Room1, ending on Origin gives Room0,
// and the other room becomes the previous one. No point at all, or Origin twice, leaves both rooms
// as they were. In this table the enter event comes when Origin is the first point, and the exit
// event when exactly two points were passed.
TEST_F(GateTest, LeavingTheGateAreaSetsTheRoomOnTheSideThePointsTell) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        Room current;
        Room previous;
        int enters;
        int exits;
    };
    const Case cases[] = {
        {"through from the origin side",
         {Point::Origin, Point::ConnectPoint},
         Room::Room1,
         Room::Room0,
         1,
         1},
        {"through from the connected side",
         {Point::ConnectPoint, Point::Origin},
         Room::Room0,
         Room::Room1,
         0,
         1},
        {"only one point passed", {Point::ConnectPoint}, Room::Room1, Room::Room0, 0, 0},
        {"turned back across the origin point",
         {Point::Origin, Point::Origin},
         Room::Room5,
         Room::Room5,
         1,
         1},
        {"turned back after passing both",
         {Point::Origin, Point::ConnectPoint, Point::Origin},
         Room::Room0,
         Room::Room1,
         1,
         0},
        {"never passed a point", {}, Room::Room5, Room::Room5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player and one gate, so rooms, forced walk and counters from the
        // case before are put back first.
        player_->SetCurrentRoomType(Room::Room5);
        player_->SetPreviousRoomType(Room::Room5);
        player_->CancelOverrideMovement();
        enters_ = exits_ = 0;
        Pass(c.points);
        EXPECT_EQ(player_->CurrentRoomType(), c.current);
        EXPECT_EQ(player_->PreviousRoomType(), c.previous);
        EXPECT_EQ(enters_, c.enters);
        EXPECT_EQ(exits_, c.exits);
        // The points must be forgotten on leaving, or a leftover would count as the first point of
        // the next passage.
        EXPECT_EQ(gate_->PlayerEnterPoint(), Point::None);
        EXPECT_EQ(gate_->PlayerExitPoint(), Point::None);
    }
}

TEST_F(GateTest, TheFirstPointWalksThePlayerThroughToTheFarEntrance) {
    gate_->OnTriggerStay2D(PlayerCollider());
    gate_->SetPlayerPoint(Point::Origin);
    EXPECT_TRUE(player_->MovementIsOverride());
    player_->MovementStep();
    EXPECT_GT(player_->PlayerControlVector().y, 0.0f) << "towards the connected side";

    // The second point cuts the walk, and the gate sends the player on to the same entrance.
    gate_->SetPlayerPoint(Point::ConnectPoint);
    EXPECT_TRUE(player_->MovementIsOverride());
    // The far entrance is at y 20, so 0.4 units remain.
    player_->PlaceAt({0.0f, 19.6f});
    player_->MovementStep();
    EXPECT_FALSE(player_->MovementIsOverride()) << "arrived within half a unit";
}

TEST_F(GateTest, HalfAutomaticDoorwaysLetTheJoystickChooseAndEndWithTheArea) {
    player_->_enableAutoDoorway = false;
    player_->_enableHalfAutoDoorway = true;
    gate_->OnTriggerStay2D(PlayerCollider());
    gate_->SetPlayerPoint(Point::Origin);
    EXPECT_TRUE(player_->MovementIsOverride());
    player_->MovementStep();
    EXPECT_GT(player_->PlayerControlVector().y, 0.0f)
        << "without input the walk heads for the connected side";
    // The player has reached no entrance and passed no second point, so the exit itself must end
    // the walk.
    gate_->OnTriggerExit2D(PlayerCollider());
    EXPECT_FALSE(player_->MovementIsOverride());
}

TEST_F(GateTest, ALockedGateIgnoresItsPointsAndAGateUnlockedOnceMayNotRelock) {
    gate_->_enableRelocked = true;
    gate_->LockGate();
    ASSERT_TRUE(gate_->GateLocked());
    // These same points lead to Room1 when the gate is unlocked, so staying in Room5 shows that
    // the lock made the difference.
    Pass({Point::Origin, Point::ConnectPoint});
    EXPECT_EQ(player_->CurrentRoomType(), Room::Room5);
    EXPECT_FALSE(player_->MovementIsOverride());

    gate_->UnlockGate(false, false);
    gate_->_enableRelocked = false;
    // Asking for a relock on exit is not enough by itself: with _enableRelocked off the gate stays
    // open, and the next pass, with both set, locks it.
    gate_->_RelockOnExit = true;
    Pass({Point::Origin, Point::ConnectPoint});
    EXPECT_EQ(player_->CurrentRoomType(), Room::Room1);
    EXPECT_FALSE(gate_->GateLocked()) << "relocking is switched off for this gate";

    gate_->_enableRelocked = true;
    Pass({Point::Origin, Point::ConnectPoint});
    EXPECT_TRUE(gate_->GateLocked()) << "locked behind the player";
}

TEST_F(GateTest, TheDoorMovesOnlyWhileUnlockedAndAResetClosesIt) {
    engine::Collider2D* door = gate_->_unwalkableCollider.Get();
    gate_->OpenDoor();
    EXPECT_TRUE(gate_->DoorOpen());
    // An open door is a disabled collider, so Enabled reads the opposite way to DoorOpen.
    EXPECT_FALSE(door->Enabled());

    gate_->_enableRelocked = true;
    gate_->LockGate();
    EXPECT_TRUE(door->Enabled());
    gate_->OpenDoor();
    EXPECT_TRUE(door->Enabled()) << "a locked gate keeps its doorway blocked";

    gate_->UnlockGate(false, false);
    gate_->OpenDoor();
    // Before the reset the door is open and the gate has been unlocked, so the three checks below
    // each show a change.
    gate_->ResetGate();
    EXPECT_FALSE(gate_->DoorOpen());
    EXPECT_TRUE(door->Enabled());
    EXPECT_FALSE(gate_->GateUnlockedOnce());
}

TEST_F(GateTest, UnlockingShowsTheEntranceUnlessTheGateIsAlreadyUnlocked) {
    engine::GameObject* rig = engine::GameObject::Create("Camera Rig");
    rig->SetActive(false);
    engine::GameObject* zoom = engine::GameObject::Create("Zoom", &rig->transform());
    auto* camera = rig->AddComponent<CameraController>();
    camera->_configurationFlags = static_cast<CameraTypes::ConfigurationFlags>(2 | 8);
    camera->_cameraZoomTransform = &zoom->transform();
    camera->_cameraZoomTargetDictionary = {
        {CameraTypes::CameraZoomTarget::WorldObject_Interacting, {-100.0f, 0, 0.2f}}};
    rig->SetActive(true);

    // SetUp already unlocked the gate, so this is a repeated unlock. The first argument asks for
    // the entrance to be shown, but it takes effect here only when the second one forces it.
    gate_->UnlockGate(true, false);
    EXPECT_FALSE(camera->CameraIsFocusing()) << "already unlocked, without force";
    gate_->UnlockGate(true, true);
    EXPECT_TRUE(camera->CameraIsFocusing()) << "forced";
}

// --- Sorting regions --------------------------------------------------------------------------

class RecordingEnemy : public engine::Component, public SortingLayerReceiver {
public:
    std::string_view TypeName() const override { return "RecordingEnemy"; }
    void SetSortingLayer(const std::string& layerName, int order) override {
        layer = layerName;
        // The parameter hides the field of the same name, so this-> is needed to store the value.
        this->order = order;
    }
    std::string layer;
    int order = 0;
};

TEST_F(GateTest, SortingRegionsSetTheLayerOfBodiesByTheirTag) {
    engine::GameObject* regionObject = engine::GameObject::Create("Region");
    auto* region = regionObject->AddComponent<RenderSortingRegionTrigger>();
    region->_enableOnEnter = true;
    region->_enterLayerString = "Foreground";
    region->_enterSortingOrder = 7;
    player_->_playerSortingGroup = player_->gameObject().AddComponent<engine::SortingGroup>();

    // The player gets layer and order through its SortingGroup, while the tagged enemy below gets
    // them through SortingLayerReceiver.
    region->OnTriggerEnter2D(PlayerCollider());
    EXPECT_EQ(player_->_playerSortingGroup->SortingLayerName(), "Foreground");
    EXPECT_EQ(player_->_playerSortingGroup->SortingOrder(), 7);

    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->SetTag("Enemy");
    enemy->AddComponent<engine::Rigidbody2D>();
    auto* collider = enemy->AddComponent<engine::BoxCollider2D>();
    auto* receiver = enemy->AddComponent<RecordingEnemy>();
    region->OnTriggerEnter2D(*collider);
    EXPECT_EQ(receiver->layer, "Foreground");

    engine::GameObject* scenery = engine::GameObject::Create("Scenery");
    // Has the same tag and receiver as the enemy above and lacks just the rigid body, so that
    // alone explains the different result.
    scenery->SetTag("Enemy");
    auto* loose = scenery->AddComponent<engine::BoxCollider2D>();
    auto* looseReceiver = scenery->AddComponent<RecordingEnemy>();
    region->OnTriggerEnter2D(*loose);
    EXPECT_EQ(looseReceiver->layer, "") << "a collider without a rigid body is left alone";

    region->_enableOnExit = false;
    // Clears the layer set on entering, which would otherwise look like a result of the exit.
    receiver->layer.clear();
    region->OnTriggerExit2D(*collider);
    EXPECT_EQ(receiver->layer, "") << "leaving does nothing unless switched on";
}

}  // namespace
