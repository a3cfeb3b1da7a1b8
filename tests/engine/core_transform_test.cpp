// Transforms: world and local poses through rotated and scaled parents, re-parenting, siblings.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class CoreTransform : public engine::test::WorldFixture {};

TEST_F(CoreTransform, WorldPoseComposesRotationScaleAndTranslationOfParents) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = engine::GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});

    ExpectNear(child->transform().Position(), {10, 2, 0});
    ExpectNear(child->transform().InverseTransformPoint({10, 2, 0}), {0, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    EXPECT_NEAR(child->transform().EulerAngles().z, 90.0f, 1e-3f);

    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().LocalPosition(), {2, 0, 0});
}

TEST_F(CoreTransform, ZeroZScaleIsLegalAndFacingByScaleKeepsPointsFinite) {
    auto* player = engine::GameObject::Create("player");
    player->transform().SetLocalScale({-1, 1, 0});
    auto* muzzle = engine::GameObject::Create("muzzle", &player->transform());
    muzzle->transform().SetLocalPosition({3, 1, 0});
    ExpectNear(muzzle->transform().Position(), {-3, 1, 0});
    ExpectNear(player->transform().InverseTransformPoint({-3, 1, 5}), {3, 1, 0});
}

TEST_F(CoreTransform, ReparentingKeepsOrResetsTheWorldPose) {
    auto* a = engine::GameObject::Create("a");
    a->transform().SetLocalPosition({5, 5, 0});
    auto* b = engine::GameObject::Create("b");
    b->transform().SetLocalPosition({1, 1, 0});

    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().Position(), {1, 1, 0});
    ExpectNear(b->transform().LocalPosition(), {-4, -4, 0});

    b->transform().SetParent(nullptr, true);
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

    third->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &third->transform());
    first->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(2), &first->transform());
    second->transform().SetSiblingIndex(99);
    EXPECT_EQ(second->transform().GetSiblingIndex(), 2);
    ASSERT_NE(root->transform().Find("second/leaf"), nullptr);
    EXPECT_EQ(root->transform().Find("second/missing"), nullptr);
}

TEST_F(CoreTransform, LookRotationFacesForwardWithUpKept) {
    const engine::Quaternion q = engine::Quaternion::LookRotation({1, 0, 0}, {0, 1, 0});
    ExpectNear(q * engine::Vector3{0, 0, 1}, {1, 0, 0});
    ExpectNear(q * engine::Vector3{0, 1, 0}, {0, 1, 0});
    const engine::Quaternion z = engine::Quaternion::Euler(0, 0, 450);
    EXPECT_NEAR(z.EulerAngles().z, 90.0f, 1e-3f);
}

}  // namespace
