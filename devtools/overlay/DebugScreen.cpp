/*
 * Builds a tappable text panel and keeps it filled with recent messages. Awake does its work only
 * when the component is enabled and a DebugController exists: it creates the view first and then
 * listens for engine exceptions, until OnDestroy ends that. The log methods all pass through
 * AddEntry, which trims _textArray and rewrites the label from it, while ClearScreen empties both.
 */
#include "devtools/overlay/DebugScreen.h"

#include "devtools/overlay/OverlayLabel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"

HOPLIN_REGISTER_COMPONENT(DebugScreen);

void DebugScreen::Awake() {
    if (!Enabled() || !DebugController::Instance())
        return;
    CreateView();
    // Exceptions caught by the engine reach the screen as well as the log file.
    logCallbackId_ =
        engine::Log::AddCallback([this](std::string_view text, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Exception)
                LogException(std::string(text));
        });
}

void DebugScreen::OnDestroy() {
    // The callback holds a bare this, so it has to be removed before the object goes. An id of 0
    // means none was added, as when Awake returned early.
    if (logCallbackId_ != 0) {
        engine::Log::RemoveCallback(logCallbackId_);
        logCallbackId_ = 0;
    }
}

void DebugScreen::CreateView() {
    DebugController* overlay = DebugController::Instance();
    if (!overlay)
        return;
    engine::Ref<DebugScreen> self(this);
    const OverlayLabel label =
        OverlayLabel::Create("Debug Screen", gameObject().transform(), _fontAsset, _fontSize, [self] {
            if (DebugScreen* screen = self.Get())
                screen->ClearScreen();
        });
    view_ = label.rect;
    label_ = label.text;
    overlay->SetAnchorPosition(_anchor, *label.rect, *label.text);
    // Newest at the screen's edge: first in a bottom panel, last in a top one.
    const bool bottom = _anchor == AnchorType::BottomLeft || _anchor == AnchorType::BottomCenter ||
                        _anchor == AnchorType::BottomRight;
    if (bottom)
        label.rect->transform().SetAsFirstSibling();
    else
        label.rect->transform().SetAsLastSibling();
}

void DebugScreen::AddEntry(const std::string& colorTag, const std::string& text) {
    if (!Enabled())
        return;
    const std::size_t limit = _maxMessages > 0 ? static_cast<std::size_t>(_maxMessages) : 0;
    if (limit == 0)
        return;
    // With a limit of 4 and 4 entries held, the front one, the oldest, is dropped before the new
    // one goes to the back.
    while (_textArray.size() >= limit)
        _textArray.erase(_textArray.begin());
    _textArray.push_back(colorTag + text + "</color>\n");
    if (engine::ui::Text* label = label_.Get()) {
        std::string shown;
        for (const std::string& entry : _textArray)
            shown += entry;
        label->SetText(std::move(shown));
    }
}

void DebugScreen::ClearScreen() {
    _textArray.clear();
    if (engine::ui::Text* label = label_.Get())
        label->SetText("");
}
