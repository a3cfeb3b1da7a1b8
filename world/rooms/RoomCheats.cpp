/*
 * Carries out the two room cheats, filling the wallet and opening the rooms; each asks
 * DeveloperMode first and does nothing when refused.
 */
#include "world/rooms/RoomCheats.h"

#include "devtools/DeveloperMode.h"
#include "devtools/logging/Debug.h"
#include "economy/CurrencyController.h"
#include "world/rooms/RoomController.h"

void RoomCheats::AddCurrency() {
    if (DeveloperMode::Refuses("the currency cheat"))
        return;
    CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet) {
        Debug::LogWarning("Developer cheat: no wallet; no currency is added");
        return;
    }
    // Reached only with a wallet at hand, so a call that stops earlier leaves god mode as it was.
    godMode_ = true;
    using Type = CurrencyTypes::CurrencyType;
    for (const Type key : {Type::LootBoxKeyTier1, Type::LootBoxKeyTier2, Type::LootBoxKeyTier3}) {
        // One call adds at most one portion per key: 4 keys become 9, while 5 stay 5.
        if (wallet->GetPlayerCurrencyFloat(key) < kCheatKeysBelow)
            wallet->AddPlayerCurrency(key, kCheatKeysAdded);
    }
    for (const Type currency :
         {Type::AcornCurrency, Type::DiamondCurrency, Type::YellowCheeseCurrency, Type::WhiteCheeseCurrency,
          Type::OrangeCheeseCurrency, Type::BlueCheeseCurrency}) {
        if (wallet->GetPlayerCurrencyFloat(currency) < kCheatCurrencyBelow)
            wallet->AddPlayerCurrency(currency, kCheatCurrencyAdded);
    }
}

void RoomCheats::UnlockAllRooms() {
    if (DeveloperMode::Refuses("the all-rooms cheat"))
        return;
    // The view list supplies the rooms, so a room without a view is not unlocked.
    for (const engine::Ref<RoomView>& view : rooms_._areaViewList) {
        if (view)
            rooms_.UnlockRoom(view->GetRoomType(), false);
    }
}
