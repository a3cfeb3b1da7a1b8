#pragma once

#include "world/data/RoomTypes.h"

// The tutorial progress of one room. A completed Room0 record opens deferred saving.
struct TutorialSaveData {
    RoomTypes::RoomType RoomType = RoomTypes::RoomType::Room0;
    bool TutorialCompleted = false;
    bool CheckPointCompleted = false;
    int NumberOfItemPickedUp = 0;

    template <class V>
    void Fields(V& v) {
        v("RoomType", RoomType);
        v("TutorialCompleted", TutorialCompleted);
        v("CheckPointCompleted", CheckPointCompleted);
        v("NumberOfItemPickedUp", NumberOfItemPickedUp);
    }
};
