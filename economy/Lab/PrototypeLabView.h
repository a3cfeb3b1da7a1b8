#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "ui/RectTransformSequenceAnimator.h"
#include "world/lighting/LightView.h"

struct PrototypeLabUpgradeSaveData;

// The prototype lab, a machine in the fourth room: it runs the one timed upgrade job the lab
// panel buys, against the wall clock, so a job finishes while the game is closed too. Its screen,
// its progress bar and its HUD widget count the job down and read "DONE" at zero; the upgrade
// takes effect only when collected: by stepping onto the lab's switch (this object's trigger),
// by the panel's button, or by buying the next upgrade. Sirens light and the conveyor runs while
// the character stands on the switch or a job runs.
class PrototypeLabView : public engine::Component {
    HOPLIN_COMPONENT(PrototypeLabView)
public:
    static constexpr int kRunningWidgetTextId = 87;
    static constexpr int kIdleWidgetTextId = 505;

    // Editor-set fields.
    std::vector<engine::Ref<LightView>> _sirenLightViewList;
    engine::Ref<engine::Animator> _conveyorBeltAnimator;
    engine::Ref<engine::ui::Text> _countDownText;
    engine::Ref<engine::ui::Slider> _progressSlider;
    engine::Ref<engine::GameObject> _collectIconObject;
    engine::Ref<engine::ParticleSystem> _collectVFXParticleSystem;
    engine::TransformRef _labTextSpriteTransform;
    engine::Ref<RectTransformSequenceAnimator> _rectAnimator;
    engine::Ref<BuffUIButtonView> _prototypeLabBuff;
    // The machine's own; parameters "Processing" and "Active".
    engine::Ref<engine::Animator> _prototypeMainAnimator;
    // The pad that opens the panel, and how far from its centre the character has left it.
    engine::TransformRef _panelPadTransform;
    float _panelPadReach = 13.0f;

    template <class V>
    void Fields(V& v) {
        v("_sirenLightViewList", _sirenLightViewList);
        v("_conveyorBeltAnimator", _conveyorBeltAnimator);
        v("_countDownText", _countDownText);
        v("_progressSlider", _progressSlider);
        v("_collectIconObject", _collectIconObject);
        v("_collectVFXParticleSystem", _collectVFXParticleSystem);
        v("_labTextSpriteTransform", _labTextSpriteTransform);
        v("_rectAnimator", _rectAnimator);
        v("_prototypeLabBuff", _prototypeLabBuff);
        v("_prototypeMainAnimator", _prototypeMainAnimator);
        v("_panelPadTransform", _panelPadTransform);
        v("_panelPadReach", _panelPadReach);
    }

    // The scene's lab; null when the scene has none.
    static PrototypeLabView* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Re-reads the job record and whether the lab's room is unlocked.
    void UpdateData();
    void LoadPrototypeLabState() { UpdateData(); }
    // Applies a finished job: the character's lab level becomes the job's level.
    void CollectUpgrade();
    // Finishes the running job now (the lab's rewarded ad).
    void InstantCompleteCurrentUpgrade();
    // Opens the lab panel once, until SetCanShowUIPrototype; not while the character stands on
    // the switch during a running job.
    void DisplayUIPrototypeLab();
    // Leaving the pad lets the panel open again. The character's colliders leave the pad one by
    // one, so it counts only once the character stands off the pad.
    void SetCanShowUIPrototype();
    void ActivateLab();
    void DeActivateLab();

    void SetHighlightButton(bool active);
    void UpdateScreen(const std::string& text, float remainTime);
    void UpdateProgressSlider(float remainingTime);
    void SetUpgradeComplete();
    float GetRemainingTime() const;
    void TurnOnSiren();
    void TurnOffSiren();
    void SpeedUpConveyorBelt();
    void SlowDownConveyorBelt();
    void StartIdleTextAnimation();
    void StopIdleTextAnimation();

    bool IsUnlocked() const { return _isUnlocked; }
    bool IsProcessing() const { return _isProcessing; }
    bool IsActive() const { return _isActive; }
    std::string ScreenText() const { return _countDownText ? _countDownText->GetText() : std::string(); }
    float ProgressValue() const { return _progressSlider ? _progressSlider->Value() : 0.0f; }
    bool CollectIconShown() const;
    bool SirensOn() const { return sirensOn_; }

private:
    static PrototypeLabUpgradeSaveData* Record();
    static void StoreRecord();
    static void RefreshPanel(bool initialise);
    // The duration of the job the record holds, from the lab table.
    static float DurationOfRecord();
    void ShowCollectIcon(bool shown);
    void SetWidgetIdle(int textId);
    void CheckJobClock();
    void UpdateHighlight();
    bool CharacterOnThePad() const;
    void UpdateAnimator();
    engine::Routine IdleText();

    bool _showButton = false;
    bool _canShowUIPrototype = true;
    bool _isActive = false;
    bool _isProcessing = false;
    bool _isUnlocked = false;
    bool sirensOn_ = false;
    float _upgradeRequiredTime = 0.0f;
    engine::RoutineHandle idleTextRoutine_;
};
