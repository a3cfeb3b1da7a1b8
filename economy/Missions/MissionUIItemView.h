#pragma once

#include <string>

#include "economy/data/MissionTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/pools/PooledBases.h"

struct MissionData;
struct MissionSaveData;

// One row of the mission panel: the mission's icon, its description with the progress, the
// reward, and a button that claims a finished mission or shows the player where to go.
class MissionUIItemView : public PooledObject, public MissionTypes {
    HOPLIN_COMPONENT(MissionUIItemView)
public:
    // "Mission complete": what a finished row says instead of its description.
    static constexpr int kCompletedTextId = 145;
    static constexpr const char* kUnlockText = "Unlock";

    engine::Ref<engine::ui::Text> _missionDescriptionText;
    engine::Ref<engine::ui::Button> _missionItemButton;
    engine::Ref<engine::ui::Image> _imageButtonImage;
    engine::Ref<engine::ui::Image> _missionIconImage;
    engine::Ref<engine::ui::Image> _rewardImage;
    engine::Ref<engine::ui::Text> _rewardText;
    engine::Ref<engine::GameObject> _rewardGroup;
    engine::Ref<engine::GameObject> _descriptionPanel;

    template <class V>
    void Fields(V& v) {
        v("_missionDescriptionText", _missionDescriptionText);
        v("_missionItemButton", _missionItemButton);
        v("_imageButtonImage", _imageButtonImage);
        v("_missionIconImage", _missionIconImage);
        v("_rewardImage", _rewardImage);
        v("_rewardText", _rewardText);
        v("_rewardGroup", _rewardGroup);
        v("_descriptionPanel", _descriptionPanel);
    }

    void Awake() override;

    void SetupMissionItem(MissionIDType missionID);
    void OnClickButton();
    void EnableBlink(bool enable);
    void HighLightFind(bool /*enable*/) {}

    // A copy taken again may serve another mission: it starts as never set up.
    void Setup(WorldTypes::ObjectType /*kind*/) override {
        _missionID = MissionIDType::None;
        _missionData = nullptr;
        _hasCompleted = false;
    }
    void ReturnToPool() override;

    MissionIDType MissionID() const { return _missionID; }
    bool HasCompleted() const { return _hasCompleted; }
    bool Blinking() const { return _blinkImageTween.IsActive(); }
    engine::ui::RectTransform* Transform() const { return _uiTransform.Get(); }
    std::string DescriptionText() const;
    std::string RewardText() const;

private:
    void SetIcon(const std::string& sprite);
    void SetupReward(const MissionData& row);
    void SetupDescription(const MissionData& row, const MissionSaveData& record);
    // The "(done/needed)" lines, and the target that the description's placeholder names.
    std::string ProgressText(const MissionData& row, std::string& target);
    void ShowTheWay(const MissionData& row) const;

    MissionIDType _missionID = MissionIDType::None;
    const MissionData* _missionData = nullptr;
    bool _hasCompleted = false;
    engine::Ref<engine::ui::RectTransform> _uiTransform;
    engine::Tween _blinkImageTween;
};
