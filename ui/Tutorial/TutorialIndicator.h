#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/data/UITutorialTypes.h"

// A label and arrow that point at something while given tutorial pages are open. A world
// indicator (Dynamic) shows only while the tutorial panel is up over a playing world and one of
// its pages is current, and keeps upright while its target turns.
class TutorialIndicator : public engine::Component {
    HOPLIN_COMPONENT(TutorialIndicator)
public:
    using TutorialType = UITutorialTypes::TutorialType;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_tutorialType", _tutorialType);
        v("_tutorialPageList", _tutorialPageList);
        v("_targetName", _targetName);
        v("_targetRectTransform", _targetRectTransform);
        v("_targetTransform", _targetTransform);
        v("_useArrow", _useArrow);
        v("_indicatorTextRectTransform", _indicatorTextRectTransform);
        v("_indicatorTextTransform", _indicatorTextTransform);
        v("_indicatorText", _indicatorText);
        v("_indicatorTextFont", _indicatorTextFont);
        v("_textOffset", _textOffset);
        v("_arrowRectTransform", _arrowRectTransform);
        v("_arrowTransform", _arrowTransform);
        v("_arrowSprite", _arrowSprite);
        v("_arrowOffset", _arrowOffset);
    }

    void Awake() override;
    void LateUpdate() override;

    bool IsIndicatorHidden() const { return _isIndicatorHidden; }
    // Whether the page (counted from 1) is one of this indicator's.
    bool ListsPage(int pageNumber) const;

private:
    bool ShouldShow() const;
    void Hide();
    void Show();
    void KeepUpright();
    engine::GameObject* TextObject() const;
    engine::GameObject* ArrowObject() const;

    TutorialType _tutorialType = TutorialType::Static;
    std::vector<int> _tutorialPageList;
    std::string _targetName = "PLAYER";
    engine::Ref<engine::ui::RectTransform> _targetRectTransform;
    engine::TransformRef _targetTransform;
    bool _useArrow = false;
    engine::Ref<engine::ui::RectTransform> _indicatorTextRectTransform;
    engine::TransformRef _indicatorTextTransform;
    engine::Ref<engine::ui::Text> _indicatorText;
    std::string _indicatorTextFont;
    engine::Vector3 _textOffset{};
    engine::Ref<engine::ui::RectTransform> _arrowRectTransform;
    engine::TransformRef _arrowTransform;
    std::string _arrowSprite;
    engine::Vector3 _arrowOffset{};
    engine::TransformRef _transform;
    // Starts false so that the first hidden frame switches the parts off.
    bool _isIndicatorHidden = false;
};
