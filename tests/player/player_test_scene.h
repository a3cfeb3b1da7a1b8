#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/InputController.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerController.h"
#include "player/QuorvinJoystick.h"
#include "world/WorldController.h"
#include "world/rooms/RoomController.h"

namespace player_test {

// The panel stack as a test sets it.
struct TestPanels : PlayerConcerns::Panels {
    UITypes::UIType panel = UITypes::UIType::Game;
    UITutorialTypes::TutorialType tutorial = UITutorialTypes::TutorialType::Static;
    UITypes::UIType ActivePanel() const override { return panel; }
    UITutorialTypes::TutorialType ActiveTutorialType() const override { return tutorial; }
};

// A world controller and a room controller that reports the scene ready. The world enters its
// playing state with StartPlaying, after its first frame (its start sets the initial state).
inline void MakeWorld() {
    engine::GameObject* holder = engine::GameObject::Create("WorldController");
    holder->SetActive(false);
    auto* world = holder->AddComponent<WorldController>();
    world->_worldTransform = &engine::GameObject::Create("World")->transform();
    holder->SetActive(true);
    auto* rooms = engine::GameObject::Create("RoomController")->AddComponent<RoomController>();
    rooms->SetSceneFullyLoaded();
}

inline void StartPlaying() {
    WorldController::Instance()->StartGame();
}

// A screen-space canvas with the given scale and a joystick centred at `centre` (overlay pixels,
// y up) carrying `configuration`.
inline QuorvinJoystick* MakeJoystick(const JoystickConfiguration& configuration, engine::Vector2 centre,
                                     float canvasScale = 1.0f) {
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::ui::RectTransform>();
    canvasObject->AddComponent<engine::ui::Canvas>()->SetScaleFactor(canvasScale);
    engine::GameObject* holder = engine::GameObject::Create("Joystick", &canvasObject->transform());
    holder->SetActive(false);
    auto* rect = holder->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetAnchoredPosition(centre);
    auto* joystick = holder->AddComponent<QuorvinJoystick>();
    joystick->_joystickConfiguration = configuration;
    holder->SetActive(true);
    return joystick;
}

inline InputController* MakeInputController(QuorvinJoystick* joystick) {
    engine::GameObject* holder = engine::GameObject::Create("InputController");
    holder->SetActive(false);
    auto* input = holder->AddComponent<InputController>();
    input->_primaryJoystick = joystick;
    holder->SetActive(true);
    return input;
}

// The character with its body, collider and a visual root to mirror.
inline PlayerController* MakePlayer(engine::Vector2 position = {}) {
    engine::GameObject* holder = engine::GameObject::Create("Player");
    holder->SetActive(false);
    holder->SetTag("Player");
    holder->transform().SetPosition({position.x, position.y, 0.0f});
    holder->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    holder->AddComponent<engine::CircleCollider2D>();
    engine::GameObject* root = engine::GameObject::Create("Visual Root", &holder->transform());
    auto* player = holder->AddComponent<PlayerController>();
    player->_playerRootTransform = &root->transform();
    holder->SetActive(true);
    return player;
}

}  // namespace player_test
