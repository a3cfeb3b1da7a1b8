#include "entities/PlayerTarget.h"

namespace {
PlayerTarget* current = nullptr;
}  // namespace

void PlayerTarget::Set(PlayerTarget* player) {
    current = player;
}

PlayerTarget* PlayerTarget::Current() {
    return current;
}

engine::Transform* PlayerTarget::CurrentTransform() {
    return current != nullptr ? current->Transform() : nullptr;
}

float PlayerTarget::CurrentZapRadius() {
    return current != nullptr ? current->ZapRadius() : 0.0f;
}
