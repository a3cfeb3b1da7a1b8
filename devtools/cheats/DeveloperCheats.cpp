/*
 * Each cheat first asks DeveloperMode::Refuses, then looks up the live controllers it needs and
 * hands them the work. A cheat that gets past the refusal answers true even when a controller is
 * missing and nothing changes, so the result tells whether the cheat was allowed, not whether it
 * had an effect. The cheats that edit saved data directly also request the save themselves.
 */
#include "devtools/cheats/DeveloperCheats.h"

#include "devtools/DeveloperMode.h"
#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/Equipment/Equipping.h"
#include "economy/LootBoxes/LootBoxAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIPanelView.h"
#include "economy/Shop/ShopPurchases.h"
#include "foundation/data/ColorAsset.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/SaveGameData.h"
#include "player/PlayerController.h"
#include "services/RemoteConfigController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace DeveloperCheats {

namespace {

// Most rooms are entered at their first point; the second room's first point lies under its
// conveyor, so it is entered at its seventh.
RoomSpawnPointTypes::RoomSpawnPointType ArrivalPointOf(RoomType room) {
    return room == RoomType::Room2 ? RoomSpawnPointTypes::RoomSpawnPointType::SpawnPoint7
                                   : RoomSpawnPointTypes::RoomSpawnPointType::SpawnPoint1;
}

}  // namespace

// Does not ask DeveloperMode itself; the cheats here call it only after their own refusal check.
// Without a player no hint is shown.
void ShowHint(const char* text) {
    if (PlayerController* player = RequireInstance<PlayerController>("the developer hint"))
        player->ShowHint(text, ColorAsset::PresetName(ColorAsset::ColorGradientType::CheeseYellow), true,
                         true);
}

bool AddCurrency() {
    if (DeveloperMode::Refuses("the currency cheat"))
        return false;
    ShowHint("<size=75%>DEV: CURRENCY ADDED</size>");
    if (RoomController* rooms = RequireInstance<RoomController>("the currency cheat"))
        rooms->AddCurrency();
    return true;
}

bool UnlockAllRooms() {
    if (DeveloperMode::Refuses("the all-rooms cheat"))
        return false;
    ShowHint("<size=75%>DEV: ALL ROOM UNLOCKED</size>");
    if (RoomController* rooms = RequireInstance<RoomController>("the all-rooms cheat"))
        rooms->UnlockAllRooms();
    return true;
}

bool EnableMissionSkip() {
    if (DeveloperMode::Refuses("the mission skip button"))
        return false;
    ShowHint("<size=75%>DEV: ENABLED MISSION SKIP</size>");
    // Either the controller or its panel may be absent; both cases end in a null panel and leave
    // the button as it is.
    const MissionController* missions = RequireInstance<MissionController>("the mission skip button");
    if (MissionUIPanelView* panel = missions ? missions->GetMissionUIPanelView() : nullptr)
        panel->EnableMissionSkip(true);
    return true;
}

bool ResetHealth() {
    if (DeveloperMode::Refuses("the heal cheat"))
        return false;
    // Passes the whole maximum, not the missing part, so the current health need not be known
    // here.
    if (PlayerController* player = RequireInstance<PlayerController>("the heal cheat"))
        player->RestoreHealth(player->MaxHealth());
    return true;
}

bool ResetShop() {
    if (DeveloperMode::Refuses("the shop reset"))
        return false;
    // data points at the controller's own save data, not at a copy, so the calls below edit what
    // the next save writes.
    SaveGameController* saves = RequireInstance<SaveGameController>("the shop reset");
    ::SaveGameData* data = saves ? &saves->SaveGameData() : nullptr;
    if (!data) {
        Debug::LogWarning("Developer cheat: no save data; the shop is not reset");
        return true;
    }
    // With the equipped record emptied nothing stays worn; the stats screen reads it when shown.
    Equipping::ForgetAllEquipment(*data);
    // All three records are emptied before either save is requested, so no save can be asked for
    // with the shop half reset.
    ShopPurchases::ForgetAll(data->PurchaseItemData);
    LootBoxAsset::ForgetFreeClaims(data->lootBoxFreeClaimData);
    SaveGameController::RequestSave(false);
    RemoteConfigController::RequestSaveCloudIfPresent(RemoteConfigController::CloudSaveType::Inventory);
    return true;
}

bool CompleteMission(RoomType room) {
    if (DeveloperMode::Refuses("the mission jump"))
        return false;
    if (MissionController* missions = RequireInstance<MissionController>("the mission jump"))
        missions->MissionCompleteToRoom(room);
    return true;
}

bool MatchPlayerRoomProgression(RoomType room) {
    if (DeveloperMode::Refuses("the progression cheat"))
        return false;
    // With no saved world there is nothing to set, and no save is requested either.
    if (WorldData* world = SaveGameController::SavedWorld()) {
        world->Progression().Set(room);
        SaveGameController::RequestSave(false);
    }
    return true;
}

bool TeleportPlayer(RoomType room) {
    if (DeveloperMode::Refuses("the teleport cheat"))
        return false;
    PlayerController* player = RequireInstance<PlayerController>("the teleport cheat");
    RoomController* rooms = RequireInstance<RoomController>("the teleport cheat");
    // Each lookup passes a null on to the next, so a missing controller, room view, spawn point or
    // transform all end as a null target and one check covers them. A target that is not null also
    // proves that rooms is not null, which is why rooms is used below without a check of its own.
    const RoomView* view = rooms ? rooms->GetRoomView(room) : nullptr;
    const AreaSpawnPointData* point = view ? view->GetAreaSpawnPointData(ArrivalPointOf(room)) : nullptr;
    const engine::Transform* target = point ? point->SpawnPointTransform() : nullptr;
    if (!player || !target) {
        Debug::LogWarning("Developer cheat: " + std::string(engine::EnumName(room)) +
                          " has no arrival point; the character stays");
        return true;
    }
    // The order matters: the previous room is read from the current one, so after a swap both
    // would name the destination.
    player->SetPreviousRoomType(player->CurrentRoomType());
    player->SetCurrentRoomType(room);
    // Only x and y are handed on; the arrival point's depth is dropped.
    const engine::Vector3 at = target->Position();
    rooms->TeleportPlayer(at.x, at.y);
    return true;
}

}  // namespace DeveloperCheats
