/*
 * Checks skipped layout passes by comparing the rectangles of a tree before and after the pass is
 * run anyway. Capture fills one shared list, and CompareWithCapture fills a second and walks both
 * by index, so the two must be called in that order on the same root. The first difference is
 * counted and logged, and may end the process, depending on the mode. The mode comes from the
 * environment unless SetMode has set it first.
 */
#include "engine/ui/layout/LayoutVerification.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"

namespace engine::ui {
namespace {

// What a pass may change on one rectangle: its fields and the local position they give.
struct RectState {
    // Identifies the rectangle for the error message; Difference doesn't compare it.
    const RectTransform* rect = nullptr;
    Vector3 localPosition;
    Vector2 anchorMin, anchorMax, sizeDelta, pivot;
};

RectState StateOf(const RectTransform& rect) {
    return {
        &rect,       rect.transform().LocalPosition(), rect.AnchorMin(), rect.AnchorMax(), rect.SizeDelta(),
        rect.Pivot()};
}

// Unlike the layout plan, this includes inactive objects and goes on below nodes without a
// rectangle, so changes outside the planned part of the tree are seen too.
void CaptureTree(const Transform& node, std::vector<RectState>& out) {
    if (const RectTransform* rect = RectOf(node.gameObject()))
        out.push_back(StateOf(*rect));
    for (const Transform* child : node.Children())
        CaptureTree(*child, out);
}

std::string Shown(Vector2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

std::string Shown(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Builds the path from the object upwards, putting each parent in front, which gives
// "Root/Panel/Label" for a label two levels down.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* up = object.transform().Parent(); up; up = up->Parent())
        path = up->gameObject().Name() + "/" + path;
    return path;
}

// "size delta (100, 30) -> (120, 30)" for the first field that differs; none when the same.
std::optional<std::string> Difference(const RectState& before, const RectState& after) {
    // Position is tested first, so a rectangle that both moved and changed size is reported by its
    // position alone.
    if (before.localPosition != after.localPosition)
        return "local position " + Shown(before.localPosition) + " -> " + Shown(after.localPosition);
    // Pointers to members let one loop compare and print the four Vector2 fields in this order.
    const std::pair<const char*, Vector2 RectState::*> fields[] = {
        {"anchor min", &RectState::anchorMin},
        {"anchor max", &RectState::anchorMax},
        {"size delta", &RectState::sizeDelta},
        {"pivot", &RectState::pivot},
    };
    for (const auto& [name, field] : fields) {
        if (before.*field != after.*field)
            return std::string(name) + " " + Shown(before.*field) + " -> " + Shown(after.*field);
    }
    return std::nullopt;
}

LayoutVerification::Mode ModeFromEnvironment() {
    const char* value = std::getenv("HOPLIN_VERIFY_LAYOUT");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const std::string text = value ? value : "";
    if (text.empty() || text == "0")
        return LayoutVerification::Mode::Off;
    // The match is exact: "log" selects Log, while other text such as "1" or "LOG" selects Abort.
    return text == "log" ? LayoutVerification::Mode::Log : LayoutVerification::Mode::Abort;
}

// The optional tells "not decided yet" apart from Off, so the environment is read at most once,
// and not at all if SetMode comes before the first query.
std::optional<LayoutVerification::Mode>& ModeSetting() {
    static std::optional<LayoutVerification::Mode> mode;
    return mode;
}

std::uint64_t missCount = 0;
// Layout never re-enters itself, so one capture serves every check.
std::vector<RectState> captured;
// Both lists are kept between checks so that clearing them can reuse their storage.
std::vector<RectState> current;
}  // namespace

LayoutVerification::Mode LayoutVerification::CurrentMode() {
    std::optional<Mode>& mode = ModeSetting();
    if (!mode)
        mode = ModeFromEnvironment();
    return *mode;
}

void LayoutVerification::SetMode(Mode mode) {
    ModeSetting() = mode;
}

std::uint64_t LayoutVerification::Misses() {
    return missCount;
}

void LayoutVerification::Capture(RectTransform& root) {
    captured.clear();
    CaptureTree(root.transform(), captured);
}

void LayoutVerification::CompareWithCapture(RectTransform& root) {
    current.clear();
    CaptureTree(root.transform(), current);
    // The pass changes no structure, so both lists name the same rectangles in the same order.
    for (size_t i = 0; i < captured.size() && i < current.size(); ++i) {
        const std::optional<std::string> difference = Difference(captured[i], current[i]);
        if (!difference)
            continue;
        ++missCount;
        Log::Error("Layout verification: a pass of '" + PathOf(root.gameObject()) +
                   "' was skipped as if nothing it reads had changed, but it changes '" +
                   PathOf(current[i].rect->gameObject()) + "': " + *difference);
        // The error is logged before this, so the message names the rectangle before the process
        // ends.
        if (CurrentMode() == Mode::Abort)
            std::abort();
        // One skipped pass adds at most one miss, however many rectangles it changed.
        return;
    }
}

}  // namespace engine::ui
