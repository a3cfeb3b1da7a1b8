/*
 * Turns one defeat into payment: experience goes straight to a nearby character, while drops
 * become collectable pieces in the world. Neither path records that the enemy has been paid for,
 * so a second call pays again and the caller has to see to it that each defeat calls them once.
 */
#include "entities/Enemy/EnemyRewards.h"

#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "economy/PartsCollectableView.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "entities/Enemy/ExperienceLabelView.h"
#include "entities/Enemy/WorldCanvasSpawning.h"
#include "entities/EnemyPackView.h"
#include "player/PlayerController.h"
#include "world/spawning/SpawnController.h"

namespace EnemyRewards {

using ObjectType = WorldTypes::ObjectType;

void PayExperience(engine::Vector2 enemyPosition, float experience) {
    // Without the character there is nobody to pay (enemies fought by bots in tests).
    PlayerController* player = PlayerController::Instance();
    // The character's cargo decides here too: with no slot left, no experience is paid and no
    // label appears.
    if (!player || player->RemainSlotCapacity() <= 0 || experience <= 0.0f)
        return;
    const engine::Vector3 p = player->transform().Position();
    const float dx = p.x - enemyPosition.x;
    const float dy = p.y - enemyPosition.y;
    const float reach = 1.5f * player->ZapRadius();
    // Compares squares to spare the root. With a zap radius of 4 the reach is 6, so an enemy 3
    // across and 4 up is paid for, since 25 is not above 36.
    if (dx * dx + dy * dy > reach * reach)
        return;
    const engine::Vector2 at{enemyPosition.x + engine::Random::Range(-3.0f, 3.0f),
                             enemyPosition.y + engine::Random::Range(-3.0f, 3.0f)};
    // The label is optional: if none can be spawned, the experience is still added.
    if (ExperienceLabelView* label = SpawnOnWorldCanvas<ExperienceLabelView>(ObjectType::ExperienceLabel, at))
        label->Initialized(static_cast<double>(experience));
    // The fraction is cut off for the character, while the label gets the full amount: 7.9 adds 7.
    player->AddExperience(static_cast<int>(experience));
}

void DropPieces(const EnemyPackView& pack, engine::Vector3 bodyPosition, engine::Vector3 groundPosition) {
    SpawnController* spawner = RequireInstance<SpawnController>("the drops of a defeated enemy");
    if (!spawner)
        return;
    const float multiplier = pack.GetFinalDropMultiplier();
    // The pack's own list: the row's drops and, while a mission asks, its items.
    for (const Currency& entry : pack.CurrencyDropData) {
        if (entry.Part <= 0)
            continue;
        // Worked out once, since all pieces of an entry are alike.
        const Currency piece = DropPieceOf(entry, multiplier);
        for (int i = 0; i < entry.Part; ++i) {
            PartsCollectableView* view = spawner->SpawnObject<PartsCollectableView>(
                ObjectType::PartsCollectable, engine::Vector2{bodyPosition.x, bodyPosition.y});
            // A piece that couldn't be spawned is skipped and the rest still drop.
            if (view)
                view->InitializeCollectableDrop(piece, bodyPosition, groundPosition,
                                                engine::Random::Range(6.0f, 12.0f), 30.0f, false,
                                                PartsCollectableView::CollectableSourceType::World);
        }
    }
}

// Each piece is rounded by itself, so the pieces needn't add up to the entry's value: 10 shared by
// 4 is 2.5, rounded to 2, together 8, while 14 gives 3.5, rounded to 4, together 16.
Currency DropPieceOf(const Currency& entry, float multiplier) {
    Currency piece;
    piece.CurrencyType = entry.CurrencyType;
    // nearbyint rounds in the default mode: to nearest, halves to the even neighbour.
    piece.Value =
        entry.Part > 0 ? std::nearbyint(multiplier * entry.Value / static_cast<float>(entry.Part)) : 0.0f;
    piece.Part = 1;
    if (entry.CurrencyType == CurrencyTypes::CurrencyType::Items)
        piece.ItemType = entry.ItemType;
    return piece;
}

}  // namespace EnemyRewards
