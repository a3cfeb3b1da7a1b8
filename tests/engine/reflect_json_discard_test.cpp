// Discarding a value frees everything it holds and leaves null, however it nests: past its depth
// limit the library's own freeing (which never recurses) takes over.
#include <gtest/gtest.h>

#include <utility>

#include "engine/reflect/JsonDiscard.h"

namespace engine {
namespace {

// An array nested `levels` deep around one object, built without copying.
Json NestedArrays(int levels) {
    Json value = Json{{"leaf", "x"}};
    for (int i = 0; i < levels; ++i) {
        Json outer = Json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

TEST(JsonDiscard, LeavesNullWhateverTheValueHeld) {
    // Made afresh for each case: a copy of the deepest one would itself recurse too deep.
    const std::pair<const char*, Json (*)()> values[] = {
        {"a number", [] { return Json(3); }},
        {"a string", [] { return Json("a string long enough to live on the heap"); }},
        {"an empty object", [] { return Json::object(); }},
        {"an empty array", [] { return Json::array(); }},
        {"a scene-like object",
         [] {
             return Json::parse(
                 R"({"name": "Room", "components": [{"type": "A", "fields": {"x": [1, {"y": null}]}}],
                                  "children": [{"name": "Child", "children": []}]})");
         }},
        {"arrays nested past the limit", [] { return NestedArrays(300); }},
        {"arrays nested far deeper than a stack", [] { return NestedArrays(200000); }},
    };
    for (const auto& [what, make] : values) {
        Json json = make();
        DiscardJson(json);
        EXPECT_TRUE(json.is_null()) << what;
    }
}

TEST(JsonDiscard, ADepthLimitOfNothingLeavesAllToTheLibrary) {
    Json json = NestedArrays(50);
    DiscardJson(json, 0);
    EXPECT_TRUE(json.is_null());
}

}  // namespace
}  // namespace engine
