#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/SpriteRenderer.h"
#include "world/devices/ChargingPadView.h"

// A floor switch: combines what stands on it (blocks, the player, the terminator bot, and the
// energy and mass it is given) into a fulfil rate from 0 to 1, grows its fill tiles to that rate
// and raises its complete or expire event on every check. Blocks arriving while it is not yet
// complete can be drawn to its centre and locked there. A switch of the charging-pad kind resets
// its pad whenever the switch itself is reset.
class SwitchView : public engine::Component {
    HOPLIN_COMPONENT(SwitchView)
public:
    // Bit flags.
    enum class SwitchActivateConditions : int {
        None = 0,
        PlayerOnSwitch = 1,
        FulfillNumberOfBlocks = 2,
        FulfillEnergy = 4,
        FulfillMass = 8,
        TerminatorOnSwitch = 16,
    };
    HOPLIN_NESTED_ENUM(SwitchActivateConditions, None, PlayerOnSwitch, FulfillNumberOfBlocks, FulfillEnergy,
                       FulfillMass, TerminatorOnSwitch)
    enum class SwitchType : int {
        ChargingPad = 0,
        Trigger = 1,
    };
    HOPLIN_NESTED_ENUM(SwitchType, ChargingPad, Trigger)

    // Editor-set fields.
    SwitchType _switchType = SwitchType::Trigger;
    // The pad that a charging-pad switch resets with itself.
    engine::Ref<ChargingPadView> _chargingPadView;
    SwitchActivateConditions _activateConditionsType = SwitchActivateConditions::FulfillNumberOfBlocks;
    int _requiredNumberOfBlock = 1;
    bool _lockBlockOnSwitch = false;
    bool _moveBlockToCenter = false;
    float _requiredEnergy = 0.0f;
    float _requiredMass = 0.0f;
    engine::SceneEvent _onConditionsCompleteEvent;
    engine::SceneEvent _onConditionsExpireEvent;
    std::vector<engine::Ref<engine::SpriteRenderer>> _tileHorizontalSpriteRendererList;
    std::vector<engine::Ref<engine::SpriteRenderer>> _tileVerticalSpriteRendererList;
    // Editor-set starting amounts; nothing in the game feeds them.
    float _currentEnergy = 0.0f;
    float _currentMass = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("_switchType", _switchType);
        v("_chargingPadView", _chargingPadView);
        v("_activateConditionsType", _activateConditionsType);
        v("_requiredNumberOfBlock", _requiredNumberOfBlock);
        v("_lockBlockOnSwitch", _lockBlockOnSwitch);
        v("_moveBlockToCenter", _moveBlockToCenter);
        v("_requiredEnergy", _requiredEnergy);
        v("_requiredMass", _requiredMass);
        v("_onConditionsCompleteEvent", _onConditionsCompleteEvent);
        v("_onConditionsExpireEvent", _onConditionsExpireEvent);
        v("_tileHorizontalSpriteRendererList", _tileHorizontalSpriteRendererList);
        v("_tileVerticalSpriteRendererList", _tileVerticalSpriteRendererList);
        v("_currentEnergy", _currentEnergy);
        v("_currentMass", _currentMass);
    }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Meant for the room view.
    void SetupSwitch() {}
    void ResetSwitch();
    void CheckCondition();

    float FulfilRate() const { return _fulfilRate; }
    int BlockCount() const { return static_cast<int>(_interactBlocks.size()); }
    bool PlayerOnSwitch() const { return _playerOnSwitch; }
    bool TerminatorOnSwitch() const { return _terminatorOnSwitch; }

private:
    bool Counts(SwitchActivateConditions condition) const;
    void AddBlock(engine::GameObject& block);
    void RemoveBlock(const engine::GameObject& block);
    engine::Routine FillTile(engine::Ref<engine::SpriteRenderer> tile, engine::Vector2 target);
    void UpdateFill();

    std::vector<float> _tileWidthMaxWidth;
    std::vector<float> _tileHeightMaxHeight;
    std::vector<engine::Ref<engine::GameObject>> _interactBlocks;
    float _fulfilRate = 0.0f;
    float _currentBlockAmount = 0.0f;
    bool _playerOnSwitch = false;
    bool _terminatorOnSwitch = false;
    engine::RoutineHandle _waitRoutine;
};
