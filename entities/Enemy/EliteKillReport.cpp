/*
 * Lets only elite kills through and sends their pack id, combat seconds and the player's
 * progression room to analytics.
 */
#include "entities/Enemy/EliteKillReport.h"

#include "devtools/logging/RequireInstance.h"
#include "entities/Enemy/EnemyView.h"
#include "foundation/save/SaveGameController.h"
#include "services/Analytics/FirebaseController.h"

void ReportEliteKill(const EnemyView& enemy, float combatSeconds) {
    if (enemy.EnemyAppearanceType() != EnemyAppearanceTypes::AppearanceType::Elite)
        return;
    FirebaseController* analytics = RequireInstance<FirebaseController>("the elite kill's analytics event");
    // Without a saved world the event is still sent, with Room0 as its room.
    const WorldData* world = SaveGameController::SavedWorld();
    if (analytics)
        analytics->LogEliteKilled(enemy.EnemyPackID(), combatSeconds,
                                  world ? world->ProgressionRoom : RoomTypes::RoomType::Room0);
}
