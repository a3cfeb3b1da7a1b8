#pragma once

#include "world/data/RoomTypes.h"

// The developer cheats behind the options panel's developer section. Each one changes the game
// at once and answers whether it ran: outside a developer build every one is refused (logged
// once) and changes nothing. Closing the panel afterwards is the section's business.
namespace DeveloperCheats {

using RoomType = RoomTypes::RoomType;

// Fills the wallet (the room controller's currency cheat) and says so.
bool AddCurrency();
// Opens every room and says so.
bool UnlockAllRooms();
// Shows the mission panel's skip button and says so.
bool EnableMissionSkip();
// Heals the character to full.
bool ResetHealth();
// Takes off every equipped item and forgets owned equipment, purchases and free loot-box claims.
bool ResetShop();
// Completes the mission chain up to the room (the mission controller's jump).
bool CompleteMission(RoomType room);
// The room the game counts as reached.
bool MatchPlayerRoomProgression(RoomType room);
// Moves the character to the room's arrival point.
bool TeleportPlayer(RoomType room);
// The hint line over the character, in the developer's colour.
void ShowHint(const char* text);

}  // namespace DeveloperCheats
