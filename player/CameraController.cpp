#include "player/CameraController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Smoothing.h"
#include "engine/reflect/EnumNames.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/loading/GraphicFade.h"
#include "player/PlayerController.h"

HOPLIN_REGISTER_COMPONENT(CameraController);

HOPLIN_METHODS(CameraController) {
    m.Add("ResetCamera", &CameraController::ResetCamera);
    m.Add("SnapCameraPositionToTarget", &CameraController::SnapCameraPositionToTarget);
    m.Add("KillCameraZoom", &CameraController::KillCameraZoom);
    m.Add("PauseShake", &CameraController::PauseShake);
    m.Add("ResumeShake", &CameraController::ResumeShake);
    m.Add("KillShake", &CameraController::KillShake);
    m.Add("ActivateScreenGlow", &CameraController::ActivateScreenGlow);
    m.Add("DeactivateScreenGlow", &CameraController::DeactivateScreenGlow);
    m.Add("SetScreenGlowValue", &CameraController::SetScreenGlowValue);
    m.Add("SetFollowSmoothingRate", &CameraController::SetFollowSmoothingRate);
    m.Add("ResetFollowSmoothingRate", &CameraController::ResetFollowSmoothingRate);
    m.Add("ResetFollowTarget", &CameraController::ResetFollowTarget);
    m.Add("StartFollowingTarget", &CameraController::StartFollowingTarget);
    m.Add("StopFollowingTarget", &CameraController::StopFollowingTarget);
    m.Add("FadeOutBlackScreen", &CameraController::FadeOutBlackScreen);
    m.Add("HideBlackScreen", &CameraController::HideBlackScreen);
    m.Add("SetCameraPlayingCinematic", &CameraController::SetCameraPlayingCinematic);
}

namespace {

constexpr engine::Vector3 kForward{0.0f, 0.0f, 1.0f};
constexpr float kFocusFollowFraction = 0.2f;

std::string MissingTargetText(CameraTypes::CameraZoomTarget target) {
    return std::string(engine::EnumName(target)) + " does not exist in the Camera Zoom Target Dictionary.";
}

void LockPlayer(bool lock) {
    PlayerController* player = PlayerController::Instance();
    if (!player)
        return;
    if (lock)
        player->LockMovement(false);
    else
        player->CancelLockMovement();
}

}  // namespace

bool CameraController::HasFlag(ConfigurationFlags flag) const {
    return (static_cast<int>(_configurationFlags) & static_cast<int>(flag)) != 0;
}

const CameraController::ZoomTargetData* CameraController::ZoomRow(CameraZoomTarget target) const {
    const auto found = _cameraZoomTargetDictionary.find(target);
    return found == _cameraZoomTargetDictionary.end() ? nullptr : &found->second;
}

// --- Life cycle -------------------------------------------------------------------------------

void CameraController::Awake() {
    if (!ClaimInstance())
        return;
    if (engine::Transform* shake = _cameraShakeTransform.Get())
        cameraRootPosition_ = shake->LocalPosition();
    if (HasFlag(ConfigurationFlags::EnableZoomControls)) {
        currentZoomTarget_ = _initialZoomTarget;
        const ZoomTargetData* row = ZoomRow(_initialZoomTarget);
        if (engine::Transform* zoom = _cameraZoomTransform.Get(); zoom && row)
            zoom->SetLocalPosition(kForward * row->ZoomTargetRange);
    }
    if (HasFlag(ConfigurationFlags::EnableScreenGlow)) {
        screenGlowActive_ = false;
        screenGlowValue_ = 0.0f;
        if (engine::ui::Image* glow = _screenGlowImage.Get()) {
            glow->SetEnabled(false);
            glow->SetColor(_screenGlowGradient.Evaluate(0.0f));
        }
    }
    mainCamera_ = engine::Camera::Main();
    originalPosition_ = transform().Position();
    originalFollowTargetTransform_ = _followTargetTransform;
    originalTargetPositionOffset_ = _targetPositionOffset;
    originalSmoothingRate_ = _smoothingRate;
    ResetCamera();
}

void CameraController::ResetCamera() {
    if (_cameraResetPositionType == CameraResetPositionType::TargetPosition) {
        // Without a target the rig goes to the origin.
        transform().SetPosition(_followTargetTransform ? FollowGoal() : engine::Vector3{});
    } else {
        transform().SetPosition(originalPosition_);
    }
    referenceVelocity_ = {};
    KillShake();
}

void CameraController::SetCameraPosition(engine::Vector2 position) {
    transform().SetPosition({position.x, position.y, 0.0f});
    referenceVelocity_ = {};
}

void CameraController::SetCameraOffset(engine::Vector2 offset) {
    if (HasFlag(ConfigurationFlags::FollowTarget))
        _targetPositionOffset = offset;
}

// --- Follow -----------------------------------------------------------------------------------

engine::Vector3 CameraController::FollowGoal() const {
    const engine::Vector3 p = _followTargetTransform->Position();
    return {p.x + _targetPositionOffset.x, p.y + _targetPositionOffset.y, p.z};
}

void CameraController::SnapCameraPositionToTarget() {
    if (!HasFlag(ConfigurationFlags::FollowTarget) || !_followTargetTransform)
        return;
    const engine::Vector3 goal = FollowGoal();
    transform().SetPosition(goal);
    ApplyRotation(goal, 0.0f);
    ClampToBounds();
}

void CameraController::Update() {
    if (_cameraUpdateLoop == CameraUpdateLoop::EveryFrame)
        Follow(engine::Time::DeltaTime(), true);
}

void CameraController::LateUpdate() {
    if (_cameraUpdateLoop == CameraUpdateLoop::AfterFrameUpdates)
        Follow(engine::Time::DeltaTime(), false);
}

void CameraController::FixedUpdate() {
    if (_cameraUpdateLoop == CameraUpdateLoop::PhysicsStep && !cameraIsFocusing_)
        Follow(engine::Time::FixedDeltaTime(), false);
}

void CameraController::Follow(float deltaTime, bool snapWhenRateIsZero) {
    if (!HasFlag(ConfigurationFlags::FollowTarget) || !isFollowingTarget_ || !_followTargetTransform)
        return;
    const engine::Vector3 goal = FollowGoal();
    if (snapWhenRateIsZero && _smoothingRate <= 0.0f) {
        transform().SetPosition(goal);
    } else {
        transform().SetPosition(engine::Mathf::SmoothDamp(transform().Position(), goal, referenceVelocity_,
                                                          _smoothingRate, engine::Mathf::kNoSpeedLimit,
                                                          deltaTime));
    }
    ApplyRotation(goal, deltaTime);
    ClampToBounds();
}

void CameraController::ApplyRotation(engine::Vector3 goal, float deltaTime) {
    if (_rotationBehaviour == RotationBehaviour::NoRotation)
        return;
    const engine::Vector3 position = transform().Position();
    engine::Vector3 up{goal.x - position.x, goal.y - position.y, 0.0f};
    up = up.Magnitude() < 0.00001f ? engine::Vector3{} : up.Normalized();
    const engine::Quaternion look = engine::Quaternion::LookRotation(kForward, up);
    if (_rotationBehaviour == RotationBehaviour::SnapRotationToMatch) {
        transform().SetLocalRotation(look);
        return;
    }
    const float fraction = std::clamp(_turnRateInDegreesPerSecond * deltaTime, 0.0f, 1.0f);
    transform().SetLocalRotation(engine::Quaternion::Slerp(transform().LocalRotation(), look, fraction));
}

void CameraController::ClampToBounds() {
    if (!HasFlag(ConfigurationFlags::MovementBounds))
        return;
    const engine::Vector2 half{std::abs(_cameraBoundingDistanceFromOrigin.x),
                               std::abs(_cameraBoundingDistanceFromOrigin.y)};
    engine::Vector3 p = transform().Position();
    p.x = std::clamp(p.x, _cameraBoundingOrigin.x - half.x, _cameraBoundingOrigin.x + half.x);
    p.y = std::clamp(p.y, _cameraBoundingOrigin.y - half.y, _cameraBoundingOrigin.y + half.y);
    transform().SetPosition(p);
}

void CameraController::SetFollowTarget(engine::Transform* target, bool snapPositionToTarget) {
    if (!HasFlag(ConfigurationFlags::FollowTarget))
        return;
    _followTargetTransform = target;
    if (snapPositionToTarget)
        SnapCameraPositionToTarget();
}

void CameraController::SetFollowTarget(engine::Transform* target, float smoothingRate) {
    if (!HasFlag(ConfigurationFlags::FollowTarget) || target == _followTargetTransform.Get())
        return;
    _followTargetTransform = target;
    _smoothingRate = std::clamp(smoothingRate, 0.0f, 1.0f);
}

void CameraController::SetFollowSmoothingRate(float smoothingRate) {
    if (HasFlag(ConfigurationFlags::FollowTarget))
        _smoothingRate = std::clamp(smoothingRate, 0.0f, 1.0f);
}

void CameraController::ResetFollowSmoothingRate() {
    _smoothingRate = originalSmoothingRate_;
}

void CameraController::ResetFollowTarget() {
    _followTargetTransform = originalFollowTargetTransform_;
}

// --- Zoom -------------------------------------------------------------------------------------

void CameraController::KillCameraZoom() {
    cameraIsZooming_ = false;
    if (engine::Transform* zoom = _cameraZoomTransform.Get())
        engine::Tweens::Kill(zoom);
}

void CameraController::SetCameraZoom(CameraZoomTarget target) {
    if (!HasFlag(ConfigurationFlags::EnableZoomControls))
        return;
    const ZoomTargetData* row = ZoomRow(target);
    if (!row) {
        Debug::LogError(MissingTargetText(target));
        return;
    }
    KillCameraZoom();
    currentZoomTarget_ = target;
    if (engine::Transform* zoom = _cameraZoomTransform.Get())
        zoom->SetLocalPosition(kForward * row->ZoomTargetRange);
}

void CameraController::StartCameraZoom(CameraZoomTarget newZoomTarget, engine::Ease ease,
                                       float zoomDuration) {
    if (!HasFlag(ConfigurationFlags::EnableZoomControls))
        return;
    const ZoomTargetData* row = ZoomRow(newZoomTarget);
    if (!row) {
        Debug::LogError("CameraController: " + MissingTargetText(newZoomTarget));
        return;
    }
    if (cameraIsZooming_) {
        Debug::LogWarning("CameraController: Camera is currently zooming - new zoom command ignored");
        return;
    }
    if (newZoomTarget == currentZoomTarget_) {
        Debug::LogWarning(
            "CameraController: Camera zoom target is same as current target - new zoom command ignored");
        return;
    }
    engine::Transform* zoom = _cameraZoomTransform.Get();
    if (!zoom)
        return;
    newZoomTarget_ = newZoomTarget;
    cameraZoomDuration_ = zoomDuration;
    cameraIsZooming_ = true;
    const engine::Vector3 goal = kForward * row->ZoomTargetRange;
    const bool localMove = HasFlag(ConfigurationFlags::FollowTarget);
    engine::Tween tween = localMove ? engine::DOLocalMove(*zoom, goal, zoomDuration)
                                    : engine::DOMove(*zoom, goal, zoomDuration);
    tween.SetEase(ease).OnComplete([this, goal, localMove] {
        cameraIsZooming_ = false;
        currentZoomTarget_ = newZoomTarget_;
        if (!localMove) {
            if (engine::Transform* z = _cameraZoomTransform.Get())
                z->SetLocalPosition(goal);
        }
    });
    zoomingTween_ = tween;
}

void CameraController::StartCameraZoomAndFollow(engine::Transform* newFollowTransform,
                                                CameraZoomTarget newZoomTarget, float offset,
                                                engine::Ease ease) {
    if (!HasFlag(ConfigurationFlags::EnableZoomControls) || !HasFlag(ConfigurationFlags::FollowTarget))
        return;
    const ZoomTargetData* row = ZoomRow(newZoomTarget);
    if (!row) {
        Debug::LogError("CameraController: " + MissingTargetText(newZoomTarget));
        return;
    }
    if (cameraIsFocusing_)
        return;
    if (newZoomTarget == currentZoomTarget_ && newFollowTransform == _followTargetTransform.Get())
        return;
    if (cameraIsZooming_) {
        const ZoomTargetData* approaching = ZoomRow(newZoomTarget_);
        const ZoomTargetData* current = ZoomRow(currentZoomTarget_);
        const int approachingPriority = approaching ? approaching->PriorityOrder : 0;
        const int currentPriority = current ? current->PriorityOrder : 0;
        if (approachingPriority > currentPriority || newZoomTarget == newZoomTarget_)
            return;
    }
    if (newFollowTransform != _followTargetTransform.Get()) {
        const ZoomTargetData* approaching = ZoomRow(newZoomTarget_);
        SetFollowTarget(newFollowTransform, approaching ? approaching->ZoomDuration : _smoothingRate);
    }
    const float range = std::abs(row->ZoomTargetRange);
    const float distance = std::max(range, std::max(range / 100.0f, 1.0f) * offset);
    const engine::Vector3 goal = kForward * -distance;

    const bool wasZooming = cameraIsZooming_;
    cameraIsZooming_ = true;
    newZoomTarget_ = newZoomTarget;
    engine::Transform* zoom = _cameraZoomTransform.Get();
    if (!zoom)
        return;
    if (!wasZooming) {
        cameraZoomDuration_ = row->ZoomDuration;
        zoomingTween_ = engine::DOLocalMove(*zoom, goal, row->ZoomDuration);
        zoomingTween_.SetEase(ease).OnComplete([this] {
            cameraIsZooming_ = false;
            currentZoomTarget_ = newZoomTarget_;
            _smoothingRate = originalSmoothingRate_;
        });
    } else if (zoomingTween_.IsActive()) {
        zoomingTween_.ChangeEndValue(goal);
    } else {
        _smoothingRate = originalSmoothingRate_;
    }
}

// --- Focus cinematics -------------------------------------------------------------------------

bool CameraController::BeginFocus(CameraZoomTarget focusZoomTarget, bool lockMovement) {
    if (!ZoomRow(focusZoomTarget)) {
        Debug::LogError("CameraController: " + MissingTargetText(focusZoomTarget));
        return false;
    }
    if (cameraIsFocusing_ || !_cameraZoomTransform)
        return false;
    // A zoom cut short here never completes, so its flag, tween and follow rate are put back
    // now; otherwise the rig would count as zooming for ever and refuse every later zoom.
    if (cameraIsZooming_ || zoomingTween_.IsActive()) {
        zoomingTween_.Kill();
        zoomingTween_ = engine::Tween{};
        cameraIsZooming_ = false;
        _smoothingRate = originalSmoothingRate_;
    }
    cameraIsFocusing_ = true;
    focusLockedPlayer_ = lockMovement;
    if (lockMovement)
        LockPlayer(true);
    return true;
}

void CameraController::EndFocus() {
    if (focusLockedPlayer_)
        LockPlayer(false);
    focusLockedPlayer_ = false;
    cameraIsFocusing_ = false;
}

engine::Vector3 CameraController::FocusGoal(const engine::Transform& focus, float depth) const {
    const engine::Vector3 inZoomFrame = _cameraZoomTransform->InverseTransformPoint(focus.Position());
    return {inZoomFrame.x, inZoomFrame.y, depth};
}

void CameraController::StartCameraFocusAndReturn(engine::Transform* focusTransform,
                                                 CameraZoomTarget focusZoomTarget, float focusDuration,
                                                 float returnDuration, float startDelay,
                                                 bool /*followTarget*/, bool lockMovement, float offset,
                                                 engine::Ease ease) {
    if (!focusTransform || !BeginFocus(focusZoomTarget, lockMovement))
        return;
    const ZoomTargetData row = *ZoomRow(focusZoomTarget);
    engine::Transform& zoom = *_cameraZoomTransform.Get();
    const engine::Vector3 start = zoom.LocalPosition();
    const engine::Vector3 goal = FocusGoal(*focusTransform, row.ZoomTargetRange - offset);
    zoomingTween_ = engine::DOLocalMove(zoom, goal, row.ZoomDuration);
    zoomingTween_.SetEase(ease)
        .SetDelay(startDelay)
        .OnComplete([this, start, focusDuration, returnDuration, ease] {
            engine::Transform* z = _cameraZoomTransform.Get();
            if (!z) {
                EndFocus();
                return;
            }
            zoomingTween_ = engine::DOLocalMove(*z, start, returnDuration);
            zoomingTween_.SetEase(ease).SetDelay(focusDuration).OnComplete([this] { EndFocus(); });
        });
}

void CameraController::StartCameraFocusFollowAndReturn(engine::Transform* focusTransform,
                                                       CameraZoomTarget focusZoomTarget, float focusDuration,
                                                       float returnDuration, float startDelay,
                                                       bool followTarget, bool lockMovement, float offset,
                                                       float offsetY, engine::Ease ease) {
    if (!BeginFocus(focusZoomTarget, lockMovement))
        return;
    const float depthGoal = ZoomRow(focusZoomTarget)->ZoomTargetRange - offset;
    StartRoutine(FocusFollowRoutine(engine::TransformRef(focusTransform), depthGoal, focusDuration,
                                    returnDuration, startDelay, followTarget, offsetY, ease));
}

engine::Routine CameraController::FocusFollowRoutine(engine::TransformRef focus, float depthGoal,
                                                     float focusDuration, float returnDuration,
                                                     float startDelay, bool followTarget, float offsetY,
                                                     engine::Ease ease) {
    const engine::Vector3 start = _cameraZoomTransform->LocalPosition();
    co_await engine::WaitForSeconds{startDelay};
    for (float elapsed = 0.0f; elapsed < focusDuration; elapsed += engine::Time::DeltaTime()) {
        engine::Transform* zoom = _cameraZoomTransform.Get();
        if (zoom && followTarget && focus) {
            const engine::Vector3 p = focus->Position();
            const engine::Vector3 goal{p.x, p.y + offsetY, depthGoal};
            const engine::Vector3 current = zoom->Position();
            zoom->SetPosition(current + (goal - current) * kFocusFollowFraction);
        }
        co_await engine::NextFrame{};
    }
    engine::Transform* zoom = _cameraZoomTransform.Get();
    if (!zoom) {
        EndFocus();
        co_return;
    }
    zoomingTween_ = engine::DOLocalMove(*zoom, start, returnDuration);
    zoomingTween_.SetEase(ease).OnComplete([this] { EndFocus(); });
}

void CameraController::StartCameraFocusAndReturn(const std::vector<engine::Transform*>& focusTransformList,
                                                 CameraZoomTarget focusZoomTarget, float focusDuration,
                                                 float returnDuration, bool lockMovement, float offset,
                                                 engine::Ease ease) {
    if (!BeginFocus(focusZoomTarget, lockMovement))
        return;
    const ZoomTargetData row = *ZoomRow(focusZoomTarget);
    engine::Transform& zoom = *_cameraZoomTransform.Get();
    const engine::Vector3 start = zoom.LocalPosition();
    engine::Sequence tour = engine::Sequence::Create();
    for (const engine::Transform* focus : focusTransformList) {
        if (!focus)
            continue;
        tour.Append(
            engine::DOLocalMove(zoom, FocusGoal(*focus, row.ZoomTargetRange - offset), row.ZoomDuration)
                .SetEase(ease));
        tour.AppendInterval(focusDuration);
    }
    tour.Append(engine::DOLocalMove(zoom, start, returnDuration).SetEase(ease));
    tour.AppendCallback([this] { EndFocus(); });
}

// --- Shake ------------------------------------------------------------------------------------

void CameraController::ShakeCamera(float duration, float magnitude, bool overwriteShake) {
    if (!HasFlag(ConfigurationFlags::EnableCameraShake))
        return;
    if (overwriteShake)
        KillShake();
    if (cameraIsShaking_) {
        Debug::LogWarning(
            "CameraController: Camera is currently shaking - to overwrite the shake please set "
            "overwriteShake to "
            "true in your ShakeCamera call");
        return;
    }
    engine::Transform* shake = _cameraShakeTransform.Get();
    if (!shake)
        return;
    cameraIsShaking_ = true;
    cameraShakeDuration_ = duration;
    cameraShakeMagnitude_ = magnitude;
    shakeTween_ = engine::DOShakePosition(*shake, duration, engine::Vector3{magnitude, magnitude, magnitude},
                                          10, 90.0f, true);
    shakeTween_.OnComplete([this] {
        cameraIsShaking_ = false;
        if (engine::Transform* s = _cameraShakeTransform.Get())
            s->SetLocalPosition(cameraRootPosition_);
    });
}

void CameraController::PauseShake() {
    if (HasFlag(ConfigurationFlags::EnableCameraShake))
        shakeTween_.Pause();
}

void CameraController::ResumeShake() {
    if (HasFlag(ConfigurationFlags::EnableCameraShake))
        shakeTween_.Play();
}

void CameraController::KillShake() {
    cameraIsShaking_ = false;
    if (engine::Transform* shake = _cameraShakeTransform.Get()) {
        engine::Tweens::Kill(shake);
        shake->SetLocalPosition(cameraRootPosition_);
    }
}

// --- Screen glow and black cover --------------------------------------------------------------

void CameraController::ActivateScreenGlow() {
    if (!HasFlag(ConfigurationFlags::EnableScreenGlow))
        return;
    screenGlowActive_ = true;
    if (engine::ui::Image* glow = _screenGlowImage.Get())
        glow->SetEnabled(true);
}

void CameraController::DeactivateScreenGlow() {
    if (!HasFlag(ConfigurationFlags::EnableScreenGlow))
        return;
    screenGlowActive_ = false;
    if (engine::ui::Image* glow = _screenGlowImage.Get())
        glow->SetEnabled(false);
}

void CameraController::SetScreenGlowValue(float screenGlowValue) {
    if (!HasFlag(ConfigurationFlags::EnableScreenGlow))
        return;
    screenGlowValue_ = std::clamp(screenGlowValue, 0.0f, 1.0f);
    if (engine::ui::Image* glow = _screenGlowImage.Get())
        glow->SetColor(_screenGlowGradient.Evaluate(screenGlowValue_));
}

void CameraController::SetBlackCoverAlpha(float alpha) {
    if (engine::ui::Image* cover = _blackCoverImage.Get())
        cover->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

void CameraController::StartBlackScreenFade(float fadeInDuration, float fadeOutDuration,
                                            float blackDuration) {
    engine::ui::Image* cover = _blackCoverImage.Get();
    if (!cover)
        return;
    blackScreenImageTween_.Kill();
    blackScreenImageTween_ = FadeGraphic(*cover, 1.0f, fadeInDuration);
    blackScreenImageTween_.OnComplete([this, fadeOutDuration, blackDuration] {
        engine::ui::Image* c = _blackCoverImage.Get();
        if (!c || blackDuration == -1.0f)
            return;
        blackScreenImageTween_ = FadeGraphic(*c, 0.0f, fadeOutDuration);
        blackScreenImageTween_.SetDelay(blackDuration);
    });
}

void CameraController::FadeOutBlackScreen(float fadeOutDuration) {
    engine::ui::Image* cover = _blackCoverImage.Get();
    if (!cover)
        return;
    blackScreenImageTween_.Kill();
    SetBlackCoverAlpha(1.0f);
    blackScreenImageTween_ = FadeGraphic(*cover, 0.0f, fadeOutDuration);
}

void CameraController::HideBlackScreen() {
    blackScreenImageTween_.Kill();
    SetBlackCoverAlpha(0.0f);
}
