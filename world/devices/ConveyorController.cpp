/*
 * Circulates a fixed set of items between an active list, which is moved each physics step, and a
 * waiting list of hidden ones. Start puts every item on the belt and derives the direction; after
 * that FixedUpdate spawns and moves. Replacements come in one of two ways: in even-space mode an
 * item that passes the end is replaced at once, otherwise a timer with random delays brings
 * waiting items back. Pushing the player is a separate path, driven by the trigger callbacks and
 * not by the movement step.
 */
#include "world/devices/ConveyorController.h"

#include <algorithm>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "foundation/extensions/ListExtension.h"
#include "player/PlayerController.h"
#include "world/devices/ConveyorObjectView.h"

HOPLIN_REGISTER_COMPONENT(ConveyorController);

HOPLIN_METHODS(ConveyorController) {
    m.Add("Activate", &ConveyorController::Activate);
    m.Add("Deactivate", &ConveyorController::Deactivate);
}

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kMaxTiltDegrees = 75.0f;

// Dropping z keeps distances and directions in the plane, whatever depth the scene objects have.
engine::Vector3 Flat(engine::Vector3 v) {
    return {v.x, v.y, 0.0f};
}

}  // namespace

void ConveyorController::Awake() {
    // PushPlayer hands this collider to the player along with the push, and does nothing without
    // it.
    _currentCollider = gameObject().GetComponent<engine::BoxCollider2D>();
    if (_enableInteractWithEntity && !_currentCollider)
        Debug::LogWarning(
            "Conveyor '" + gameObject().Name() + "' has no box collider; it will not push the player.", this);
    if (!_spawnPointTransform || !_despawnPointTransform)
        Debug::LogWarning(
            "Conveyor '" + gameObject().Name() + "' misses its spawn or despawn point; it stands still.",
            this);
}

void ConveyorController::Start() {
    _activeObjectList.clear();
    _inActiveObjectList.clear();
    const engine::Vector3 spawn =
        _spawnPointTransform ? Flat(_spawnPointTransform->Position()) : engine::Vector3{};
    const engine::Vector3 despawn = _despawnPointTransform ? Flat(_despawnPointTransform->Position()) : spawn;
    _directionVector3 = (despawn - spawn).Normalized();
    // The check for an empty list avoids a division by zero. A 12-unit belt with 4 entries gets a
    // spacing of 3, placing items at 0, 3, 6 and 9; the end itself stays free, so the gap to a
    // recycled item is also about 3.
    if (_initialAllObjectWithEvenSpace && !_conveyorObjectType.empty())
        _spaceBetween =
            engine::Vector3::Distance(spawn, despawn) / static_cast<float>(_conveyorObjectType.size());

    for (size_t i = 0; i < _conveyorObjectType.size(); ++i) {
        ConveyorObjectView* item = _conveyorObjectType[i].Get();
        // An empty entry is skipped but still counts in the size and the index, so its slot on the
        // belt stays vacant.
        if (!item)
            continue;
        _activeObjectList.emplace_back(item);
        item->ConveyorObjectGameObject().SetActive(true);
        if (_enableObjectRotation)
            Tilt(*item);
        engine::Transform& place = item->ConveyorObjectTransform();
        // Spreads the items over the x range between the two points, with a random y around the
        // spawn point. This test comes first, so it decides the places even when the even-space
        // flag is also set. With neither flag, items stay where the scene put them.
        if (_initialAllObjectAtSpawnPoint) {
            const float y =
                spawn.y + engine::Random::Range(-_spawnMaxRadiusVector2.y, _spawnMaxRadiusVector2.y);
            place.SetPosition({engine::Random::Range(spawn.x, despawn.x), y, 0.0f});
        } else if (_initialAllObjectWithEvenSpace) {
            place.SetPosition(spawn + _directionVector3 * (_spaceBetween * static_cast<float>(i)));
        }
    }
    _nextSpawnDuration = GetNextSpawnDelay();
}

float ConveyorController::GetNextSpawnDelay() const {
    return engine::Random::Range(_spawnIntervalRangeVector2.x, _spawnIntervalRangeVector2.y);
}

// Without a player the answer is false, and an empty room list matches no room, so the belt stands
// still in both cases.
bool ConveyorController::RunsInPlayersRoom() const {
    const PlayerController* player = PlayerController::Instance();
    return player && std::find(_activeRooms.begin(), _activeRooms.end(), player->CurrentRoomType()) !=
                         _activeRooms.end();
}

void ConveyorController::FixedUpdate() {
    if (!RunsInPlayersRoom())
        return;
    const float seconds = engine::Time::FixedDeltaTime();
    // Even-space mode needs no timer, because MoveObjects replaces each despawned item itself.
    if (!_initialAllObjectWithEvenSpace) {
        _spawnTimer += seconds;
        if (_spawnTimer >= _nextSpawnDuration) {
            SpawnObject();
            // The surplus is dropped, not carried over: with steps of 0.02 s and a delay of 0.05 s
            // the spawn comes at 0.06 s and counting restarts from zero. It restarts too when no
            // item was waiting.
            _spawnTimer = 0.0f;
            _nextSpawnDuration = GetNextSpawnDelay();
        }
    }
    // Moving after spawning means an item brought in by the timer takes its first step right away.
    MoveObjects(seconds);
}

// Items spawned at once for a despawned one join the end of the list and ride from the next step.
void ConveyorController::MoveObjects(float seconds) {
    const engine::Vector3 step = _directionVector3 * (_conveyorSpeed * seconds);
    // Bounds the loop to the items present at the start. With A, B, C and A passing the end, the
    // list becomes B, C, A; the two visits left go to B and C, and A is not moved twice.
    size_t remaining = _activeObjectList.size();
    size_t i = 0;
    while (remaining > 0 && i < _activeObjectList.size()) {
        --remaining;
        ConveyorObjectView* item = _activeObjectList[i].Get();
        if (!item) {
            // Erasing shifts the next item to index i, so i must not advance.
            _activeObjectList.erase(_activeObjectList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Transform& place = item->ConveyorObjectTransform();
        place.SetPosition(place.Position() + step);
        if (!PassedTheEnd(*item)) {
            ++i;
            continue;
        }
        // The item leaves the list here, so the next one now sits at i and still gets its step.
        DespawnObject(*item);
        if (_initialAllObjectWithEvenSpace)
            SpawnObject();
    }
}

bool ConveyorController::PassedTheEnd(const ConveyorObjectView& item) const {
    if (!_despawnPointTransform)
        return false;
    const engine::Vector3 toEnd =
        Flat(_despawnPointTransform->Position()) - Flat(item.ConveyorObjectTransform().Position());
    // The product turns negative once the end point lies behind the item. For direction (1, 0) and
    // an end at x = 10, an item at 10.5 gives -0.5 and has passed, while one exactly at 10 gives 0
    // and has not. Sideways offset does not matter.
    return engine::Vector3::Dot(toEnd, _directionVector3) < 0.0f;
}

void ConveyorController::SpawnObject() {
    // Destroyed items have to go first, because the one drawn below is dereferenced without a
    // check.
    std::erase_if(_inActiveObjectList, [](const engine::Ref<ConveyorObjectView>& item) { return !item; });
    if (_inActiveObjectList.empty() || !_spawnPointTransform)
        return;
    ConveyorObjectView* item = ListExtension::GetAndRemoveRandomItem(_inActiveObjectList).Get();
    const engine::Vector3 spawn = Flat(_spawnPointTransform->Position());
    const engine::Vector3 offset{engine::Random::Range(-_spawnMaxRadiusVector2.x, _spawnMaxRadiusVector2.x),
                                 engine::Random::Range(-_spawnMaxRadiusVector2.y, _spawnMaxRadiusVector2.y),
                                 0.0f};
    item->ConveyorObjectTransform().SetPosition(spawn + offset);
    _activeObjectList.emplace_back(item);
    if (_enableObjectRotation)
        Tilt(*item);
    // Shown last, so that the item appears already placed and tilted and not at the spot where it
    // was despawned.
    item->ConveyorObjectGameObject().SetActive(true);
}

void ConveyorController::DespawnObject(ConveyorObjectView& item) {
    std::erase_if(_activeObjectList,
                  [&item](const engine::Ref<ConveyorObjectView>& held) { return held.Get() == &item; });
    // Keeps an item from waiting twice; a second entry could be drawn while the item is already
    // riding.
    const bool waiting =
        std::any_of(_inActiveObjectList.begin(), _inActiveObjectList.end(),
                    [&item](const engine::Ref<ConveyorObjectView>& held) { return held.Get() == &item; });
    if (!waiting)
        _inActiveObjectList.emplace_back(&item);
    item.ConveyorObjectGameObject().SetActive(false);
}

// Sets the angle instead of adding to it, so repeated trips do not build up rotation.
void ConveyorController::Tilt(ConveyorObjectView& item) const {
    item.ConveyorObjectTransform().SetLocalEulerAngles(
        {0.0f, 0.0f, engine::Random::Range(-kMaxTiltDegrees, kMaxTiltDegrees)});
}

// The tag is read from the rigidbody's object, so a collider on a child of the player counts as
// well.
bool ConveyorController::IsPlayer(const engine::Collider2D& other) {
    const engine::GameObject* body = other.AttachedRigidbodyObject();
    return body && body->CompareTag(kPlayerTag);
}

void ConveyorController::OnTriggerEnter2D(engine::Collider2D& other) {
    // The push is the belt's velocity at the moment of entry: speed 2 along (0, -1) gives (0, -2).
    // It is not refreshed while the player stays on the belt.
    if (_enableInteractWithEntity && IsPlayer(other))
        PushPlayer({_conveyorSpeed * _directionVector3.x, _conveyorSpeed * _directionVector3.y});
}

void ConveyorController::OnTriggerExit2D(engine::Collider2D& other) {
    if (_enableInteractWithEntity && IsPlayer(other))
        PushPlayer({});
}

// A belt switched off under the player never sees the player leave; without this the push would
// stay on the character for good.
void ConveyorController::OnDisable() {
    if (_pushingPlayer)
        PushPlayer({});
}

void ConveyorController::PushPlayer(engine::Vector2 push) {
    PlayerController* player = PlayerController::Instance();
    if (!player || !_currentCollider)
        return;
    player->SetWorldObjectEffect(_currentCollider.Get(), push);
    // Updated only after the push was handed over. A zero push clears it, which tells OnDisable
    // that nothing is left to undo.
    _pushingPlayer = push.x != 0.0f || push.y != 0.0f;
}
