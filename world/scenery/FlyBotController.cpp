/*
 * Moves background bots through an endless cycle of two tweens: SetSpawnPoint places a bot and
 * starts its sink, the end of the sink calls StartJump, and the end of the jump calls
 * SetSpawnPoint again with a fresh delay. Awake builds the per-bot lists that the other methods
 * index, so it must run before Start launches the first loops. One tween slot per bot holds
 * whichever phase is running, so killing it breaks that bot's cycle. Update watches the player's
 * room and calls SetIsActive when the answer changes.
 */
#include "world/scenery/FlyBotController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Random.h"
#include "player/PlayerController.h"
#include "world/data/RoomTypes.h"

HOPLIN_REGISTER_COMPONENT(BackgroundFlyBotController);

namespace {

// The three first fly-bots' start: (fly-bot, delay, destination, spawn point).
struct FirstLoop {
    int droneIndex;
    float delay;
    int destination;
    int spawnPoint;
};
// Bots 0 and 1 both leave spawn point 1, half a second apart, for destinations 1 and 2; bot 2
// leaves point 2 after one second for destination 5. Fixed points do not advance
// _nextSpawnPointIndex.
constexpr FirstLoop kFirstLoops[] = {{0, 0.0f, 1, 1}, {1, 0.5f, 2, 1}, {2, 1.0f, 5, 2}};

}  // namespace

float BackgroundFlyBotController::NextDelay() {
    return engine::Random::Range(1.0f, 1.05f);
}

void BackgroundFlyBotController::Awake() {
    for (const engine::TransformRef& bot : _cheeseFlyBotTransformList) {
        engine::GameObject* object = bot ? &bot->gameObject() : nullptr;
        engine::Animator* animator =
            object ? object->GetComponentInChildren<engine::Animator>(true) : nullptr;
        // An animator already in the list, or none at all, is passed over, so each one is set up
        // once.
        const bool known = std::any_of(_cheeseFlyBotAnimatorList.begin(), _cheeseFlyBotAnimatorList.end(),
                                       [animator](const auto& kept) { return kept.Get() == animator; });
        if (animator != nullptr && !known) {
            _cheeseFlyBotAnimatorList.emplace_back(animator);
            animator->SetBool("IsWandering", true);
            animator->SetFloat("TimeScale", 1.0f);
            animator->SetCullingMode(engine::AnimatorCullingMode::CullCompletely);
        }
        // These three lists grow for every entry, even one without a transform or animator, so
        // that index i means the same bot in all of them. The animator list has no such match.
        _cheeseFlyBotTween.emplace_back();
        _loops.emplace_back();
        _cheeseFlyBotGameObjectList.emplace_back(object);
    }
}

void BackgroundFlyBotController::Start() {
    for (const FirstLoop& loop : kFirstLoops) {
        SetSpawnPoint(loop.droneIndex, loop.delay, loop.destination, loop.spawnPoint);
    }
    RestartLaterBots();
}

void BackgroundFlyBotController::RestartLaterBots() {
    for (int i = 3; i < static_cast<int>(_cheeseFlyBotTransformList.size()); ++i) {
        // Multiplying by the index staggers the starts: bot 3 waits 3 to 3.15 seconds, bot 4 waits
        // 4 to 4.2.
        SetSpawnPoint(i, NextDelay() * static_cast<float>(i), -1, -1);
    }
}

void BackgroundFlyBotController::Update() {
    const PlayerController* player = PlayerController::Instance();
    if (player == nullptr) {
        return;
    }
    const bool inFirstRoom = player->CurrentRoomType() == RoomTypes::RoomType::Room0;
    // Acts only on a change; calling SetIsActive(true) every frame would keep sending the later
    // bots back to a spawn point.
    if (inFirstRoom != _isActive) {
        _isActive = inFirstRoom;
        SetIsActive(inFirstRoom);
    }
}

int BackgroundFlyBotController::GetSpawnPointIndex() {
    // Steps first and wraps afterwards: with four spawn points and the index at 0, successive
    // calls give 1, 2, 3, 0. An empty list gives 0, which SetSpawnPoint then rejects.
    ++_nextSpawnPointIndex;
    if (_nextSpawnPointIndex > static_cast<int>(_cheeseFlyBotSpawnPoint.size()) - 1) {
        _nextSpawnPointIndex = 0;
    }
    return _nextSpawnPointIndex;
}

// The spawn points low on the screen send their fly-bots to the first three destinations, the
// upper ones to the next three.
int BackgroundFlyBotController::GetDestinationIndex(int /*spawnPointIndex*/) const {
    // Reads the stored index, so the answer follows the latest GetSpawnPointIndex call.
    switch (_nextSpawnPointIndex) {
        case 0:
        case 1:
            // The upper bound is exclusive: this gives 0, 1 or 2.
            return engine::Random::Range(0, 3);
        case 2:
        case 3:
            return engine::Random::Range(3, 6);
        default:
            return 0;
    }
}

void BackgroundFlyBotController::SetSpawnPoint(int droneIndex, float delayTime, int destinationIndex,
                                               int nextSpawnPointIndex) {
    if (droneIndex < 0 || droneIndex >= static_cast<int>(_cheeseFlyBotTransformList.size())) {
        return;
    }
    engine::Transform* bot = _cheeseFlyBotTransformList[static_cast<std::size_t>(droneIndex)].Get();
    // The spawn point has to be chosen before the destination, because GetDestinationIndex depends
    // on the index that GetSpawnPointIndex has just advanced.
    const int spawnIndex = nextSpawnPointIndex == -1 ? GetSpawnPointIndex() : nextSpawnPointIndex;
    const int destination = destinationIndex == -1 ? GetDestinationIndex(spawnIndex) : destinationIndex;
    const bool spawnKnown = spawnIndex >= 0 && spawnIndex < static_cast<int>(_cheeseFlyBotSpawnPoint.size());
    const bool destinationKnown =
        destination >= 0 && destination < static_cast<int>(_destinationTransformList.size());
    const engine::Transform* spawn =
        spawnKnown ? _cheeseFlyBotSpawnPoint[static_cast<std::size_t>(spawnIndex)].Get() : nullptr;
    const engine::Transform* target =
        destinationKnown ? _destinationTransformList[static_cast<std::size_t>(destination)].Get() : nullptr;
    // A bad index or an unset transform leaves the bot where it is and its tween slot untouched;
    // when the call came from a finished jump, the cycle ends here.
    if (bot == nullptr || spawn == nullptr || target == nullptr) {
        return;
    }
    const engine::Vector3 from = spawn->Position();
    const engine::Vector3 to{target->Position().x, target->Position().y, 0.0f};
    bot->SetPosition({from.x, from.y, 0.0f});
    // The time grows with the straight distance from the spawn point, so far and near jumps travel
    // at a similar pace: 40 units take 40 * 0.125 = 5 seconds.
    const float jumpSeconds = engine::Vector2::Distance({from.x, from.y}, {to.x, to.y}) * kSecondsPerUnit;

    // Kept per bot because the jump starts later, from a callback that carries only the index.
    _loops[static_cast<std::size_t>(droneIndex)] = {to, jumpSeconds};
    engine::Tween& slot = _cheeseFlyBotTween[static_cast<std::size_t>(droneIndex)];
    slot.Kill();
    // Only the sink is delayed. The bot already stands at its spawn point while it waits.
    slot = engine::DOMoveY(*bot, from.y - kSinkDistance, kSinkSeconds)
               .SetDelay(delayTime)
               .OnComplete([this, droneIndex] { StartJump(droneIndex); });
}

void BackgroundFlyBotController::StartJump(int droneIndex) {
    const Loop& loop = _loops[static_cast<std::size_t>(droneIndex)];
    const engine::Vector3 destination = loop.destination;
    const float duration = loop.jumpSeconds;
    engine::Transform* bot = _cheeseFlyBotTransformList[static_cast<std::size_t>(droneIndex)].Get();
    if (bot == nullptr) {
        return;
    }
    engine::Tween& slot = _cheeseFlyBotTween[static_cast<std::size_t>(droneIndex)];
    slot.Kill();
    slot = engine::DOJump(*bot, destination, kJumpHeight, 1, duration)
               .SetEase(engine::Ease::InOutSine)
               .OnComplete([this, droneIndex] { SetSpawnPoint(droneIndex, NextDelay(), -1, -1); });
}

void BackgroundFlyBotController::SetIsActive(bool active) {
    if (active) {
        RestartLaterBots();
    } else {
        // The tweens are killed before the objects are hidden, so no completion callback goes on
        // moving a hidden bot.
        for (engine::Tween& tween : _cheeseFlyBotTween) {
            tween.Kill();
        }
    }
    for (const auto& object : _cheeseFlyBotGameObjectList) {
        if (object) {
            object->SetActive(active);
        }
    }
}
