/*
 * Turns whatever SetTarget stored into one transform each frame, places the indicator around the
 * player in its direction, then shows or hides it. SetTarget only fills source lists; LateUpdate
 * reduces packs, repair objects or pull objects to candidate transforms, ChooseNearest picks
 * _targetTransform from them, and Place and UpdateVisibility work from that choice. Each SetTarget
 * form clears the source lists before filling its own, so kinds do not mix. _targetTransformList
 * has two roles: it is the source for plain transforms and the working list that the other kinds
 * rewrite.
 */
#include "ui/TargetIndicator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "entities/EnemyPackView.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(TargetIndicator);

namespace {

// The arrow stands this far from the icon, towards the target.
constexpr float kArrowOffset = 5.0f;
// A distance in world units, not an angle: with the icon closer to the target than this, Place
// leaves the arrow's rotation alone.
constexpr float kTurnEpsilon = 0.00001f;
// A target counts as on screen up to a fifth of the screen beyond each edge.
constexpr float kViewportMargin = 0.2f;
// World units per metre on the distance label.
constexpr float kUnitsPerMetre = 10.0f;
constexpr float kRadiansToDegrees = 57.29578f;

// Ignores z, so a difference in depth does not count towards the nearest target or the hiding
// distance.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Skips null and anything already listed, so callers can pass lookup results straight in. The
// search is linear, which suits short candidate lists.
template <class Ref>
void AddUnique(std::vector<engine::TransformRef>& list, Ref* item) {
    if (!item) {
        return;
    }
    const bool present = std::any_of(
        list.begin(), list.end(), [item](const engine::TransformRef& entry) { return entry.Get() == item; });
    if (!present) {
        list.emplace_back(item);
    }
}

}  // namespace

// Collects the direct children as the parts to switch on and off. The indicator's own object is
// not among them, so hiding the parts leaves that object active and LateUpdate can show them
// again. Children attached later are not picked up.
void TargetIndicator::Awake() {
    for (engine::Transform* child : transform().Children()) {
        if (child) {
            parts_.emplace_back(&child->gameObject());
        }
    }
    SetIcon(std::nullopt);
}

// ---------------------------------------------------------------- sources

void TargetIndicator::ClearSources() {
    _targetTransformList.clear();
    _enemyPackViewList.clear();
    _repairObjectList.clear();
    _pullObjectList.clear();
}

void TargetIndicator::SetIcon(const std::optional<std::string>& sprite) {
    if (engine::SpriteRenderer* icon = _targetIconSpriteRenderer.Get()) {
        icon->SetSprite(sprite.value_or(_targetIconSprite));
    }
}

std::string TargetIndicator::IconSprite() const {
    return _targetIconSpriteRenderer ? _targetIconSpriteRenderer->SpriteName() : std::string{};
}

void TargetIndicator::SetTarget(engine::Transform* target, std::optional<std::string> sprite) {
    ClearSources();
    if (target) {
        _targetTransformList.emplace_back(target);
    }
    SetIcon(sprite);
}

// Turns a fixed point into a transform by moving the finder there, so the rest of the code handles
// one kind of target. There is one finder, so a later position replaces the earlier one. Without a
// finder the call ends up with no source at all.
void TargetIndicator::SetTarget(engine::Vector2 position, std::optional<std::string> sprite) {
    engine::Transform* finder = _positionFinderTransform.Get();
    if (finder) {
        finder->SetPosition({position.x, position.y, 0.0f});
    }
    SetTarget(finder, std::move(sprite));
}

void TargetIndicator::SetTarget(const std::vector<engine::Transform*>& targets,
                                std::optional<std::string> sprite) {
    ClearSources();
    // Null entries are stored as they come; ChooseNearest passes over them, as it does over
    // targets that have since gone.
    for (engine::Transform* target : targets) {
        _targetTransformList.emplace_back(target);
    }
    _traceEnemyPack = false;
    SetIcon(sprite);
}

void TargetIndicator::SetTarget(const std::vector<EnemyPackDataIDType>& packs,
                                std::optional<std::string> sprite, bool traceEnemyPack) {
    ClearSources();
    _enemyPackIDList = packs;
    _traceEnemyPack = traceEnemyPack;
    // By id, looked up every frame; a pack the rooms do not hold is passed over then.
    for (const EnemyPackDataIDType id : packs) {
        // Drops repeated ids and keeps the order of first mention: packs A, B, A are stored as A,
        // B.
        if (std::find(_enemyPackViewList.begin(), _enemyPackViewList.end(), id) == _enemyPackViewList.end()) {
            _enemyPackViewList.push_back(id);
        }
    }
    SetIcon(sprite);
}

void TargetIndicator::SetTarget(const std::vector<RepairObjectView*>& repairObjects,
                                std::optional<std::string> sprite) {
    ClearSources();
    _enemyPackIDList.clear();
    for (RepairObjectView* object : repairObjects) {
        _repairObjectList.emplace_back(object);
    }
    SetIcon(sprite);
}

void TargetIndicator::SetTarget(const std::vector<PullObjectView*>& pullObjects,
                                std::optional<std::string> sprite) {
    ClearSources();
    _enemyPackIDList.clear();
    for (PullObjectView* block : pullObjects) {
        _pullObjectList.emplace_back(block);
    }
    SetIcon(sprite);
}

// Switching off also forgets the chosen target, which ClearSources does not do, so switching on
// again shows nothing until a new target is set and chosen.
void TargetIndicator::TurnOnOff(bool on) {
    if (!on) {
        _enemyPackViewList.clear();
        _repairObjectList.clear();
        _targetTransformList.clear();
        _pullObjectList.clear();
        _targetTransform = {};
    }
    gameObject().SetActive(on);
}

void TargetIndicator::ShowIndicator(bool show) {
    shown_ = show;
    for (const engine::Ref<engine::GameObject>& part : parts_) {
        if (part) {
            part->SetActive(show);
        }
    }
}

// ---------------------------------------------------------------- choosing

bool TargetIndicator::HasSources() const {
    return !_targetTransformList.empty() || !_enemyPackViewList.empty() || !_repairObjectList.empty() ||
           !_pullObjectList.empty();
}

// Picks the pack with the highest current value and rewrites the candidates from it. Returning
// false leaves the candidates untouched, so LateUpdate can go on with the previous choice.
bool TargetIndicator::ChooseFromPacks() {
    const RoomController* rooms = RoomController::Instance();
    if (!rooms) {
        return false;
    }
    EnemyPackView* best = nullptr;
    // Starts below zero so that a pack with value 0 can still be chosen. With values 0, 3, 3 the
    // second pack wins, since a tie keeps the earlier one.
    float bestValue = -1.0f;
    for (const EnemyPackDataIDType id : _enemyPackViewList) {
        // A pack the rooms do not hold is passed over, so it cannot hide the others.
        EnemyPackView* pack = rooms->FindPackView(id);
        if (!pack) {
            continue;
        }
        const float value = pack->GetPackCurrentValue();
        if (value > bestValue) {
            bestValue = value;
            best = pack;
        }
    }
    if (!best) {
        return false;
    }
    _targetTransformList.clear();
    // Tracing aims at the pack's own transform; otherwise each active enemy becomes a candidate
    // and the nearest is chosen. A pack without active enemies leaves the list empty, which clears
    // the target.
    if (_traceEnemyPack) {
        AddUnique(_targetTransformList, best->GetPackTransform());
    } else {
        for (engine::Transform* enemy : best->GetAllActiveEnemyTransformList()) {
            AddUnique(_targetTransformList, enemy);
        }
    }
    return true;
}

// Rebuilt from the stored objects each time, so an activated one drops out by itself. Once all are
// activated the list is empty, ChooseNearest sets no target, and the indicator hides.
void TargetIndicator::ChooseFromRepairObjects() {
    _targetTransformList.clear();
    for (const engine::Ref<RepairObjectView>& object : _repairObjectList) {
        if (object && !object->IsActivated()) {
            AddUnique(_targetTransformList, &object->RepairObjectTransform());
        }
    }
}

void TargetIndicator::ChooseFromPullObjects() {
    _targetTransformList.clear();
    for (const engine::Ref<PullObjectView>& block : _pullObjectList) {
        if (block && !block->IsLock()) {
            AddUnique(_targetTransformList, block->BlockBodyTransform());
        }
    }
}

// Keeps the first of equally near targets: distances 30, 12, 12 give the second. With no live
// candidate the target becomes null, which UpdateVisibility treats as nothing to show.
void TargetIndicator::ChooseNearest() {
    const engine::Transform* player = _playerTransform.Get();
    engine::Transform* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const engine::TransformRef& candidate : _targetTransformList) {
        engine::Transform* target = candidate.Get();
        if (!target) {
            continue;
        }
        const float distance = player ? PlaneDistance(player->Position(), target->Position()) : 0.0f;
        if (!nearest || distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    _targetTransform = nearest;
}

// ---------------------------------------------------------------- per frame

void TargetIndicator::LateUpdate() {
    engine::Transform* player = _playerTransform.Get();
    // Without a player there is nothing to measure from or circle around, so choosing and placing
    // are skipped, but visibility is still updated below.
    if (HasSources() && player) {
        bool chosen = true;
        if (!_enemyPackViewList.empty()) {
            chosen = ChooseFromPacks();
        }
        if (chosen && !_repairObjectList.empty()) {
            ChooseFromRepairObjects();
        }
        if (chosen && !_pullObjectList.empty()) {
            ChooseFromPullObjects();
        }
        if (chosen) {
            ChooseNearest();
        }
        // The list is checked as well as the target, because ClearSources empties the list but
        // keeps the last target; a target left from an earlier source is then not used for
        // placing.
        if (engine::Transform* target = _targetTransform.Get(); target && !_targetTransformList.empty()) {
            Place(*player, *target);
        }
    }
    UpdateVisibility();
}

// Puts the indicator on a circle around the player, then the arrow next to the icon. With the
// player at (0, 0), a radius of 12 and a target at (0, 50), the indicator goes to (0, 12). If the
// icon sits there too, the arrow goes to (0, 17) with a rotation of 90 - 90 = 0 degrees, pointing
// up.
void TargetIndicator::Place(const engine::Transform& player, const engine::Transform& target) {
    const engine::Vector3 from = player.Position();
    const engine::Vector3 to = target.Position();
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    transform().SetPosition({from.x + _radius * std::cos(angle), from.y + _radius * std::sin(angle), 0.0f});
    engine::Transform* arrow = _arrowSpriteTransform.Get();
    const engine::Transform* icon = _iconSpriteTransform.Get();
    if (!arrow || !icon) {
        return;
    }
    // Read after the indicator has moved, because moving a parent carries its children along; read
    // earlier, the position could be a frame old.
    const engine::Vector3 iconAt = icon->Position();
    const float dx = to.x - iconAt.x;
    const float dy = to.y - iconAt.y;
    const float towards = std::atan2(dy, dx);
    arrow->SetPosition(
        {iconAt.x + kArrowOffset * std::cos(towards), iconAt.y + kArrowOffset * std::sin(towards), iconAt.z});
    if (std::hypot(dx, dy) >= kTurnEpsilon) {
        // The arrow's up axis points at the target; it turns only about the view axis.
        arrow->SetEulerAngles({0.0f, 0.0f, towards * kRadiansToDegrees - 90.0f});
    }
}

bool TargetIndicator::TargetOnScreen() const {
    const engine::Transform* target = _targetTransform.Get();
    if (!target) {
        // With no target, and below with no usable camera, the answer is true, so this test alone
        // never brings the indicator up and distance decides.
        return true;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || camera->ScreenWidth() <= 0 || camera->ScreenHeight() <= 0) {
        return true;
    }
    // Dividing by the screen size gives 0 to 1 across the screen. On a screen 1000 wide, x from
    // -200 to 1200 passes. The z test rejects points behind the camera, which could otherwise
    // project into that range.
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->Position());
    const float x = screen.x / static_cast<float>(camera->ScreenWidth());
    const float y = 1.0f - screen.y / static_cast<float>(camera->ScreenHeight());
    const auto inside = [](float v) { return v >= -kViewportMargin && v <= 1.0f + kViewportMargin; };
    return screen.z > 0.0f && inside(x) && inside(y);
}

float TargetIndicator::PlaneDistanceToPlayer() const {
    const engine::Transform* target = _targetTransform.Get();
    const engine::Transform* player = _playerTransform.Get();
    return target && player ? PlaneDistance(player->Position(), target->Position()) : 0.0f;
}

// The first record for Room0 decides. A saved world without such a record counts as not done,
// whereas no saved world at all counts as done.
bool TargetIndicator::FirstRoomTutorialDone() {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world) {
        return true;
    }
    for (const TutorialSaveData& record : world->TutorialDataList) {
        if (record.RoomType == RoomTypes::RoomType::Room0) {
            return record.TutorialCompleted;
        }
    }
    return false;
}

void TargetIndicator::UpdateVisibility() {
    const bool hasTarget = _targetTransform.Get() != nullptr;
    const float distance = PlaneDistanceToPlayer();
    const bool near = !hasTarget || distance <= _distanceToHide;
    // Shown when the target is off screen or too far, so it hides only for a target that is both
    // near and visible. At the default limit of 40, a target 30 away but off screen is still
    // pointed at. Until the first room's tutorial is done it stays hidden either way.
    if ((!TargetOnScreen() || !near) && FirstRoomTutorialDone()) {
        ShowIndicator(true);
        if (engine::ui::Text* label = _distanceText.Get()) {
            char metres[32];
            // Rounds to whole metres: a distance of 57 units gives 5.7 and reads "6 m".
            std::snprintf(metres, sizeof metres, "%.0f m", distance / kUnitsPerMetre);
            label->SetText(_showDistance ? std::string(metres) : std::string{});
        }
        return;
    }
    ShowIndicator(false);
}
