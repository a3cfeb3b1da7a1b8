#pragma once

// The interface canvas of the game's content (the panel stack, the dim background and the
// dialogs) in a scene of its own, with the data tables, the HUD and stand-in panels of the types whose own
// panels live elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonText.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"
#include "ui/UIAnimator.h"
#include "ui/UIController.h"
#include "ui/UIPanel.h"

// Stands for a panel of another part: counts what the stack asks of it.
class StackTestPanel : public UIPanel {
    // The matching registration stands in panel_stack_test.cpp and not here, since several test
    // files include this header.
    HOPLIN_COMPONENT(StackTestPanel)
public:
    // Reads the panel type from the scene text, so one class can stand for many panels. Without a
    // "_type" field the panel stays Options.
    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_type", type_);
    }
    UITypes::UIType PanelType() const override { return type_; }
    // Only counts and doesn't call the base, so a test sees exactly how often the stack asked.
    void UpdateUI() override { ++updates; }
    void CheckNotifyShow() override { ++badgeChecks; }

    int updates = 0;
    int badgeChecks = 0;

private:
    UITypes::UIType type_ = UITypes::UIType::Options;
};

class PanelScene : public engine::test::WorldFixture {
protected:
    using UIType = UITypes::UIType;

    // Stand-in panels: options, language, tutorial, upgrades, shop, stats, privacy-less farm.
    static std::vector<UIType> StandInTypes() {
        // Language is not in this list because the content brings that panel itself. Farm and
        // Privacy have none either, and the stack tests push them as bare types.
        return {UIType::Options,     UIType::Tutorial, UIType::PlayerUpgrades,
                UIType::PremiumShop, UIType::Stats,    UIType::StatDisplay};
    }

    void SetUp() override {
        WorldFixture::SetUp();
        LoadPanels();
    }

    // A failed ASSERT only leaves this method. Called from SetUp it keeps the test body from
    // running, but a test that calls it itself carries on after the failure.
    void LoadPanels() {
        std::string text;
        ASSERT_TRUE(engine::ReadTextFile(engine::ContentFolder::Path() / "scenes" / "Game.json", text));
        std::optional<engine::Json> scene = engine::ParseJsonText(text, nullptr);
        ASSERT_TRUE(scene.has_value());
        engine::Json controller;
        for (const engine::Json& object : (*scene)["objects"]) {
            if (object.value("id", "") == "ui_controller")
                controller = object;
        }
        ASSERT_FALSE(controller.is_null()) << "the game scene has the panel stack";
        // Parts are addressed by position: the stack must be the first component in Game.json, and
        // its first child must be the parent of the panels.
        controller["components"][0]["fields"].erase("_uiGameCanvas");
        engine::Json& panels = controller["children"][0]["children"];
        for (UIType type : StandInTypes())
            panels.push_back(StandIn(type));
        engine::Json hud = {
            {"name", "UIGame"},
            {"components", {{{"type", "RectTransform"}}, {{"type", "UIAnimator"}}, {{"type", "UIGame"}}}},
            {"children", {{{"name", "HUD Content"}, {"components", {{{"type", "RectTransform"}}}}}}}};
        const engine::Json assets = {{"name", "AssetController"},
                                     {"components", {{{"type", "AssetController"}}}}};
        const engine::Json save = {{"name", "SaveGameController"},
                                   {"components", {{{"type", "SaveGameController"}}}}};
        const engine::Json root = {{"name", "Panels"}, {"objects", {save, assets, hud, controller}}};
        LoadSceneText("Panels", engine::DumpCompactJson(root));
        ASSERT_NE(SaveGameController::Instance(), nullptr);
        // The tests look for English words such as "Watch Ad", so the language is fixed before the
        // first frame runs.
        SaveGameController::Instance()->SaveGameData().LanguageType = UIOptionsTypes::LanguageType::EN;
        StepFrames(1);
    }

    // Builds the parts an animated panel needs: the animator, the panel component and a content
    // child for the tweens. For Stats the names are "StandInStats" and "StandInStats Content".
    static engine::Json StandIn(UIType type) {
        const std::string name = "StandIn" + std::string(engine::EnumName(type));
        return {{"name", name},
                {"components",
                 {{{"type", "RectTransform"}},
                  {{"type", "UIAnimator"}},
                  {{"type", "StackTestPanel"}, {"fields", {{"_type", static_cast<int>(type)}}}}}},
                {"children", {{{"name", name + " Content"}, {"components", {{{"type", "RectTransform"}}}}}}}};
    }

    static UIController& Stack() { return *UIController::Instance(); }
    // Valid only for the types of StandInTypes. For a panel of the content the cast gives null,
    // and following it would crash.
    static StackTestPanel& StandInPanel(UIType type) {
        return *dynamic_cast<StackTestPanel*>(Stack().Panel(type));
    }

    // The HUD on the stack, as the privacy step leaves it.
    void StartGame() {
        Stack().DisplayUIGame();
        StepSeconds(0.5f);
    }

    // Opens a panel through its own Display, as the openers do.
    void Show(UIType type) {
        // Bypasses the rules of the stack's openers, so a test can lay a panel over one that its
        // opener would refuse. The wait is long enough for the panel and background animations to
        // end.
        Stack().Panel(type)->Display(true);
        StepSeconds(0.5f);
    }

    // Returns a copy, so a result kept by a test doesn't change with later pushes and pops.
    static std::vector<UIType> StackContents() { return Stack().UIStack(); }

    static engine::GameObject* Background() { return Stack().UIBackgroundGO(); }
    static engine::Transform* BackgroundParent() { return Background()->transform().Parent(); }

    // The true makes the search include inactive objects, which the tests need in order to check
    // that a part is hidden. The first object with the name wins, and the result is null when
    // there is none or when it has no RectTransform.
    static engine::GameObject* FindObject(const std::string& name) {
        std::vector<engine::ui::RectTransform*> rects;
        engine::World::Get().FindObjectsOfType(rects, true);
        for (engine::ui::RectTransform* rect : rects) {
            if (rect->gameObject().Name() == name)
                return &rect->gameObject();
        }
        return nullptr;
    }
};
