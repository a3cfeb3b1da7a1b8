#pragma once

#include "economy/data/Currency.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class EnemyPackView;

// What a defeated enemy pays out, once: experience to a character close enough to see it
// fall, and its pack's drops as collectable pieces that fly from its body to the ground.
namespace EnemyRewards {

// The experience label and the experience itself, when the character stands within one and a
// half zap radii of the enemy and still has room in its cargo.
void PayExperience(engine::Vector2 enemyPosition, float experience);

// Every drop entry of the pack's list as its number of pieces, from the body's position to the
// ground below the enemy.
void DropPieces(const EnemyPackView& pack, engine::Vector3 bodyPosition, engine::Vector3 groundPosition);

// One collectable piece of a drop entry: its value shared by its pieces, halves to even.
Currency DropPieceOf(const Currency& entry, float multiplier);

}  // namespace EnemyRewards
