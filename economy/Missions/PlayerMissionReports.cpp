/*
 * Passes the character's mission reports on to the MissionController. The controller is looked up
 * on each call instead of being stored, so a report that finds none is dropped.
 */
#include "economy/Missions/PlayerMissionReports.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionController.h"
#include "player/PlayerConcerns.h"

namespace PlayerMissionReports {

namespace {

class Reports : public PlayerConcerns::Missions {
public:
    void CheckAndAddObjective(engine::Vector2 playerPosition) override {
        if (MissionController* missions =
                RequireInstance<MissionController>("the character's position for missions")) {
            missions->CheckAndAddObjective(playerPosition);
        }
    }
    void CheckCurrentMissionCompletion() override {
        if (MissionController* missions =
                RequireInstance<MissionController>("the mission check after the character's progress")) {
            missions->CheckCurrentMissionCompletion();
        }
    }
};

// Lives for the whole program, so the pointer handed over by Install cannot dangle.
Reports reports;

}  // namespace

void Install() {
    PlayerConcerns::InstallMissions(&reports);
}

void Uninstall() {
    // Null takes the place of the installed reports.
    PlayerConcerns::InstallMissions(nullptr);
}

}  // namespace PlayerMissionReports
