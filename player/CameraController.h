#pragma once

#include <map>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "player/data/CameraTypes.h"

// The camera rig: the rig follows a target at depth 0 with critically damped smoothing, a zoom
// child sets the distance along the viewing axis (the rows of the zoom table), and a shake child
// holding the camera is shaken around its rest position. Focus cinematics fly the zoom child to a
// point of interest and back. One instance for the run.
class CameraController : public engine::Singleton<CameraController>, public CameraTypes {
    HOPLIN_COMPONENT(CameraController)
public:
    using ZoomTable = std::map<CameraZoomTarget, ZoomTargetData>;

    // Editor-set fields.
    engine::Ref<engine::ui::Image> _blackCoverImage;
    engine::Ref<engine::ui::Image> _screenGlowImage;
    CameraUpdateLoop _cameraUpdateLoop = CameraUpdateLoop::AfterFrameUpdates;
    ConfigurationFlags _configurationFlags = ConfigurationFlags::None;
    CameraZoomTarget _initialZoomTarget = CameraZoomTarget::Player_Normal;
    ZoomTable _cameraZoomTargetDictionary;
    engine::TransformRef _cameraZoomTransform;
    engine::TransformRef _cameraShakeTransform;
    engine::TransformRef _followTargetTransform;
    engine::Vector2 _targetPositionOffset;
    float _smoothingRate = 0.125f;
    RotationBehaviour _rotationBehaviour = RotationBehaviour::NoRotation;
    float _turnRateInDegreesPerSecond = 15.0f;
    engine::Vector2 _cameraBoundingDistanceFromOrigin;
    engine::Vector2 _cameraBoundingOrigin;
    engine::Gradient _screenGlowGradient;
    CameraResetPositionType _cameraResetPositionType = CameraResetPositionType::TargetPosition;
    engine::Ref<engine::Camera> _uiCamera;

    template <class V>
    void Fields(V& v) {
        v("_blackCoverImage", _blackCoverImage);
        v("_screenGlowImage", _screenGlowImage);
        v("_cameraUpdateLoop", _cameraUpdateLoop);
        v("_configurationFlags", _configurationFlags);
        v("_initialZoomTarget", _initialZoomTarget);
        v("_cameraZoomTargetDictionary", _cameraZoomTargetDictionary);
        v("_cameraZoomTransform", _cameraZoomTransform);
        v("_cameraShakeTransform", _cameraShakeTransform);
        v("_followTargetTransform", _followTargetTransform);
        v("_targetPositionOffset", _targetPositionOffset);
        v("_smoothingRate", _smoothingRate);
        v("_rotationBehaviour", _rotationBehaviour);
        v("_turnRateInDegreesPerSecond", _turnRateInDegreesPerSecond);
        v("_cameraBoundingDistanceFromOrigin", _cameraBoundingDistanceFromOrigin);
        v("_cameraBoundingOrigin", _cameraBoundingOrigin);
        v("_screenGlowGradient", _screenGlowGradient);
        v("_cameraResetPositionType", _cameraResetPositionType);
        v("_uiCamera", _uiCamera);
    }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    CameraZoomTarget CurrentZoomTarget() const { return currentZoomTarget_; }
    bool CameraIsZooming() const { return cameraIsZooming_; }
    bool CameraIsShaking() const { return cameraIsShaking_; }
    bool CameraIsFocusing() const { return cameraIsFocusing_; }
    bool CameraIsPlayingCinematic() const { return cameraIsPlayingCinematic_; }
    bool IsFollowingTarget() const { return isFollowingTarget_; }
    engine::Camera* MainCamera() const { return mainCamera_.Get(); }
    engine::Camera* UICamera() const { return _uiCamera.Get(); }
    engine::Transform* FollowTarget() const { return _followTargetTransform.Get(); }
    bool ScreenGlowActive() const { return screenGlowActive_; }
    float ScreenGlowValue() const { return screenGlowValue_; }
    bool HasFlag(ConfigurationFlags flag) const;

    void ResetCamera();
    void SetCameraPosition(engine::Vector2 position);
    void SetCameraOffset(engine::Vector2 offset);
    void SnapCameraPositionToTarget();

    void SetCameraZoom(CameraZoomTarget target);
    void StartCameraZoom(CameraZoomTarget newZoomTarget, engine::Ease ease, float zoomDuration);
    void StartCameraZoomAndFollow(engine::Transform* newFollowTransform, CameraZoomTarget newZoomTarget,
                                  float offset, engine::Ease ease);
    void KillCameraZoom();

    void StartCameraFocusAndReturn(engine::Transform* focusTransform, CameraZoomTarget focusZoomTarget,
                                   float focusDuration, float returnDuration, float startDelay,
                                   bool followTarget, bool lockMovement, float offset, engine::Ease ease);
    void StartCameraFocusFollowAndReturn(engine::Transform* focusTransform, CameraZoomTarget focusZoomTarget,
                                         float focusDuration, float returnDuration, float startDelay,
                                         bool followTarget, bool lockMovement, float offset, float offsetY,
                                         engine::Ease ease);
    void StartCameraFocusAndReturn(const std::vector<engine::Transform*>& focusTransformList,
                                   CameraZoomTarget focusZoomTarget, float focusDuration,
                                   float returnDuration, bool lockMovement, float offset, engine::Ease ease);

    void ShakeCamera(float duration, float magnitude, bool overwriteShake);
    void PauseShake();
    void ResumeShake();
    void KillShake();

    void ActivateScreenGlow();
    void DeactivateScreenGlow();
    void SetScreenGlowValue(float screenGlowValue);

    void SetFollowTarget(engine::Transform* target, bool snapPositionToTarget);
    void SetFollowTarget(engine::Transform* target, float smoothingRate);
    void SetFollowSmoothingRate(float smoothingRate);
    void ResetFollowSmoothingRate();
    void ResetFollowTarget();
    void StartFollowingTarget() { isFollowingTarget_ = true; }
    void StopFollowingTarget() { isFollowingTarget_ = false; }

    void StartBlackScreenFade(float fadeInDuration, float fadeOutDuration, float blackDuration);
    void FadeOutBlackScreen(float fadeOutDuration);
    void HideBlackScreen();

    void SetCameraPlayingCinematic(bool isPlaying) { cameraIsPlayingCinematic_ = isPlaying; }

private:
    const ZoomTargetData* ZoomRow(CameraZoomTarget target) const;
    void Follow(float deltaTime, bool snapWhenRateIsZero);
    void ApplyRotation(engine::Vector3 goal, float deltaTime);
    void ClampToBounds();
    engine::Vector3 FollowGoal() const;
    // Focus start shared by the three cinematics; false when the call is to be ignored.
    bool BeginFocus(CameraZoomTarget focusZoomTarget, bool lockMovement);
    void EndFocus();
    engine::Vector3 FocusGoal(const engine::Transform& focus, float depth) const;
    engine::Routine FocusFollowRoutine(engine::TransformRef focus, float depthGoal, float focusDuration,
                                       float returnDuration, float startDelay, bool followTarget,
                                       float offsetY, engine::Ease ease);
    void SetBlackCoverAlpha(float alpha);

    CameraZoomTarget currentZoomTarget_ = CameraZoomTarget::Player_Normal;
    CameraZoomTarget newZoomTarget_ = CameraZoomTarget::Player_Normal;
    bool cameraIsZooming_ = false;
    float cameraZoomDuration_ = 0.0f;
    bool cameraIsShaking_ = false;
    float cameraShakeDuration_ = 0.0f;
    float cameraShakeMagnitude_ = 0.0f;
    bool screenGlowActive_ = false;
    float screenGlowValue_ = 0.0f;
    engine::Vector3 cameraRootPosition_;
    engine::Vector3 referenceVelocity_;
    bool isFollowingTarget_ = true;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Vector3 originalPosition_;
    engine::TransformRef originalFollowTargetTransform_;
    engine::Vector2 originalTargetPositionOffset_;
    float originalSmoothingRate_ = 0.125f;
    engine::Tween zoomingTween_;
    engine::Tween shakeTween_;
    engine::Tween blackScreenImageTween_;
    bool cameraIsFocusing_ = false;
    bool focusLockedPlayer_ = false;
    bool cameraIsPlayingCinematic_ = false;
};
