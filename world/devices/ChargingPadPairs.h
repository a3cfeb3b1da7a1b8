#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"

class PullObjectView;
class ElectricConnectorView;
class ZapperBeamView;

// One battery block standing on a charging pad with the beam that charges it; the block's scene
// object is the key.
struct BatteryZapperPair {
    engine::Ref<PullObjectView> BatteryObjectView;
    engine::Ref<engine::GameObject> BatteryGameObject;
    engine::Ref<::ZapperBeamView> ZapperBeamView;
};

// One electric connector fed by a charging pad; the connector's scene object is the key.
struct ConnectorZapperPair {
    engine::Ref<ElectricConnectorView> ConnectorObjectView;
    engine::Ref<engine::GameObject> ConnectorGameObject;
    engine::Ref<::ZapperBeamView> ZapperBeamView;
};
