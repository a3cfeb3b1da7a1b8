#pragma once

// Adds the character's load to the headless status line as "cargo=3/5" (carried pieces over the
// slot capacity). Safe to call more than once: each application gets the field once.
void RegisterCargoStatusField();
