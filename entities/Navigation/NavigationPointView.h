#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "foundation/containers/ISpatialItem.h"
#include "world/data/RoomTypes.h"

// One hand-placed navigation point. Its neighbours are the points reachable from it, in the
// listed direction (a two-way link lists each point on the other). Doorway points lead to the
// neighbouring room.
class NavigationPointView : public engine::Component, public ISpatialItem {
    HOPLIN_COMPONENT(NavigationPointView)
public:
    using RoomType = RoomTypes::RoomType;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_roomType", _roomType);
        v("_isDoorWayPoint", _isDoorWayPoint);
        v("_connectiongRoomType", _connectiongRoomType);
        v("_neighbourList", _neighbourList);
        v("_id", _id);
    }

    engine::Vector2 Position() const override;
    engine::Transform& PointTransform() const { return transform(); }
    const std::vector<engine::Ref<NavigationPointView>>& NeighbourList() const { return _neighbourList; }
    int ID() const { return _id; }
    RoomType Room() const { return _roomType; }
    bool IsDoorWayPoint() const { return _isDoorWayPoint; }
    RoomType ConnectingRoom() const { return _connectiongRoomType; }

    // Editor tools that build the graph; play only reads it.
    void ClearData() { _neighbourList.clear(); }
    void AddNeighbor(NavigationPointView* point);
    void CheckConnection(float radius, std::string_view gameObjectName);
    void SetID(int id) { _id = id; }
    void SetRoom(RoomType room) { _roomType = room; }
    // The point's place in the navigation controller's graph; -1 until it is filed.
    int GraphIndex() const { return graphIndex_; }
    void SetGraphIndex(int index) { graphIndex_ = index; }

private:
    RoomType _roomType = RoomType::None;
    bool _isDoorWayPoint = false;
    RoomType _connectiongRoomType = RoomType::None;
    std::vector<engine::Ref<NavigationPointView>> _neighbourList;
    int _id = -1;
    int graphIndex_ = -1;
};
