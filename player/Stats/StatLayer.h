#pragma once

// One layer of the character's numbers (the base row of its level, or its bought upgrades).
// Unscaled table values: distances and speeds become world units only in PlayerStatSheet.
struct StatLayer {
    float Health = 0.0f;
    float HealthRegen = 0.0f;
    float MoveSpeed = 0.0f;
    int SlotCapacity = 0;
    float ZapStrength = 0.0f;
    float ZapRadius = 0.0f;
    int SideZapper = 0;
    float PullStrength = 0.0f;
    float RepairStrength = 0.0f;
    float PrimaryBeamMultiplier = 0.0f;
    float SideZapStrength = 0.0f;
    float SleepBeamMultiplier = 0.0f;
};

// What the prototype lab adds to the character itself; its robot upgrades belong to the robots.
struct LabStatLayer {
    float MoveSpeed = 0.0f;
    int SlotCapacity = 0;
};
