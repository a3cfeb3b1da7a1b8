#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/SceneEvent.h"
#include "engine/reflect/EnumNames.h"
#include "world/data/RoomTypes.h"

class FurnaceView;

class SwitchView;

// The interaction area of a furnace, the black market, a gate or a switch: tells the player which
// world object it stands in and raises the scene's events while the player (or a player bot) is
// inside and when it leaves. A timed area fires at most once per interval.
class WorldObjectView : public engine::Component {
    HOPLIN_COMPONENT(WorldObjectView)
public:
    // Stored numbers; the furnace's name is spelled as the scenes store it.
    enum class ObjectType : int {
        Furance = 0,
        BlackMarket = 1,
        Gate = 2,
        Switch = 3,
    };
    HOPLIN_NESTED_ENUM(ObjectType, Furance, BlackMarket, Gate, Switch)

    // Editor-set fields.
    ObjectType _worldObjectType = ObjectType::Furance;
    bool _playerCanInteract = true;
    bool _playerBotCanInteract = false;
    bool _requiredTutorialComplete = false;
    RoomTypes::RoomType _roomTutorialType = RoomTypes::RoomType::Room0;
    bool _triggerPerTime = false;
    // Seconds.
    float _triggerTime = 0.0f;
    engine::SceneEvent onEnterArea;
    engine::SceneEvent onExitArea;

    template <class V>
    void Fields(V& v) {
        v("_worldObjectType", _worldObjectType);
        v("_playerCanInteract", _playerCanInteract);
        v("_playerBotCanInteract", _playerBotCanInteract);
        v("_requiredTutorialComplete", _requiredTutorialComplete);
        v("_roomTutorialType", _roomTutorialType);
        v("_triggerPerTime", _triggerPerTime);
        v("_triggerTime", _triggerTime);
        v("onEnterArea", onEnterArea);
        v("onExitArea", onExitArea);
    }

    void Awake() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    engine::Transform& WorldObjectTransform() const { return transform(); }
    ObjectType WorldObjectType() const { return _worldObjectType; }
    FurnaceView* FurnaceType() const;
    SwitchView* SwitchType() const { return switch_.Get(); }
    bool PlayerInArea() const { return _playerInArea; }
    // Meant for the area's enter event: the player standing in it unloads its cargo here.
    void UnloadPlayerParts();
    bool CanTrigger() const { return _canTrigger; }

private:
    // The tags this area serves: only they fire it, and only they use up a timed firing.
    bool Serves(const engine::Collider2D& other) const;
    bool TutorialAllows() const;

    engine::Ref<FurnaceView> furnace_;
    engine::Ref<SwitchView> switch_;
    bool _playerInArea = false;
    bool _canTrigger = true;
    float _triggerTimer = 0.0f;
};
