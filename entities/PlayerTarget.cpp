#include "entities/PlayerTarget.h"

#include "player/PlayerController.h"

namespace {

PlayerTarget* current = nullptr;

// The player character in play, read directly; its zap reach is not published yet, so areas
// around the player are empty until a target that knows it is set.
class PlayerCharacterTarget final : public PlayerTarget {
public:
    engine::Transform* Transform() const override {
        // Scenes without the character (loading, tools, most tests) have no target: by design.
        PlayerController* player = PlayerController::Instance();
        return player != nullptr ? &player->Transform() : nullptr;
    }
    float ZapRadius() const override { return 0.0f; }
};

}  // namespace

void PlayerTarget::Set(PlayerTarget* player) {
    current = player;
}

PlayerTarget* PlayerTarget::Current() {
    static PlayerCharacterTarget character;
    return current != nullptr ? current : &character;
}

engine::Transform* PlayerTarget::CurrentTransform() {
    return Current()->Transform();
}

float PlayerTarget::CurrentZapRadius() {
    return Current()->ZapRadius();
}
