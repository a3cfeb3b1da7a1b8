/*
 * Forwards calls made on the character to whichever implementation its concern has at that moment.
 * The concern is looked up again on every call, so an implementation installed or taken out later
 * counts from the next call on. Nearly every call hands over the character itself, because the
 * concerns work on the controller they are given. With nothing installed the defaults answer, so
 * callers need no check that a subsystem exists. PlayerLevel is the exception: it reads the save
 * data directly and involves no concern.
 */
#include <utility>

#include "economy/data/Currency.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerController.h"

// The character's answers to other subsystems, each passed to the concern that owns it.

EnemyView* PlayerController::GetPrimaryTarget() const {
    // Callers must be ready for null, which is the default zapper's only answer.
    return PlayerConcerns::GetZapper().GetPrimaryTarget(*this);
}

// The three part installs do nothing with the default zapper. None of these wrappers sets the
// controller's zapperInstalled_ flag, which SetZapperInstalled changes.
void PlayerController::InstallZapCapacityBucket() {
    PlayerConcerns::GetZapper().InstallZapCapacityBucket(*this);
}
void PlayerController::InstallZapLaser() {
    PlayerConcerns::GetZapper().InstallZapLaser(*this);
}
void PlayerController::InstallZapLaserTransmitter() {
    PlayerConcerns::GetZapper().InstallZapLaserTransmitter(*this);
}

void PlayerController::SetInteractWorldObject(WorldObjectView* objectView, bool interacting) {
    PlayerConcerns::GetCargo().SetInteractWorldObject(*this, objectView, interacting);
}
bool PlayerController::IsInteracting() const {
    return PlayerConcerns::GetCargo().IsInteracting(*this);
}
// The capacity comes from the stats and the carried count below from the cargo, so the two can be
// answered by different subsystems. With both defaults the character has 5 slots and 0 pieces.
int PlayerController::MaxSlotCapacity() const {
    return PlayerConcerns::GetStats().MaxSlotCapacity(*this);
}
int PlayerController::InSlotPartsCount() const {
    return PlayerConcerns::GetCargo().InSlotPartsCount(*this);
}
void PlayerController::SaveCurrency(const std::vector<Currency>& currencies,
                                    PartsCollectableTypes::CollectableSourceType source) {
    PlayerConcerns::GetCargo().SaveCurrency(*this, currencies, source);
}

void PlayerController::PlayerCollectCurrency(float delay, const std::vector<Currency>& currencies,
                                             PartsCollectableTypes::CollectableSourceType source,
                                             std::function<void()> onComplete) {
    // The callback arrived by value and is moved on, so it is not copied again. The default cargo
    // ignores the delay and runs it before this call returns, so a caller must have its own state
    // ready first.
    PlayerConcerns::GetCargo().PlayerCollectCurrency(*this, delay, currencies, source, std::move(onComplete));
}
void PlayerController::UnloadParts(WorldObjectView* objectView) {
    PlayerConcerns::GetCargo().UnloadParts(*this, objectView);
}
void PlayerController::ShowHint(int hintMessageId, const std::string& gradientPreset,
                                bool interruptCurrentMessage, bool weak) {
    PlayerConcerns::GetCargo().ShowHint(*this, hintMessageId, gradientPreset, interruptCurrentMessage, weak);
}

// The overload is chosen by the first argument: a number goes to the hint table's id version
// above, a text goes to ShowHintText under its separate name.
void PlayerController::ShowHint(const std::string& text, const std::string& gradientPreset,
                                bool interruptCurrentMessage, bool weak) {
    PlayerConcerns::GetCargo().ShowHintText(*this, text, gradientPreset, interruptCurrentMessage, weak);
}

float PlayerController::MoveSpeed() const {
    return PlayerConcerns::GetStats().MoveSpeed(*this);
}
float PlayerController::ZapRadius() const {
    return PlayerConcerns::GetStats().ZapRadius(*this);
}
float PlayerController::ZapStrength() const {
    return PlayerConcerns::GetStats().ZapStrength(*this);
}
float PlayerController::PrimaryBeamMultiplier() const {
    return PlayerConcerns::GetStats().PrimaryBeamMultiplier(*this);
}
float PlayerController::MaxHealth() const {
    return PlayerConcerns::GetStats().MaxHealth(*this);
}
float PlayerController::HealthRegenSpeed() const {
    return PlayerConcerns::GetStats().HealthRegenSpeed(*this);
}
int PlayerController::SideZapper() const {
    return PlayerConcerns::GetStats().SideZapper(*this);
}
float PlayerController::SideZapStrength() const {
    return PlayerConcerns::GetStats().SideZapStrength(*this);
}
float PlayerController::SleepBeamMultiplier() const {
    return PlayerConcerns::GetStats().SleepBeamMultiplier(*this);
}
float PlayerController::PullStrength() const {
    return PlayerConcerns::GetStats().PullStrength(*this);
}
float PlayerController::RepairStrength() const {
    return PlayerConcerns::GetStats().RepairStrength(*this);
}

void PlayerController::AddBuff(BuffTypes::BuffType type) {
    PlayerConcerns::GetBuffs().AddBuff(*this, type);
}
void PlayerController::RemoveBuff(BuffTypes::BuffType type) {
    PlayerConcerns::GetBuffs().RemoveBuff(*this, type);
}
// Unlike adding and removing a buff, the two queries do not pass the character on.
bool PlayerController::BuffIsActive(BuffTypes::BuffType type) const {
    return PlayerConcerns::GetBuffs().BuffIsActive(type);
}
float PlayerController::GetBuffValue(BuffTypes::BuffType type, int index) const {
    return PlayerConcerns::GetBuffs().GetBuffValue(type, index);
}

void PlayerController::TakeDamage(float amount) {
    PlayerConcerns::GetHealth().TakeDamage(*this, amount);
}
void PlayerController::RestoreHealth(float amount) {
    PlayerConcerns::GetHealth().RestoreHealth(*this, amount);
}
// With the default health concern this equals MaxHealth, so TakeDamage has no visible effect on
// it.
float PlayerController::CurrentHealth() const {
    return PlayerConcerns::GetHealth().CurrentHealth(*this);
}
bool PlayerController::IsSleeping() const {
    return PlayerConcerns::GetHealth().IsSleeping(*this);
}

void PlayerController::AddExperience(int addedExp) {
    PlayerConcerns::GetExperience().AddExperience(*this, addedExp);
}
// Gives 0 when there is no save controller, so code that uses the level as a table key must cope
// with a 0 that has no row.
int PlayerController::PlayerLevel() const {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? save->SaveGameData().PlayerLevel : 0;
}
void PlayerController::ShowPopUpLabel(const std::string& text, engine::Vector3 position, float delayTime,
                                      bool enableRandomOffsetPosition) {
    PlayerConcerns::GetExperience().ShowPopUpLabel(*this, text, position, delayTime,
                                                   enableRandomOffsetPosition);
}
