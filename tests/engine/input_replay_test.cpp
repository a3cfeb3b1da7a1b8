// Pointer and back-key state by frame: pushed events, scripted replay, SDL translation.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/SdlInput.h"
#include "engine/util/LogCapture.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

// Input and SdlInput keep their state in statics, so each test resets them once the world exists
// and clears Input again before the world goes. Pushed events, scripts and held pointers then
// cannot reach the next test.
class InputReplay : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Input::Reset();
        SdlInput::Reset();
    }
    void TearDown() override {
        Input::Reset();
        WorldFixture::TearDown();
    }

    // What pointer `id` looks like this frame: "-" when absent, else phase and position.
    static std::string Seen(int id) {
        const Pointer* p = Input::FindPointer(id);
        if (!p)
            return "-";
        static const char* const phases[] = {"began", "moved", "stationary", "ended"};
        // The phase value indexes the table, so its four names must stay in the order of
        // PointerPhase. The casts drop fractions, which keeps the expected strings to whole
        // pixels.
        return std::string(phases[static_cast<int>(p->phase)]) + "@" +
               std::to_string(static_cast<int>(p->position.x)) + "," +
               std::to_string(static_cast<int>(p->position.y));
    }

    // Steps frames 1..count and notes what pointer 0 and the back key looked like in each.
    std::vector<std::string> Record(int count) {
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            // One frame at a time, because began, ended and the back key last a single frame and a
            // longer step would run past them. The frame number comes from Time, so a list starts
            // at "1" only in a world that has not stepped yet.
            StepFrames(1);
            frames.push_back(std::to_string(Time::FrameCount()) + " " + Seen(0) +
                             (Input::BackPressed() ? " back" : ""));
        }
        return frames;
    }
};

using Lines = std::vector<std::string>;

TEST_F(InputReplay, ScriptedEventsShowAtTheirFrames) {
    // The blank line is passed over, and the last line names no pointer, which means pointer 0.
    Input::SetScript(InputScript::Parse(R"({"frame": 2, "pointer": 0, "phase": "down", "x": 100, "y": 800}
{"frame": 4, "pointer": 0, "phase": "move", "x": 120, "y": 790}
{"frame": 4, "pointer": 0, "phase": "move", "x": 130, "y": 780}

{"frame": 6, "key": "back"}
{"frame": 7, "phase": "up", "x": 130, "y": 780}
)"));
    // The two moves of frame 4 fold into one that shows the later position, 130,780. Back shows in
    // frame 6 alone and leaves the pointer stationary.
    EXPECT_EQ(Record(8),
              (Lines{"1 -", "2 began@100,800", "3 stationary@100,800", "4 moved@130,780",
                     "5 stationary@130,780", "6 stationary@130,780 back", "7 ended@130,780", "8 -"}));
}

TEST_F(InputReplay, EveryTransitionShowsForAFrame) {
    // Down and up within one frame: Began now, Ended next frame, gone after.
    Input::PushPointerDown(0, {10, 10});
    // The release may not overwrite the press: frame 1 still shows began at 10,10, and the new
    // position 12,10 appears with the ended phase in frame 2.
    Input::PushPointerUp(0, {12, 10});
    Input::PushPointerDown(0, {50, 50});  // a second tap waits behind the first
    EXPECT_EQ(Record(5), (Lines{"1 began@10,10", "2 ended@12,10", "3 began@50,50", "4 stationary@50,50",
                                "5 stationary@50,50"}));
    // Held lasts until a release, while down is true just in the frame the press began, which was
    // frame 3 of the five.
    EXPECT_TRUE(Input::GetPointerHeld(0));
    EXPECT_FALSE(Input::GetPointerDown(0));
}

TEST_F(InputReplay, StateChangesOnlyAtFrameStarts) {
    StepFrames(1);
    Input::PushPointerDown(3, {5, 6});
    EXPECT_EQ(Input::PointerCount(), 0);  // pushed during frame 1: shows from frame 2
    StepFrames(1);
    ASSERT_EQ(Input::PointerCount(), 1);
    EXPECT_TRUE(Input::GetPointerDown(3));
    EXPECT_FALSE(Input::GetPointerDown(0));
    Input::PushPointerDown(1, {7, 8});
    Input::PushPointerMove(3, {9, 6});
    StepFrames(1);
    ASSERT_EQ(Input::PointerCount(), 2);
    // GetPointer takes an index in press order, unlike GetPointerDown and FindPointer, which take
    // an id. Pointer 3 went down first, so it stays at index 0 ahead of pointer 1.
    EXPECT_EQ(Input::GetPointer(0).id, 3);  // in the order they went down
    EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Moved);
    // The delta is the travel since the frame before: (9, 6) - (5, 6) = (4, 0).
    EXPECT_EQ(Input::GetPointer(0).delta, (Vector2{4, 0}));
    EXPECT_EQ(Input::GetPointer(1).phase, PointerPhase::Began);
    LogCapture logs;
    // Two pointers are down, so index 2 is out of range. The call answers with a pointer of id -1
    // and a warning instead of failing.
    EXPECT_EQ(Input::GetPointer(2).id, -1);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "no pointer at index 2"));
    // Reading late changes nothing: skipped frames settle on their own.
    StepFrames(10);
    EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Stationary);
    EXPECT_EQ(Input::GetPointer(0).delta, Vector2::Zero());
}

TEST_F(InputReplay, ScriptLinesThatCannotBeReadAreSkipped) {
    LogCapture logs;
    const auto events = InputScript::Parse(R"({"frame": 1, "phase": "down", "x": 1, "y": 2}
not json
{"frame": -1, "phase": "down", "x": 1, "y": 2}
{"frame": 2, "phase": "hover", "x": 1, "y": 2}
{"frame": 3, "phase": "up", "x": "left", "y": 2}
{"frame": 4, "key": "menu"}
{"frame": 5, "pointer": 2, "phase": "move", "x": 3.5, "y": 4}
{"frame": 6, "key": "back"})");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].event.pointer, 2);
    EXPECT_EQ(events[1].event.position, (Vector2{3.5f, 4}));
    EXPECT_EQ(events[2].event.kind, InputEventKind::Back);
    EXPECT_EQ(logs.Count(LogType::Warning), 5u);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "line 2"));
    EXPECT_TRUE(logs.Contains(LogType::Warning, "line 6"));
    // A file that is not there gives a result that tests false, unlike a readable script with bad
    // lines in it.
    EXPECT_FALSE(InputScript::Load(dataFolder() / "missing.jsonl"));
}

TEST_F(InputReplay, ALineNestedTooDeepIsSkippedLikeAnyUnreadableLine) {
    LogCapture logs;
    // The brackets are never closed, so the line is no valid JSON at any depth. What matters is
    // that 87000 levels do not exhaust the stack and that the next line is still read.
    const std::string deep = "{\"frame\": 1, \"x\": " + std::string(87000, '[') + "}";
    const auto events = InputScript::Parse(deep + "\n" + R"({"frame": 2, "phase": "down", "x": 1, "y": 2})");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].frame, 2);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "line 1"));
}

TEST_F(InputReplay, SdlEventsBecomePointersAndBack) {
    // SDL gives finger positions as fractions of the window, so this size decides the pixels:
    // (0.5, 0.25) becomes (250, 250).
    Input::SetScreenSize(500, 1000);
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    SdlInput::Handle(finger(SDL_FINGERDOWN, 777, 0.5f, 0.25f));
    SdlInput::Handle(finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f));
    SDL_Event fromTouch{};
    fromTouch.type = SDL_MOUSEBUTTONDOWN;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of the finger: ignored
    fromTouch.button.button = SDL_BUTTON_LEFT;
    SdlInput::Handle(fromTouch);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    // Escape stands in for the back key on a desktop.
    escape.key.keysym.sym = SDLK_ESCAPE;
    SdlInput::Handle(escape);
    StepFrames(1);
    EXPECT_EQ(Seen(1), "began@250,250");  // fingers take the lowest free ids from 1
    EXPECT_EQ(Seen(2), "began@50,100");
    // The left button normally drives pointer 0, so its absence shows that the copied mouse event
    // was dropped.
    EXPECT_EQ(Seen(0), "-");
    EXPECT_TRUE(Input::BackPressed());

    SdlInput::Handle(finger(SDL_FINGERUP, 777, 0.5f, 0.25f));
    // The release needs a frame of its own to show as ended before id 1 is free for another
    // finger.
    StepFrames(1);
    SdlInput::Handle(finger(SDL_FINGERDOWN, 9, 0.2f, 0.2f));  // reuses the freed id 1
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    // `which` stays 0 from the zeroed event, so this counts as a real mouse. Its position is
    // already in pixels and is not scaled by the screen size.
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 30;
    mouse.button.y = 40;
    SdlInput::Handle(mouse);
    StepFrames(1);
    EXPECT_EQ(Seen(1), "began@100,200");
    EXPECT_EQ(Seen(0), "began@30,40");
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(Input::MousePosition(), (Vector2{30, 40}));
}

TEST_F(InputReplay, ANewWorldStartsWithoutPointers) {
    Input::PushPointerDown(0, {1, 1});
    StepFrames(3);
    EXPECT_TRUE(Input::GetPointerHeld(0));
    // Pointer 0 was never released, so only the restart can have ended it.
    RestartWorld();
    Input::PushPointerDown(4, {2, 2});
    StepFrames(1);
    EXPECT_FALSE(Input::GetPointerHeld(0));
    EXPECT_TRUE(Input::GetPointerDown(4));
    EXPECT_EQ(Input::ScreenWidth(), 540);
    EXPECT_EQ(Input::ScreenHeight(), 960);
}

}  // namespace
}  // namespace engine
