/*
 * Joins tagged blocks and connectors inside the pad's trigger to charging beams and ends those
 * beams again. Control runs in two stages: the physics callbacks only note arrivals, and the frame
 * update turns the notes into pairs, each holding the object, its view and its beam. Exits act at
 * once, on the notes as well as on the pairs. The scene object's address is the key throughout, so
 * the callbacks, the notes and the pair lists must agree on which object stands for a collider.
 */
#include "world/devices/ChargingPadView.h"

#include <algorithm>

#include "devtools/logging/Debug.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "player/Zapper/ZapperBeamView.h"
#include "world/devices/ElectricConnectorView.h"
#include "world/devices/PullObjectView.h"

HOPLIN_REGISTER_COMPONENT(ChargingPadView);

// The names are plain strings, so renaming a method in C++ does not rename its entry here.
HOPLIN_METHODS(ChargingPadView) {
    m.Add("ResetChargingPad", &ChargingPadView::ResetChargingPad);
    m.Add("activateChargingPad", &ChargingPadView::activateChargingPad);
}

namespace {

constexpr const char* kBlockTag = "Block";
constexpr const char* kConnectorTag = "ElectricConnector";

// The member pointer picks the key field, which lets one search serve both pair types. Keys are
// compared by address; a reference whose object is destroyed gives null and so matches nothing.
template <class Pair>
bool HoldsKey(const std::vector<Pair>& pairs, engine::Ref<engine::GameObject> Pair::*key,
              const engine::GameObject& object) {
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const Pair& pair) { return (pair.*key).Get() == &object; });
}

// The reference may be empty, either because no beam could be spawned for the pair or because the
// beam is gone by now.
void EndBeam(const engine::Ref<ZapperBeamView>& beam) {
    if (ZapperBeamView* shown = beam.Get())
        shown->EndLaser();
}

}  // namespace

void ChargingPadView::Awake() {
    if (!_laserLaunchTransform)
        Debug::LogWarning("Charging pad '" + gameObject().Name() +
                              "' has no laser launch point; its beams start at the pad itself.",
                          this);
}

// The flag is false until this runs, so contacts reported earlier are ignored. A value set through
// activateChargingPad before this point is overwritten.
void ChargingPadView::Start() {
    _isAtivate = _initialyActivate;
}

engine::Transform* ChargingPadView::LaunchTransform() {
    return _laserLaunchTransform ? _laserLaunchTransform.Get() : &transform();
}

// Stay rather than enter, so a block already resting on the pad when it is switched on gets its
// beam from the next physics step on. The contacts of one step arrive in an order that differs
// from run to run, so arrivals are only noted here and paired in creation order in the update:
// the beams then come from the pool in the same order in every run.
void ChargingPadView::OnTriggerStay2D(engine::Collider2D& other) {
    if (!_isAtivate)
        return;
    if (other.CompareTag(kBlockTag)) {
        // A block is known by the object that carries its rigidbody, so several colliders on one
        // body count as one block. A connector is known by the collider's own object. The exit
        // callback has to use the same keys or it would not find the pair.
        engine::GameObject* battery = other.AttachedRigidbodyObject();
        if (battery &&
            !HoldsKey(_activeBatteryZapperPairList, &BatteryZapperPair::BatteryGameObject, *battery))
            Note(_arrivedBatteries, *battery);
    } else if (other.CompareTag(kConnectorTag)) {
        if (!HoldsKey(_activeConnectorList, &ConnectorZapperPair::ConnectorGameObject, other.gameObject()))
            Note(_arrivedConnectors, other.gameObject());
    }
}

void ChargingPadView::OnTriggerExit2D(engine::Collider2D& other) {
    if (!_isAtivate)
        return;
    if (other.CompareTag(kBlockTag)) {
        if (const engine::GameObject* battery = other.AttachedRigidbodyObject()) {
            // The block may leave before the update has paired it. Taking back the note covers
            // that case and StopBattery covers the paired one; each does nothing when it finds no
            // match.
            TakeBackNote(_arrivedBatteries, *battery);
            StopBattery(*battery);
        }
    } else if (other.CompareTag(kConnectorTag)) {
        TakeBackNote(_arrivedConnectors, other.gameObject());
        StopConnector(other.gameObject());
    }
    // Uses the exit as an occasion to sweep out pairs whose object is gone; the update does the
    // same whenever there are arrivals.
    ForgetDestroyedPairs();
}

void ChargingPadView::Update() {
    if (_arrivedBatteries.empty() && _arrivedConnectors.empty())
        return;
    ForgetDestroyedPairs();
    const auto byCreation = [](const engine::Ref<engine::GameObject>& a,
                               const engine::Ref<engine::GameObject>& b) {
        return a->InstanceId() < b->InstanceId();
    };
    for (auto* arrivals : {&_arrivedBatteries, &_arrivedConnectors}) {
        // Must come before the sort, because the comparison dereferences both references, and an
        // object can be destroyed between the physics step and this update.
        std::erase_if(*arrivals, [](const engine::Ref<engine::GameObject>& object) { return !object; });
        // With noted ids 42 and 17, object 17 is served first and takes the first beam, whatever
        // order the contacts came in.
        std::sort(arrivals->begin(), arrivals->end(), byCreation);
    }
    if (_isAtivate) {
        for (const engine::Ref<engine::GameObject>& battery : _arrivedBatteries)
            ChargeBattery(*battery);
        for (const engine::Ref<engine::GameObject>& connector : _arrivedConnectors)
            FeedConnector(*connector);
    }
    // Every note is dropped, including objects that got no pair for lack of the expected
    // component. If they still rest on the pad, the next physics step notes them again.
    _arrivedBatteries.clear();
    _arrivedConnectors.clear();
}

void ChargingPadView::Note(std::vector<engine::Ref<engine::GameObject>>& arrivals,
                           engine::GameObject& object) {
    // A frame can hold several physics steps, and a body several colliders; each report after the
    // first finds the object already noted.
    if (std::none_of(
            arrivals.begin(), arrivals.end(),
            [&object](const engine::Ref<engine::GameObject>& noted) { return noted.Get() == &object; }))
        arrivals.emplace_back(&object);
}

void ChargingPadView::TakeBackNote(std::vector<engine::Ref<engine::GameObject>>& arrivals,
                                   const engine::GameObject& object) {
    // Without this, a block that left before the update would still get a beam, and its exit,
    // already reported, would not come again to end it.
    std::erase_if(arrivals,
                  [&object](const engine::Ref<engine::GameObject>& noted) { return noted.Get() == &object; });
}

void ChargingPadView::ChargeBattery(engine::GameObject& battery) {
    if (HoldsKey(_activeBatteryZapperPairList, &BatteryZapperPair::BatteryGameObject, battery))
        return;
    PullObjectView* block = battery.GetComponent<PullObjectView>();
    if (!block)
        return;
    block->SetOnCharging();
    ZapperBeamView* beam = GetZapperBeam(block->PullObjectRootTransform());
    if (beam)
        beam->InitializeLaser(LaunchTransform(), block->PullObjectChargeTransform(),
                              ZapperBeamView::ZapperBeamType::Charging);
    // The pair is stored even when no beam was available. It marks the block as charging, which
    // keeps later contacts from noting it again and lets StopBattery tell the block when charging
    // ends.
    _activeBatteryZapperPairList.push_back({block, &battery, beam});
}

// Works like ChargeBattery, except that the connector itself is not told anything: being fed shows
// only in the pair list and the beam.
void ChargingPadView::FeedConnector(engine::GameObject& connector) {
    if (HoldsKey(_activeConnectorList, &ConnectorZapperPair::ConnectorGameObject, connector))
        return;
    ElectricConnectorView* view = connector.GetComponent<ElectricConnectorView>();
    if (!view)
        return;
    // The same transform serves as the beam's parent and as its target, whereas a block has
    // separate ones for the two.
    ZapperBeamView* beam = GetZapperBeam(&view->ConnctorTransform());
    if (beam)
        beam->InitializeLaser(LaunchTransform(), &view->ConnctorTransform(),
                              ZapperBeamView::ZapperBeamType::Charging);
    _activeConnectorList.push_back({view, &connector, beam});
}

void ChargingPadView::StopBattery(const engine::GameObject& battery) {
    const auto found = std::find_if(
        _activeBatteryZapperPairList.begin(), _activeBatteryZapperPairList.end(),
        [&battery](const BatteryZapperPair& pair) { return pair.BatteryGameObject.Get() == &battery; });
    if (found == _activeBatteryZapperPairList.end())
        return;
    if (PullObjectView* block = found->BatteryObjectView.Get())
        block->SetOnStopCharging();
    // The beam has to end before the erase, which destroys the pair and invalidates the iterator.
    EndBeam(found->ZapperBeamView);
    _activeBatteryZapperPairList.erase(found);
}

void ChargingPadView::StopConnector(const engine::GameObject& connector) {
    const auto found = std::find_if(_activeConnectorList.begin(), _activeConnectorList.end(),
                                    [&connector](const ConnectorZapperPair& pair) {
                                        return pair.ConnectorGameObject.Get() == &connector;
                                    });
    if (found == _activeConnectorList.end())
        return;
    EndBeam(found->ZapperBeamView);
    _activeConnectorList.erase(found);
}

// A block or connector destroyed on the pad never reports its exit; its pair would otherwise keep
// a beam to nowhere.
void ChargingPadView::ForgetDestroyedPairs() {
    // The predicate also ends the beam. That works because it is applied exactly once to each
    // pair. The block is not told that charging stopped, since its object no longer exists.
    std::erase_if(_activeBatteryZapperPairList, [](const BatteryZapperPair& pair) {
        if (pair.BatteryGameObject)
            return false;
        EndBeam(pair.ZapperBeamView);
        return true;
    });
    std::erase_if(_activeConnectorList, [](const ConnectorZapperPair& pair) {
        if (pair.ConnectorGameObject)
            return false;
        EndBeam(pair.ZapperBeamView);
        return true;
    });
}

// On a pad that stays active this restarts charging rather than stopping it: with the pairs gone,
// a block still resting here is noted at the next physics step and gets a new beam.
void ChargingPadView::ResetChargingPad() {
    for (const BatteryZapperPair& pair : _activeBatteryZapperPairList) {
        if (PullObjectView* block = pair.BatteryObjectView.Get())
            block->SetOnStopCharging();
        EndBeam(pair.ZapperBeamView);
    }
    _activeBatteryZapperPairList.clear();
}

// Switching on only sets the flag; objects already on the pad are then picked up by the stay
// callback. Switching off also drops the notes, so that nothing seen earlier is paired if the pad
// is switched on again before the next update.
void ChargingPadView::activateChargingPad(bool active) {
    _isAtivate = active;
    if (active)
        return;
    _arrivedBatteries.clear();
    _arrivedConnectors.clear();
    ResetChargingPad();
}

ZapperBeamView* ChargingPadView::GetZapperBeam(engine::Transform* parentTransform) const {
    return ZapperBeamView::SpawnUnder(parentTransform);
}
