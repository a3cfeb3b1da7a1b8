/*
 * Runs the collector as a state machine: await the player, drive to the player, take the pieces,
 * drive to a furnace, unload, and await again. FixedUpdate counts the timers, lets Check decide at
 * intervals and then has DriveAlongPath move the body and turn arrivals into new states.
 * UpdateFinalDestinationPosition picks the goal from the current state and replans the route, so
 * it has to run after the state is set. _botTimer and _waitTimer time the standing states and
 * count as expired once below zero. LateUpdate derives the look from state and velocity.
 */
#include "entities/Bots/CollectorBotController.h"

#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "entities/Bots/BotBody.h"
#include "entities/Bots/BotFurnaceUnload.h"
#include "entities/Bots/BotLabStats.h"
#include "entities/Bots/BotRecord.h"
#include "entities/Bots/BotStatusField.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/SaveGameController.h"
#include "player/Cargo/CargoController.h"
#include "player/PlayerController.h"
#include "world/devices/ElectricTransmitterView.h"
#include "world/devices/RepairObjectView.h"

HOPLIN_REGISTER_COMPONENT(CollectorBotController);

// These methods are registered under their names as strings, so a rename here must be matched
// wherever the name is used.
HOPLIN_METHODS(CollectorBotController) {
    m.Add("Activate", &CollectorBotController::Activate);
    m.Add("UpdateBotStat", &CollectorBotController::UpdateBotStat);
    m.Add("SaveBotState", &CollectorBotController::SaveBotState);
}

namespace {

using LabKind = HoplinGameDataKeys::PrototypeLabUpgradeType;
using BuffType = BuffTypes::BuffType;

const engine::Vector2 kLeftScale{-1.0f, 1.0f};
const engine::Vector2 kRightScale{1.0f, 1.0f};

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void CollectorBotController::Awake() {
    // An object that fails to claim the single instance registers no status fields.
    if (!ClaimInstance())
        return;
    RegisterBotStatusField();
}

void CollectorBotController::Start() {
    // Loading comes first because the goal and route below depend on the restored state and
    // position.
    LoadSavedState();
    UpdateBotStat();
    UpdateFinalDestinationPosition();
}

void CollectorBotController::LoadSavedState() {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    BotRecord::Restore(world->GetCollectorBotData(), _botState, _partsData, transform());
    BotBody::HideRepairWhileActive(IsActive(), _repairObjectView.Get());
}

void CollectorBotController::UpdateBotStat() {
    // The stat is a bonus on top of the base: 0.5 gives 1.5 * 18.7 = 28.05, and a missing row
    // gives the plain 18.7.
    _collectorSpeed = (BotLabStats::Stat(LabKind::CollectorMoveSpeed, 0.0f) + 1.0f) * kSpeedScale;
    // The cast cuts off fractions, and a missing row means a capacity of 0, so a bot with an empty
    // cargo has no room for pieces.
    _capacity = static_cast<int>(BotLabStats::Stat(LabKind::CollectorSlotCapacity, 0.0f));
    // Gives the driving speed a first value before the first check; from then on Check sets it,
    // including any buff.
    if (_collectorFinalSpeed <= 0.0f)
        _collectorFinalSpeed = _collectorSpeed;
}

engine::Vector2 CollectorBotController::Position() const {
    return Planar(transform().Position());
}

void CollectorBotController::UpdateFinalDestinationPosition() {
    switch (_botState) {
        case BotState::PathfindingToPlayer:
            if (const PlayerController* player =
                    RequireInstance<PlayerController>("the collector's way to the player"))
                _finalDestinationPosition = Planar(player->transform().Position());
            break;
        case BotState::AwaitPlayer:
            if (const engine::Transform* await = _awaitTransform.Get())
                _finalDestinationPosition = Planar(await->Position());
            break;
        case BotState::PathfindingToFurnace:
            _finalDestinationPosition = BotFurnaceUnload::NearestFurnaceGoal(Position());
            break;
        // The standing states keep the last goal. A goal whose object is missing is likewise left
        // unchanged.
        default:
            break;
    }
    if (IsActive())
        path_.Replan(Position(), _finalDestinationPosition);
    else
        path_.Clear();
}

// ---------------------------------------------------------------- the physics step

void CollectorBotController::FixedUpdate() {
    if (!IsActive()) {
        Stop();
        return;
    }
    const float step = engine::Time::FixedDeltaTime();
    _checkTimer += step;
    // Zero still counts down, so a timer set to 0 drops below zero in the next step and then rests
    // there.
    if (_botTimer >= 0.0f)
        _botTimer -= step;
    if (_waitTimer >= 0.0f)
        _waitTimer -= step;
    if (_checkTimer >= _checkInterval) {
        _checkTimer = 0.0f;
        // Runs before driving, so a new state or route already applies in this step.
        Check();
    }
    DriveAlongPath();
}

void CollectorBotController::Check() {
    const PlayerController* player = RequireInstance<PlayerController>("the collector's checks");
    // Read again at each check, so a lab upgrade takes effect without a separate call.
    UpdateBotStat();
    _collectorFinalSpeed = _collectorSpeed;
    // The buff value is a fraction added to 1: 0.5 makes the bot half as fast again. It starts
    // from _collectorSpeed, so repeated checks do not compound it.
    if (player && player->BuffIsActive(BuffType::DiscoParty))
        _collectorFinalSpeed =
            _collectorSpeed * (1.0f + player->GetBuffValue(BuffType::DiscoParty, kDiscoSpeedValueIndex));
    switch (_botState) {
        case BotState::PathfindingToPlayer:
            // The character's cargo was emptied in the meantime, so the trip is called off.
            if (player && player->InSlotPartsCount() == 0)
                _botState = BotState::AwaitPlayer;
            // The character moves, so goal and route are renewed at each check on the way.
            UpdateFinalDestinationPosition();
            break;
        case BotState::PathfindingToFurnace:
            // (0, 0) stands for no furnace found, so the search is repeated until there is one. A
            // goal already found is kept for the whole drive.
            if (_finalDestinationPosition.x == 0.0f && _finalDestinationPosition.y == 0.0f)
                UpdateFinalDestinationPosition();
            break;
        case BotState::TransmittingParts:
            Stop();
            // A bot restored in this state has the initial timer of -1, so it leaves for the
            // furnace at its first check.
            if (_botTimer < 0.0f) {
                _botTimer = 0.0f;
                _botState = BotState::PathfindingToFurnace;
                UpdateFinalDestinationPosition();
            }
            break;
        case BotState::UnloadParts:
            UnloadStep();
            break;
        case BotState::AwaitPlayer:
            if (player && player->InSlotPartsCount() > 0) {
                _botState = BotState::PathfindingToPlayer;
                UpdateFinalDestinationPosition();
                SaveBotState();
            }
            break;
        case BotState::Deactivete:
            break;
    }
}

void CollectorBotController::DriveAlongPath() {
    if (_botState == BotState::TransmittingParts || _botState == BotState::UnloadParts) {
        Stop();
        return;
    }
    const bool toPlayer = _botState == BotState::PathfindingToPlayer;
    // The save on landing records the position the teleport has put the bot at.
    const bool arrived =
        path_.Follow(transform(), _rigidbody2D.Get(), _collectorFinalSpeed,
                     toPlayer ? kPlayerArriveDistance : kArriveDistance, [this] { SaveBotState(); });
    if (!arrived)
        return;
    if (toPlayer) {
        RetrievePartsFromPlayer();
    } else if (_botState == BotState::PathfindingToFurnace) {
        // Cleared so that the next UnloadStep empties the cargo instead of just waiting. Arriving
        // at the waiting place changes nothing: the bot stands there until Check sees cargo on the
        // character.
        _isUnloading = false;
        _botState = BotState::UnloadParts;
        _waitTimer = 0.0f;
    }
}

void CollectorBotController::RetrievePartsFromPlayer() {
    _botTimer = kTransmitSeconds;
    _botState = BotState::TransmittingParts;
    Stop();
    if (AudioController* audio = AudioController::Instance())
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::OnCollectorCollect);
    PlayerController* player = RequireInstance<PlayerController>("the collector's hand-over");
    CargoController* cargo = RequireInstance<CargoController>("the collector's hand-over");
    // RemainingSlot is evaluated once, before a piece is added, and tells the cargo how much room
    // there is. If either object is missing the bot still goes through the transmitting pause and
    // on to the furnace.
    if (player && cargo)
        for (const Currency& piece : cargo->HandOverToCollector(
                 *player, RemainingSlot(), _magnetTransform.Get(), _bucketTransform.Get()))
            AddPartsToSlot(piece);
    UpdateFinalDestinationPosition();
    // Saved after the pieces are added, so the record holds the new load.
    SaveBotState();
}

void CollectorBotController::AddPartsToSlot(const Currency& currency) {
    _partsData.push_back(currency);
}

// Works in two phases over several checks: the first call unloads and starts the wait, later calls
// watch for the timer to run out. A bot restored in this state starts with the first phase again,
// which does nothing to a cargo already saved as empty.
void CollectorBotController::UnloadStep() {
    Stop();
    if (!_isUnloading) {
        BotFurnaceUnload::Unload(_partsData, Position(), _bucketTransform.Get(),
                                 _laserTransmitterTransform.Get());
        // Must stay in the same step as Unload, which has just credited the pieces; a record still
        // holding them would let them be banked again after a reload.
        SaveBotState();
        _waitTimer = _waitDuration;
        _isUnloading = true;
        return;
    }
    if (_waitTimer < 0.0f) {
        _botState = BotState::AwaitPlayer;
        _isUnloading = false;
        UpdateFinalDestinationPosition();
        SaveBotState();
    }
}

void CollectorBotController::Stop() {
    BotBody::Stop(_rigidbody2D.Get());
}

// ---------------------------------------------------------------- activation and saving

void CollectorBotController::Activate(bool active) {
    // The cargo is not touched, so pieces on board survive a deactivation and are saved with it.
    // Activating a bot that is already working sends it back to waiting.
    _botState = active ? BotState::AwaitPlayer : BotState::Deactivete;
    // When inactive this just clears the route.
    UpdateFinalDestinationPosition();
    SaveBotState();
}

void CollectorBotController::SaveBotState() {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    world->SaveCollectorBotData(BotRecord::Of(_botState, _partsData, Position()));
}

void CollectorBotController::SetSortingLayer(const std::string& layerName, int order) {
    BotBody::SetSortingLayer(_helperSortingGroup.Get(), layerName, order);
}

// ---------------------------------------------------------------- the look

void CollectorBotController::LateUpdate() {
    UpdateLook();
}

void CollectorBotController::UpdateLook() {
    const bool active = IsActive();
    BotBody::HideRepairWhileActive(active, _repairObjectView.Get());
    if (ElectricTransmitterView* transmitter = _electricTransmitter.Get())
        transmitter->TurnOnMachine(active);
    const engine::Rigidbody2D* body = _rigidbody2D.Get();
    const engine::Vector2 velocity = body ? body->Velocity() : engine::Vector2{};
    if (engine::Animator* animator = _helperAnimator.Get()) {
        animator->SetFloat("MoveSpeed", velocity.Magnitude());
        animator->SetBool("IsActivated", active);
        animator->SetBool("IsTransmitting", _botState == BotState::TransmittingParts);
    }
    // A standing bot keeps the way it last faced; straight up or down counts as facing right.
    if (velocity.SqrMagnitude() > 0.0f)
        if (engine::Transform* root = _helperRootTransform.Get()) {
            const engine::Vector2 facing = velocity.x >= 0.0f ? kRightScale : kLeftScale;
            root->SetLocalScale({facing.x, facing.y, 1.0f});
        }
}
