/*
 * Banks a bot's cargo and shows it flying to a furnace. Unload first secures the player, then
 * takes the cargo out of the bot, starts the flight and hands the whole load to the player. The
 * credit does not depend on the flight: without a furnace, spawner or bucket the pieces are still
 * banked, just not shown. FurnaceFor picks the furnace for both the driving goal and the
 * unloading, so the two agree as long as the bot stands near its goal.
 */
#include "entities/Bots/BotFurnaceUnload.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/FurnaceView.h"
#include "economy/PartsCollectableView.h"
#include "engine/core/Transform.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "world/rooms/RoomController.h"
#include "world/spawning/SpawnController.h"

namespace BotFurnaceUnload {
namespace {

constexpr float kPieceStaggerSeconds = 0.0125f;
constexpr float kBankingDelaySeconds = 3.0f;

FurnaceView* FurnaceFor(engine::Vector2 from) {
    const RoomController* rooms = RequireInstance<RoomController>("a bot's furnace");
    if (!rooms)
        return nullptr;
    FurnaceView* nearest = rooms->GetNearestFurnace(from.x, from.y);
    // The fallback can be null too, so callers have to test the result.
    return nearest ? nearest : rooms->Furnace();
}

// The first room's tutorial ends with a banking; a bot's banking counts as well.
void CompleteFirstRoomTutorial() {
    WorldData* world = SaveGameController::SavedWorld();
    // With no saved world the objective check still runs; just a tutorial already marked complete
    // skips it.
    if (world && world->GetTutorialData(RoomTypes::RoomType::Room0).TutorialCompleted)
        return;
    if (RoomController* rooms =
            RequireInstance<RoomController>("the room objective check after a bot's banking"))
        rooms->CheckObjective();
}

void FlyPieces(const std::vector<Currency>& load, FurnaceView& furnace, engine::Transform* bucket,
               engine::Transform* transmitter) {
    SpawnController* spawner = RequireInstance<SpawnController>("a bot's unload flight");
    if (!spawner || !bucket)
        return;
    const engine::Vector3 start = bucket->Position();
    const auto& magnets = furnace.MagnetTransformList();
    std::size_t magnet = 0;
    float delay = 0.0f;
    for (const Currency& record : load) {
        auto* piece = spawner->SpawnObject<PartsCollectableView>(WorldTypes::ObjectType::PartsCollectable,
                                                                 engine::Vector2{start.x, start.y});
        // A piece that could not be spawned uses up neither a delay nor a magnet, so the visible
        // flight has no gap.
        if (!piece)
            continue;
        // Raised before use, so the first piece leaves after 0.0125 s and the third after 0.0375
        // s.
        delay += kPieceStaggerSeconds;
        engine::Transform* target = magnets.empty() ? nullptr : magnets[magnet].Get();
        piece->InitializeCollectableUnloadFurnace(record, bucket, transmitter, target, &furnace, delay,
                                                  PartsCollectableTypes::CollectableSourceType::Furnace);
        magnet = NextMagnet(magnet, magnets.size());
    }
}

}  // namespace

engine::Vector2 NearestFurnaceGoal(engine::Vector2 from) {
    const FurnaceView* furnace = FurnaceFor(from);
    const engine::Transform* focus = furnace ? furnace->FurnaceFocusTransform() : nullptr;
    if (!focus && furnace)
        focus = &furnace->transform();
    if (!focus)
        return {};
    const engine::Vector3 at = focus->Position();
    return {at.x, at.y};
}

// With a count of 3 the sequence is 0, 1, 2, 0. A count of 0 also gives 0, which is no valid
// index, so the caller must test for an empty list before indexing.
std::size_t NextMagnet(std::size_t current, std::size_t count) {
    return current + 1 < count ? current + 1 : 0;
}

std::size_t Unload(std::vector<Currency>& carried, engine::Vector2 from, engine::Transform* bucket,
                   engine::Transform* transmitter) {
    if (carried.empty())
        return 0;
    // Looked up before the cargo is touched: without a player the pieces stay in `carried` and 0
    // is returned.
    PlayerController* player = RequireInstance<PlayerController>("a bot's banking");
    if (!player)
        return 0;
    FurnaceView* furnace = FurnaceFor(from);
    // The load moves into a local list, so `carried` is already empty when the caller writes its
    // record, while the flight and the credit still read the full load.
    const std::vector<Currency> load = std::move(carried);
    carried.clear();
    if (furnace) {
        furnace->TriggerMagnet();
        FlyPieces(load, *furnace, bucket, transmitter);
    }
    player->PlayerCollectCurrency(kBankingDelaySeconds, load,
                                  PartsCollectableTypes::CollectableSourceType::Furnace,
                                  [] { CompleteFirstRoomTutorial(); });
    return load.size();
}

}  // namespace BotFurnaceUnload
