/*
 * Flattens a tree of active objects into a plan of components to call, then runs layout from that
 * plan in four sweeps. RebuildLayout keeps the caller's plan while the root and its structure
 * version stay the same, and compares recorded inputs to decide whether the sweeps are needed.
 * ForceRebuildLayoutImmediate makes a new plan each time and compares nothing. A record is taken
 * after a pass and is valid only for the plan it was taken with.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutInputs.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutVerification.h"

namespace engine::ui {
namespace {
// Walks the tree parent first. Disabled components are collected too, since enabling one later
// need not rebuild the plan. A child without a RectTransform is left out together with everything
// below it.
void CollectActive(RectTransform& rect, LayoutPlan& plan) {
    const size_t sourcesBefore = plan.sources.size();
    const size_t controllersBefore = plan.controllers.size();
    for (const auto& component : rect.gameObject().Components()) {
        if (!component->IsAlive())
            continue;
        if (auto* source = component->As<LayoutSource>())
            plan.sources.push_back({component.get(), source});
        if (auto* controller = component->As<LayoutController>())
            plan.controllers.push_back({component.get(), controller});
        if (auto* unmarked = component->As<UnmarkedLayoutInputs>())
            plan.unmarked.push_back({component.get(), unmarked});
    }
    // An end is added only when the object contributed something, so no run is empty. Objects with
    // 2, 0 and 1 sources give the ends 2 and 3.
    if (plan.sources.size() != sourcesBefore)
        plan.sourceObjectEnds.push_back(static_cast<std::uint32_t>(plan.sources.size()));
    if (plan.controllers.size() != controllersBefore)
        plan.controllerObjectEnds.push_back(static_cast<std::uint32_t>(plan.controllers.size()));
    for (Transform* child : rect.transform().Children()) {
        // ActiveSelf is enough here because both callers check that the root is active in the
        // hierarchy and the walk stops at inactive objects.
        if (!child->gameObject().ActiveSelf())
            continue;
        if (RectTransform* childRect = RectOf(*child))
            CollectActive(*childRect, plan);
    }
}

// Destroying or disabling a component during the pass takes it out of the rest of the pass.
bool Callable(const Component& component) {
    return component.IsAlive() && component.Enabled();
}

// Objects children first (the tree order backwards), each object's sources in component order.
void CalculateInputs(const LayoutPlan& plan, bool horizontal) {
    // The index is unsigned, so it is tested before being decremented and the loop ends after
    // object 0. With the ends 2 and 3, source 2 is called first, then sources 0 and 1.
    for (size_t object = plan.sourceObjectEnds.size(); object-- > 0;) {
        const std::uint32_t begin = object == 0 ? 0 : plan.sourceObjectEnds[object - 1];
        for (std::uint32_t i = begin; i < plan.sourceObjectEnds[object]; ++i) {
            const auto& entry = plan.sources[i];
            if (!Callable(*entry.component))
                continue;
            if (horizontal)
                entry.part->CalculateLayoutInputHorizontal();
            else
                entry.part->CalculateLayoutInputVertical();
        }
    }
}

void SetLayouts(const LayoutPlan& plan, bool horizontal) {
    std::uint32_t begin = 0;
    for (const std::uint32_t end : plan.controllerObjectEnds) {
        // Two rounds over the object's run: controllers of its own rectangle first, so that the
        // others arrange children inside the size just set.
        for (const bool ownRect : {true, false}) {
            for (std::uint32_t i = begin; i < end; ++i) {
                const auto& entry = plan.controllers[i];
                if (!Callable(*entry.component) || entry.part->ControlsOwnRect() != ownRect)
                    continue;
                if (horizontal)
                    entry.part->SetLayoutHorizontal();
                else
                    entry.part->SetLayoutVertical();
            }
        }
        begin = end;
    }
}

// The order matters: widths must be set before the vertical inputs are calculated, because a
// height may depend on the final width.
void Run(const LayoutPlan& plan) {
    CalculateInputs(plan, true);
    SetLayouts(plan, true);
    CalculateInputs(plan, false);
    SetLayouts(plan, false);
}

void MakePlan(RectTransform& root, LayoutPlan& plan) {
    plan.sources.clear();
    plan.sourceObjectEnds.clear();
    plan.controllers.clear();
    plan.controllerObjectEnds.clear();
    plan.unmarked.clear();
    CollectActive(root, plan);
    plan.root = &root;
    plan.version = root.transform().TreeStructureVersion();
    // The recorded bytes follow the order of the old entries, so they can't be compared against a
    // new plan.
    plan.lastPass.taken = false;
}

// Whether each source and controller can be called, then the unmarked inputs of those that
// can (a group that was not called keeps the children of an older pass, which may be gone).
// Stops early once a comparison has found a difference.
void PutUnmarked(const LayoutPlan& plan, LayoutInputBytes& out) {
    for (const auto& entry : plan.sources)
        out.Put(Callable(*entry.component));
    for (const auto& entry : plan.controllers)
        out.Put(Callable(*entry.component));
    for (const auto& entry : plan.unmarked) {
        // The flags above come first so that a component which has become callable since the
        // record shows up as a difference here, before its possibly outdated child list is read.
        if (!out.StillSame())
            return;
        if (Callable(*entry.component))
            entry.part->PutUnmarkedInputs(out);
    }
}

// Called after the pass, so changes the pass itself makes through setters are already in the
// versions. Taken earlier, the record would look outdated at once and the next call would run
// layout again.
void TakeRecord(const LayoutPlan& plan, LayoutInputRecord& record) {
    record.inputsVersion = LayoutInputs::Version();
    record.spritesVersion = SpriteLibrary::Generation();
    record.unmarked.BeginRecording();
    PutUnmarked(plan, record.unmarked);
    record.taken = true;
}

// True when nothing the last pass read has changed since (the plan itself is current).
bool SameAsLastPass(LayoutPlan& plan) {
    LayoutInputRecord& last = plan.lastPass;
    // The cheap version checks come first; the bytes are gathered only when both versions match.
    if (!last.taken || last.inputsVersion != LayoutInputs::Version() ||
        last.spritesVersion != SpriteLibrary::Generation())
        return false;
    last.unmarked.BeginComparing();
    PutUnmarked(plan, last.unmarked);
    return last.unmarked.SameAsRecorded();
}

std::uint64_t passCount = 0;
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Layout never re-enters itself, so one scratch plan serves every call without allocating.
    static LayoutPlan scratch;
    if (!root.gameObject().ActiveInHierarchy())
        return;
    // The scratch plan is separate from a canvas's own, so a forced pass leaves that plan and its
    // record alone and isn't added to passCount.
    MakePlan(root, scratch);
    Run(scratch);
}

bool LayoutRebuilder::RebuildLayout(RectTransform& root, LayoutPlan& plan) {
    if (!root.gameObject().ActiveInHierarchy())
        return false;
    if (plan.root != &root || plan.version != root.transform().TreeStructureVersion())
        MakePlan(root, plan);
    if (SameAsLastPass(plan)) {
        if (LayoutVerification::On()) {
            LayoutVerification::CheckSkippedPass(root, [&plan] { Run(plan); });
            // The checking pass may have moved the versions or the children, so the record is
            // renewed. The result is still false and the pass stays uncounted, as for a real skip.
            TakeRecord(plan, plan.lastPass);
        }
        return false;
    }
    Run(plan);
    ++passCount;
    TakeRecord(plan, plan.lastPass);
    return true;
}

std::uint64_t LayoutRebuilder::PassCount() {
    return passCount;
}

}  // namespace engine::ui
