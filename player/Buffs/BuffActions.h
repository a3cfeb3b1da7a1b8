#pragma once

#include "foundation/data/BuffTypes.h"

class PlayerBuffs;

// What each buff switches on in the character, the world and the interface when it starts,
// and off when it ends. Buffs without an action here are only read by their users.
namespace BuffActions {

void Start(PlayerBuffs& buffs, BuffTypes::BuffType type);
void End(PlayerBuffs& buffs, BuffTypes::BuffType type);

}  // namespace BuffActions
