/*
 * Holds the character's health from load through hits, regeneration and knock-out, and passes
 * changes on to the health bar, the critical-health warning and the save record. Hits and gains
 * both start from CurrentHealth, which answers with the maximum until a value has been loaded or
 * set. A hit that brings health to zero leads into the knock-out, which refills through the same
 * path that regeneration uses. The object serves as the player's health concern from a successful
 * Awake until OnDestroy.
 */
#include "player/Health/PlayerHealth.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/SaveGameController.h"
#include "player/CameraController.h"
#include "player/Health/HealthRules.h"
#include "player/PlayerController.h"
#include "player/PlayerUIBar.h"
#include "ui/UIGame.h"
#include "world/WorldController.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(PlayerHealth);

namespace {

constexpr const char* kHealthBarFormat = "0";
constexpr float kFlashSeconds = 0.5f;
constexpr float kDeathShakeSeconds = 1.0f;
constexpr float kShakeMagnitude = 0.5f;
// "Out of power", what happened and "Tap to continue"; a tap closes it after 1.5 s.
constexpr int kKnockOutTitleTextId = 232;
constexpr int kKnockOutMessageTextId = 233;
constexpr int kKnockOutConfirmTextId = 234;
constexpr float kKnockOutWarningSeconds = 1.5f;
// The furnace room, where a knocked-out character wakes up.
constexpr RoomTypes::RoomType kFurnaceRoom = RoomTypes::RoomType::Room1;

SaveGameData* SavedData() {
    SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

}  // namespace

void PlayerHealth::Awake() {
    // A copy that fails to claim the instance stops here, so it does not replace the concern
    // already installed.
    if (!ClaimInstance())
        return;
    PlayerConcerns::InstallHealth(this);
    installed_ = true;
    interstitial_.Prepare();
}

void PlayerHealth::OnDestroy() {
    // Only the copy that installed itself clears the concern; destroying a rejected duplicate
    // would otherwise unhook the live one.
    if (installed_)
        PlayerConcerns::InstallHealth(nullptr);
    installed_ = false;
}

// --- Reads ------------------------------------------------------------------------------------

float PlayerHealth::CurrentHealth(const PlayerController& player) const {
    return loaded_ ? health_ : player.MaxHealth();
}

float PlayerHealth::HealthProportion(const PlayerController& player) const {
    return HealthRules::Proportion(CurrentHealth(player), player.MaxHealth());
}

bool PlayerHealth::IsFullHealth(const PlayerController& player) const {
    return CurrentHealth(player) >= player.MaxHealth();
}

// --- Health -----------------------------------------------------------------------------------

void PlayerHealth::LoadHealth(PlayerController& player) {
    const SaveGameData* data = SavedData();
    const float maxHealth = player.MaxHealth();
    // Without a save controller the value is -1 too, so the character starts full. A saved 150
    // under a maximum of 100 loads as 100.
    const float saved = data ? data->PlayerHealth : -1.0f;
    // -1 is a record that never held health: a new character starts full.
    health_ = saved == -1.0f ? maxHealth : std::clamp(saved, 0.0f, std::max(maxHealth, 0.0f));
    // Set before the bar and the warning are refreshed: both go through CurrentHealth, which would
    // still report the maximum.
    loaded_ = true;
    if (PlayerUIBar* bar = player._playerUIBar.Get())
        bar->SetHealthBarUI(HealthProportion(player), kHealthBarFormat);
    CheckCriticalHealthScreenGlow(player);
}

void PlayerHealth::UpdateHealthBar(PlayerController& player) const {
    if (PlayerUIBar* bar = player._playerUIBar.Get())
        bar->UpdateHealthBarUI(HealthProportion(player), kHealthBarFormat);
}

void PlayerHealth::CheckCriticalHealthScreenGlow(const PlayerController& player, bool afterHit) {
    const bool wasShowing = screenWarning_;
    screenWarning_ = HealthRules::IsCritical(CurrentHealth(player), player.MaxHealth());
    if (engine::GameObject* overlay = _screenWarningGameObject.Get())
        overlay->SetActive(screenWarning_);
    // With a maximum of 100, regenerating from 29 to 31 changes the state and tells the HUD once;
    // going on to 32 tells it nothing.
    if (afterHit || screenWarning_ != wasShowing) {
        if (UIGame* hud = RequireInstance<UIGame>("the low-health screen warning"))
            hud->ScreenWarning(screenWarning_);
    }
}

void PlayerHealth::SavePlayerHealth() const {
    // Updates the record held by the save controller; without one the value lives only in this
    // object.
    if (SaveGameData* data = SavedData())
        data->PlayerHealth = health_;
}

void PlayerHealth::TakeDamage(PlayerController& player, float amount) {
    // With 10 health, a hit of 3.7 counts as 3 and leaves 7, while a hit of 12.9 stops at 0.
    health_ = HealthRules::AfterDamage(CurrentHealth(player), amount, player.MaxHealth(), _invincible);
    // A hit before LoadHealth starts from the maximum, and its result is the real health from here
    // on.
    loaded_ = true;
    UpdateHealthBar(player);
    OnTakeDamage(player);
    // The exact comparison works because AfterDamage clamps to 0, and its floor of 1 while
    // invincible keeps the knock-out from starting. OnTakeDamage has already saved the zero by
    // now; the refill in OnDeath saves over it.
    if (health_ == 0.0f)
        OnDeath(player);
}

void PlayerHealth::OnTakeDamage(PlayerController& player) {
    // Starting below zero delays sleep: without the power-up it takes 3.5 + 6 = 9.5 idle seconds
    // after a hit. It also wakes a sleeping character, whose timer falls back under the threshold.
    player.SetIdleTimer(HealthRules::kIdleTimerAfterHit);
    CheckCriticalHealthScreenGlow(player, true);
    // The flash shakes the camera as long, replacing a shake still running from the last hit.
    if (UIGame* hud = RequireInstance<UIGame>("the hit's screen flash"))
        hud->ScreenGlow(kFlashSeconds, true);
    else if (CameraController* camera = RequireInstance<CameraController>("the hit's camera shake"))
        camera->ShakeCamera(kFlashSeconds, kShakeMagnitude, true);
    SavePlayerHealth();
}

void PlayerHealth::RestoreHealth(PlayerController& player, float amount) {
    // A negative maximum would give std::clamp an upper bound below its lower one, which is
    // undefined.
    const float maxHealth = std::max(player.MaxHealth(), 0.0f);
    health_ = std::clamp(CurrentHealth(player) + amount, 0.0f, maxHealth);
    loaded_ = true;
    UpdateHealthBar(player);
    if (amount > 0.0f) {
        CheckCriticalHealthScreenGlow(player);
        SavePlayerHealth();
    }
}

void PlayerHealth::Regenerate(PlayerController& player) {
    const float maxHealth = player.MaxHealth();
    // At full health the step ends here, without touching the bar, the warning or the save record.
    if (CurrentHealth(player) >= maxHealth)
        return;
    // The power-up's boost counts only while it runs: an ended record kept for display lends
    // nothing.
    const float sleepBoost = player.GetBuffValue(BuffTypes::BuffType::SleepBeamPowerUp, 1);
    // Awake, without regeneration upgrades, a maximum of 100 regains 0.7 points per second, spread
    // over the physics steps.
    RestoreHealth(player,
                  HealthRules::Regeneration(engine::Time::FixedDeltaTime(), maxHealth,
                                            player.HealthRegenSpeed(), IsInactive(player), sleepBoost));
}

void PlayerHealth::OnDeath(PlayerController& player) {
    // With knock-outs switched off the character stays where it is at zero health, and
    // regeneration can raise it again.
    if (!_enableDeath)
        return;
    if (AudioController* audio = RequireInstance<AudioController>("the knock-out sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::PlayerDead);
    if (CameraController* camera = RequireInstance<CameraController>("the knock-out camera shake"))
        camera->ShakeCamera(kDeathShakeSeconds, kShakeMagnitude, true);
    if (RoomController* rooms = RequireInstance<RoomController>("the knock-out warning"))
        rooms->ShowWarning(kKnockOutTitleTextId, kKnockOutMessageTextId, kKnockOutConfirmTextId,
                           kKnockOutWarningSeconds);
    // The cargo is dropped before the teleport, while the position and the current room are still
    // those of the knock-out.
    PlayerConcerns::GetCargo().DropCargoOnDeath(player);
    // Must come before SetCurrentRoomType below, which overwrites the room being remembered.
    player.SetPreviousRoomType(player.CurrentRoomType());
    if (RoomController* rooms =
            RequireInstance<RoomController>("the return to the furnace after a knock-out")) {
        if (const engine::Transform* furnace = rooms->_mainFurnaceTransform.Get()) {
            const engine::Vector3 p = furnace->Position();
            rooms->TeleportPlayer(p.x, p.y);
        }
    }
    player.SetCurrentRoomType(kFurnaceRoom);
    // Besides filling the health, this refreshes the bar, switches the critical warning off and
    // replaces the saved zero.
    RestoreHealth(player, player.MaxHealth());
    PlayerConcerns::GetCargo().UpdatePlayerCapacityBarUI(player);
    interstitial_.Display(engine::Time::TimeSinceStart());
}
