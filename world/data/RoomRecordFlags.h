#pragma once

#include "foundation/data/RoomSaveData.h"

// The two flags of a saved room record: the first room's end and a met gate objective mark the
// objective, the first room's end and the unlocks open the room. Every change of them goes
// through here; the flags only ever turn on. Nothing here saves.
namespace RoomRecordFlags {

inline void MeetObjective(RoomSaveData& record) {
    record.RoomObjectiveMet = true;
}

inline void Unlock(RoomSaveData& record) {
    record.RoomUnlocked = true;
}

}  // namespace RoomRecordFlags
