/*
 * Checks which sprites the character wears for its equipment, and when the health bar shows and
 * hides. The appearance tests write equipment into the save data or a preview record, ask the
 * helper to dress the character, and read sprite names back from two parallel sets of renderers,
 * world and fitting. Item sprites come from the fixture's small wardrobe and default looks from
 * the asset controller, so an expected name points to its source. The health bar tests step time
 * between updates, because the fade and the delayed hide take time to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerAppearanceHelper.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerUIBar.h"
#include "support/WorldFixture.h"

namespace {

using Id = EquipmentTypes::EquipmentID;
using List = SpriteAsset::SpriteListType;

// A wardrobe backed by a map. An id without a row gives nullptr, which is how a test presents an
// item the table lacks. The pointer aims into the map, so it holds only while that entry stays in
// place.
struct TestWardrobe : PlayerConcerns::Wardrobe {
    const std::vector<std::string>* EquipmentSprite(Id id) const override {
        const auto found = items.find(id);
        return found == items.end() ? nullptr : &found->second;
    }
    std::map<Id, std::vector<std::string>> items;
};

class AppearanceTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerConcerns::ResetAll();
        PlayerConcerns::InstallWardrobe(&wardrobe_);
        save_ = engine::GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
        auto* assets = engine::GameObject::Create("AssetController")->AddComponent<AssetController>();
        const std::pair<List, const char*> defaults[] = {{List::TovikDefaultHead, "DefaultHead"},
                                                         {List::TovikDefaultHand, "DefaultHand"},
                                                         {List::TovikDefaultLeg, "DefaultLeg"},
                                                         {List::TovikDefualtTail, "DefaultTail"},
                                                         {List::TovikDefaultBody, "DefaultBody"}};
        for (const auto& [list, sprite] : defaults) {
            // Each default list gets exactly one sprite, named "Default" plus the slot name, so a
            // test can build the expected name from the slot.
            SpriteAsset::SpriteData data;
            data.Sprite = sprite;
            assets->SpriteAsset.SpriteListDictionary.insert_or_assign(
                list, std::vector<SpriteAsset::SpriteData>{data});
        }
        // The number of sprites matters for body items: ID6 has one, ID2 two and ID7 three, one
        // row for each way the tail can be treated.
        wardrobe_.items = {{Id::ID1, {"Helmet"}},
                           {Id::ID2, {"Coat", "CoatTail"}},
                           {Id::ID4, {"Glove"}},
                           {Id::ID6, {"Vest"}},
                           {Id::ID7, {"Cape", "CapeTail", "CapeExtra"}}};

        engine::GameObject* holder = engine::GameObject::Create("Character");
        // Inactive until the renderer lists are filled, so the component is not activated with
        // empty slots.
        holder->SetActive(false);
        appearance_ = holder->AddComponent<PlayerAppearanceHelper>();
        // The pairs hold pointers to the helper's own slots; copies of the slots would leave the
        // helper without renderers.
        for (auto [slot, name] : {std::pair{&appearance_->_headSpriteRenderer, "Head"},
                                  std::pair{&appearance_->_handSpriteRenderer, "Hand"},
                                  std::pair{&appearance_->_legSpriteRenderer, "Leg"},
                                  std::pair{&appearance_->_bodySpriteRenderer, "Body"},
                                  std::pair{&appearance_->_tailSpriteRenderer, "Tail"}}) {
            world_[name] = Renderer(std::string("World ") + name);
            fitting_[name] = Renderer(std::string("Fitting ") + name);
            slot->TovikSpriteRenderer.emplace_back(world_[name]);
            slot->FittingSpriteRenderer.emplace_back(fitting_[name]);
        }
        holder->SetActive(true);
    }
    void TearDown() override {
        // Runs while wardrobe_ still exists, since SetUp handed out its address and the member
        // dies with the fixture.
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }
    static engine::SpriteRenderer* Renderer(const std::string& name) {
        auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        // No default or wardrobe row uses this name, so a renderer that nothing dressed can be
        // told from one given its default look.
        renderer->SetSprite("Unset");
        return renderer;
    }
    // A reference into the live save data: assigning to a field changes what the next
    // UpdateTovikCharacter dresses.
    PlayerEquipSaveData& Equipped() { return save_->SaveGameData().EquipSaveData; }
    // The slot must be one of the five names from SetUp; for another name the map would insert a
    // null renderer, which is then dereferenced.
    std::string World(const char* slot) { return world_[slot]->SpriteName(); }
    std::string Fitting(const char* slot) { return fitting_[slot]->SpriteName(); }

    TestWardrobe wardrobe_;
    SaveGameController* save_ = nullptr;
    PlayerAppearanceHelper* appearance_ = nullptr;
    std::map<std::string, engine::SpriteRenderer*> world_;
    std::map<std::string, engine::SpriteRenderer*> fitting_;
};

TEST_F(AppearanceTest, NothingEquippedDressesEverySlotInItsDefaultLook) {
    appearance_->UpdateTovikCharacter();
    for (const char* slot : {"Head", "Hand", "Leg", "Body", "Tail"}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(World(slot), std::string("Default") + slot);
        EXPECT_EQ(Fitting(slot), std::string("Default") + slot);
    }
}

TEST_F(AppearanceTest, ABodyItemDressesTheTailWithItsSecondSpriteOrTheDefault) {
    struct Case {
        Id body;
        const char* bodySprite;
        const char* tailSprite;
    };
    for (const Case& c : {Case{Id::ID2, "Coat", "CoatTail"}, Case{Id::ID6, "Vest", "DefaultTail"},
                          Case{Id::ID7, "Cape", "Unset"}}) {
        SCOPED_TRACE(c.bodySprite);
        // Reset in each round, or the DefaultTail left by the ID6 round would hide whether the
        // three-sprite item touched the tail.
        world_["Tail"]->SetSprite("Unset");
        Equipped().BodyEquipped = c.body;
        appearance_->UpdateTovikCharacter();
        EXPECT_EQ(World("Body"), c.bodySprite);
        EXPECT_EQ(World("Tail"), c.tailSprite) << "three sprites leave the tail as it was";
    }
}

TEST_F(AppearanceTest, AnItemWithoutARowFallsBackToTheSlotsDefaultLook) {
    Equipped().HeadEquipped = Id::ID1;
    // The wardrobe returns nullptr for this id, and only the hand falls back: the head, dressed in
    // the same call, still gets its item.
    Equipped().HandEquipped = Id::ID40;  // not in the table
    appearance_->UpdateTovikCharacter();
    EXPECT_EQ(World("Head"), "Helmet");
    EXPECT_EQ(World("Hand"), "DefaultHand");
}

TEST_F(AppearanceTest, APreviewDressesOnlyTheFittingRenderers) {
    Equipped().HeadEquipped = Id::ID1;
    // Dresses both sets from the save first, so the world head holds "Helmet" and a preview that
    // leaked into the world renderers would show.
    appearance_->UpdateTovikCharacter();
    PlayerEquipSaveData preview;
    preview.HandEquipped = Id::ID4;
    appearance_->UpdateStatCharacter(preview, true);
    EXPECT_EQ(Fitting("Hand"), "Glove");
    EXPECT_EQ(Fitting("Head"), "DefaultHead") << "the preview record, not the saved one";
    EXPECT_EQ(World("Hand"), "DefaultHand");
    EXPECT_EQ(World("Head"), "Helmet");
}

TEST_F(AppearanceTest, TheLoadoutListsItsItemsInSlotOrderAndThoseNotOwned) {
    PlayerEquipSaveData loadout;
    // Filled leg first, so the expected head, body, leg order cannot come from the order of
    // assignment.
    loadout.LegEquipped = Id::ID3;
    loadout.HeadEquipped = Id::ID1;
    loadout.BodyEquipped = Id::ID2;
    EXPECT_EQ(loadout.GetAllEquipmentID(), (std::vector<Id>{Id::ID1, Id::ID2, Id::ID3}));
    // With only ID2 owned, the loadout's ID1 and ID3 remain as the items the player lacks.
    save_->SaveGameData().InventoryData.InventoryEquipment = {Id::ID2};
    EXPECT_EQ(loadout.ContainsPreviewEquipment(), (std::vector<Id>{Id::ID1, Id::ID3}));
    // None is the answer both for an owned item and for an empty slot; only an item that is not
    // owned comes back as itself.
    EXPECT_EQ(PlayerEquipSaveData::EquipmentIsNotInInvetory(Id::ID2), Id::None);
    EXPECT_EQ(PlayerEquipSaveData::EquipmentIsNotInInvetory(Id::None), Id::None);
    EXPECT_EQ(PlayerEquipSaveData::EquipmentIsNotInInvetory(Id::ID9), Id::ID9);
}

// --- Health bar -------------------------------------------------------------------------------

class HealthBarTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("Health Bar");
        holder->SetActive(false);
        group_ = holder->AddComponent<engine::ui::CanvasGroup>();
        text_ = holder->AddComponent<engine::ui::Text>();
        bar_ = holder->AddComponent<PlayerUIBar>();
        bar_->_healthBarCanvasGroup = group_;
        bar_->_HealthText = text_;
        holder->SetActive(true);
        // Lets the bar run its first frame, after which the tests expect it to be invisible.
        StepFrames(1);
    }

    engine::ui::CanvasGroup* group_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    PlayerUIBar* bar_ = nullptr;
};

TEST_F(HealthBarTest, ShowsBelowFullHealthAndHidesOneSecondAfterExactlyFull) {
    EXPECT_FLOAT_EQ(group_->alpha, 0.0f);
    // 0.996 is 99.6 percent and prints as "100%", but the bar must judge fullness by the fraction,
    // not by the rounded text.
    bar_->UpdateHealthBarUI(0.996f, "0");
    EXPECT_EQ(text_->GetText(), "100%");
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f) << "rounded to 100 in the text, yet not full";

    bar_->UpdateHealthBarUI(1.0f, "0");
    StepSeconds(0.5f);
    // Half a second into the one-second wait. The 1.5 s that follow run past the moment the first
    // hide was due, so a hide still pending would show as a lower alpha.
    bar_->UpdateHealthBarUI(0.5f, "0");  // hurt again within the second
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f) << "the pending hide was cancelled";
    EXPECT_FALSE(bar_->Hiding());

    bar_->UpdateHealthBarUI(1.0f, "0");
    // 0.9 s is still inside the wait. The next 0.4 s bring the total to 1.3 s, enough for the wait
    // to end and the fade to finish.
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(group_->alpha, 0.0f);
}

TEST(HealthBarText, PercentFollowsTheNumberFormat) {
    EXPECT_EQ(PlayerUIBar::PercentText(0.996f, "0"), "100%");
    EXPECT_EQ(PlayerUIBar::PercentText(0.5f, "0"), "50%");
    // The format sets the decimals: 0.1234 becomes 12.34, and "0.0" keeps one digit, giving 12.3.
    EXPECT_EQ(PlayerUIBar::PercentText(0.1234f, "0.0"), "12.3%");
}

}  // namespace
