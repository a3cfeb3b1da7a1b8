/*
 * Scans the world around a point and collects what lies there, nearest first. Cargo pieces are
 * sent off with the given transmitter and bucket, and their value is added to the carried list
 * until it reaches capacity. Acorns are credited through their own call and take no room.
 */
#include "entities/Bots/BotDropPickup.h"

#include "economy/PartsCollectableView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "entities/Bots/BotOrdering.h"
#include "world/WorldController.h"

namespace BotDropPickup {
namespace {

using ItemType = CurrencyTypes::ItemType;

constexpr float kAcornReach = 15.0f;

bool IsCargoPiece(ItemType kind) {
    return kind == ItemType::MetalParts || kind == ItemType::DiamondParts ||
           kind == ItemType::YellowCheeseParts || kind == ItemType::WhiteCheeseParts;
}

// Ignores z, and stays squared because ordering and reach tests need no root.
float SquaredDistance(engine::Vector2 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

int Collect(engine::Vector2 centre, float radius, int layerMask, int capacity, std::vector<Currency>& carried,
            engine::Transform* transmitter, engine::Transform* bucket) {
    WorldController* world = WorldController::Instance();
    if (!world)
        return 0;
    auto found = world->ScanObjectOptimized(centre, radius, layerMask);
    auto& objects = *found;
    // The order decides who gets the last places: with capacity 5 and 4 carried, only the nearest
    // eligible piece is taken.
    BotOrdering::StableInsertionSort(objects, [&](const engine::GameObject* object) {
        return SquaredDistance(centre, object->transform().Position());
    });
    int taken = 0;
    for (engine::GameObject* object : objects) {
        PartsCollectableView* piece = object->GetComponent<PartsCollectableView>();
        if (!piece || piece->CurrentState() != PartsCollectableTypes::StateType::Collectable)
            continue;
        const ItemType kind = piece->CurrentCollectableType();
        if (kind == ItemType::PickableAcorn) {
            // Measured to the parts' own transform, not the object's used for sorting. An acorn 14
            // away passes, as 196 is at most 225.
            if (SquaredDistance(centre, piece->PartsTransform().Position()) <= kAcornReach * kAcornReach)
                piece->SetItemCollectByPlayer();
            continue;
        }
        // Skips rather than ends the loop when full, since acorns farther out can still be
        // collected.
        if (!IsCargoPiece(kind) || piece->isCollected() || static_cast<int>(carried.size()) >= capacity)
            continue;
        piece->SetPartsCollectByPlayer(transmitter, bucket);
        carried.push_back(piece->CurrencyValue());
        ++taken;
    }
    // Counts the cargo added by this call, without acorns or earlier cargo.
    return taken;
}

}  // namespace BotDropPickup
