#pragma once

#include "engine/reflect/EnumNames.h"

// The beam looks, keying the beam asset's rows; reachable as ZapperBeamView::ZapperBeamType
// once the beam view derives from this. The player uses PrimaryAttack to SideSleep; the
// charging pads, the helper bot and the repair animation use the others.
struct ZapperBeamTypes {
    enum class ZapperBeamType : int {
        None = 0,
        PrimaryAttack = 1,
        SideAttack = 2,
        Pull = 3,
        Repair = 4,
        PrimarySleep = 5,
        SideSleep = 6,
        Charging = 7,
        RepairStuble = 8,
        PullStuble = 9,
    };
    HOPLIN_NESTED_ENUM(ZapperBeamType, None, PrimaryAttack, SideAttack, Pull, Repair, PrimarySleep, SideSleep,
                       Charging, RepairStuble, PullStuble)
};
