#pragma once

// A thumb on the HUD joystick of the real game, steering the character as a player watching the
// screen would: short drags towards a point, looking at where the character stands after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "integration/banking_game.h"
#include "player/PlayerController.h"

namespace banking_test {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

class ThumbSteering {
public:
    // The HUD joystick's resting centre on the 540 x 960 window, and a full deflection.
    static constexpr float kJoystickX = 270.0f;
    static constexpr float kJoystickY = 750.0f;
    static constexpr float kThumbReach = 60.0f;
    // World units per second at full deflection.
    static constexpr float kWalkSpeed = 17.0f;

    explicit ThumbSteering(BankingGame& game) : game_(game) {}

    // The roads through the first rooms hold their drags for the base walking speed and were
    // tuned to it. A road whose character walks faster (bought speed, a disco party's buff) opts
    // in to drags held for the speed the character walks at as each drag starts.
    void HoldDragsForTheCharactersSpeed(bool on) { speedAware_ = on; }

    // A thumb that slides to (dx, dy) pixels off the joystick's centre, holds and lifts.
    void Drag(float dx, float dy, int holdFrames) {
        constexpr int kSlideFrames = 4;
        engine::Input::PushPointerDown(0, {kJoystickX, kJoystickY});
        game_.Step(1);
        for (int i = 1; i <= kSlideFrames; ++i) {
            const float t = static_cast<float>(i) / kSlideFrames;
            engine::Input::PushPointerMove(0, {kJoystickX + dx * t, kJoystickY + dy * t});
            game_.Step(1);
        }
        game_.Step(holdFrames);
        engine::Input::PushPointerUp(0, {kJoystickX + dx, kJoystickY + dy});
        game_.Step(2);
    }

    // Steers towards the point in short drags; true once the character stands within tolerance.
    bool WalkTo(Point target, float tolerance = 2.0f, int attempts = 60) {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const Point at = PlayerPosition();
            const float dx = target.x - at.x;
            const float dy = target.y - at.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance <= tolerance)
                return true;
            const int frames =
                std::max(1, std::min(40, static_cast<int>(distance / WalkSpeed() * 60.0f) - 6));
            // Screen y grows downwards.
            Drag(dx / distance * kThumbReach, -dy / distance * kThumbReach, frames);
        }
        return false;
    }

    // A finger on the middle of the named interface object, held for `holdFrames`, then lifted;
    // half a second to settle.
    void PressOn(const char* objectName, int holdFrames) {
        engine::GameObject* object = engine::World::Get().Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        PressOn(*object->GetComponent<engine::ui::RectTransform>(), holdFrames);
    }
    void PressOn(const engine::ui::RectTransform& target, int holdFrames, int settleFrames = 30) {
        const engine::RectF area = engine::ui::ScreenRectOf(target);
        const engine::Vector2 at{area.x + area.width / 2, area.y + area.height / 2};
        engine::Input::PushPointerDown(0, at);
        game_.Step(holdFrames);
        engine::Input::PushPointerUp(0, at);
        game_.Step(settleFrames);
    }

    // A finger on the middle of the interface rectangle for two frames, then a second to settle.
    void Tap(const engine::ui::RectTransform& rect) {
        const engine::RectF area = engine::ui::ScreenRectOf(rect);
        const engine::Vector2 at{area.x + area.width / 2, area.y + area.height / 2};
        engine::Input::PushPointerDown(0, at);
        game_.Step(2);
        engine::Input::PushPointerUp(0, at);
        game_.Step(60);
    }

    // A new game opens the how-to-play panel over the HUD: hold its practice pad, turn its two
    // picture pages and tap play, back to the HUD and its joystick.
    void PlayThroughHowToPlay() {
        if (game_.StatusField("panel") != "Tutorial")
            return;
        PressOn("tutorial_pad", 120);
        PressOn("tutorial_next", 2);
        PressOn("tutorial_next", 2);
        PressOn("tutorial_play", 2);
        EXPECT_EQ(game_.StatusField("panel"), "Game") << game_.StatusLine();
    }

    Point PlayerPosition() const {
        Point p;
        const std::string text = game_.StatusField("player");
        EXPECT_EQ(std::sscanf(text.c_str(), "%f,%f", &p.x, &p.y), 2) << game_.StatusLine();
        return p;
    }

    // The carried pieces of the status line's "cargo=N/MAX"; -1 without a cargo field.
    int CarriedPieces() const {
        const std::string cargo = game_.StatusField("cargo");
        return cargo.empty() ? -1 : std::stoi(cargo.substr(0, cargo.find('/')));
    }

    // The acorns of the status line's "banked=AcornCurrency:V,..."; 0 when none are banked.
    float BankedAcorns() const {
        const std::string banked = game_.StatusField("banked");
        const std::string key = "AcornCurrency:";
        const auto at = banked.find(key);
        return at == std::string::npos ? 0.0f : std::stof(banked.substr(at + key.size()));
    }

private:
    // World units per second at full deflection, as the drags are held for.
    float WalkSpeed() const {
        if (!speedAware_)
            return kWalkSpeed;
        const PlayerController* player = PlayerController::Instance();
        return player ? std::max(kWalkSpeed, player->MoveSpeed()) : kWalkSpeed;
    }

    BankingGame& game_;
    bool speedAware_ = false;
};

}  // namespace banking_test
