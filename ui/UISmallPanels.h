#pragma once

#include "engine/core/ComponentRegistry.h"
#include "ui/UIPanel.h"

// Panels whose content and buttons are wired in the scene; in code they only follow the panel
// pattern with their own type.

class UIEvent : public UIPanel {
    HOPLIN_COMPONENT(UIEvent)
public:
    UITypes::UIType PanelType() const override { return UITypes::UIType::Event; }
};

class UIMail : public UIPanel {
    HOPLIN_COMPONENT(UIMail)
public:
    UITypes::UIType PanelType() const override { return UITypes::UIType::Mail; }
};

// The language list, opened from the options panel, whose place it takes on the stack.
class UILanguage : public UIPanel {
    HOPLIN_COMPONENT(UILanguage)
public:
    UITypes::UIType PanelType() const override { return UITypes::UIType::Language; }
};

// The frame-rate choice, opened over the options panel.
class UIFps : public UIPanel {
    HOPLIN_COMPONENT(UIFps)
public:
    UITypes::UIType PanelType() const override { return UITypes::UIType::Fps; }
};
