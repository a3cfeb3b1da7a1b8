#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "world/devices/ChargingPadPairs.h"

// A charging pad: while active, every battery block and electric connector resting in its area
// gets a charging beam from the pad's launcher; the beam ends when the block or connector leaves.
// A floor switch of the charging-pad kind resets the pad when the switch resets.
class ChargingPadView : public engine::Component {
    HOPLIN_COMPONENT(ChargingPadView)
public:
    // Editor-set fields.
    engine::TransformRef _laserLaunchTransform;
    bool _initialyActivate = true;

    template <class V>
    void Fields(V& v) {
        v("_laserLaunchTransform", _laserLaunchTransform);
        v("_initialyActivate", _initialyActivate);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Ends the battery beams only; the connectors keep being fed.
    void ResetChargingPad();
    // Meant for the scene: switching the pad off also resets it.
    void activateChargingPad(bool active);
    // A pooled beam under the given parent at its local origin, or null without a spawner.
    ZapperBeamView* GetZapperBeam(engine::Transform* parentTransform) const;

    bool IsActivate() const { return _isAtivate; }
    const std::vector<BatteryZapperPair>& ActiveBatteries() const { return _activeBatteryZapperPairList; }
    const std::vector<ConnectorZapperPair>& ActiveConnectors() const { return _activeConnectorList; }

private:
    static void Note(std::vector<engine::Ref<engine::GameObject>>& arrivals, engine::GameObject& object);
    static void TakeBackNote(std::vector<engine::Ref<engine::GameObject>>& arrivals,
                             const engine::GameObject& object);
    void ChargeBattery(engine::GameObject& battery);
    void FeedConnector(engine::GameObject& connector);
    void StopBattery(const engine::GameObject& battery);
    void StopConnector(const engine::GameObject& connector);
    void ForgetDestroyedPairs();
    engine::Transform* LaunchTransform();

    bool _isAtivate = false;
    std::vector<BatteryZapperPair> _activeBatteryZapperPairList;
    std::vector<ConnectorZapperPair> _activeConnectorList;
    // Arrivals seen during the frame's physics steps, paired in the frame's update.
    std::vector<engine::Ref<engine::GameObject>> _arrivedBatteries;
    std::vector<engine::Ref<engine::GameObject>> _arrivedConnectors;
};
