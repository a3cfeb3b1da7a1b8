// Scenes, prefabs, references, events, async loading and singletons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodTable.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/reflect/Reflect.h"
#include "engine/util/LogCapture.h"
#include "support/WorldFixture.h"

namespace {

// Checks that JSON scene and prefab text becomes live objects whose fields, references and event
// calls work. The components list their content fields in a Fields template, which hands a visitor
// a name and a member, and register methods by name so that events in the text can call them. The
// tests load text through the fixture, look objects up by name and compare the resulting pointers
// and values. Further cases cover cloning, looping prefab bases, held async loads and singletons
// that outlive a scene load.
class Door : public engine::Component {
    HOPLIN_COMPONENT(Door)
public:
    // Counts the sum of the arguments received, not the number of calls. It is not listed in
    // Fields, unlike the members below.
    int Opened = 0;
    float Width = 1.0f;
    engine::Ref<engine::GameObject> Frame;
    engine::Ref<Door> Partner;
    engine::SceneEvent OnOpen;
    template <class V>
    void Fields(V& v) {
        // The order of these calls is the order in which fields are written back to JSON, and the
        // round-trip test depends on "Width" being first.
        v("Width", Width);
        v("Frame", Frame);
        v("Partner", Partner);
        v("OnOpen", OnOpen);
    }
    void Open(int times) { Opened += times; }
};
HOPLIN_REGISTER_COMPONENT(Door);
HOPLIN_METHODS(Door) {
    // The name must match the "method" text in scene content, such as the "Open" call wired in
    // kDoors.
    m.Add("Open", &Door::Open);
}

// Records the text each kind of string parameter receives from a scene event.
class Sign : public engine::Component {
    HOPLIN_COMPONENT(Sign)
public:
    engine::SceneEvent OnRead;
    std::vector<std::string> Heard;
    template <class V>
    void Fields(V& v) {
        v("OnRead", OnRead);
    }
    // The view is copied into a string because the log outlives the call. The prefix shows which
    // of the three signatures received the text.
    void ByView(std::string_view text) { Heard.push_back("view:" + std::string(text)); }
    void ByConstReference(const std::string& text) { Heard.push_back("ref:" + text); }
    void ByValue(std::string text) { Heard.push_back("value:" + text); }
};
HOPLIN_REGISTER_COMPONENT(Sign);
HOPLIN_METHODS(Sign) {
    m.Add("ByView", &Sign::ByView);
    m.Add("ByConstReference", &Sign::ByConstReference);
    m.Add("ByValue", &Sign::ByValue);
}

// A plain struct, not a component. Its own Fields lets the visitor descend into it when it sits
// inside a list or an optional.
struct Slot {
    std::string Label;
    engine::Ref<engine::GameObject> Target;
    template <class V>
    void Fields(V& v) {
        v("Label", Label);
        v("Target", Target);
    }
};

class Board : public engine::Component {
    HOPLIN_COMPONENT(Board)
public:
    // A vector may move its elements as it grows, so a reference filled in through an address
    // taken too early would miss the element that is kept.
    std::vector<Slot> Slots;
    std::optional<Slot> Spare;
    template <class V>
    void Fields(V& v) {
        v("Slots", Slots);
        v("Spare", Spare);
    }
};
HOPLIN_REGISTER_COMPONENT(Board);

class Controller : public engine::Singleton<Controller> {
    HOPLIN_COMPONENT(Controller)
public:
    // Static, so it carries over between scene loads and tests; a test that reads it must reset it
    // first.
    static inline int awakeBodies = 0;
    void Awake() override {
        // The claim fails when another instance already holds the place. Returning here keeps the
        // duplicate from running the rest of Awake.
        if (!ClaimInstance())
            return;
        ++awakeBodies;
    }
};
HOPLIN_REGISTER_COMPONENT(Controller);

class CoreScene : public engine::test::WorldFixture {};

// "left" refers to "right" before that object appears, and "right" refers back, so references must
// resolve whatever the order in the text. "Frame" is given as a path from the root and "Partner"
// as an id. The position leaves out z, which is then expected to be 0.
constexpr const char* kDoors = R"({"objects": [
    {"id": "left", "name": "Left", "position": {"x": 1, "y": 2},
     "components": [{"type": "Door", "fields": {"Width": 2.5, "Frame": "/Right/Frame", "Partner": "right",
        "OnOpen": [{"target": "right", "component": "Door", "method": "Open", "argument": 3}]}}]},
    {"id": "right", "name": "Right", "components": [{"type": "Door", "fields": {"Partner": "left"}}],
     "children": [{"name": "Frame"}]}
]})";

TEST_F(CoreScene, LoadsFieldsReferencesAndWiredEvents) {
    LoadSceneText("Doors", kDoors);
    auto* left = world().Find("Left")->GetComponent<Door>();
    auto* right = world().Find("Right")->GetComponent<Door>();
    ASSERT_TRUE(left && right);
    EXPECT_FLOAT_EQ(left->Width, 2.5f);
    EXPECT_EQ(left->transform().Position(), (engine::Vector3{1, 2, 0}));
    // The path "/Right/Frame" leads to the first child of Right, which has no id of its own.
    EXPECT_EQ(left->Frame.Get(), &right->transform().GetChild(0)->gameObject());
    EXPECT_EQ(left->Partner.Get(), right);
    EXPECT_EQ(right->Partner.Get(), left);
    int codeListener = 0;
    // A listener added in code fires in the same Invoke as the call wired in content, so one
    // Invoke gives Opened = 3 and codeListener = 1.
    left->OnOpen.AddListener([&] { ++codeListener; });
    left->OnOpen.Invoke();
    EXPECT_EQ(right->Opened, 3);
    EXPECT_EQ(codeListener, 1);
    left->OnOpen.RemoveAllListeners();
    // The wired call adds its argument again, 3 + 3 = 6, while the code listener stays at 1.
    left->OnOpen.Invoke();
    EXPECT_EQ(right->Opened, 6) << "content-wired calls survive RemoveAllListeners";
    EXPECT_EQ(codeListener, 1);
}

TEST_F(CoreScene, TextArgumentsReachEveryKindOfStringParameter) {
    LoadSceneText("Sign", R"({"objects": [
        {"id": "sign", "name": "Sign", "components": [{"type": "Sign", "fields": {"OnRead": [
            {"target": "sign", "component": "Sign", "method": "ByView", "argument": "Repair"},
            {"target": "sign", "component": "Sign", "method": "ByConstReference", "argument": "Guard"},
            {"target": "sign", "component": "Sign", "method": "ByValue", "argument": "Block"},
            {"target": "sign", "component": "Sign", "method": "ByView", "argument": 7}]}}]}
    ]})");
    auto* sign = world().Find("Sign")->GetComponent<Sign>();
    ASSERT_NE(sign, nullptr);
    sign->OnRead.Invoke();
    // The second round shows that a call does not use up its stored text: had ByValue consumed its
    // argument, "value:Block" would come back empty here.
    sign->OnRead.Invoke();
    // The calls run in the order they are listed. The last one passes the number 7 to a text
    // parameter and arrives as empty text, not as "7".
    const std::vector<std::string> once = {"view:Repair", "ref:Guard", "value:Block", "view:"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(sign->Heard, twice) << "a number given to a text parameter is no text";
}

TEST_F(CoreScene, ReferencesInsideListElementsResolveIntoTheElementsKept) {
    LoadSceneText("Board", R"({"objects": [
        {"name": "Board", "components": [{"type": "Board", "fields": {
            "Slots": [{"Label": "a", "Target": "a"}, {"Label": "b", "Target": "b"}, {"Label": "c", "Target": "a"}],
            "Spare": {"Label": "s", "Target": "b"}}}]},
        {"id": "a", "name": "A"}, {"id": "b", "name": "B"}]})");
    auto* board = world().Find("Board")->GetComponent<Board>();
    // Guards the indexing below: an ASSERT ends the test here if the list has the wrong length.
    ASSERT_EQ(board->Slots.size(), 3u);
    EXPECT_EQ(board->Slots[0].Target.Get(), world().Find("A"));
    EXPECT_EQ(board->Slots[1].Target.Get(), world().Find("B"));
    // Target "a" is used by two elements, and both must resolve to the same object.
    EXPECT_EQ(board->Slots[2].Target.Get(), world().Find("A"));
    ASSERT_TRUE(board->Spare.has_value());
    EXPECT_EQ(board->Spare->Target.Get(), world().Find("B"));
}

TEST_F(CoreScene, PrefabInstancesAndClonesMapInnerReferences) {
    engine::PrefabLibrary::Register("DoorPair", engine::Json::parse(R"({"name": "Pair", "children": [
        {"id": "a", "name": "A", "components": [{"type": "Door", "fields": {"Partner": "b", "Width": 4}}]},
        {"id": "b", "name": "B", "components": [{"type": "Door", "fields": {"Partner": "a"}}]}]})"));
    engine::GameObject* first = engine::Instantiate(engine::PrefabRef{"DoorPair"});
    // The second instance makes the ids "a" and "b" exist twice, so its Partner must lead to its
    // own B and not to the one in the first instance.
    engine::GameObject* second = engine::Instantiate(engine::PrefabRef{"DoorPair"}, {5, 0, 0}, {});
    ASSERT_TRUE(first && second);
    // The search starts below this instance, so the equal names in the other one do not interfere.
    auto* a2 = second->transform().Find("A")->gameObject().GetComponent<Door>();
    auto* b2 = second->transform().Find("B")->gameObject().GetComponent<Door>();
    EXPECT_EQ(a2->Partner.Get(), b2);
    EXPECT_EQ(second->transform().Position().x, 5.0f);

    // This overload copies a live object instead of a registered prefab. The partners inside the
    // copy must be remapped, or A of the clone would still point at B of the original.
    engine::GameObject* clone = engine::Instantiate(*second);
    auto* a3 = clone->transform().Find("A")->gameObject().GetComponent<Door>();
    auto* b3 = clone->transform().Find("B")->gameObject().GetComponent<Door>();
    EXPECT_EQ(a3->Partner.Get(), b3) << "inner references point at the clones";
    // The value 4 came from the prefab text and must travel on to the copy; a freshly made Door
    // would have 1.
    EXPECT_FLOAT_EQ(a3->Width, 4.0f);
    EXPECT_EQ(clone->Name(), "Pair(Clone)");
    // An unregistered prefab name yields null.
    EXPECT_EQ(engine::Instantiate(engine::PrefabRef{"Missing"}), nullptr);
}

TEST_F(CoreScene, PrefabsWhoseBaseChainLoopsAreRefusedOnceAndTheRestLoads) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> bases;  // prefab -> its base
        // The prefab the scene asks for. In the third case it is sound itself and fails because of
        // its base.
        std::string used;
        // The text expected in the error: the bases followed from `used` up to the first name that
        // repeats, as in Ping -> Pong -> Ping.
        std::string chain;
    };
    const std::vector<Case> cases = {
        {"names itself", {{"Selfish", "Selfish"}}, "Selfish", "Selfish -> Selfish"},
        {"through a chain", {{"Ping", "Pong"}, {"Pong", "Ping"}}, "Ping", "Ping -> Pong -> Ping"},
        {"above a sound prefab", {{"Top", "Loop"}, {"Loop", "Loop"}}, "Top", "Top -> Loop -> Loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the prefabs of the previous case, so a chain can only run through the bases
        // registered below.
        engine::PrefabLibrary::Clear();
        for (const auto& [prefab, base] : c.bases) {
            engine::PrefabLibrary::Register(prefab, engine::Json{{"name", prefab}, {"prefab", base}});
        }
        // Created anew for each case and before the load, so the count below covers this case
        // alone and includes errors raised while loading.
        const engine::LogCapture log;
        // The broken prefab is used twice between two ordinary objects, so "After" shows that
        // loading goes on past both refusals.
        const std::string scene = R"({"objects": [{"name": "Before"}, {"prefab": ")" + c.used +
                                  R"("}, {"prefab": ")" + c.used + R"("}, {"name": "After"}]})";
        LoadSceneText(c.name, scene);
        EXPECT_EQ(engine::Instantiate(engine::PrefabRef{c.used}, {1, 2, 0}, {}), nullptr);

        // Two uses in the scene and one from code make three refusals, yet a single error is
        // expected.
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.chain));
        EXPECT_NE(world().Find("Before"), nullptr);
        EXPECT_NE(world().Find("After"), nullptr);
        EXPECT_EQ(world().ObjectCount(), 2u);
        world().Clear();
    }
}

TEST_F(CoreScene, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    engine::SceneManager::RegisterSceneText("Next", kDoors);
    auto op = engine::SceneManager::LoadSceneAsync("Next");
    // Must be set before the first frame is stepped, so the load cannot activate the scene by
    // itself.
    op->allowSceneActivation = false;
    StepFrames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world().Find("Left"), nullptr);
    op->allowSceneActivation = true;
    // One frame after permission is enough to finish the load and fill the world.
    StepFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(world().Find("Left"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
}

TEST_F(CoreScene, SingletonKeepsTheFirstAcrossSceneLoadsAndDuplicatesDestroyThemselves) {
    Controller::awakeBodies = 0;
    const char* scene = R"({"objects": [{"name": "Controller", "components": [{"type": "Controller"}]}]})";
    LoadSceneText("One", scene);
    Controller* first = Controller::Instance();
    ASSERT_NE(first, nullptr);
    // The same text brings a second Controller, which finds the place taken and fails its claim.
    LoadSceneText("Two", scene);
    // Gives the duplicate a frame to disappear before the instances are counted.
    StepFrames(1);
    EXPECT_EQ(Controller::Instance(), first) << "the first instance survives the single load";
    EXPECT_EQ(Controller::awakeBodies, 1) << "the duplicate runs nothing after its claim fails";
    std::vector<Controller*> all;
    world().FindObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 1u);
    world().Destroy(&first->gameObject());
    // The instance reads as null directly after Destroy, with no frame stepped in between.
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST_F(CoreScene, FieldsRoundTripThroughTheComponentBridge) {
    LoadSceneText("Doors", kDoors);
    auto* left = world().Find("Left")->GetComponent<Door>();
    engine::ReadContext context;
    EXPECT_TRUE(left->SetFieldJson("Width", 7.0, context));
    EXPECT_FLOAT_EQ(left->Width, 7.0f);
    // An unknown field name is reported by the return value.
    EXPECT_FALSE(left->SetFieldJson("Nope", 1, context));
    const engine::Json written = left->WriteFieldsJson();
    // Sorted keys would put "Frame" first, so this also shows that the JSON object keeps insertion
    // order.
    EXPECT_EQ(written.begin().key(), "Width") << "declaration order";
}

}  // namespace
