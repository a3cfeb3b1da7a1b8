#include "economy/Missions/PlayerMissionReports.h"

#include "economy/Missions/MissionController.h"
#include "player/PlayerConcerns.h"

namespace PlayerMissionReports {

namespace {

class Reports : public PlayerConcerns::Missions {
public:
    void CheckAndAddObjective(engine::Vector2 playerPosition) override {
        if (MissionController* missions = MissionController::Instance()) {
            missions->CheckAndAddObjective(playerPosition);
        }
    }
    void CheckCurrentMissionCompletion() override {
        if (MissionController* missions = MissionController::Instance()) {
            missions->CheckCurrentMissionCompletion();
        }
    }
};

Reports reports;

}  // namespace

void Install() {
    PlayerConcerns::InstallMissions(&reports);
}

void Uninstall() {
    PlayerConcerns::InstallMissions(nullptr);
}

}  // namespace PlayerMissionReports
