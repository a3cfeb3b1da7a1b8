/*
 * Registers the component; its start and update hooks do nothing.
 */
#include "world/RoomView.h"

HOPLIN_REGISTER_COMPONENT(RoomView);

RoomView::RoomView() = default;
RoomView::~RoomView() = default;

void RoomView::Start() {}

void RoomView::Update() {}
