#pragma once

// The steps of the mission chain as a player plays them in the default world, from a fresh data
// folder, by a thumb on the joystick and a finger on the HUD only: claims by taps on the mission
// rows and their reward cards, hunts of a mission's robots, banking at the furnace, purchases on
// the upgrade panel, repairs, and walks through the rooms' gates. The roads through the world
// build on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "entities/Enemy/EnemyView.h"
#include "foundation/save/SaveGameController.h"
#include "integration/first_room_road.h"
#include "integration/mission_claims.h"
#include "player/PlayerController.h"
#include "ui/UIPlayerUpgrade.h"
#include "world/WorldController.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"

namespace banking_test {

class MissionRoadTest : public FreshGameTest {
protected:
    using ID = MissionTypes::MissionIDType;
    using UpgradeKind = HoplinGameDataKeys::PlayerUpgradeType;

    static constexpr int kFramesPerSecond = FirstRoomRoad::kFramesPerSecond;
    static constexpr float kRoomHeight = FirstRoomRoad::kRoomHeight;
    // Where the second room's first robots roam, the front of its broken power portal.
    static constexpr Point kWorkshopGround{0.0f, 165.0f};
    static constexpr Point kPortalFront{-26.0f, 190.0f};
    // The fourth room's floor, round which its robots wander.
    static constexpr Point kFourthRoomMiddle{0.0f, 790.0f};

    explicit MissionRoadTest(const char* folderName) : FreshGameTest(folderName) {}

    // The point below the gate in room's top wall, and the one beyond it in the room above.
    static Point BeforeGate(int room) { return {0.0f, room * kRoomHeight + 110.0f}; }
    static Point BeyondGate(int room) { return {0.0f, room * kRoomHeight + 165.0f}; }
    // The room a point of the world lies in (rooms are stacked from Room0's centre at 0).
    static int RoomAt(float y) { return static_cast<int>(std::floor((y + kRoomHeight / 2) / kRoomHeight)); }
    int CharacterRoom() const { return RoomAt(thumb_.PlayerPosition().y); }

    static MissionUIItemView* Row(ID id) { return MissionClaims::Row(id); }
    void TapAt(const engine::ui::RectTransform& target) { claims_.TapAt(target); }
    void TapOn(const char* objectName) { claims_.TapOn(objectName); }
    bool StepUntilCompleted(ID id, int limitFrames) { return claims_.StepUntilCompleted(id, limitFrames); }
    // A hunt may end with the character on the fourth room's lab pad, whose panel opens over the
    // HUD: a player closes it before tapping the mission's row.
    void Claim(ID id, ID next) {
        if (Field("panel") == "PrototypeLab") {
            ASSERT_NO_FATAL_FAILURE(TapOn("Lab Close"));
        }
        claims_.Claim(id, next);
    }

    // The banked amount of the currency in the status line's "banked=KIND:V,..."; 0 without one.
    float Banked(const std::string& currency) const {
        const std::string banked = Field("banked");
        const auto at = banked.find(currency + ":");
        return at == std::string::npos ? 0.0f : std::stof(banked.substr(at + currency.size() + 1));
    }

    // "cargo=N/MAX" with N at MAX.
    bool CargoFull() const {
        const std::string cargo = Field("cargo");
        const auto slash = cargo.find('/');
        return slash != std::string::npos && cargo.substr(0, slash) == cargo.substr(slash + 1);
    }

    // Up or down through the rooms' gates to the room, room by room.
    void WalkToRoom(int room) {
        for (int guard = 0; guard < 20 && CharacterRoom() != room; ++guard) {
            const int at = CharacterRoom();
            if (room > at) {
                thumb_.WalkTo(BeforeGate(at), 4.0f);
                thumb_.WalkTo(BeyondGate(at), 4.0f);
            } else {
                thumb_.WalkTo(BeyondGate(at - 1), 4.0f);
                thumb_.WalkTo(BeforeGate(at - 1), 4.0f);
            }
        }
        ASSERT_EQ(CharacterRoom(), room) << Status();
    }

    // Down to the furnace in the second room, then back up to the ground. Coming down from the
    // rooms above, the character goes by the doorway from the first room, on the gate's line,
    // and walks up to the furnace's front from there, as the first banking did.
    void BankAndReturn(Point ground) {
        ASSERT_NO_FATAL_FAILURE(BankAtTheFurnace(RoomAt(ground.y) > RoomAt(FirstRoomRoad::kFurnaceFront.y)));
        ASSERT_NO_FATAL_FAILURE(ReturnFromTheFurnace(ground));
    }

    // Down to the furnace from the room the character stands in, and what it carries banked.
    void BankAtTheFurnace() {
        ASSERT_NO_FATAL_FAILURE(BankAtTheFurnace(CharacterRoom() > RoomAt(FirstRoomRoad::kFurnaceFront.y)));
    }
    void BankAtTheFurnace(bool fromAbove) {
        ASSERT_NO_FATAL_FAILURE(WalkToRoom(RoomAt(FirstRoomRoad::kFurnaceFront.y)));
        if (fromAbove)
            thumb_.WalkTo(FirstRoomRoad::kBeyondGate, 4.0f);
        thumb_.WalkTo(FirstRoomRoad::kFurnaceFront);
        Step(kFramesPerSecond);
    }

    // From the furnace, or wherever in its room the character stands, back to the ground's room:
    // by the doorway on the gate's line when the ground lies above.
    void ReturnFromTheFurnace(Point ground) {
        const int furnaceRoom = RoomAt(FirstRoomRoad::kFurnaceFront.y);
        if (CharacterRoom() == furnaceRoom && RoomAt(ground.y) > furnaceRoom)
            thumb_.WalkTo(FirstRoomRoad::kBeyondGate, 4.0f);
        ASSERT_NO_FATAL_FAILURE(WalkToRoom(RoomAt(ground.y)));
    }

    // The nearest standing robot of the mission's packs, as a player looking at the screen picks
    // one; the ground itself when none stands there.
    static Point NextRobot(ID id, Point ground) {
        const MissionController* missions = MissionController::Instance();
        const MissionData* row =
            missions->CurrentMissionData().empty() ? nullptr : missions->CurrentMissionData().front();
        if (!row || missions->CurrentMissionType().front() != id)
            return ground;
        return FirstRoomRoad::NearestRobot(ground, [row](const EnemyView& enemy) {
            return row->CompleteCondition.HasPack(enemy.EnemyPackID());
        });
    }

    // Whom a hunt goes after: the robots of the mission's packs, or, for a mission that names
    // none (banking a currency every robot drops), any robot of the ground's room but its elite;
    // or a boss that comes for the character, awaited on a quiet ground away from the room's
    // other robots (the zapper picks the weakest robot in reach, so a boss among them is never
    // zapped).
    enum class Prey { MissionPacks, RoomRobots, ComingToTheGround };

    // The room's robots one after another, as a player gives up on one that has not fallen after
    // a few seconds of zapping (it backed into a corner the character cannot reach) and turns to
    // the next.
    class RoomQuarry {
    public:
        Point Next(Point ground) {
            const EnemyView* enemy = Nearest(ground);
            if (enemy && enemy == current_ && ++rounds_ > kRoundsBeforeGivingUp) {
                givenUp_.push_back(enemy);
                enemy = Nearest(ground);
            }
            if (enemy != current_) {
                current_ = enemy;
                rounds_ = 0;
            }
            if (!enemy)
                return ground;
            const engine::Vector3 at = enemy->transform().Position();
            return {at.x, at.y};
        }

    private:
        static constexpr int kRoundsBeforeGivingUp = 16;

        const EnemyView* Nearest(Point ground) const {
            return FirstRoomRoad::NearestRobotView(ground, [this](const EnemyView& enemy) {
                return enemy.EnemyAppearanceType() != EnemyView::AppearanceType::Elite &&
                       std::find(givenUp_.begin(), givenUp_.end(), &enemy) == givenUp_.end();
            });
        }

        std::vector<const EnemyView*> givenUp_;
        const EnemyView* current_ = nullptr;
        int rounds_ = 0;
    };

    // When a hunt walks down to the furnace: with a full bucket; also with whatever is carried
    // every few rounds (a mission counting banked drops); or never (a boss, who recovers its
    // health while the character is away).
    enum class Banking { WhenFull, Often, Never };

    // What the player does at each return from the furnace during a hunt (spend the banked
    // acorns, say); nothing when empty.
    std::function<void()> afterBanking_;

    static Point Quarry(Prey prey, ID id, Point ground, RoomQuarry& quarry) {
        switch (prey) {
            case Prey::MissionPacks:
                return NextRobot(id, ground);
            case Prey::RoomRobots:
                return quarry.Next(ground);
            case Prey::ComingToTheGround:
                return ground;
        }
        return ground;
    }

    // Goes after the mission's robots, banking as asked, until the mission is done.
    void HuntUntilCompleted(ID id, Point ground, int rounds, Banking banking = Banking::WhenFull,
                            Prey prey = Prey::MissionPacks) {
        const auto completed = [id] {
            const MissionUIItemView* row = Row(id);
            return row && row->HasCompleted();
        };
        ASSERT_NO_FATAL_FAILURE(HuntUntil(completed, id, ground, rounds, banking, prey));
        const MissionSaveData* record = SaveGameController::SavedWorld()->GetCurrentMissionSaveData(id);
        ASSERT_TRUE(completed()) << engine::EnumName(id) << " at " << (record ? record->CurrentCounter : -1)
                                 << ": " << Status();
    }

    // Goes after the robots, banking as asked, for at most `rounds` rounds or until `met`.
    void HuntUntil(const std::function<bool()>& met, ID id, Point ground, int rounds, Banking banking,
                   Prey prey) {
        RoomQuarry quarry;
        for (int round = 0; round < rounds && !met(); ++round) {
            const bool full = banking != Banking::Never && CargoFull();
            const bool due = banking == Banking::Often && round % 20 == 19 && thumb_.CarriedPieces() > 0;
            if (full || due) {
                ASSERT_NO_FATAL_FAILURE(BankAndReturn(ground));
                if (afterBanking_) {
                    ASSERT_NO_FATAL_FAILURE(afterBanking_());
                }
            }
            // A knocked-out character wakes by the furnace: back up to the hunting ground.
            if (CharacterRoom() != RoomAt(ground.y)) {
                ASSERT_NO_FATAL_FAILURE(ReturnFromTheFurnace(ground));
            }
            thumb_.WalkTo(Quarry(prey, id, ground, quarry), 6.0f, 3);
            Step(kFramesPerSecond / 2);
        }
    }

    // The HUD's upgrade button, the upgrade's price, and the panel's close button.
    void BuyUpgrade(UpgradeKind kind) {
        bool bought = false;
        ASSERT_NO_FATAL_FAILURE(OnTheUpgradePanel(kind, bought));
        ASSERT_TRUE(bought) << engine::EnumName(kind) << ": " << Status();
    }

    // As a player glancing at the panel between trips: buys the upgrade only when its price is
    // banked.
    void BuyUpgradeIfAffordable(UpgradeKind kind) {
        bool bought = false;
        ASSERT_NO_FATAL_FAILURE(OnTheUpgradePanel(kind, bought));
    }

    // Opens the upgrade panel, taps the upgrade's price when it can be paid, and closes the
    // panel again.
    void OnTheUpgradePanel(UpgradeKind kind, bool& bought) {
        TapOn("Player Upgrade Button");
        ASSERT_EQ(Field("panel"), "PlayerUpgrades") << Status();
        const auto* panel = engine::World::Get().FindObjectOfType<UIPlayerUpgrade>();
        ASSERT_NE(panel, nullptr);
        UIPlayerUpgradeItem* item = nullptr;
        for (const auto& each : panel->ItemList())
            if (each && each->UpgradeType() == kind)
                item = each.Get();
        ASSERT_NE(item, nullptr);
        bought = item->PurchaseClickable();
        if (bought) {
            TapAt(*item->PurchaseButton()->gameObject().GetComponent<engine::ui::RectTransform>());
        }
        // The back key does nothing over this panel: its close button closes it.
        TapOn("Close");
        ASSERT_EQ(Field("panel"), "Game") << Status();
    }

    // Upgrades bought where no robot reaches the character (one standing among a room's robots
    // with the panel open is knocked about, and out): down at the furnace's room, each kind in
    // turn, then back up to the ground.
    void BuyAtTheFurnace(const std::vector<UpgradeKind>& kinds, Point ground) {
        ASSERT_NO_FATAL_FAILURE(WalkToRoom(RoomAt(FirstRoomRoad::kFurnaceFront.y)));
        for (const UpgradeKind kind : kinds) {
            ASSERT_NO_FATAL_FAILURE(BuyUpgrade(kind));
        }
        ASSERT_NO_FATAL_FAILURE(ReturnFromTheFurnace(ground));
    }

    // The repairable machine standing nearest the point.
    static const RepairObjectView* MachineNear(Point at) {
        const RepairObjectView* nearest = nullptr;
        float best = 1e9f;
        for (const RepairObjectView* machine : WorldController::Instance()->RepairObjectList()) {
            const engine::Vector3 p = machine->transform().Position();
            const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
            if (d < best) {
                best = d;
                nearest = machine;
            }
        }
        return nearest;
    }

    // Stands in front of the machine until the repair beam has it running.
    void RepairMachineAt(Point front, int rounds = 60) {
        const RepairObjectView* machine = MachineNear(front);
        ASSERT_NE(machine, nullptr);
        for (int round = 0; round < rounds && !machine->IsActivated(); ++round) {
            thumb_.WalkTo(front, 2.0f, 3);
            Step(kFramesPerSecond / 2);
        }
        ASSERT_TRUE(machine->IsActivated()) << "progress " << machine->RepairProgress() << ": " << Status();
    }

    // Below a room's switch, as far from it as the pull beam leaves a block short of the
    // character. Each room's block stands above its switch, which lies 22 units below the room's
    // centre (at x 30 but in the seventh room, whose block stands at x 50).
    static Point BelowTheSwitch(int room, float x = 30.0f) { return {x, room * kRoomHeight - 31.0f}; }
    // The beam reaches a block a short way off and pulls it until it stands just short of the
    // character: the character keeps a step below the block, each step nearer the switch.
    static constexpr float kPullStep = 12.0f;

    // Where to stand to pull the room's block one step down towards its switch.
    static Point TowardsTheSwitch(int room, float x) {
        const Point below = BelowTheSwitch(room, x);
        std::vector<PullObjectView*> blocks;
        engine::World::Get().FindObjectsOfType(blocks);
        for (const PullObjectView* block : blocks) {
            const engine::Vector3 at = block->BlockTransform().Position();
            if (RoomAt(at.y) == room)
                return {below.x, std::max(below.y, at.y - kPullStep)};
        }
        return below;
    }

    // Pulls the room's block down onto its switch from below, step by step, until the mission
    // is met; a knocked-out character comes back up from the furnace.
    void PullTheBlockOntoTheSwitch(int room, ID id, float x = 30.0f) {
        for (int round = 0; round < 60 && !StepUntilCompleted(id, 1); ++round) {
            if (CharacterRoom() != room) {
                ASSERT_NO_FATAL_FAILURE(ReturnFromTheFurnace(BelowTheSwitch(room, x)));
            }
            thumb_.WalkTo(TowardsTheSwitch(room, x), 1.5f, 6);
            Step(kFramesPerSecond / 2);
        }
        ASSERT_TRUE(StepUntilCompleted(id, kFramesPerSecond)) << Status();
    }

    // The first room's tutorial and banking, the second room's cargo upgrade, robots and
    // machine, and the walk through its gate into the third room.
    void PlayIntoTheThirdRoom() {
        // The first room: the zapper, the guards, the gate and the first banking.
        ASSERT_EQ(Field("mission"), "ID1") << Status();
        EXPECT_EQ(Field("objective"), "Room0:0/2") << Status();
        ASSERT_NO_FATAL_FAILURE(road_.FitZapperAtTheDevice());
        ASSERT_NO_FATAL_FAILURE(road_.HuntGuardsUntilTheBucketIsFull());
        ASSERT_TRUE(StepUntilCompleted(ID::ID1, 3 * kFramesPerSecond)) << Status();
        EXPECT_EQ(Field("objective"), "Room0:2/2") << Status();
        ASSERT_GT(road_.WalkToTheFurnace(), 0) << Status();
        ASSERT_TRUE(road_.StepUntil("tutorial", "done", 5 * kFramesPerSecond)) << Status();
        EXPECT_EQ(Field("objective"), "Room1:0/1") << "the second room's machine waits: " << Status();
        ASSERT_NO_FATAL_FAILURE(Claim(ID::ID1, ID::ID2));

        ASSERT_NO_FATAL_FAILURE(HuntUntilCompleted(ID::ID2, kWorkshopGround, 200));
        ASSERT_NO_FATAL_FAILURE(Claim(ID::ID2, ID::ID3));

        // The second room: a cargo slot bought, ten robots, the portal found and repaired.
        ASSERT_NO_FATAL_FAILURE(BuyUpgrade(UpgradeKind::SlotCapacity));
        ASSERT_TRUE(StepUntilCompleted(ID::ID3, kFramesPerSecond)) << Status();
        ASSERT_NO_FATAL_FAILURE(Claim(ID::ID3, ID::ID4));
        ASSERT_NO_FATAL_FAILURE(HuntUntilCompleted(ID::ID4, kWorkshopGround, 300));
        ASSERT_NO_FATAL_FAILURE(Claim(ID::ID4, ID::ID16));

        thumb_.WalkTo(kPortalFront);
        ASSERT_TRUE(StepUntilCompleted(ID::ID16, kFramesPerSecond))
            << "the broken portal is found: " << Status();
        ASSERT_NO_FATAL_FAILURE(Claim(ID::ID16, ID::ID5));
        ASSERT_NO_FATAL_FAILURE(RepairMachineAt(kPortalFront));
        ASSERT_TRUE(StepUntilCompleted(ID::ID5, 2 * kFramesPerSecond)) << Status();
        EXPECT_EQ(Field("objective"), "Room1:1/1")
            << "the running portal meets the gate objective: " << Status();
        ASSERT_NO_FATAL_FAILURE(Claim(ID::ID5, ID::ID14));

        // Through the second room's gate into the third room.
        thumb_.WalkTo(BeforeGate(1));
        thumb_.WalkTo(BeyondGate(1), 4.0f);
        ASSERT_EQ(Field("room"), "Room2") << "the second room's gate opened: " << Status();
        EXPECT_EQ(Field("objective"), "Room2:0/1") << Status();
    }

    // The disco party its mission offers on the HUD, free the first time.
    void StartTheFirstDiscoParty() {
        TapOn("Disco Party Button");
        ASSERT_EQ(Field("panel"), "Confirm") << Status();
        TapOn("confirm_yes");
        ASSERT_TRUE(StepUntilCompleted(ID::ID14, 5 * kFramesPerSecond)) << Status();
        ASSERT_NO_FATAL_FAILURE(Claim(ID::ID14, ID::ID7));
    }

    MissionClaims claims_{game_, thumb_};
};

}  // namespace banking_test
