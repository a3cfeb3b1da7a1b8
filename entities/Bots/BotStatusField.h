#pragma once

// Adds the bots to the headless status line:
//   "bots=collector:AwaitPlayer,helper:Deactivete,terminator:Deactivate" (each bot's state, "none"
//   for a bot missing from the scene) and "bot_cargo=collector:2,helper:0" (pieces carried).
// Safe to call more than once: each application gets the fields once.
void RegisterBotStatusField();
