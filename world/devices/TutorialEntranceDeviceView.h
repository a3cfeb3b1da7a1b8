/*
 * Declares the component behind the zapper installation and the device's gate, with its scene
 * parts supplied as editor-set references. Awake gathers the claw references into arms_, and the
 * sequence and LateUpdate work from that array, so changing a claw reference later has no effect
 * on them. The trigger callbacks start and end the installation. Two flags track it separately:
 * one says that the sequence is still running, the other that the ending has been carried out.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "world/lighting/LightView.h"

class PlayerController;

// The first room's installation device. A new player arrives without a zapper; walking into the
// device locks the character, zooms the camera in, and five claw arms grab the character and mount
// the capacity bucket, the laser and the laser transmitter one after another. Then the zapper is
// installed, the device's gate closes and the character may move again.
class TutorialEntranceDeviceView : public engine::Component {
    HOPLIN_COMPONENT(TutorialEntranceDeviceView)
public:
    // Editor-set fields.
    std::vector<engine::Ref<LightView>> _lightViewTypeArray;
    engine::Ref<engine::ParticleSystem> _poofVFXParticleSystem;
    engine::Ref<engine::GameObject> _tutorialText;
    engine::TransformRef _leftGateTransform;
    engine::TransformRef _rightGateTransform;
    // The four gate values are X positions in each wing's local space, used both for jumping and
    // for tweening.
    float _leftGateOpenXValue = 0.0f;
    float _leftGateCloseXVlaue = 0.0f;
    float _rightGateOpenXValue = 0.0f;
    float _rightGateCloseXVlaue = 0.0f;
    engine::TransformRef _topCrawlTransform;
    engine::TransformRef _topCrawlConnectorTransform;
    engine::Ref<engine::SpriteRenderer> _topCrawlConnectorSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _bucketSpriteRenderer;
    engine::TransformRef _leftCrawlTransform;
    engine::TransformRef _leftCrawlConnectorTransform;
    engine::Ref<engine::SpriteRenderer> _leftCrawlConnectorSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _laserSpriteRenderer;
    engine::TransformRef _rightCrawlTransform;
    engine::TransformRef _rightCrawlConnectorTransform;
    engine::Ref<engine::SpriteRenderer> _rightCrawlConnectorSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _laserTransmitterSpriteRenderer;
    engine::TransformRef _leftHoplinCrawlTransform;
    engine::TransformRef _leftHoplinCrawlConnectorTransform;
    engine::Ref<engine::SpriteRenderer> _leftHoplinCrawlConnectorSpriteRenderer;
    engine::TransformRef _rightHoplinCrawlTransform;
    engine::TransformRef _rightHoplinCrawlConnectorTransform;
    engine::Ref<engine::SpriteRenderer> _rightHoplinCrawlConnectorSpriteRenderer;
    // Height of a connector sprite at rest; LateUpdate adds the distance the connector has moved
    // to it.
    float _connectorInitialHeight = 2.5f;

    // Passes each editor-set field to the visitor with a string key. A new field needs its own
    // line here, or the visitor will not reach it. The keys repeat the members' exact spelling.
    template <class V>
    void Fields(V& v) {
        v("_lightViewTypeArray", _lightViewTypeArray);
        v("_poofVFXParticleSystem", _poofVFXParticleSystem);
        v("_tutorialText", _tutorialText);
        v("_leftGateTransform", _leftGateTransform);
        v("_rightGateTransform", _rightGateTransform);
        v("_leftGateOpenXValue", _leftGateOpenXValue);
        v("_leftGateCloseXVlaue", _leftGateCloseXVlaue);
        v("_rightGateOpenXValue", _rightGateOpenXValue);
        v("_rightGateCloseXVlaue", _rightGateCloseXVlaue);
        v("_topCrawlTransform", _topCrawlTransform);
        v("_topCrawlConnectorTransform", _topCrawlConnectorTransform);
        v("_topCrawlConnectorSpriteRenderer", _topCrawlConnectorSpriteRenderer);
        v("_bucketSpriteRenderer", _bucketSpriteRenderer);
        v("_leftCrawlTransform", _leftCrawlTransform);
        v("_leftCrawlConnectorTransform", _leftCrawlConnectorTransform);
        v("_leftCrawlConnectorSpriteRenderer", _leftCrawlConnectorSpriteRenderer);
        v("_laserSpriteRenderer", _laserSpriteRenderer);
        v("_rightCrawlTransform", _rightCrawlTransform);
        v("_rightCrawlConnectorTransform", _rightCrawlConnectorTransform);
        v("_rightCrawlConnectorSpriteRenderer", _rightCrawlConnectorSpriteRenderer);
        v("_laserTransmitterSpriteRenderer", _laserTransmitterSpriteRenderer);
        v("_leftHoplinCrawlTransform", _leftHoplinCrawlTransform);
        v("_leftHoplinCrawlConnectorTransform", _leftHoplinCrawlConnectorTransform);
        v("_leftHoplinCrawlConnectorSpriteRenderer", _leftHoplinCrawlConnectorSpriteRenderer);
        v("_rightHoplinCrawlTransform", _rightHoplinCrawlTransform);
        v("_rightHoplinCrawlConnectorTransform", _rightHoplinCrawlConnectorTransform);
        v("_rightHoplinCrawlConnectorSpriteRenderer", _rightHoplinCrawlConnectorSpriteRenderer);
        v("_connectorInitialHeight", _connectorInitialHeight);
    }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Meant for the scene.
    void SetGateOpen();
    void SetGateClose();
    void OpenGateWithAnimation();
    void CloseGateWithAnimation();
    void CheckDoorClosingState();
    void ChangeLightColorToRed();
    void PlayPoofFXAtPosition(float x, float y);

    bool IsInstalling() const { return _isInstalling; }
    bool InstallationEnded() const { return installationEnded_; }
    // The whole installation, in seconds.
    static constexpr float kInstallationSeconds = 6.8f;
    // Counted from the ending, not from the start of the installation, so an early exit also
    // brings the unlock forward.
    static constexpr float kUnlockDelaySeconds = 1.5f;

private:
    // One claw arm with its extending connector, and where both rest.
    struct ClawArm {
        // The three pointers are borrowed from the editor-set references in Awake and are not
        // owned here. Any of them may be null.
        engine::Transform* claw = nullptr;
        engine::Transform* connector = nullptr;
        engine::SpriteRenderer* connectorSprite = nullptr;
        // A world position, of which the top arm uses X for its way back and the other arms use Y.
        engine::Vector3 clawRest;
        // A local position, unlike clawRest; only its Y is used, as the return target and as the
        // zero point for stretching the sprite.
        engine::Vector3 connectorRest;
    };
    // The values index arms_, and kArmCount gives its size, so it must stay last. A new arm also
    // needs its entry filled in Awake, or ArmOrNull will report it as absent.
    enum Arm { kTop, kLeft, kRight, kLeftHolder, kRightHolder, kArmCount };

    void OnStartInstallZapper();
    void OnEndInstallZapper();
    void BuildInstallationSequence();
    // `install` must not be null: it is called without a check whenever there is a player.
    void Mount(engine::SpriteRenderer* part, void (PlayerController::*install)());
    engine::Routine UnlockPlayerMovement(float delay);
    void SetGate(float leftX, float rightX);
    void TweenGate(float leftX, float rightX, float seconds);
    // The connector's local Y that reaches a world point once its claw stands at `clawY`.
    static float LocalTarget(const ClawArm& arm, float clawY, engine::Vector3 point);
    ClawArm* ArmOrNull(Arm arm);

    std::array<ClawArm, kArmCount> arms_{};
    // Its callbacks capture this component, so they must not run after the component is gone.
    engine::Sequence _tweenSequence;
    engine::Tween _leftGateTween;
    engine::Tween _righGateTween;
    engine::RoutineHandle _unlockPlayerMovementRoutine;
    // Stays true until the sequence completes, even if the player leaves early and the ending has
    // already run.
    bool _isInstalling = false;
    // Cleared at each start and set by the first ending. It stays false when the gate was simply
    // closed in Start.
    bool installationEnded_ = false;
};
