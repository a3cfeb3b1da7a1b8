/*
 * Passes animation events on to the controllers and views that carry them out. Awake installs this
 * object as the receiver and OnDestroy withdraws it. Controllers are looked up at each event and
 * not held, so they may appear or go between events. Events with nothing to carry them out here
 * end in ReportMissing.
 */
#include "player/GameAnimationEventTargets.h"

#include <set>
#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/PartsCollectableView.h"
#include "economy/data/Currency.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/EnumNames.h"
#include "entities/Bots/TerminatorBotController.h"
#include "entities/Enemy/EnemyView.h"
#include "foundation/audio/AudioController.h"
#include "foundation/pools/PoolController.h"
#include "ui/UIGame.h"
#include "world/lighting/TileController.h"

HOPLIN_REGISTER_COMPONENT(GameAnimationEventTargets);

namespace {

// One warning per kind of event this world has no device for.
void ReportMissing(const std::string& what) {
    // The set belongs to the function and not to the component, so a scene loaded again does not
    // repeat its warnings. The whole text is the key, which gives two different sound names a
    // warning each.
    static std::set<std::string> reported;
    if (reported.insert(what).second)
        Debug::LogWarning("Animation event " + what + ": this world has no device for it; nothing happens");
}

}  // namespace

void GameAnimationEventTargets::Awake() {
    AnimationEventTargets::Install(this);
    installed_ = true;
}

void GameAnimationEventTargets::OnDestroy() {
    // Another receiver may have been installed in the meantime. Clearing without this comparison
    // would remove that one.
    if (installed_ && &AnimationEventTargets::Get() == this)
        AnimationEventTargets::Install(nullptr);
    installed_ = false;
}

void GameAnimationEventTargets::PlaySoundEffect(std::string_view sound, bool shop) {
    AudioTypes::SoundEffectType type{};
    // The sound arrives as a name and has to match an enum entry. An unknown name is reported and
    // nothing is played.
    if (!engine::EnumFromName(sound, type)) {
        ReportMissing("sound " + std::string(sound));
        return;
    }
    if (AudioController* audio = RequireInstance<AudioController>("an animation event's sound"))
        audio->PlaySoundEffect(type, shop);
}

void GameAnimationEventTargets::PlayParticleSystemAtLocation(WorldTypes::EffectType effect,
                                                             engine::Vector3 position) {
    if (PoolController* pools = RequireInstance<PoolController>("an animation event's particles"))
        pools->PlayParticleSystemAtLocation(effect, position);
}

void GameAnimationEventTargets::AddEnableUI(UIGameTypes::UIGameComponentsType part) {
    // Not silent: the else branch reports the part it could not show.
    if (UIGame* hud = UIGame::Instance())
        hud->AddEnableUI(part);
    else
        ReportMissing("HUD part " + std::string(engine::EnumName(part)));
}

void GameAnimationEventTargets::SetTutorialEnemyDeActivate() {
    ReportMissing("SetTutorialEnemyDeActivate");
}

// The player's parent is left as it is and the position goes unused; the event is only reported.
void GameAnimationEventTargets::SetPlayerParentAsIntroContainerTransform(engine::Vector3 /*localPosition*/) {
    ReportMissing("IntroCarryPlayer");
}

void GameAnimationEventTargets::SetPlayerParentAsWorldTransform() {
    ReportMissing("IntroDropPlayer");
}

void GameAnimationEventTargets::TriggerTerminatorAttackDamage() {
    if (TerminatorBotController* terminator =
            RequireInstance<TerminatorBotController>("the terminator's blast"))
        terminator->TriggerAttackDamage();
}

void GameAnimationEventTargets::GlowFromTerminator() {
    if (TileController* tiles = RequireInstance<TileController>("the floor's glow round the terminator"))
        tiles->GlowFromTerminator();
}

bool GameAnimationEventTargets::SetAttackEnd(PooledEntity& entity) {
    // The event can reach pooled entities that are not enemies. The false result tells the caller
    // that this one did not take it.
    EnemyView* enemy = dynamic_cast<EnemyView*>(&entity);
    if (!enemy)
        return false;
    enemy->SetAttackEnd();
    return true;
}

// The event's name is part of the warning, so each loot box event is reported once in its own
// right.
void GameAnimationEventTargets::LootBoxEvent(std::string_view event, engine::Component& /*panel*/) {
    ReportMissing("loot box " + std::string(event));
}

void GameAnimationEventTargets::InitializeCollectableDrop(engine::GameObject& piece,
                                                          engine::Vector3 position) {
    // A piece without a collectable view is left untouched, with no warning.
    PartsCollectableView* view = piece.GetComponent<PartsCollectableView>();
    if (!view)
        return;
    // The drop is a single metal part worth 1. Fields not set here keep the defaults of Currency.
    Currency part;
    part.ItemType = CurrencyTypes::ItemType::MetalParts;
    part.Value = 1.0f;
    part.Part = 1;
    // The same point is passed for both positions, so the piece is not given a separate place to
    // go to.
    view->InitializeCollectableDrop(part, position, position, 0.0f, -1.0f, true,
                                    PartsCollectableTypes::CollectableSourceType::World);
}
