#pragma once

// Adds the wallet's balances to the headless status line as
// "banked=AcornCurrency:120,DiamondCurrency:3" ("none" while nothing is banked). Safe to call
// more than once: each application gets the field once.
void RegisterWalletStatusField();
