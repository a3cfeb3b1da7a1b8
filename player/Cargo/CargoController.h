#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/physics/PhysicsLayers.h"
#include "player/Cargo/BankingScheduler.h"
#include "player/Cargo/CargoCounters.h"
#include "player/Cargo/CargoSlots.h"
#include "player/PlayerConcerns.h"

class FurnaceView;
class PartsCollectableView;

// The character's cargo: the pick-up scan, the slots and their saving, the capacity bar and the
// hint line, the furnace unload and the delayed banking that the bots use too. It sits on an
// object of its own that no dialog hides, so a banking wait always runs to its end; it answers
// the character's cargo concern while it exists.
class CargoController : public engine::Singleton<CargoController>, public PlayerConcerns::Cargo {
    HOPLIN_COMPONENT(CargoController)
public:
    using CollectableSourceType = PartsCollectableTypes::CollectableSourceType;

    static constexpr float kBankingDelaySeconds = 3.0f;
    // Seconds between the unload pieces leaving the bucket.
    static constexpr float kUnloadStaggerSeconds = 0.0125f;
    // The value going into the store rises over the furnace as the pieces melt, before the
    // counters take it in.
    static constexpr float kBankedValueDelaySeconds = 0.6f;
    static constexpr float kBankedValueHeight = 16.0f;
    // Farm acorns are taken only this close, whatever the zap radius.
    static constexpr float kPickableAcornReach = 15.0f;
    static constexpr int kCargoTextId = 5;
    static constexpr int kCargoFullTextId = 170;
    static constexpr int kFirstPieceTutorialText = 2;

    // Editor-set fields.
    int _collectableLayer = PhysicsLayers::MaskOf(PhysicsLayers::kCollectable);
    engine::Ref<engine::ui::Slider> _capacitySlider;
    engine::Ref<engine::ui::Text> _capacitySliderText;
    engine::Ref<engine::ui::Image> _sliderFillImage;
    engine::Color _capacitySliderColor = engine::Color::White();
    engine::Color _capacityFullSliderColor = engine::Color::White();
    // One counter per carried currency beside the bar.
    CargoCounterLabels _counters;
    engine::Ref<engine::ui::Text> _hintText;
    // Triggers "ShowHint" and "ShowHintWeak".
    engine::Ref<engine::Animator> _hintAnimator;

    template <class V>
    void Fields(V& v) {
        v("_collectableLayer", _collectableLayer);
        v("_capacitySlider", _capacitySlider);
        v("_capacitySliderText", _capacitySliderText);
        v("_sliderFillImage", _sliderFillImage);
        v("_capacitySliderColor", _capacitySliderColor);
        v("_capacityFullSliderColor", _capacityFullSliderColor);
        v("_acornText", _counters.acorn);
        v("_cheeseText", _counters.cheese);
        v("_whiteCheeseText", _counters.whiteCheese);
        v("_diamondText", _counters.diamond);
        v("_keyT1Text", _counters.keyT1);
        v("_keyT2Text", _counters.keyT2);
        v("_keyT3Text", _counters.keyT3);
        v("_missionItemText", _counters.missionItem);
        v("_missionItemImage", _counters.missionItemImage);
        v("_hintText", _hintText);
        v("_hintAnimator", _hintAnimator);
    }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The character's cargo concern.
    void CheckDropItems(PlayerController& player) override;
    void LoadCargo(PlayerController& player) override;
    void UpdatePlayerCapacityBarUI(PlayerController& player) override;
    void SetInteractWorldObject(PlayerController& player, WorldObjectView* objectView,
                                bool interacting) override;
    bool IsInteracting(const PlayerController& player) const override;
    int InSlotPartsCount(const PlayerController& player) const override;
    void SaveCurrency(PlayerController& player, const std::vector<Currency>& currencies,
                      CollectableSourceType source) override;
    void PlayerCollectCurrency(PlayerController& player, float delay, const std::vector<Currency>& currencies,
                               CollectableSourceType source, std::function<void()> onComplete) override;
    // Only a furnace's area unloads.
    void UnloadParts(PlayerController& player, WorldObjectView* objectView) override;
    // A knocked-out character keeps only its diamonds.
    void DropCargoOnDeath(PlayerController& player) override;
    void ShowHint(PlayerController& player, int hintMessageId, const std::string& gradientPreset,
                  bool interruptCurrentMessage, bool weak) override;
    void ShowHintText(PlayerController& player, const std::string& text, const std::string& gradientPreset,
                      bool interruptCurrentMessage, bool weak) override;
    // Shakes the capacity label sideways; a new shake replaces one still running, so the label
    // always comes to rest where it stood.
    void PlaySlotCapacityFullAnimation();

    // What can be taken now around the character, nearest first.
    std::vector<PartsCollectableView*> ScannedCollectable(const PlayerController& player) const;
    void AddPartsToSlot(PlayerController& player, const Currency& currency);
    // The saved cargo becomes a copy of the slots; the deferred save is armed.
    void SavePlayerSlot() const;
    // The whole cargo into the furnace: emptied, saved empty and credited in this one step; the
    // pieces fly into the magnets (from the last record back, the first to magnet 1) and the
    // displays count up when the banking wait ends. False when refused: an unload under way, an
    // empty cargo, or a furnace not yet powered.
    bool UnloadAtFurnace(PlayerController& player, FurnaceView& furnace);

    // Up to `maxPieces` pieces for the collector robot (mission items and cheeses first), taken
    // out and saved at once; each shows as a piece flying from the bucket to the robot's magnet
    // and on into its bucket, 0.0125 s apart. The caller adds them to the robot's own saved load
    // in the same step, so no file holds a piece twice or not at all.
    std::vector<Currency> HandOverToCollector(PlayerController& player, int maxPieces,
                                              engine::Transform* collectorMagnet,
                                              engine::Transform* collectorBucket);

    // The magnet after `current` of `count`, wrapping to the first; so the first piece of an
    // unload, which starts from magnet 0, goes to magnet 1.
    static std::size_t NextMagnet(std::size_t current, std::size_t count);

    const CargoSlots& Slots() const { return slots_; }
    bool IsUnloading() const { return isUnloading_; }
    bool IsShakingCapacityLabel() const { return capacityShake_.IsActive(); }
    int PendingBankings() const { return banking_.PendingCount(); }

private:
    static void ShowBankedValue(PlayerController& player, const FurnaceView& furnace,
                                const std::vector<Currency>& load);
    void FlyIntoFurnace(PlayerController& player, FurnaceView& furnace,
                        const std::vector<Currency>& load) const;

    CargoSlots slots_;
    engine::Sequence capacityShake_;
    BankingScheduler banking_;
    bool isUnloading_ = false;
    // The hint label is cleared once the character's hint gate opens again.
    bool hintShown_ = false;
    void RaiseHint(PlayerController& player, const std::string& gradientPreset, bool interruptCurrentMessage,
                   bool weak, const std::function<void(engine::ui::Text&)>& writeText);
    // Compared only, never followed: the trigger that claimed it releases it.
    const WorldObjectView* interactingWorldObject_ = nullptr;
};
