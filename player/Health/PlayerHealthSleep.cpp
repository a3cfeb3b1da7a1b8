// Sleep mode and what follows the character's state: the animator's parameters, the sleep
// session, the sleep-beam button and the camera's framing.

#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "player/CameraController.h"
#include "player/Health/HealthRules.h"
#include "player/Health/PlayerHealth.h"
#include "player/PlayerController.h"
#include "services/Analytics/FirebaseController.h"
#include "world/WorldController.h"

namespace {

constexpr float kZoomRequestInterval = 0.03f;
// The zap radius fills the screen's width with a little margin.
constexpr float kZoomMargin = 1.05f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// A world that does not exist yet counts as not running.
bool GameRunning() {
    const WorldController* world = WorldController::Instance();
    return world && world->GamePlaying();
}

// Without a save controller the tutorial counts as not completed, which keeps the character awake.
bool Room0TutorialCompleted() {
    SaveGameController* save = SaveGameController::Instance();
    return save &&
           save->SaveGameData().WorldData.GetTutorialData(RoomTypes::RoomType::Room0).TutorialCompleted;
}

}  // namespace

float PlayerHealth::InActiveThreshold() const {
    if (!GameRunning())
        return 0.0f;
    const PlayerController* player = PlayerController::Instance();
    // A missing player gives 0, the same as having no power-up, so the plain threshold applies.
    const float shortening = player ? player->GetBuffValue(BuffTypes::BuffType::SleepBeamPowerUp, 2) : 0.0f;
    return HealthRules::InactiveThreshold(shortening);
}

bool PlayerHealth::IsInactive(const PlayerController& player) const {
    // GameRunning is tested first because InActiveThreshold returns 0 while the game is stopped,
    // and nearly any idle time would exceed that. The comparison is strict: a timer exactly at the
    // threshold is still awake.
    return GameRunning() && Room0TutorialCompleted() && player.IdleTimer() > InActiveThreshold();
}

bool PlayerHealth::IsSleeping(const PlayerController& player) const {
    return IsInactive(player);
}

void PlayerHealth::UpdateAnimator(PlayerController& player) {
    if (engine::Animator* animator = player.PlayerAnimator()) {
        // A movement lock stops the walking animation even if the stick is held, unless an
        // override is moving the character.
        const bool stopped = player.MovementIsLocked() && !player.MovementIsOverride();
        animator->SetFloat("MoveSpeed", stopped ? 0.0f : player.PlayerControlVector().Magnitude());
        animator->SetBool("IsAttacking", PlayerConcerns::GetZapper().HasTargets(player));
        animator->SetBool("IsFull", player.RemainSlotCapacity() == 0);
        animator->SetBool("IsSleeping", IsInactive(player) || player.ShowSleepAnimation());
        // The session follows the animator's flag, so sleep shown through ShowSleepAnimation
        // starts one too, although IsInactive may be false. The button and the camera framing go
        // by IsInactive alone.
        FollowSleepEdge(animator->GetBool("IsSleeping"));
    }
    if (engine::Animator* bucket = player._bucketAnimator.Get())
        bucket->SetBool("IsFull", player.RemainSlotCapacity() == 0);
}

void PlayerHealth::FollowSleepEdge(bool sleeping) {
    // UpdateAnimator calls this repeatedly; only a change gets past, so the analytics event and
    // the session start happen once per sleep.
    if (sleeping == sleepState_)
        return;
    sleepState_ = sleeping;
    GameController* game = GameController::Instance();
    if (sleeping) {
        if (FirebaseController* analytics =
                RequireInstance<FirebaseController>("the sleep-beam analytics event"))
            analytics->LogSleepBeamActivated();
        if (game)
            game->StartSleepSession();
    } else if (game) {
        game->EndSleepSession();
    }
}

void PlayerHealth::UpdateSleepBeamButton(PlayerController& player) {
    SleepBeamUIView* button = _sleepBeamUIView.Get();
    if (!button)
        return;
    const CameraController* camera = CameraController::Instance();
    // While the camera is focusing the button stays hidden even if the character sleeps; a later
    // call shows it again once the focus ends.
    if (camera && camera->CameraIsFocusing()) {
        if (button->IsShowing())
            button->HideButton();
        return;
    }
    const bool inactive = IsInactive(player);
    // Checking IsShowing first means the view is asked to show or hide only when its state has to
    // change.
    if (inactive && !button->IsShowing())
        button->ShowButton();
    else if (!inactive && button->IsShowing())
        button->HideButton();
}

void PlayerHealth::CameraZoomCheck(PlayerController& player) {
    CameraController* camera = CameraController::Instance();
    if (!camera || camera->CameraIsPlayingCinematic())
        return;
    // Limits how often the zoom is requested. With a physics step of 0.02 s, the first call
    // reaches 0.02, the second reaches 0.04 and sets the flag, and the third makes the request, so
    // one call in three gets through.
    if (!canZoomCamera_) {
        cameraZoomCooldownTimer_ += engine::Time::FixedDeltaTime();
        if (cameraZoomCooldownTimer_ > kZoomRequestInterval) {
            cameraZoomCooldownTimer_ = 0.0f;
            canZoomCamera_ = true;
        }
        return;
    }
    // Cleared before the view is checked, so a missing camera view also waits a full interval
    // before the next try.
    canZoomCamera_ = false;
    using Target = CameraController::CameraZoomTarget;
    // Walking takes precedence over sleep when both hold.
    const Target target = player.IsWalking()   ? Target::Player_Walking
                          : IsInactive(player) ? Target::Player_Inactive
                                               : Target::Player_Normal;
    const engine::Camera* view = camera->MainCamera();
    // A width of zero would divide by zero in the aspect below.
    if (!view || view->ScreenWidth() <= 0)
        return;
    const float aspect = static_cast<float>(view->ScreenHeight()) / static_cast<float>(view->ScreenWidth());
    const float halfAngle = view->FieldOfView() * 0.5f * kDegreesToRadians;
    // Distance at which the zap radius spans half the screen's width, taking the field of view as
    // vertical. For a 1080 x 1920 screen, 60 degrees and a radius of 5: 1.778 * 1.732 * 1.05 * 5
    // is about 16.2.
    const float offset = aspect * (1.0f / std::tan(halfAngle)) * kZoomMargin * player.ZapRadius();
    camera->StartCameraZoomAndFollow(&player.Transform(), target, offset, engine::Ease::InOutSine);
}
