#pragma once

// Adds to the headless status line "equipped=HEAD,BODY,LEG,HAND" (the worn ids, None for an
// empty slot), "owned=N" (the pieces in the inventory) and "purchased=N" (the shop purchases
// recorded). Safe to call more than once: each application gets the fields once.
void RegisterShopStatusFields();
