// The room controller's answers about repairables, pull blocks, furnaces and the disco party,
// and the warning pop-up it shows.

#include <algorithm>
#include <cstdint>

#include "economy/FurnaceView.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"
#include "world/rooms/RoomController.h"

namespace {

// A snapshot of what the world holds at the time of the call; objects created later are not in it.
template <class T>
std::vector<engine::Ref<T>> EveryInScene() {
    std::vector<T*> found;
    engine::World::Get().FindObjectsOfType(found, true);
    return {found.begin(), found.end()};
}

// Keeps list order and drops entries whose Ref yields null before keep sees them, so the
// predicates can take a reference. The result holds raw pointers, meant for use at once rather
// than for storing.
template <class T, class Keep>
std::vector<T*> Matching(const std::vector<engine::Ref<T>>& list, Keep keep) {
    std::vector<T*> result;
    for (const engine::Ref<T>& entry : list) {
        if (T* object = entry.Get(); object && keep(*object))
            result.push_back(object);
    }
    return result;
}

// An object in its repair cooldown does not count as unrepaired, although it is not activated
// either.
bool IsUnrepaired(const RepairObjectView& repairable) {
    return !repairable.IsActivated() && !repairable.IsInRepairCooldown();
}

// Leaves out the square root, since comparing squares gives the same order: offsets of 3 and 4
// yield 25 rather than 5. Only x and y count, and a furnace without a focus is measured from its
// own position.
float SquaredDistanceToFocus(const FurnaceView& furnace, float x, float y) {
    const engine::Transform* focus = furnace.FurnaceFocusTransform();
    const engine::Vector3 p = focus ? focus->Position() : furnace.transform().Position();
    return (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
}

}  // namespace

// The tag queries below read these two lists and never search the scene themselves, so this must
// run before them, and again when objects that appeared later should be found.
void RoomController::CollectRoomObjects() {
    repairObjectList_ = EveryInScene<RepairObjectView>();
    pullObjectList_ = EveryInScene<PullObjectView>();
}

FurnaceView* RoomController::Furnace() const {
    return _furnaceView.Get();
}

FurnaceView* RoomController::MiniFurnace() const {
    return _minifurnaceView.Get();
}

std::vector<RepairObjectView*> RoomController::GetAllRepairObject(std::string_view tag) const {
    return Matching(repairObjectList_, [tag](const RepairObjectView& repairable) {
        return repairable.RepairObjectTag() == tag;
    });
}

std::vector<RepairObjectView*> RoomController::GetUnRepairRepairObject(std::string_view tag) const {
    return Matching(repairObjectList_, [tag](const RepairObjectView& repairable) {
        return repairable.RepairObjectTag() == tag && IsUnrepaired(repairable);
    });
}

// Repairables without a root transform are left out, so the result can be shorter than that of
// GetUnRepairRepairObject and the two must not be matched by index.
std::vector<engine::Transform*> RoomController::GetUnRepairRepairObjectTransform(std::string_view tag) const {
    std::vector<engine::Transform*> roots;
    for (const RepairObjectView* repairable : GetUnRepairRepairObject(tag)) {
        if (engine::Transform* root = repairable->RepairObjectRootTransform())
            roots.push_back(root);
    }
    return roots;
}

// Works from its own list instead of a tag, and tests activation alone: a satellite in its repair
// cooldown is still returned, unlike in GetUnRepairRepairObject. Satellites that share a root give
// one entry.
std::vector<engine::Transform*> RoomController::GetUnRepairedSatellite() const {
    std::vector<engine::Transform*> roots;
    for (const engine::Ref<RepairObjectView>& satellite : _satelliteMissionRepairObjectList) {
        engine::Transform* root =
            satellite && !satellite->IsActivated() ? satellite->RepairObjectRootTransform() : nullptr;
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
    }
    return roots;
}

std::vector<PullObjectView*> RoomController::GetAllPullObjects(std::string_view tag) const {
    return Matching(pullObjectList_,
                    [tag](const PullObjectView& block) { return block.PullObjectTag() == tag; });
}

std::vector<PullObjectView*> RoomController::GetAllPullablePullObjects(std::string_view tag) const {
    return Matching(pullObjectList_, [tag](const PullObjectView& block) {
        return block.PullObjectTag() == tag && !block.IsLock();
    });
}

// A furnace competes only if its object is active in the hierarchy and it reports itself active;
// with no such furnace the result is null, which callers must expect.
FurnaceView* RoomController::GetNearestFurnace(float x, float y) const {
    FurnaceView* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (FurnaceView* furnace : {_furnaceView.Get(), _minifurnaceView.Get()}) {
        if (!furnace || !furnace->gameObject().ActiveInHierarchy() || !furnace->IsActive())
            continue;
        const float distance = SquaredDistanceToFocus(*furnace, x, y);
        // The first candidate is taken whatever its distance, so the starting 0 is never compared.
        // The strict comparison leaves a tie with _furnaceView, which comes first: at 25 and 25
        // the mini furnace loses.
        if (!nearest || distance < nearestDistance) {
            nearest = furnace;
            nearestDistance = distance;
        }
    }
    return nearest;
}

BuffUIButtonView* RoomController::GetDiscoBuff() const {
    return _discoBuffView.Get();
}

BuffUIButtonView* RoomController::GetSleepBeamBuff() const {
    return _sleepBeamBuffView.Get();
}

// Only the button is told to hide; this does not take the buff from the player.
void RoomController::TempHideDiscoBuff() {
    if (BuffUIButtonView* button = _discoBuffView.Get())
        button->ShowBuff(false);
}

// Answers from the saved start times, not from the player's buff or discoAppearanceOn_. The first
// Disco record in the save decides, and later ones are not looked at.
bool RoomController::IsDiscoEventActive() const {
    const WorldData* world = SaveGameController::SavedWorld();
    const AssetController* assets = AssetController::Instance();
    if (!world || !assets)
        return false;
    // May be null when the table has no Disco entry; the duration then counts as 0 further down.
    const GameEventData* event = assets->GameEventAsset.GameEventDictionary.Find(EventType::Disco);
    for (const GameEventSaveData& record : world->GameEventSaveDataList) {
        if (record.EventType != EventType::Disco)
            continue;
        // Must come before the maximum is taken: on an empty list max_element returns the end
        // iterator, which may not be dereferenced.
        if (record.EventStartTimeList.empty())
            return false;
        // The largest value is searched for, so the list need not be in order of time.
        const std::int64_t latest =
            *std::max_element(record.EventStartTimeList.begin(), record.EventStartTimeList.end());
        // The cast drops the fraction, so 90.5 becomes 90. With starts at 1000 and 4000 and a
        // duration of 600, the event is active up to second 4599 and over at 4600.
        const auto duration = static_cast<std::int64_t>(event ? event->EventDuration : 0.0f);
        return engine::WallClock::UtcNowSeconds() < latest + duration;
    }
    return false;
}

// ---------------------------------------------------------------- warning pop-up

void RoomController::ShowWarning(int titleID, int messageID, int confirmMessageID, float showDuration) {
    // The callback captures this, and the pop-up is a member of the same controller. A tap comes
    // back through OnTapWarning, which closes it.
    _warningPopUp.Show(titleID, messageID, confirmMessageID, showDuration, [this] { OnTapWarning(); });
}

void RoomController::OnTapWarning() {
    _warningPopUp.Close();
}
