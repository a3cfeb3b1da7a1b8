// Transforms: world and local poses through rotated and scaled parents, re-parenting, siblings,
// and the cached world poses and activity staying true to the hierarchy after every change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

// Compares the poses, activity and structure versions that transforms report with values worked
// out by hand or by walking the parent chain. The Chain functions rebuild world values from local
// ones, and ExpectCacheMatchesChain sets them against what the transform returns. Most tests read
// a pose first and then change an ancestor, a parent link or a layout, so a cached value that was
// not refreshed shows up as a mismatch. The last pose test does this with several hundred random
// edits.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectNear(engine::Quaternion actual, engine::Quaternion expected) {
    // q and -q are the same rotation.
    const float dot =
        actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    // For unit quaternions the dot product is the cosine of half the angle between them. A
    // tolerance of 1e-4 therefore accepts a difference of about 0.028 radians, or 1.6 degrees.
    EXPECT_NEAR(std::abs(dot), 1.0f, 1e-4f);
}

// The world pose recomputed from scratch by walking the parent chain, as the cache must agree.
engine::Vector3 ChainPoint(const engine::Transform& t, engine::Vector3 local) {
    // The order is scale, then rotate, then translate. With scale 2, a turn of 90 degrees about z
    // and position (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2,
    // 0).
    const engine::Vector3 inParent =
        t.LocalPosition() + t.LocalRotation() * engine::Vector3::Scale(t.LocalScale(), local);
    // The result is a point in the parent's space, which is the parent's local input, so the walk
    // repeats until a root has no parent. A cycle in the hierarchy would make it endless.
    return t.Parent() ? ChainPoint(*t.Parent(), inParent) : inParent;
}
engine::Quaternion ChainRotation(const engine::Transform& t) {
    // The parent's rotation stands on the left, so the local rotation is applied first. Swapping
    // them gives another result as soon as the axes differ.
    return t.Parent() ? ChainRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}
engine::Vector3 ChainScale(const engine::Transform& t) {
    // Multiplies component by component and ignores rotation, so LossyScale is held to the same
    // simple definition even below a turned parent.
    return t.Parent() ? engine::Vector3::Scale(ChainScale(*t.Parent()), t.LocalScale()) : t.LocalScale();
}
bool ChainActive(const engine::GameObject& object) {
    // Starts at the object itself, so its own switch counts as well as those of its ancestors.
    for (const engine::Transform* t = &object.transform(); t; t = t->Parent()) {
        if (!t->gameObject().ActiveSelf())
            return false;
    }
    return true;
}

// Float error grows with the size of the values, so the bound is relative past 1.
void ExpectClose(engine::Vector3 actual, engine::Vector3 expected) {
    // The largest component sets the bound for all three: an expected (250, 0, 0) allows 0.025 on
    // each axis, while values up to 1 keep 1e-4.
    const float bound =
        1e-4f * std::max(1.0f, std::max({std::abs(expected.x), std::abs(expected.y), std::abs(expected.z)}));
    EXPECT_NEAR(actual.x, expected.x, bound);
    EXPECT_NEAR(actual.y, expected.y, bound);
    EXPECT_NEAR(actual.z, expected.z, bound);
}

void ExpectCacheMatchesChain(const engine::GameObject& object) {
    // Adds the object's name to a failure, since the callers run this in loops over many objects.
    SCOPED_TRACE(object.Name());
    const engine::Transform& t = object.transform();
    // A transform's world position is where its local origin ends up.
    ExpectClose(t.Position(), ChainPoint(t, {0, 0, 0}));
    ExpectClose(t.TransformPoint({1, 2, 3}), ChainPoint(t, {1, 2, 3}));
    ExpectNear(t.Rotation(), ChainRotation(t));
    ExpectClose(t.LossyScale(), ChainScale(t));
    // The inverse needs no second implementation: taking a world point to local space and back up
    // the chain must return it. This holds only while no scale on the way is zero.
    ExpectClose(ChainPoint(t, t.InverseTransformPoint({4, -1, 0})), {4, -1, 0});
    EXPECT_EQ(object.ActiveInHierarchy(), ChainActive(object));
}

class CoreTransform : public engine::test::WorldFixture {
protected:
    // root <- a <- b <- c <- d <- e, each one unit right of its parent.
    std::vector<engine::GameObject*> MakeChain(int length) {
        // Object i is named "n" plus i and sits at world x = i + 1, so a chain of six ends at (6,
        // 0, 0). The callers use back(), which needs a length of at least 1.
        std::vector<engine::GameObject*> chain;
        for (int i = 0; i < length; ++i) {
            // The first object has no parent and becomes the root; each later one hangs below the
            // one made just before it.
            engine::Transform* parent = chain.empty() ? nullptr : &chain.back()->transform();
            chain.push_back(engine::GameObject::Create("n" + std::to_string(i), parent));
            chain.back()->transform().SetLocalPosition({1, 0, 0});
        }
        return chain;
    }
};

TEST_F(CoreTransform, WorldPoseComposesRotationScaleAndTranslationOfParents) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = engine::GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});

    // (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by 10 along x.
    ExpectNear(child->transform().Position(), {10, 2, 0});
    ExpectNear(child->transform().InverseTransformPoint({10, 2, 0}), {0, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    EXPECT_NEAR(child->transform().EulerAngles().z, 90.0f, 1e-3f);

    // Setting a world position runs the parent's pose backwards: (10, 4, 0) less (10, 0, 0) is (0,
    // 4, 0), turned back (4, 0, 0), and divided by 2 gives local (2, 0, 0).
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().LocalPosition(), {2, 0, 0});
}

TEST_F(CoreTransform, ZeroZScaleIsLegalAndFacingByScaleKeepsPointsFinite) {
    auto* player = engine::GameObject::Create("player");
    // The negative x mirrors the object, and the zero z flattens it, so z has no true inverse.
    player->transform().SetLocalScale({-1, 1, 0});
    auto* muzzle = engine::GameObject::Create("muzzle", &player->transform());
    muzzle->transform().SetLocalPosition({3, 1, 0});
    ExpectNear(muzzle->transform().Position(), {-3, 1, 0});
    // Dividing z = 5 by the scale 0 would give infinity; the expected local z is 0, while x and y
    // are still undone normally.
    ExpectNear(player->transform().InverseTransformPoint({-3, 1, 5}), {3, 1, 0});
}

TEST_F(CoreTransform, ReparentingKeepsOrResetsTheWorldPose) {
    auto* a = engine::GameObject::Create("a");
    a->transform().SetLocalPosition({5, 5, 0});
    auto* b = engine::GameObject::Create("b");
    b->transform().SetLocalPosition({1, 1, 0});

    // With `true` the world pose is kept and the local one is recomputed: (1, 1, 0) - (5, 5, 0) =
    // (-4, -4, 0).
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().Position(), {1, 1, 0});
    ExpectNear(b->transform().LocalPosition(), {-4, -4, 0});

    // Detaching with the world pose kept turns the local position back into (1, 1, 0), which is
    // the start for the next case.
    b->transform().SetParent(nullptr, true);
    // With `false` the local values are kept, so the object jumps to (5, 5, 0) + (1, 1, 0) = (6,
    // 6, 0).
    b->transform().SetParent(&a->transform(), false);
    ExpectNear(b->transform().LocalPosition(), {1, 1, 0});
    ExpectNear(b->transform().Position(), {6, 6, 0});

    a->transform().SetParent(&b->transform());  // would make a cycle: ignored
    EXPECT_EQ(a->transform().Parent(), nullptr);
}

TEST_F(CoreTransform, SiblingOrderAndPathLookup) {
    auto* root = engine::GameObject::Create("root");
    auto* first = engine::GameObject::Create("first", &root->transform());
    auto* second = engine::GameObject::Create("second", &root->transform());
    auto* third = engine::GameObject::Create("third", &root->transform());
    engine::GameObject::Create("leaf", &second->transform());

    // The order goes from first, second, third to third, first, second.
    third->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &third->transform());
    // Now it is third, second, first.
    first->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(2), &first->transform());
    // An index past the end is clamped: with three children, 99 becomes 2 and the order is third,
    // first, second.
    second->transform().SetSiblingIndex(99);
    EXPECT_EQ(second->transform().GetSiblingIndex(), 2);
    ASSERT_NE(root->transform().Find("second/leaf"), nullptr);
    EXPECT_EQ(root->transform().Find("second/missing"), nullptr);
}

// Reads cache every level first, so each later change must reach what was cached below it.
TEST_F(CoreTransform, MovingAnAncestorMovesEveryCachedDescendant) {
    const auto chain = MakeChain(6);
    engine::Transform& deepest = chain.back()->transform();
    ExpectNear(deepest.Position(), {6, 0, 0});

    // The root moves by 9 along x, from 1 to 10, and n5 must follow from 6 to 15.
    chain[0]->transform().SetLocalPosition({10, 0, 0});
    ExpectNear(deepest.Position(), {15, 0, 0});
    chain[2]->transform().SetLocalEulerAngles({0, 0, 90});  // the three below turn about n2
    ExpectNear(deepest.Position(), {12, 3, 0});
    ExpectNear(chain[3]->transform().Position(), {12, 1, 0});
    // n1 stays at x = 11 and its scale doubles the offsets below it. n2 moves to 11 + 2 = 13, and
    // the three units up to n5 become 6.
    chain[1]->transform().SetLocalScale({2, 2, 2});
    ExpectNear(deepest.Position(), {13, 6, 0});
    ExpectNear(deepest.LossyScale(), {2, 2, 2});
    // A move of the middle one after reading only the top one.
    ExpectNear(chain[0]->transform().Position(), {10, 0, 0});
    // n5 lies one unit from n4, doubled by n1 and turned upwards by n2, hence (0, 2, 0).
    chain[4]->transform().SetPosition({0, 0, 0});
    ExpectNear(deepest.Position(), {0, 2, 0});
    for (const engine::GameObject* object : chain)
        ExpectCacheMatchesChain(*object);
}

TEST_F(CoreTransform, ReparentingMovesTheCachedPoseOfTheWholeSubtree) {
    const auto chain = MakeChain(5);
    auto* other = engine::GameObject::Create("other");
    other->transform().SetLocalPosition({0, 100, 0});
    engine::Transform& deepest = chain.back()->transform();
    ExpectNear(deepest.Position(), {5, 0, 0});

    // n2 keeps its local (1, 0, 0) and lands at (1, 100, 0). n4 is two units further on, at (3,
    // 100, 0).
    chain[2]->transform().SetParent(&other->transform(), false);  // local values kept
    ExpectNear(deepest.Position(), {3, 100, 0});
    ExpectNear(deepest.InverseTransformPoint({3, 100, 0}), {0, 0, 0});
    // The half turn about (0, 100, 0) flips x from 3 to -3.
    other->transform().SetLocalEulerAngles({0, 0, 180});
    ExpectNear(deepest.Position(), {-3, 100, 0});

    chain[2]->transform().SetParent(&chain[1]->transform(), true);  // world pose kept
    ExpectNear(deepest.Position(), {-3, 100, 0});
    // n2 is below n0 again, so this shift must also reach the part that had been moved away. The
    // chain walk then checks all five objects.
    chain[0]->transform().SetLocalPosition({0, 0, 0});
    for (const engine::GameObject* object : chain)
        ExpectCacheMatchesChain(*object);
}

TEST_F(CoreTransform, ActivityFollowsEveryAncestorAndReparenting) {
    const auto chain = MakeChain(5);
    auto* inactive = engine::GameObject::Create("inactive");
    inactive->SetActive(false);
    engine::GameObject& deepest = *chain.back();

    chain[1]->SetActive(false);
    EXPECT_FALSE(deepest.ActiveInHierarchy());
    // Two switches are now off above n4. Turning n1 on again must not hide that n3 is still off.
    chain[3]->SetActive(false);
    chain[1]->SetActive(true);
    EXPECT_FALSE(deepest.ActiveInHierarchy()) << "n3 is still off";
    EXPECT_TRUE(chain[2]->ActiveInHierarchy());
    chain[3]->SetActive(true);
    EXPECT_TRUE(deepest.ActiveInHierarchy());

    // The new parent is off, so the moved subtree turns inactive, while n1, which stayed behind,
    // does not.
    chain[2]->transform().SetParent(&inactive->transform());
    EXPECT_FALSE(deepest.ActiveInHierarchy());
    EXPECT_TRUE(chain[1]->ActiveInHierarchy());
    inactive->SetActive(true);
    EXPECT_TRUE(deepest.ActiveInHierarchy());
    // This happens while n2 is in another tree, so the subtree must take on the inactive state
    // when it returns below n1.
    chain[0]->SetActive(false);
    chain[2]->transform().SetParent(&chain[1]->transform());
    EXPECT_FALSE(deepest.ActiveInHierarchy());
    // A child made under an inactive parent starts inactive.
    EXPECT_FALSE(engine::GameObject::Create("late", &deepest.transform())->ActiveInHierarchy());
}

// Caches of one tree (canvas plans) keep what they found while the tree's version stands: every
// structure change inside must move it, changes elsewhere must not, and a subtree moved to
// another tree must not read as the tree it left.
TEST_F(CoreTransform, TreeStructureVersionFollowsChangesInItsOwnTreeOnly) {
    engine::GameObject* a = engine::GameObject::Create("a");
    engine::GameObject* a1 = engine::GameObject::Create("a1", &a->transform());
    engine::GameObject* a2 = engine::GameObject::Create("a2", &a1->transform());
    engine::GameObject* b = engine::GameObject::Create("b");
    engine::GameObject* b1 = engine::GameObject::Create("b1", &b->transform());
    engine::GameObject* b2 = engine::GameObject::Create("b2", &b->transform());
    // The third edit fills this in and the fourth destroys it. The lambdas capture it by
    // reference, so the edits must run in the order listed.
    engine::ui::RectTransform* rect = nullptr;
    struct Edit {
        // Names the edit in a failure message through SCOPED_TRACE.
        const char* name;
        std::function<void()> apply;
        bool treeAChanges;
        bool treeBChanges;
    };
    const Edit edits[] = {
        {"deactivate deep in a", [&] { a2->SetActive(false); }, true, false},
        {"activate it again", [&] { a2->SetActive(true); }, true, false},
        {"add a component in a", [&] { rect = a1->AddComponent<engine::ui::RectTransform>(); }, true, false},
        {"destroy that component", [&] { engine::World::Get().Destroy(rect); }, true, false},
        {"reorder siblings in b", [&] { b2->transform().SetSiblingIndex(0); }, false, true},
        {"make a child in b", [&] { engine::GameObject::Create("b3", &b1->transform()); }, false, true},
        {"destroy an object in b", [&] { engine::World::Get().Destroy(b2); }, false, true},
        {"move a subtree from a to b", [&] { a1->transform().SetParent(&b->transform()); }, true, true},
        {"set a transform's pose",
         [&] {
             // By now a2 has moved to b's tree with its parent a1. A new pose changes no
             // structure, so neither version may move.
             a2->transform().SetLocalPosition({3, 0, 0});
         },
         false, false},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // Both versions are read again before each edit, so a change counts for that edit alone.
        const std::uint64_t beforeA = a->transform().TreeStructureVersion();
        const std::uint64_t beforeB = b->transform().TreeStructureVersion();
        // The versions are compared straight after the edit, with no flush or frame in between, so
        // even a Destroy must show at once.
        edit.apply();
        EXPECT_EQ(a->transform().TreeStructureVersion() != beforeA, edit.treeAChanges);
        EXPECT_EQ(b->transform().TreeStructureVersion() != beforeB, edit.treeBChanges);
        // Every object reads its root's version.
        EXPECT_EQ(a2->transform().TreeStructureVersion(), a2->transform().Root()->TreeStructureVersion());
    }
    // The loop left a2 below b, because its parent a1 was moved there.
    const std::uint64_t inB = a2->transform().TreeStructureVersion();
    EXPECT_EQ(inB, b->transform().TreeStructureVersion());
    // Detaching changes both sides: a1 becomes the root of a new tree, and b's tree has lost a
    // part.
    a1->transform().SetParent(nullptr);
    EXPECT_NE(a1->transform().TreeStructureVersion(), inB) << "a tree of its own now";
    EXPECT_NE(a1->transform().TreeStructureVersion(), a->transform().TreeStructureVersion());
    EXPECT_NE(b->transform().TreeStructureVersion(), inB);
}

// Random edits of a small forest, checked after each one against a walk of the parent chain.
TEST_F(CoreTransform, CachedPosesAndActivityAgreeWithTheChainAfterAnyEdit) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 12; ++i)
        objects.push_back(engine::GameObject::Create("o" + std::to_string(i)));
    // The fixed seed makes a failing sequence repeat on the same build. The standard does not
    // promise the same distribution results from one library to another.
    std::mt19937 random(7);
    // Gives an index from 0 to n - 1. n must not be 0, because the unsigned n - 1 would wrap
    // around.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    auto value = [&] { return std::uniform_real_distribution<float>(-3.0f, 3.0f)(random); };
    // Mirrors included; far from zero so that the inverse stays well conditioned.
    auto scale = [&] {
        // The size stays between 0.7 and 1.4, and a coin toss picks the sign.
        return std::uniform_real_distribution<float>(0.7f, 1.4f)(random) * (pick(2) ? 1 : -1);
    };
    for (int edit = 0; edit < 400; ++edit) {
        engine::GameObject& target = *objects[pick(objects.size())];
        engine::Transform& t = target.transform();
        // Draws 0 to 6; the value 6 has no case of its own and goes to the default, which sets a
        // world rotation.
        switch (pick(7)) {
            case 0:
                t.SetLocalPosition({value(), value(), value()});
                break;
            case 1:
                t.SetLocalEulerAngles({value() * 30, value() * 30, value() * 60});
                break;
            case 2:
                // z stays at 1, so mirroring and stretching happen in the xy plane alone.
                t.SetLocalScale({scale(), scale(), 1});
                break;
            case 3:
                t.SetPosition({value(), value(), 0});
                break;
            case 4:
                // One draw in four detaches the object. Otherwise the new parent may be the target
                // itself or one of its descendants, and the chain walk ends only if no cycle is
                // formed. The second draw decides whether the world pose is kept.
                t.SetParent(pick(4) == 0 ? nullptr : &objects[pick(objects.size())]->transform(),
                            pick(2) == 0);
                break;
            case 5:
                target.SetActive(!target.ActiveSelf());
                break;
            default:
                t.SetRotation(engine::Quaternion::Euler(0, 0, value() * 60));
                break;
        }
        // Read only some, so that stale entries stay stale across later edits too; some only
        // where they are, so that their world rotation and scale are left to compose later.
        ExpectCacheMatchesChain(*objects[pick(objects.size())]);
        // Reads the position and nothing else of this object.
        const engine::Transform& placed = objects[pick(objects.size())]->transform();
        ExpectClose(placed.Position(), ChainPoint(placed, {0, 0, 0}));
    }
    // Ends with a full check of all twelve objects, including those seldom drawn above.
    for (const engine::GameObject* object : objects)
        ExpectCacheMatchesChain(*object);
}

// Layout writes the local position; world readers see where the layout put the element.
TEST_F(CoreTransform, RectTransformLayoutMovesTheCachedWorldPose) {
    auto* panelObject = engine::GameObject::Create("panel");
    auto* panel = panelObject->AddComponent<engine::ui::RectTransform>();
    panel->SetSizeDelta({200, 100});
    auto* badgeObject = engine::GameObject::Create("badge", &panelObject->transform());
    auto* badge = badgeObject->AddComponent<engine::ui::RectTransform>();
    badge->SetAnchors({1, 1}, {1, 1});  // the panel's top-right corner
    badge->SetSizeDelta({10, 10});
    // A plain transform at its parent's origin, so its world position shows where the layout put
    // the badge.
    auto* icon = engine::GameObject::Create("icon", &badgeObject->transform());
    // The panel spans 200 by 100 around its centre, so its top-right corner is at (100, 50).
    ExpectNear(icon->transform().Position(), {100, 50, 0});

    // Nothing on the badge or the icon is touched, yet the corner moves to (200, 150) and both
    // must follow before the next read.
    panel->SetSizeDelta({400, 300});
    ExpectNear(icon->transform().Position(), {200, 150, 0});
    panelObject->transform().SetLocalPosition({-50, 0, 0});
    // The badge's centre is at (200 - 50, 150) = (150, 150). Half its size of 10 is added on both
    // axes for this corner.
    ExpectNear(badge->WorldCorners()[2], {155, 155, 0});
    badge->SetAnchoredPosition({-20, 0});
    // The anchored offset shifts the badge from x = 150 to 130, measured from its anchor point.
    ExpectNear(icon->transform().Position(), {130, 150, 0});
}

TEST_F(CoreTransform, LookRotationFacesForwardWithUpKept) {
    // The first argument is the direction that local z should face, and the second is the one
    // local y should keep.
    const engine::Quaternion q = engine::Quaternion::LookRotation({1, 0, 0}, {0, 1, 0});
    ExpectNear(q * engine::Vector3{0, 0, 1}, {1, 0, 0});
    ExpectNear(q * engine::Vector3{0, 1, 0}, {0, 1, 0});
    const engine::Quaternion z = engine::Quaternion::Euler(0, 0, 450);
    // 450 degrees is a full turn plus 90, and the angle read back is reduced to 90.
    EXPECT_NEAR(z.EulerAngles().z, 90.0f, 1e-3f);
}

}  // namespace
