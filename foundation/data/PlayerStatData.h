#pragma once

// The player character's base stats at one player level.
struct PlayerStatData {
    // Experience needed at this level to reach the next.
    double ExperienceNeeded = 0.0;
    float Health = 0.0f;
    float MoveSpeed = 0.0f;
    int SlotCapacity = 0;
    float ZapStrength = 0.0f;
    float ZapRadius = 0.0f;
    float PullStrength = 0.0f;
    float RepairStrength = 0.0f;
    // Number of side beams.
    int SideZapper = 0;
    float PrimaryBeamMultiplier = 0.0f;
    float SideBeamMultiplier = 0.0f;
    float SleepBeamMultiplier = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("ExperienceNeeded", ExperienceNeeded);
        v("Health", Health);
        v("MoveSpeed", MoveSpeed);
        v("SlotCapacity", SlotCapacity);
        v("ZapStrength", ZapStrength);
        v("ZapRadius", ZapRadius);
        v("PullStrength", PullStrength);
        v("RepairStrength", RepairStrength);
        v("SideZapper", SideZapper);
        v("PrimaryBeamMultiplier", PrimaryBeamMultiplier);
        v("SideBeamMultiplier", SideBeamMultiplier);
        v("SleepBeamMultiplier", SleepBeamMultiplier);
    }
};
