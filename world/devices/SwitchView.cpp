/*
 * Decides whether a floor switch is fulfilled, and shows how far along it is by widening its
 * tiles. Trigger contacts update the blocks, player and bot that are present, and each contact
 * ends in CheckCondition(), which averages the shares of the conditions in use, starts the tile
 * animation and raises the complete or the expire event. Awake() must run before the first fill,
 * because it records the full tile sizes that UpdateFill() scales. The rate left by the last check
 * also decides how AddBlock() treats a new block.
 */
#include "world/devices/SwitchView.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionController.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "world/devices/PullObjectView.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(SwitchView);

HOPLIN_METHODS(SwitchView) {
    m.Add("SetupSwitch", &SwitchView::SetupSwitch);
    m.Add("ResetSwitch", &SwitchView::ResetSwitch);
    m.Add("CheckCondition", &SwitchView::CheckCondition);
}

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kPlayerBotTag = "PlayerBot";
constexpr const char* kBlockTag = "Block";
constexpr float kFillSeconds = 0.5f;

// A block that has come to rest on a switch counts for the pull missions aimed at this switch.
void ReportToMissions(PullObjectView& block) {
    if (MissionController* missions = RequireInstance<MissionController>("the pull missions' report"))
        missions->CheckAndAddObjective(block);
}

// One block of a required two gives 0.5, and three of two is capped at 1. A requirement of zero is
// met by an amount of zero, and is handled apart to avoid dividing by it.
float Share(float amount, float required) {
    if (required <= 0.0f)
        return amount >= required ? 1.0f : 0.0f;
    return std::clamp(amount / required, 0.0f, 1.0f);
}

}  // namespace

// Records each tile's full size and then shrinks it to nothing, in that order, since a later
// reading would give zero. An unset tile still adds an entry, which keeps the sizes at the same
// index as their tiles.
void SwitchView::Awake() {
    _tileWidthMaxWidth.clear();
    for (const engine::Ref<engine::SpriteRenderer>& tile : _tileHorizontalSpriteRendererList) {
        engine::SpriteRenderer* sprite = tile.Get();
        _tileWidthMaxWidth.push_back(sprite ? sprite->Size().x : 0.0f);
        if (sprite)
            sprite->SetSize({0.0f, sprite->Size().y});
    }
    _tileHeightMaxHeight.clear();
    for (const engine::Ref<engine::SpriteRenderer>& tile : _tileVerticalSpriteRendererList) {
        engine::SpriteRenderer* sprite = tile.Get();
        _tileHeightMaxHeight.push_back(sprite ? sprite->Size().y : 0.0f);
        if (sprite)
            sprite->SetSize({sprite->Size().x, 0.0f});
    }
}

// The conditions are bit flags, so one switch can combine several of them.
bool SwitchView::Counts(SwitchActivateConditions condition) const {
    return (static_cast<int>(_activateConditionsType) & static_cast<int>(condition)) != 0;
}

void SwitchView::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Counts(SwitchActivateConditions::PlayerOnSwitch) && other.CompareTag(kPlayerTag))
        _playerOnSwitch = true;
    if (Counts(SwitchActivateConditions::TerminatorOnSwitch) && other.CompareTag(kPlayerBotTag))
        _terminatorOnSwitch = true;
    if (Counts(SwitchActivateConditions::FulfillNumberOfBlocks) && other.CompareTag(kBlockTag)) {
        // The block is identified by the object that owns the rigidbody, not by the collider, so a
        // block with several colliders is listed once.
        if (engine::GameObject* block = other.AttachedRigidbodyObject())
            AddBlock(*block);
    }
    CheckCondition();
}

// The player counts only while standing on the switch, like the terminator bot: a switch that
// needs the player expires again once the player steps off.
void SwitchView::OnTriggerExit2D(engine::Collider2D& other) {
    if (Counts(SwitchActivateConditions::FulfillNumberOfBlocks) && other.CompareTag(kBlockTag)) {
        if (const engine::GameObject* block = other.AttachedRigidbodyObject())
            RemoveBlock(*block);
    }
    if (Counts(SwitchActivateConditions::TerminatorOnSwitch) && other.CompareTag(kPlayerBotTag))
        _terminatorOnSwitch = false;
    if (Counts(SwitchActivateConditions::PlayerOnSwitch) && other.CompareTag(kPlayerTag))
        _playerOnSwitch = false;
    CheckCondition();
}

void SwitchView::AddBlock(engine::GameObject& block) {
    const bool known =
        std::any_of(_interactBlocks.begin(), _interactBlocks.end(),
                    [&block](const engine::Ref<engine::GameObject>& held) { return held.Get() == &block; });
    if (!known)
        _interactBlocks.emplace_back(&block);
    PullObjectView* pullBlock = block.GetComponent<PullObjectView>();
    // The rate is still the one from the last check, before this block was counted. A block that
    // arrives on an already fulfilled switch is therefore listed, but not centred, reported or
    // locked.
    if (_fulfilRate != 1.0f && pullBlock) {
        if (_moveBlockToCenter) {
            if (RoomController* rooms =
                    RequireInstance<RoomController>("moving the block to the switch's centre")) {
                const engine::Vector3 centre = transform().Position();
                // The landing callback may run after the block is gone, so it holds a reference
                // that it can test instead of a bare pointer.
                engine::Ref<PullObjectView> moved = pullBlock;
                rooms->TeleportToPosition(block.transform(), {centre.x, centre.y}, [moved, centre] {
                    if (PullObjectView* landed = moved.Get()) {
                        // The landed block is placed exactly on the centre and saved before the
                        // missions hear of it, so the report comes after the move and not at first
                        // contact.
                        landed->SetPosition(centre.x, centre.y);
                        landed->SavePosition();
                        ReportToMissions(*landed);
                    }
                });
            }
        } else {
            ReportToMissions(*pullBlock);
        }
        if (_lockBlockOnSwitch)
            pullBlock->SetLock(true);
    }
    _currentBlockAmount = static_cast<float>(_interactBlocks.size());
}

void SwitchView::RemoveBlock(const engine::GameObject& block) {
    // References whose object no longer exists are dropped along with the leaving block, so they
    // do not inflate the count taken below.
    std::erase_if(_interactBlocks, [&block](const engine::Ref<engine::GameObject>& held) {
        return !held || held.Get() == &block;
    });
    _currentBlockAmount = static_cast<float>(_interactBlocks.size());
}

void SwitchView::ResetSwitch() {
    _interactBlocks.clear();
    if (_switchType != SwitchType::ChargingPad)
        return;
    if (ChargingPadView* pad = _chargingPadView.Get())
        pad->ResetChargingPad();
}

// The rate is the plain average of the conditions in use. With one of two blocks present and the
// player standing on the switch it is (0.5 + 1) / 2 = 0.75, which is not enough; it takes a full
// share from every one of them to reach 1. With no condition in use the rate is 0. One of the two
// events is raised on every call, not only on a change, so listeners must cope with repeats.
void SwitchView::CheckCondition() {
    float shares = 0.0f;
    int counted = 0;
    const auto add = [&](SwitchActivateConditions condition, float share) {
        if (!Counts(condition))
            return;
        shares += share;
        ++counted;
    };
    add(SwitchActivateConditions::FulfillNumberOfBlocks,
        Share(_currentBlockAmount, static_cast<float>(_requiredNumberOfBlock)));
    add(SwitchActivateConditions::FulfillMass, Share(_currentMass, _requiredMass));
    add(SwitchActivateConditions::FulfillEnergy, Share(_currentEnergy, _requiredEnergy));
    add(SwitchActivateConditions::PlayerOnSwitch, _playerOnSwitch ? 1.0f : 0.0f);
    add(SwitchActivateConditions::TerminatorOnSwitch, _terminatorOnSwitch ? 1.0f : 0.0f);
    _fulfilRate = counted > 0 ? std::clamp(shares / static_cast<float>(counted), 0.0f, 1.0f) : 0.0f;
    UpdateFill();
    if (_fulfilRate >= 1.0f)
        _onConditionsCompleteEvent.Invoke();
    else
        _onConditionsExpireEvent.Invoke();
}

void SwitchView::UpdateFill() {
    for (size_t i = 0; i < _tileHorizontalSpriteRendererList.size(); ++i) {
        engine::SpriteRenderer* tile = _tileHorizontalSpriteRendererList[i].Get();
        if (!tile || i >= _tileWidthMaxWidth.size())
            continue;
        // A tile recorded at width 4 with a rate of 0.75 is animated to width 3; its height stays
        // as it is.
        const engine::Vector2 target{_tileWidthMaxWidth[i] * _fulfilRate, tile->Size().y};
        _waitRoutine = StartRoutine(FillTile(_tileHorizontalSpriteRendererList[i], target));
    }
}

// The routine outlives the call that starts it, so it takes its arguments by value and tests the
// tile again after each wait, as the tile may be destroyed meanwhile.
engine::Routine SwitchView::FillTile(engine::Ref<engine::SpriteRenderer> tile, engine::Vector2 target) {
    if (!tile)
        co_return;
    const engine::Vector2 start = tile->Size();
    if (start.x == target.x && start.y == target.y)
        co_return;
    float elapsed = 0.0f;
    while (elapsed < kFillSeconds) {
        if (!tile)
            co_return;
        // Growth is linear over half a second: going from width 1 to 3, the tile is 2 wide after
        // 0.25 seconds.
        const float t = std::clamp(elapsed / kFillSeconds, 0.0f, 1.0f);
        tile->SetSize(start + (target - start) * t);
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends before its share reaches 1, so the exact target is set here.
    if (tile)
        tile->SetSize(target);
}
