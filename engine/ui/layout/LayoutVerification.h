#pragma once

#include <cstdint>
#include <string_view>

namespace engine::ui {

class RectTransform;

// The safety net of skipped layout passes. With HOPLIN_VERIFY_LAYOUT set (read once) every pass
// a canvas would skip runs anyway, and when it moves or resizes a rectangle the skip would have
// shown stale interface: the first such object is logged as an error. "1" then aborts, so a
// test or a run fails loudly; "log" goes on and logs every miss.
class LayoutVerification {
public:
    enum class Mode { Off, Log, Abort };
    static Mode CurrentMode();
    static void SetMode(Mode mode);
    static bool On() { return CurrentMode() != Mode::Off; }
    // Misses found since the start.
    static std::uint64_t Misses();

    // Runs `pass` over the tree of `root`, which its inputs say would change nothing, and
    // reports the first rectangle it changed.
    template <class Pass>
    static void CheckSkippedPass(RectTransform& root, Pass&& pass) {
        Capture(root);
        pass();
        CompareWithCapture(root);
    }

private:
    static void Capture(RectTransform& root);
    static void CompareWithCapture(RectTransform& root);
};

}  // namespace engine::ui
