/*
 * Turns physics trigger callbacks into scene events and into the player's current world object.
 * While a served collider stays inside, each callback must pass the interval check and then the
 * tutorial check before the player is told and the enter event is raised. Leaving releases the
 * claim and raises the exit event. Update makes the next timed firing available.
 */
#include "world/objects/WorldObjectView.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/FurnaceView.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "world/WorldController.h"
#include "world/devices/SwitchView.h"

HOPLIN_REGISTER_COMPONENT(WorldObjectView);

HOPLIN_METHODS(WorldObjectView) {
    m.Add("UnloadPlayerParts", &WorldObjectView::UnloadPlayerParts);
}

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kPlayerBotTag = "PlayerBot";

}  // namespace

void WorldObjectView::Awake() {
    if (_worldObjectType == ObjectType::Switch)
        switch_ = gameObject().GetComponent<SwitchView>();
    if (_worldObjectType == ObjectType::Furance)
        furnace_ = gameObject().GetComponent<FurnaceView>();
    // The first firing doesn't wait for this timer, because _canTrigger starts out true.
    _triggerTimer = _triggerTime;
}

void WorldObjectView::Update() {
    const WorldController* world = WorldController::Instance();
    if (!_triggerPerTime || !world || !world->GamePlaying())
        return;
    // Time counts only while the game is playing. An unused firing stays available but doesn't
    // pile up: with an interval of 2 seconds, a player who arrives after 5 gets one firing and
    // then waits 2 seconds for the next.
    _triggerTimer -= engine::Time::DeltaTime();
    if (_triggerTimer <= 0.0f) {
        _canTrigger = true;
        _triggerTimer = 0.0f;
    }
}

FurnaceView* WorldObjectView::FurnaceType() const {
    return furnace_.Get();
}

bool WorldObjectView::Serves(const engine::Collider2D& other) const {
    return (_playerCanInteract && other.CompareTag(kPlayerTag)) ||
           (_playerBotCanInteract && other.CompareTag(kPlayerBotTag));
}

bool WorldObjectView::TutorialAllows() const {
    WorldData* world = SaveGameController::SavedWorld();
    // Without a saved world the area stays shut, even when it requires no tutorial.
    if (!world)
        return false;
    return !_requiredTutorialComplete || world->GetTutorialData(_roomTutorialType).TutorialCompleted;
}

// An enemy or a block standing in a timed area must not use up the firing that the player (or a
// bot) is waiting for, so only a collider the area serves counts.
void WorldObjectView::OnTriggerStay2D(engine::Collider2D& other) {
    if (!Serves(other))
        return;
    if (_triggerPerTime) {
        if (!_canTrigger)
            return;
        _canTrigger = false;
        _triggerTimer = _triggerTime;
    }
    if (!TutorialAllows())
        return;
    if (other.CompareTag(kPlayerTag)) {
        _playerInArea = true;
        if (PlayerController* player =
                RequireInstance<PlayerController>("the character's claim of a world object area"))
            player->SetInteractWorldObject(this, true);
    }
    // An untimed area raises this on every stay callback, not just on entry, so listeners must
    // cope with repeats. A bot raises it too, but never claims the area for the player.
    onEnterArea.Invoke();
}

void WorldObjectView::OnTriggerExit2D(engine::Collider2D& other) {
    // Neither the interval nor the tutorial is checked on the way out, so an exit event can come
    // without an enter event before it.
    if (!Serves(other))
        return;
    if (other.CompareTag(kPlayerTag)) {
        _playerInArea = false;
        if (PlayerController* player =
                RequireInstance<PlayerController>("the character's release of a world object area"))
            player->SetInteractWorldObject(this, false);
    }
    onExitArea.Invoke();
}

void WorldObjectView::UnloadPlayerParts() {
    // The stay callback sets this flag before it raises the enter event, so a listener gets
    // through; an event raised by a bot alone unloads nothing.
    if (!_playerInArea)
        return;
    if (PlayerController* player = RequireInstance<PlayerController>("unloading the character's parts"))
        player->UnloadParts(this);
}
