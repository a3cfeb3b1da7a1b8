#pragma once

#include <string>

#include "economy/Missions/NotifyDotView.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The HUD's collapsible list of current missions: a toggle that opens and closes the rows with
// short tweens, and a dot while a finished mission waits to be claimed. The mission controller
// owns the rows; the panel opens whenever a mission's state changes and only the player closes it.
class MissionUIPanelView : public engine::Component {
    HOPLIN_COMPONENT(MissionUIPanelView)
public:
    engine::Color _missionNewInfoColor = engine::Color::White();
    engine::Ref<engine::ui::Image> _lightImage;
    engine::Ref<engine::ui::Image> _buttonImage;
    std::string _dropDownImageSprite;
    std::string _collapseImageSprite;
    engine::TransformRef _missionContainerTransform;
    engine::Ref<engine::ui::CanvasGroup> _missionContainerCanvasGroup;
    engine::Ref<NotifyDotView> _notifyDot;
    engine::Ref<engine::GameObject> _missionSkipButton;

    template <class V>
    void Fields(V& v) {
        v("_missionNewInfoColor", _missionNewInfoColor);
        v("_lightImage", _lightImage);
        v("_buttonImage", _buttonImage);
        v("_dropDownImageSprite", _dropDownImageSprite);
        v("_collapseImageSprite", _collapseImageSprite);
        v("_missionContainerTransform", _missionContainerTransform);
        v("_missionContainerCanvasGroup", _missionContainerCanvasGroup);
        v("_notifyDot", _notifyDot);
        v("_missionSkipButton", _missionSkipButton);
    }

    // Collapsed before anything can ask it to open.
    void Awake() override;

    void onClickShowPanel();
    void collapsePanel();
    void expandPanel();
    void playHidePanelAnimation();
    void playShowPanelAnimation();
    void updateMissionUI();
    void ReloadUI();
    void EnableMissionPanel(bool enable);
    void EnableMissionSkip(bool enable);

    engine::Transform* MissionItemContainerTransform() const;
    bool PanelShown() const { return _showPanel; }
    bool NewInfo() const { return _newInfo; }
    bool Animating() const { return _panelTween.IsPlaying(); }

private:
    void SetToggleSprite(const std::string& sprite);
    // Only the container's height moves; its width and depth stay.
    void SetContainerHeightScale(float height);

    engine::Tween _panelTween;
    bool _showPanel = false;
    bool _newInfo = false;
};
