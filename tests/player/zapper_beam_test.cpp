// The pooled beam: it follows both of its ends and hides instead of pointing at a stale end.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "player/Zapper/ZapperBeamView.h"
#include "support/WorldFixture.h"

namespace {

class ZapperBeam : public engine::test::WorldFixture {
protected:
    // The object is inactive while its parts are added, so the LineRenderer is already there when
    // the beam view first becomes active.
    ZapperBeamView& MakeBeam() {
        engine::GameObject* object = engine::GameObject::Create("Beam");
        object->SetActive(false);
        object->AddComponent<engine::LineRenderer>();
        auto* beam = object->AddComponent<ZapperBeamView>();
        object->SetActive(true);
        return *beam;
    }
};

TEST_F(ZapperBeam, ItRunsFromStartToTargetAndHidesWhenAnEndIsGone) {
    ZapperBeamView& beam = MakeBeam();
    engine::GameObject* start = engine::GameObject::Create("Transmitter");
    engine::GameObject* target = engine::GameObject::Create("Enemy Body");
    target->transform().SetPosition({10.0f, 0.0f, 0.0f});
    beam.InitializeLaser(&start->transform(), &target->transform(),
                         ZapperBeamView::ZapperBeamType::PrimaryAttack);
    // The line is drawn while frames run, so its points are read only after stepping.
    StepFrames(2);
    ASSERT_TRUE(beam.LineShown());
    const auto* line = beam.gameObject().GetComponent<engine::LineRenderer>();
    ASSERT_GE(line->PositionCount(), 2);
    EXPECT_NEAR(line->GetPosition(0).x, 0.0f, 1e-4f);
    // The last point is found through the count because the line may have more than two points;
    // only the first and last are tied to the two objects.
    EXPECT_NEAR(line->GetPosition(line->PositionCount() - 1).x, 10.0f, 1e-4f);

    // Repeating the current type leaves it unchanged, and a different type replaces it without a
    // new InitializeLaser call.
    beam.UpdateBeam(ZapperBeamView::ZapperBeamType::PrimaryAttack);
    EXPECT_EQ(beam.BeamType(), ZapperBeamView::ZapperBeamType::PrimaryAttack);
    beam.UpdateBeam(ZapperBeamView::ZapperBeamType::PrimarySleep);
    EXPECT_EQ(beam.BeamType(), ZapperBeamView::ZapperBeamType::PrimarySleep);

    // Only the target goes away; losing one end is enough to hide the line. The target pointer
    // must not be used after this.
    engine::World::Get().Destroy(target);
    StepFrames(3);
    EXPECT_FALSE(beam.LineShown());
}

TEST_F(ZapperBeam, EndingTheLaserClearsItsEnds) {
    ZapperBeamView& beam = MakeBeam();
    engine::GameObject* start = engine::GameObject::Create("Transmitter");
    beam.InitializeLaser(&start->transform(), &start->transform(), ZapperBeamView::ZapperBeamType::Repair);
    // Ending takes effect within the call: the line, both ends and the active state are checked
    // without stepping a frame.
    beam.EndLaser();
    EXPECT_FALSE(beam.LineShown());
    EXPECT_EQ(beam.StartTransform(), nullptr);
    EXPECT_EQ(beam.TargetTransform(), nullptr);
    EXPECT_FALSE(beam.gameObject().ActiveSelf()) << "without a pool it is only switched off";
}

}  // namespace
