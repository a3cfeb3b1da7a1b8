/*
 * Carries collected pieces from the world through the cargo slots into the saved balance.
 * CheckDropItems fills slots_ from a scan around the player; a furnace unload, a handover to the
 * collector or a knock-out takes pieces out again, and each of these saves the slots and redraws
 * the bar in the same call. An unload credits its value at once through Banking and leaves the
 * announcement to banking_, which Update advances. isUnloading_ spans that wait and refuses a
 * second unload until it ends. Hints share one label, which Update clears when the player can be
 * given a hint again.
 */
#include "player/Cargo/CargoController.h"

#include <algorithm>
#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "economy/FurnaceView.h"
#include "economy/PartsCollectableView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "player/Cargo/Banking.h"
#include "player/Cargo/CargoStatusField.h"
#include "player/PlayerController.h"
#include "world/WorldController.h"
#include "world/objects/WorldObjectView.h"
#include "world/rooms/RoomController.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(CargoController);

namespace {

constexpr const char* kCargoFullGradient = "LightRed";
// The capacity-full shake: out to the left, across to the right, back to rest, seven times.
constexpr float kShakeReach = 0.75f;
constexpr float kShakeOutSeconds = 0.085f;
constexpr float kShakeAcrossSeconds = 0.17f;
constexpr float kShakeBackSeconds = 0.025f;
constexpr int kShakeLoops = 7;

// Leaves z out, so a difference in depth does not count against the acorn reach.
float PlanarDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Squares keep the order of distances, so sorting needs no square root.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    return (a - b).SqrMagnitude();
}

// Without a saved world this is false, and no tutorial text is raised.
bool FirstRoomTutorialOpen() {
    WorldData* world = SaveGameController::SavedWorld();
    return world && !world->GetTutorialData(RoomTypes::RoomType::Room0).TutorialCompleted;
}

// Falls back to an empty string without an asset controller, so the capacity bar can still be
// drawn.
std::string GameText(int textId) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->HoplinGameDataAsset.GetText(textId) : std::string();
}

}  // namespace

// Only the component that claims the singleton becomes the cargo concern and registers the status
// field.
void CargoController::Awake() {
    if (!ClaimInstance())
        return;
    PlayerConcerns::InstallCargo(this);
    RegisterCargoStatusField();
}

// Withdraws only itself: a component that is not the installed cargo leaves the installed one in
// place.
void CargoController::OnDestroy() {
    if (&PlayerConcerns::GetCargo() == this)
        PlayerConcerns::InstallCargo(nullptr);
}

void CargoController::Update() {
    // Needs no player, so banking waits run on while none exists.
    banking_.Advance(engine::Time::DeltaTime());
    const PlayerController* player = PlayerController::Instance();
    // The flag limits the clearing to once per hint; without it the label would be written on
    // every frame in which the player can hint.
    if (hintShown_ && player && player->CanHint()) {
        hintShown_ = false;
        if (engine::ui::Text* label = _hintText.Get())
            label->SetText("");
    }
}

// ---------------------------------------------------------------- pick-up

std::vector<PartsCollectableView*> CargoController::ScannedCollectable(const PlayerController& player) const {
    std::vector<PartsCollectableView*> pieces;
    WorldController* world = WorldController::Instance();
    if (!world)
        return pieces;
    const engine::Vector3 origin = player.Transform().Position();
    {
        auto found = world->ScanObjectOptimized({origin.x, origin.y}, player.ZapRadius(), _collectableLayer);
        for (engine::GameObject* object : *found) {
            PartsCollectableView* piece = object->GetComponent<PartsCollectableView>();
            if (!piece || piece->CurrentState() != PartsCollectableTypes::StateType::Collectable)
                continue;
            // The zap radius can exceed the acorn reach, so acorns get a second test. With a
            // radius of 40, an acorn 20 away is scanned but left out here, while one exactly 15
            // away stays in.
            if (piece->CurrentCollectableType() == CurrencyTypes::ItemType::PickableAcorn &&
                PlanarDistance(origin, piece->PartsTransform().Position()) > kPickableAcornReach)
                continue;
            // Keeps one entry per piece, should the scan report its object twice.
            if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end())
                pieces.push_back(piece);
        }
    }
    // The order decides who gets the last free slots: CheckDropItems walks this list from the
    // front. Pieces equally far away keep their scan order.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [&](const PartsCollectableView* a, const PartsCollectableView* b) {
                         return SquaredDistance(origin, a->PartsTransform().Position()) <
                                SquaredDistance(origin, b->PartsTransform().Position());
                     });
    return pieces;
}

void CargoController::CheckDropItems(PlayerController& player) {
    int picked = 0;
    for (PartsCollectableView* piece : ScannedCollectable(player)) {
        // Tested again because the list is a snapshot from before the first pick-up of this pass.
        if (piece->CurrentState() != PartsCollectableTypes::StateType::Collectable)
            continue;
        // Acorns bypass the slots: they are taken even with a full cargo, and as they do not raise
        // the picked count, a pass with acorns alone saves no slots.
        if (piece->CurrentCollectableType() == CurrencyTypes::ItemType::PickableAcorn) {
            piece->SetItemCollectByPlayer();
            continue;
        }
        if (piece->isCollected())
            continue;
        // Asked again for each piece, as every piece taken adds to the slots.
        if (player.RemainSlotCapacity() > 0) {
            piece->SetPartsCollectByPlayer(player.LaserTransmitterTransform(), player.BucketTransform());
            AddPartsToSlot(player, piece->CurrencyValue());
            if (GameController* game = RequireInstance<GameController>("the pick-up vibration"))
                game->TriggerVibration();
            ++picked;
        } else if (player.CanHint()) {
            // Raising the hint also closes the player's hint gate, so further pieces that find no
            // room in this pass do not restart the shake.
            ShowHint(player, kCargoFullTextId, kCargoFullGradient, false, false);
            PlaySlotCapacityFullAnimation();
        }
    }
    // One save covers the whole pass, instead of one for each piece.
    if (picked > 0)
        SavePlayerSlot();
}

// Changes the slots and the bar but saves nothing; the caller has to follow with SavePlayerSlot.
void CargoController::AddPartsToSlot(PlayerController& player, const Currency& currency) {
    slots_.Add(currency);
    UpdatePlayerCapacityBarUI(player);
    // A count of 1 right after adding means the cargo was empty before, so the text comes with the
    // first piece and not with the ones on top of it.
    if (FirstRoomTutorialOpen() && slots_.Count() == 1)
        if (RoomController* rooms = RequireInstance<RoomController>("the first piece's tutorial text"))
            rooms->ShowTutorialText(kFirstPieceTutorialText);
}

void CargoController::SavePlayerSlot() const {
    SaveGameController* save = SaveGameController::Instance();
    if (!save)
        return;
    const auto& records = slots_.Records();
    // Overwrites the whole saved list, so pieces taken out vanish from it too. Appending would
    // bring them back on the next LoadCargo.
    save->SaveGameData().PlayerSlotList.assign(records.begin(), records.end());
    SaveGameController::RequestSave(false);
}

void CargoController::LoadCargo(PlayerController& /*player*/) {
    const SaveGameController* save = SaveGameController::Instance();
    if (!save)
        return;
    const auto& saved = save->SaveGameData().PlayerSlotList;
    // Discards whatever the slots held. The bar is not redrawn here and shows the loaded cargo
    // from the next UpdatePlayerCapacityBarUI call on.
    slots_.Replace({saved.begin(), saved.end()});
}

void CargoController::DropCargoOnDeath(PlayerController& player) {
    slots_.DropAllButDiamonds();
    // Saved in the same step as the drop, otherwise a reload could bring the lost pieces back.
    SavePlayerSlot();
    UpdatePlayerCapacityBarUI(player);
}

int CargoController::InSlotPartsCount(const PlayerController& /*player*/) const {
    return slots_.Count();
}

// ---------------------------------------------------------------- capacity bar and hint

void CargoController::UpdatePlayerCapacityBarUI(PlayerController& player) {
    const int capacity = player.MaxSlotCapacity();
    const CapacityBarView view =
        DescribeCapacity(slots_.Count(), capacity, GameText(kCargoTextId), GameText(kCargoFullTextId));
    if (engine::ui::Slider* slider = _capacitySlider.Get()) {
        // A capacity of 0 would give a range from 0 to 0, so the upper end is at least 1.
        slider->SetRange(0.0f, static_cast<float>(std::max(capacity, 1)));
        slider->SetValueWithoutNotify(static_cast<float>(slots_.Count()));
    }
    // Each widget is checked separately; an unset reference leaves out its own part of the bar
    // only.
    if (engine::ui::Image* fill = _sliderFillImage.Get())
        fill->SetColor(view.full ? _capacityFullSliderColor : _capacitySliderColor);
    if (engine::ui::Text* label = _capacitySliderText.Get())
        label->SetText(view.label);
    _counters.Draw(SumCargo(slots_.Records()));
}

void CargoController::PlaySlotCapacityFullAnimation() {
    engine::ui::Text* label = _capacitySliderText.Get();
    if (!label)
        return;
    // Two sequences moving the same label would fight over its x, so the old one ends first.
    capacityShake_.Kill();
    engine::Transform& transform = label->gameObject().transform();
    // A shake stopped halfway leaves the label off to one side. Resetting x to 0 gives the new
    // shake a fixed start, while y and z keep their values.
    engine::Vector3 rest = transform.LocalPosition();
    rest.x = 0.0f;
    transform.SetLocalPosition(rest);
    capacityShake_ = engine::Sequence::Create();
    capacityShake_
        .Append(
            engine::DOLocalMoveX(transform, -kShakeReach, kShakeOutSeconds).SetEase(engine::Ease::OutQuad))
        .Append(
            engine::DOLocalMoveX(transform, kShakeReach, kShakeAcrossSeconds).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOLocalMoveX(transform, 0.0f, kShakeBackSeconds).SetEase(engine::Ease::OutQuad));
    // The last move ends at x = 0, where the first one starts, so the loops join without a jump.
    capacityShake_.SetLoops(kShakeLoops, engine::LoopType::Restart);
}

void CargoController::ShowHint(PlayerController& player, int hintMessageId, const std::string& gradientPreset,
                               bool interruptCurrentMessage, bool weak) {
    // The text is looked up inside the callback, so a hint that is refused costs no lookup and
    // leaves the label alone.
    RaiseHint(
        player, gradientPreset, interruptCurrentMessage, weak, [hintMessageId](engine::ui::Text& label) {
            if (const AssetController* assets = RequireInstance<AssetController>("the cargo hint's text"))
                assets->HoplinGameDataAsset.SetText(label, hintMessageId);
        });
}

void CargoController::ShowHintText(PlayerController& player, const std::string& text,
                                   const std::string& gradientPreset, bool interruptCurrentMessage,
                                   bool weak) {
    // The text can be captured by reference because RaiseHint calls the writer before it returns
    // and does not keep it.
    RaiseHint(player, gradientPreset, interruptCurrentMessage, weak,
              [&text](engine::ui::Text& label) { label.SetText(text); });
}

void CargoController::RaiseHint(PlayerController& player, const std::string& gradientPreset,
                                bool interruptCurrentMessage, bool weak,
                                const std::function<void(engine::ui::Text&)>& writeText) {
    // While the gate is closed a new hint is dropped, not queued, unless the caller asks to
    // interrupt the current one.
    if (!player.CanHint() && !interruptCurrentMessage)
        return;
    player.CloseHintGate();
    // Set even if the label is missing, as the gate is closed either way; Update resets it once
    // the player can hint again.
    hintShown_ = true;
    if (engine::ui::Text* label = _hintText.Get()) {
        writeText(*label);
        // An empty preset keeps the gradient the label already has, which may come from the
        // previous hint.
        if (!gradientPreset.empty())
            label->SetColorGradientPreset(gradientPreset);
    }
    if (engine::Animator* animator = _hintAnimator.Get())
        animator->SetTrigger(weak ? "ShowHintWeak" : "ShowHint");
}

// ---------------------------------------------------------------- world objects

void CargoController::SetInteractWorldObject(PlayerController& /*player*/, WorldObjectView* objectView,
                                             bool interacting) {
    if (interacting) {
        // The first object keeps its claim until it lets go. If A is interacting and B reports as
        // well, B is not recorded, and B leaving then releases nothing.
        if (!interactingWorldObject_)
            interactingWorldObject_ = objectView;
    } else if (interactingWorldObject_ == objectView) {
        interactingWorldObject_ = nullptr;
    }
}

bool CargoController::IsInteracting(const PlayerController& /*player*/) const {
    return interactingWorldObject_ != nullptr;
}

// ---------------------------------------------------------------- unload and banking

void CargoController::UnloadParts(PlayerController& player, WorldObjectView* objectView) {
    // A null view, or one that yields no furnace, ends here without touching the cargo.
    if (FurnaceView* furnace = objectView ? objectView->FurnaceType() : nullptr)
        UnloadAtFurnace(player, *furnace);
}

bool CargoController::UnloadAtFurnace(PlayerController& player, FurnaceView& furnace) {
    // All refusals come before the sound, the magnet and the vibration, so a refused unload has no
    // effect at all.
    if (isUnloading_ || slots_.Empty() || !furnace.IsActive())
        return false;
    if (AudioController* audio = RequireInstance<AudioController>("the unload sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::Unload);
    furnace.TriggerMagnet();
    if (GameController* game = RequireInstance<GameController>("the unload vibration"))
        game->TriggerVibration();
    isUnloading_ = true;
    // From here the slots are empty and this list is the only record of the pieces; the credit,
    // the flight, the pop-up and the delayed announcement all work from it.
    const std::vector<Currency> load = slots_.TakeAll();
    // The cargo saved empty and its value credited in one step: whichever file the deferred save
    // writes holds the one or the other.
    SavePlayerSlot();
    Banking::CreditSavedCurrencies(load);
    FlyIntoFurnace(player, furnace, load);
    ShowBankedValue(player, furnace, load);
    // Runs after TakeAll, so the bar drops to empty right away and not when the pieces arrive.
    UpdatePlayerCapacityBarUI(player);
    // The wait holds its own copy of the load, since the local list is gone by then. It can use
    // this because banking_ is a member: the waits are destroyed together with the controller.
    banking_.Schedule(kBankingDelaySeconds, [this, load] {
        Banking::AnnounceBanked(load, CollectableSourceType::Furnace);
        // Until this point, 3 s after the unload, new pieces can still be picked up, but they stay
        // in the slots because a further unload is refused.
        isUnloading_ = false;
        if (RoomController* rooms = RequireInstance<RoomController>("the room objective check after banking"))
            rooms->CheckObjective();
    });
    return true;
}

std::vector<Currency> CargoController::HandOverToCollector(PlayerController& player, int maxPieces,
                                                           engine::Transform* collectorMagnet,
                                                           engine::Transform* collectorBucket) {
    // Nothing is saved or redrawn when nothing can be handed over.
    if (maxPieces <= 0 || slots_.Empty())
        return {};
    std::vector<Currency> handed = slots_.TakeForCollector(maxPieces);
    SavePlayerSlot();
    UpdatePlayerCapacityBarUI(player);
    SpawnController* spawner = SpawnController::Instance();
    engine::Transform* bucket = player.BucketTransform();
    // The pieces have already left the slots, so they are returned even when their flight cannot
    // be shown; returning an empty list here would lose them.
    if (!spawner || !bucket)
        return handed;
    const engine::Vector3 from = bucket->Position();
    float delay = 0.0f;
    for (const Currency& record : handed) {
        auto* piece = spawner->SpawnObject<PartsCollectableView>(WorldTypes::ObjectType::PartsCollectable,
                                                                 engine::Vector2{from.x, from.y});
        // A failed spawn costs only the visible piece. Its record stays in the returned list, and
        // the next piece takes over its place in the stagger.
        if (!piece)
            continue;
        // Raised before use: the first piece leaves after 0.0125 s, the fourth after 0.05 s.
        delay += kUnloadStaggerSeconds;
        piece->InitializeCollectableUnload(record, bucket, player.LaserTransmitterTransform(),
                                           collectorMagnet, collectorBucket, delay,
                                           CollectableSourceType::World);
    }
    return handed;
}

// Purely visual: the value is credited before this runs, so leaving early or skipping a piece
// changes no balance.
void CargoController::FlyIntoFurnace(PlayerController& player, FurnaceView& furnace,
                                     const std::vector<Currency>& load) const {
    SpawnController* spawner = SpawnController::Instance();
    engine::Transform* bucket = player.BucketTransform();
    const auto& magnets = furnace.MagnetTransformList();
    if (!spawner || !bucket)
        return;
    const engine::Vector3 from = bucket->Position();
    std::size_t magnet = 0;
    float delay = 0.0f;
    for (auto record = load.rbegin(); record != load.rend(); ++record) {
        auto* piece = spawner->SpawnObject<PartsCollectableView>(WorldTypes::ObjectType::PartsCollectable,
                                                                 engine::Vector2{from.x, from.y});
        if (!piece)
            continue;
        // Advanced before use, so three magnets receive the pieces in the order 1, 2, 0, 1, while
        // a single magnet gets them all.
        magnet = NextMagnet(magnet, magnets.size());
        delay += kUnloadStaggerSeconds;
        // With no magnets NextMagnet still answers 0, which is not a valid index then, so the
        // empty list is tested before the access.
        engine::Transform* magnetTransform = magnets.empty() ? nullptr : magnets[magnet].Get();
        piece->InitializeCollectableUnloadFurnace(*record, bucket, player.LaserTransmitterTransform(),
                                                  magnetTransform, &furnace, delay,
                                                  CollectableSourceType::Furnace);
    }
}

void CargoController::ShowBankedValue(PlayerController& player, const FurnaceView& furnace,
                                      const std::vector<Currency>& load) {
    std::string text;
    for (const Currency& group : Banking::GroupByCurrency(load)) {
        // Sums of zero or less are left out. The first entry starts with a plus sign and later
        // ones with two spaces before it, so two currencies appear side by side in one label.
        if (group.Value > 0.0f)
            text += (text.empty() ? "+" : "  +") +
                    FormatStringExtension::FormatCurrencyToTextSprite(group, false);
    }
    // No positive sum means no pop-up, not an empty one.
    if (text.empty())
        return;
    const engine::Vector3 at = furnace.transform().Position();
    player.ShowPopUpLabel(text, {at.x, at.y + kBankedValueHeight, 0.0f}, kBankedValueDelaySeconds, false);
}

std::size_t CargoController::NextMagnet(std::size_t current, std::size_t count) {
    // For a count of 3 the sequence is 0, 1, 2, 0; a count of 0 or 1 gives 0. Comparing with
    // current + 1 avoids count - 1, which for a count of zero would wrap round to a huge unsigned
    // number.
    return current + 1 < count ? current + 1 : 0;
}

void CargoController::SaveCurrency(PlayerController& /*player*/, const std::vector<Currency>& currencies,
                                   CollectableSourceType source) {
    // Credit and announcement follow each other directly here, with no wait and no effect on
    // isUnloading_.
    Banking::CreditSavedCurrencies(currencies);
    Banking::AnnounceBanked(currencies, source);
}

void CargoController::PlayerCollectCurrency(PlayerController& /*player*/, float delay,
                                            const std::vector<Currency>& currencies,
                                            CollectableSourceType source, std::function<void()> onComplete) {
    // Only the announcement waits for the delay; the balance in the save data is raised now.
    Banking::CreditSavedCurrencies(currencies);
    // Currencies and callback are stored in the wait, so the caller's list may go away, but
    // whatever onComplete itself refers to must last until the delay ends. Several of these waits
    // can run side by side, and none blocks a furnace unload. With an empty list nothing is
    // credited or announced, yet onComplete still runs.
    banking_.Schedule(delay, [currencies, source, onComplete = std::move(onComplete)] {
        Banking::AnnounceBanked(currencies, source);
        if (onComplete)
            onComplete();
    });
}
