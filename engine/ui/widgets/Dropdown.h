#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/ValueEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine::ui {

class Text;
class Image;

// A choice among options. Value -1 means nothing is chosen: the caption is empty and the
// placeholder shows. Clicking opens a list of the options below the dropdown (built on the
// fly under the root canvas, over everything else, with a full-screen blocker that closes it);
// picking an option sets the value and closes the list. A list taller than the room below the
// dropdown is cut to whole rows that fit and scrolls by dragging, opened with the chosen
// option in view.
class Dropdown : public Selectable, public PointerClickHandler {
    HOPLIN_COMPONENT(Dropdown)
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name; empty for none
        template <class V>
        void Fields(V& v) {
            v("Text", text);
            v("Image", image);
        }
        bool operator==(const OptionData&) const = default;
    };

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("Options", options_);
        v("Value", value_);
        v("CaptionText", captionText_);
        v("CaptionImage", captionImage_);
        v("Placeholder", placeholder_);
        v("ItemHeight", itemHeight_);
        v("ItemFontSize", itemFontSize_);
        v("ListColor", listColor_);
        v("ItemTextColor", itemTextColor_);
        v("OnValueChanged", onValueChanged);
    }

    ValueEvent<int> onValueChanged;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;

    int Value() const { return value_; }
    // Clamped to -1..count-1; raises OnValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Shows the chosen option in the caption (or the placeholder for none).
    void RefreshShownValue();

    const std::vector<OptionData>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list (null when closed), and the row of one option in it (null when closed or out
    // of range); tests and tutorials reach into it.
    GameObject* ListObject() const { return list_.Get(); }
    GameObject* ListItem(int index) const;
    // Whether the open list is cut short and scrolls.
    bool ListScrolls() const { return listContent_.Get() != list_.Get(); }

    Text* CaptionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* text) { captionText_ = text; }
    void SetPlaceholder(Graphic* placeholder) { placeholder_ = placeholder; }
    void SetCaptionImage(Image* image) { captionImage_ = image; }

private:
    int Clamped(int value) const;
    GameObject* BuildList(Transform& canvasRoot);
    // The scrolled content under a cut-short list, moved so that the chosen option shows.
    RectTransform& BuildScrollingContent(RectTransform& list, float visibleHeight, float fullHeight);
    void AddItem(RectTransform& parent, size_t index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Graphic> placeholder_;
    float itemHeight_ = 60.0f;
    float itemFontSize_ = 30.0f;
    Color listColor_ = Color::FromBytes(40, 44, 60);
    Color itemTextColor_ = Color::White();
    Ref<GameObject> list_;
    Ref<GameObject> listContent_;  // the list itself unless it scrolls
    Ref<GameObject> blocker_;
};

}  // namespace engine::ui
