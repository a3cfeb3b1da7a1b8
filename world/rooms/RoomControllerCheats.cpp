/*
 * Developer shortcuts on the room controller: one tops up keys and currencies, one opens the
 * rooms, and one stores a drop-down choice. The two cheats ask DeveloperMode::Refuses first and
 * change nothing when it refuses.
 */
#include "devtools/DeveloperMode.h"
#include "devtools/logging/Debug.h"
#include "economy/CurrencyController.h"
#include "world/rooms/RoomController.h"

void RoomController::AddCurrency() {
    if (DeveloperMode::Refuses("the currency cheat"))
        return;
    CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet) {
        Debug::LogWarning("Developer cheat: no wallet; no currency is added");
        return;
    }
    // Set only past both early returns, so a refusal or a missing wallet leaves the flag as it
    // was.
    godMode_ = true;
    using Type = CurrencyTypes::CurrencyType;
    for (const Type key : {Type::LootBoxKeyTier1, Type::LootBoxKeyTier2, Type::LootBoxKeyTier3}) {
        // The balance is tested before each addition, so repeated calls stop adding a key once its
        // balance has reached kCheatKeysBelow.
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

void RoomController::UnlockAllRooms() {
    if (DeveloperMode::Refuses("the all-rooms cheat"))
        return;
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (view)
            UnlockRoom(view->GetRoomType(), false);
    }
}

void RoomController::DevModeUpdateDropDownPlayerStat(int index) {
    _dropDownMatchedRoomOption = index;
}
