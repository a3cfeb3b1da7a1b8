/*
 * Declares a component that turns messages into coloured lines of one label. The four log
 * templates differ only in the colour tag: each converts its message with ToText and hands it to
 * AddEntry, which stores the line and redraws. The label is rebuilt from _textArray, so that list
 * decides what is shown. Until CreateView has run, view_ and label_ are empty, so callers of View
 * and Label must check for null.
 */
#pragma once

#include <string>
#include <vector>

#include "devtools/overlay/DebugController.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

// A short log on the screen: the newest few messages in their level's colour, in a panel of the
// developer overlay. A tap on it clears it.
class DebugScreen : public engine::Component {
    HOPLIN_COMPONENT(DebugScreen)
public:
    using AnchorType = DebugController::AnchorType;

    AnchorType _anchor = AnchorType::BottomLeft;
    std::string _fontAsset;
    // Entries held at once; with 0 or less AddEntry drops the message.
    int _maxMessages = 4;
    float _fontSize = 6.0f;
    // An opening colour tag, not a bare colour value: AddEntry puts it before the text and adds
    // the closing tag.
    std::string _normalColor = "<#FFFFFFFF>";
    std::string _warningColor = "<#ECE058FF>";
    std::string _errorColor = "<#F95B5BFF>";
    std::string _exceptionColor = "<#E35BF9FF>";

    template <class V>
    void Fields(V& v) {
        v("_anchor", _anchor);
        v("_fontAsset", _fontAsset);
        v("_maxMessages", _maxMessages);
        v("_fontSize", _fontSize);
        v("_normalColor", _normalColor);
        v("_warningColor", _warningColor);
        v("_errorColor", _errorColor);
        v("_exceptionColor", _exceptionColor);
    }

    void Awake() override;
    void OnDestroy() override;

    template <class T>
    void Log(const T& message) {
        AddEntry(_normalColor, ToText(message));
    }
    template <class T>
    void LogWarning(const T& message) {
        AddEntry(_warningColor, ToText(message));
    }
    template <class T>
    void LogError(const T& message) {
        AddEntry(_errorColor, ToText(message));
    }
    template <class T>
    void LogException(const T& message) {
        AddEntry(_exceptionColor, ToText(message));
    }
    void ClearScreen();

    const std::vector<std::string>& Entries() const { return _textArray; }
    engine::ui::RectTransform* View() const { return view_.Get(); }
    engine::ui::Text* Label() const { return label_.Get(); }

private:
    void CreateView();
    void AddEntry(const std::string& colorTag, const std::string& text);
    // These two overloads decide what the log templates accept; a type that converts to neither
    // does not compile.
    static std::string ToText(const std::string& text) { return text; }
    // Null becomes empty text, because a std::string must not be built from a null pointer.
    static std::string ToText(const char* text) { return text ? text : ""; }

    std::vector<std::string> _textArray;
    engine::Ref<engine::ui::RectTransform> view_;
    engine::Ref<engine::ui::Text> label_;
    int logCallbackId_ = 0;
};
