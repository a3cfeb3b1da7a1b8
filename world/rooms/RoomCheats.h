#pragma once

class RoomController;

// The developer aids of the rooms: god mode (a room whose objectives are met opens its gates
// without the camera's visit) and the cheats, which a release build refuses. The currency cheat
// turns god mode on and tops the wallet up: 5 of each loot-box key below 5, 10,000,000 of each
// currency below 1,000,000,000.
class RoomCheats {
public:
    static constexpr float kCheatKeysBelow = 5.0f;
    static constexpr float kCheatKeysAdded = 5.0f;
    static constexpr float kCheatCurrencyBelow = 1000000000.0f;
    static constexpr float kCheatCurrencyAdded = 10000000.0f;

    explicit RoomCheats(RoomController& rooms) : rooms_(rooms) {}

    bool GodMode() const { return godMode_; }
    void SetGodMode(bool on) { godMode_ = on; }
    void AddCurrency();
    // Every room's gate opens, without the camera's visit.
    void UnlockAllRooms();
    // The player-stat dropdown's choice, kept for a stat cheat that does not exist yet.
    void SetDropDownPlayerStat(int index) { dropDownMatchedRoomOption_ = index; }
    int DropDownMatchedRoomOption() const { return dropDownMatchedRoomOption_; }

private:
    RoomController& rooms_;
    bool godMode_ = false;
    int dropDownMatchedRoomOption_ = 0;
};
