// The rooms' lights and looks: lamps switched by the player's trigger contacts and their timer,
// the lamp's trace of the player with one move at a time, the glowing floor's colours, ripples
// and pulse, the day and night blend of the shared tile material, and the fly-bots' loops.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/WorldFixture.h"
#include "world/devices/GlowingFloorController.h"
#include "world/devices/GlowingFloorTile.h"
#include "world/lighting/LightView.h"
#include "world/lighting/TileController.h"
#include "world/scenery/FlyBotController.h"

namespace {

// Shared base for the lamp, floor, tile and fly-bot tests. It builds each device inactive, fills
// in its fields and then activates it, and it lends the tests one player collider to pass to the
// trigger callbacks by hand. Contacts are therefore direct calls, and time passes only when a test
// steps frames or seconds.
class LightsAndTilesTest : public engine::test::WorldFixture {
protected:
    engine::GameObject& Child(engine::GameObject& parent, const char* name) {
        return *engine::GameObject::Create(name, &parent.transform());
    }
    // A lamp with whichever parts are asked for; its callbacks run as the world's would.
    LightView& NewLamp(bool sprites, bool effects, void (*configure)(LightView&) = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("lamp");
        // The object stays inactive while its fields are filled, so that start-up on activation
        // finds the durations, renderers and effects already in place. Activating it first would
        // start a half-configured lamp.
        object->SetActive(false);
        auto* lamp = object->AddComponent<LightView>();
        // The waits in the lamp tests are measured against these two values: a blend of 0.2 s and
        // a turn-off delay of 1.0 s. Changing either means reworking the steps in those tests.
        lamp->_lightBlendDuration = 0.2f;
        lamp->_turnOffDelay = 1.0f;
        lamp->_lightColor = engine::Color{1.0f, 0.8f, 0.2f, 1.0f};
        if (sprites) {
            lamp->_lightBulbSpriteRenderer = Child(*object, "bulb").AddComponent<engine::SpriteRenderer>();
            lamp->_lightSourceSpriteRenderer = Child(*object, "cone").AddComponent<engine::SpriteRenderer>();
        }
        if (effects) {
            lamp->_lightSourceParticleSystem = Child(*object, "near").AddComponent<engine::ParticleSystem>();
            lamp->_lightDestinationParticleSystem =
                Child(*object, "far").AddComponent<engine::ParticleSystem>();
        }
        // Runs after the defaults, so a test can override them, and before activation, so flags
        // read at start-up such as _turnOnAtBegining take effect.
        if (configure != nullptr) {
            configure(*lamp);
        }
        object->SetActive(true);
        StepFrames(1);
        return *lamp;
    }
    // Creates the player on the first call and returns the same collider afterwards, so repeated
    // contacts in a test come from one object. Gravity is off, which keeps the player at the
    // origin while time is stepped.
    engine::Collider2D& Player() {
        if (player_ == nullptr) {
            engine::GameObject* object = engine::GameObject::Create("player");
            object->SetTag("Player");
            object->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
            player_ = object->AddComponent<engine::BoxCollider2D>();
        }
        return *player_;
    }
    // Null until Player() is first called, so a test that uses the pointer directly has to call
    // Player() before. GoogleTest builds a new fixture for each test, so the pointer never carries
    // over to the next one.
    engine::Collider2D* player_ = nullptr;
};

// Follows one lamp through a full cycle: dark at the start, lit by a contact, kept lit by a second
// contact, then dark again once the delay has run out.
TEST_F(LightsAndTilesTest, ThePlayerSwitchesALampOnAndItsTimerSwitchesItOff) {
    LightView& lamp = NewLamp(true, true);
    EXPECT_FALSE(lamp.IsOn());
    const auto* bulb = lamp._lightBulbSpriteRenderer.Get();
    EXPECT_FLOAT_EQ(bulb->GetColor().a, 0.0f);

    lamp.OnTriggerEnter2D(Player());
    EXPECT_TRUE(lamp.IsOn());
    // Twice the 0.2 s blend, so the bulb has reached full alpha and the effect that waits for it
    // has had time to start. The cone settles at alpha 0.2, not 1.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bulb->GetColor().a, 1.0f);
    EXPECT_NEAR(lamp._lightSourceSpriteRenderer->GetColor().a, 0.2f, 0.001f);
    EXPECT_TRUE(lamp._lightSourceParticleSystem->IsPlaying()) << "the near glow follows the bulb";
    EXPECT_TRUE(lamp._lightDestinationParticleSystem->IsPlaying());

    // The lamp has now been lit for 0.4 + 0.5 = 0.9 s, just short of its 1.0 s delay, when the
    // stay contact arrives. After 0.8 s more, 1.7 s have passed since the entry but only 0.8 s
    // since the restart, so it is still on. The last 0.3 s brings the count to 1.1 s and switches
    // it off.
    StepSeconds(0.5f);
    lamp.OnTriggerStay2D(Player());
    StepSeconds(0.8f);
    EXPECT_TRUE(lamp.IsOn()) << "the player's presence restarted the count";
    StepSeconds(0.3f);
    EXPECT_FALSE(lamp.IsOn());
    EXPECT_FALSE(lamp._lightSourceParticleSystem->IsPlaying());
}

TEST_F(LightsAndTilesTest, ALampOnForeverIgnoresTheTimerAndLeavingButNotTurnOff) {
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // NewLamp takes. The leave-trigger flag is set as well, so that the test shows which of the
    // two flags wins.
    LightView& lamp = NewLamp(true, false, [](LightView& l) {
        l._turnOnForever = true;
        l._turnOffWhenLeaveTrigger = true;
        l._turnOnAtBegining = true;
    });
    EXPECT_TRUE(lamp.IsOn());
    // Twice the turn-off delay, so an ordinary lamp would have gone out by now.
    StepSeconds(2.0f);
    lamp.OnTriggerExit2D(Player());
    EXPECT_TRUE(lamp.IsOn());
    lamp.TurnOffLight();
    EXPECT_FALSE(lamp.IsOn());
}

// With no bulb to blend there is nothing for the near effect to wait for, so both effects are
// checked straight after the call, with no time stepped between.
TEST_F(LightsAndTilesTest, ALampWithoutSpritesPlaysBothEffectsAtOnce) {
    LightView& lamp = NewLamp(false, true);
    lamp.TurnOnLight();
    EXPECT_TRUE(lamp._lightSourceParticleSystem->IsPlaying());
    EXPECT_TRUE(lamp._lightDestinationParticleSystem->IsPlaying());
}

TEST_F(LightsAndTilesTest, TheTraceRunsOneMoveAtATimeTowardsTheLatestPoint) {
    LightView& lamp = NewLamp(false, true, [](LightView& l) { l._lightTraceTarget = true; });
    lamp.OnTriggerEnter2D(Player());
    // The far effect's transform is both what the trace moves and the key under which the tween is
    // found and counted below.
    engine::Transform& far = lamp._lightDestinationParticleSystem->transform();
    // Five contacts a frame apart each give the trace a reason to start a move. If they piled up,
    // the count at the end would be greater than one.
    for (int step = 0; step < 5; ++step) {
        lamp.OnTriggerStay2D(Player());
        StepFrames(1);
    }
    player_->transform().SetPosition({30.0f, 0.0f, 0.0f});
    lamp.OnTriggerStay2D(Player());
    // Long enough to bring the glow past x = 20 on its way to 30, yet the move has to be still
    // running, because Kill is expected to find one live tween. The position is read before Kill
    // ends that move.
    StepSeconds(2.5f);
    EXPECT_GT(far.Position().x, 20.0f) << "heading for the latest point";
    EXPECT_EQ(engine::Tweens::Kill(&far), 1) << "one move on the far glow, however many traces";
}

// Recolouring replays the lit look on a lamp that was never switched on, so IsOn() reports the
// switch and not what is visible. The 0.3 s wait outlasts the 0.1 s passed with the new colour.
TEST_F(LightsAndTilesTest, RecolouringRestartsTheOnAnimationInTheNewModeWithoutSwitching) {
    LightView& lamp = NewLamp(true, true);
    lamp.ChangeLightColor(engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, 0.1f, LightView::LightModeType::Blink);
    EXPECT_FALSE(lamp.IsOn());
    EXPECT_EQ(lamp.CurrentLightMode(), LightView::LightModeType::Blink);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(lamp._lightBulbSpriteRenderer->GetColor().b, 1.0f);
    EXPECT_TRUE(lamp._lightSourceParticleSystem->IsPlaying());
}

// Builds floors whose tiles lie along the x axis at positions chosen by the test, so ripple
// distances can be read straight from the list passed in.
class GlowingFloorTest : public LightsAndTilesTest {
protected:
    LightenGroundController& NewFloor(const std::vector<float>& xs, int colours) {
        engine::GameObject* object = engine::GameObject::Create("floor");
        object->SetActive(false);
        auto* floor = object->AddComponent<LightenGroundController>();
        for (int i = 0; i < colours; ++i) {
            // Colour i has red i / 4, so a tile's red channel tells which entry it took: 0.5 means
            // entry 2. Quarters are exact in binary, and up to five colours stay within the 0 to 1
            // range.
            floor->_glowColorList.push_back(engine::Color{static_cast<float>(i) / 4.0f, 0.0f, 0.0f, 1.0f});
        }
        floor->_glowLuminosity = 2.0f;
        floor->_defaultLuminosity = 1.0f;
        floor->_glowfadeOutDuration = 0.5f;
        for (float x : xs) {
            engine::GameObject& tileObject = Child(*object, "tile");
            tileObject.transform().SetPosition({x, 0.0f, 0.0f});
            tileObject.AddComponent<engine::SpriteRenderer>();
            tileObject.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
            // Tiles are appended in the order of xs, so Tile(floor, i) is the one standing at
            // xs[i].
            floor->_discoGroundTileList.emplace_back(tileObject.AddComponent<LightenGroundTileView>());
        }
        object->SetActive(true);
        StepFrames(1);
        return *floor;
    }
    static LightenGroundTileView& Tile(LightenGroundController& floor, int i) {
        return *floor._discoGroundTileList[static_cast<std::size_t>(i)];
    }
};

TEST_F(GlowingFloorTest, PrewarmedTilesTakeTheColoursInTurnFromTheSecondAndRestCollapsed) {
    LightenGroundController& floor = NewFloor({0, 10, 20, 30, 40, 50}, 3);
    // Tile i takes colour (i + 1) % 3: tile 0 gets 1, tile 1 gets 2, and tile 2 wraps round to 0.
    // The colours are assigned although the tiles are still inactive.
    const int expected[] = {1, 2, 0, 1, 2, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Tile(floor, i).CurrentColor().r, static_cast<float>(expected[i]) / 4.0f) << i;
        EXPECT_FALSE(Tile(floor, i).gameObject().ActiveSelf());
    }
    EXPECT_FALSE(floor.IsOn());
}

TEST_F(GlowingFloorTest, ARippleReachesFartherTilesLaterAndStopsAtItsRadius) {
    LightenGroundController& floor = NewFloor({0, 150, 350}, 2);
    // Tiles rest inactive after start-up and a ripple skips inactive tiles, so they must be lit
    // first for it to show.
    floor.LightUpAll();
    // A radius of 300 covered in 0.5 s is 600 units per second. The tile at 150 is due after 0.25
    // s, and the one at 350 lies outside. The first check, at 0.1 s, comes when the ripple has
    // gone about 60 units; the second, at 0.3 s, comes 0.05 s after the middle tile flared, early
    // in its 0.5 s fade.
    floor.InvokeRippleEffect(engine::Vector3{0.0f, 0.0f, 0.0f}, 300.0f, 0.5f);
    StepSeconds(0.1f);
    EXPECT_LT(Tile(floor, 0).Luminosity(), 2.0f) << "the centre flared and is fading";
    EXPECT_FLOAT_EQ(Tile(floor, 1).Luminosity(), 1.0f) << "not reached yet";
    StepSeconds(0.2f);
    EXPECT_GT(Tile(floor, 1).Luminosity(), 1.5f) << "reached after a quarter second";
    EXPECT_FLOAT_EQ(Tile(floor, 2).Luminosity(), 1.0f) << "beyond the radius";

    // Collapsing deactivates the tiles again. The second ripple starts right on tile 0 and still
    // must not wake it.
    floor.CollapseAll();
    floor.InvokeRippleEffect(engine::Vector3{0.0f, 0.0f, 0.0f}, 300.0f, 0.5f);
    StepSeconds(0.2f);
    EXPECT_FALSE(Tile(floor, 0).gameObject().ActiveSelf()) << "inactive tiles ignore the ripple";
}

TEST_F(GlowingFloorTest, ATileStoodOnPulsesOnceAndStartsCountingAgainAfterLeaving) {
    LightenGroundController& floor = NewFloor({0}, 2);
    floor.LightUpAll();
    LightenGroundTileView& tile = Tile(floor, 0);
    tile.OnTriggerEnter2D(Player());
    // No time is stepped here: the tile counts contacts, each worth one physics step. At 0.02 s a
    // step, 34 contacts make 0.68 s, just under the 0.7 s needed, and the two that follow make
    // 0.72 s.
    for (int step = 0; step < 34; ++step) {
        tile.OnTriggerStay2D(Player());
    }
    EXPECT_FALSE(tile.IsStaying());
    tile.OnTriggerStay2D(Player());
    tile.OnTriggerStay2D(Player());
    EXPECT_TRUE(tile.IsStaying()) << "0.7 s of physics steps";
    tile.OnTriggerExit2D(Player());
    EXPECT_FALSE(tile.IsStaying());
    // One contact after leaving must not bring the state back, which shows that the count restarts
    // from zero and does not resume near 0.7 s.
    tile.OnTriggerStay2D(Player());
    EXPECT_FALSE(tile.IsStaying());

    // Carries the player's tag and a collider but no Rigidbody2D. Fifty contacts would be well
    // past the count that made the real player a stepper, so the missing body is what keeps the
    // tile quiet.
    engine::GameObject* ghost = engine::GameObject::Create("ghost");
    ghost->SetTag("Player");
    auto* bodiless = ghost->AddComponent<engine::BoxCollider2D>();
    for (int step = 0; step < 50; ++step) {
        tile.OnTriggerStay2D(*bodiless);
    }
    EXPECT_FALSE(tile.IsStaying()) << "a collider without a body is not a stepper";
}

class DayAndNightTest : public LightsAndTilesTest {
protected:
    // Sets up one outdoor and one indoor tilemap plus a nested sprite, all under one controller.
    // Night is a blend of 0.8 and day a blend of 0, both read back from the shared material.
    TileController& NewController() {
        engine::GameObject* object = engine::GameObject::Create("tiles");
        object->SetActive(false);
        auto* controller = object->AddComponent<TileController>();
        controller->_nightMaterial = "DayNightTest";
        controller->_nightBlendValue = 0.8f;
        controller->_outdoorTilemapRendereList.emplace_back(
            Child(*object, "outdoor").AddComponent<engine::TilemapRenderer>());
        controller->_indoorTilemapRendererList.emplace_back(
            Child(*object, "indoor").AddComponent<engine::TilemapRenderer>());
        engine::GameObject& first = Child(*object, "first");
        engine::GameObject& inner = Child(first, "inner");
        inner.AddComponent<engine::SpriteRenderer>();
        // The inner object is listed in its own right and also sits below the first, so its sprite
        // can be reached twice. The controller has to drop the duplicate.
        controller->_indoorGameObjectList.emplace_back(&first);
        controller->_indoorGameObjectList.emplace_back(&inner);
        object->SetActive(true);
        StepFrames(1);
        return *controller;
    }
    static float Blend(const TileController& controller) {
        return controller.NightMaterial()->GetFloat(engine::Material::kGreyscaleBlend);
    }
};

TEST_F(DayAndNightTest, SwitchesBlendTheOneSharedMaterialAndANewSwitchReplacesTheRunningOne) {
    TileController& tiles = NewController();
    EXPECT_EQ(tiles.OtherSpriteCount(), 1u) << "a sprite under two listed objects is managed once";
    EXPECT_EQ(tiles._outdoorTilemapRendereList[0]->SharedMaterial(), tiles.NightMaterial());

    tiles.SwitchOutdoorToNight(0.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Blend(tiles), 0.8f) << "a switch of no duration ends at the next update";

    // The day switch is halfway through its 1.0 s when the night switch replaces it. Left running,
    // it would go on pulling the blend towards 0 for another 0.5 s against the new one.
    tiles.SwitchIndoorToDay(1.0f);
    StepSeconds(0.5f);
    tiles.SwitchIndoorToNight(1.0f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Blend(tiles), 0.8f) << "the day tweens were killed, not left to fight";
    // The indoor group was sent to night last, yet an outdoor switch to day takes the blend to 0,
    // since both groups write to the same material.
    tiles.SwitchOutdoorToDay(0.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Blend(tiles), 0.0f) << "either group changes the whole world's look";
}

class FlyBotTest : public LightsAndTilesTest {
protected:
    // Lays out four spawn points at x = 0, 100, 200 and 300 on height 0, and six destinations at x
    // = 0 to 50 on height 80. A bot's x at the start of a loop thus names its spawn point: 300 is
    // index 3.
    BackgroundFlyBotController& NewFlyBots(int bots) {
        engine::GameObject* object = engine::GameObject::Create("flybots");
        object->SetActive(false);
        auto* controller = object->AddComponent<BackgroundFlyBotController>();
        for (int i = 0; i < bots; ++i) {
            controller->_cheeseFlyBotTransformList.emplace_back(&Child(*object, "bot").transform());
        }
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& point = Child(*object, "spawn");
            point.transform().SetPosition({static_cast<float>(i) * 100.0f, 0.0f, 0.0f});
            controller->_cheeseFlyBotSpawnPoint.emplace_back(&point.transform());
        }
        for (int i = 0; i < 6; ++i) {
            engine::GameObject& point = Child(*object, "destination");
            point.transform().SetPosition({static_cast<float>(i) * 10.0f, 80.0f, 0.0f});
            controller->_destinationTransformList.emplace_back(&point.transform());
        }
        object->SetActive(true);
        StepFrames(1);
        return *controller;
    }
    static engine::Vector3 BotAt(const BackgroundFlyBotController& c, int i) {
        return c._cheeseFlyBotTransformList[static_cast<std::size_t>(i)]->Position();
    }
};

TEST_F(FlyBotTest, TheFirstLoopsStartAtTheirSpawnPointsSinkAndJumpToTheirDestinations) {
    BackgroundFlyBotController& bots = NewFlyBots(4);
    // The first two bots share spawn point 1 and the third takes point 2, so a bot's first spawn
    // point is not simply its own index.
    EXPECT_FLOAT_EQ(BotAt(bots, 0).x, 100.0f);
    EXPECT_FLOAT_EQ(BotAt(bots, 1).x, 100.0f);
    EXPECT_FLOAT_EQ(BotAt(bots, 2).x, 200.0f);
    StepSeconds(2.55f);
    EXPECT_NEAR(BotAt(bots, 0).y, -20.0f, 0.5f) << "sunk by 20 units in 2.5 s";
    // The jump to destination 1 (10, 80) takes 0.125 s per unit of the way.
    const float jump = engine::Vector2::Distance({100.0f, 0.0f}, {10.0f, 80.0f}) * 0.125f;
    // The way is sqrt(90² + 80²), about 120.4 units, so the jump lasts about 15.05 s. Stopping 0.3
    // s short catches the bot just before it lands, hence the tolerance of 1.5; the 0.4 s that
    // follows carries it past the landing and into its next loop.
    StepSeconds(jump - 0.3f);
    EXPECT_NEAR(BotAt(bots, 0).x, 10.0f, 1.5f);
    EXPECT_NEAR(BotAt(bots, 0).y, 80.0f, 1.5f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(BotAt(bots, 0).x, 300.0f) << "the next loop starts at the next spawn point";
}

TEST_F(FlyBotTest, TheSpawnPointChoiceWrapsAndUpperSpawnPointsPickUpperDestinations) {
    BackgroundFlyBotController& bots = NewFlyBots(3);
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        order.push_back(bots.GetSpawnPointIndex());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0, 1}));
    for (int i = 0; i < 20; ++i) {
        const int spawn = bots.GetSpawnPointIndex();
        const int destination = bots.GetDestinationIndex(spawn);
        // Compares two conditions, so it checks both directions: spawn points 2 and 3 lead to
        // destinations 3 to 5, and spawn points 0 and 1 lead to 0 to 2. Twenty rounds visit each
        // of the four spawn points several times.
        EXPECT_EQ(destination >= 3, spawn >= 2) << spawn << " -> " << destination;
    }
}

TEST_F(FlyBotTest, StoppingHidesTheBotsAndRestartingMovesOnlyTheLaterOnes) {
    BackgroundFlyBotController& bots = NewFlyBots(5);
    StepSeconds(1.0f);
    bots.SetIsActive(false);
    EXPECT_FALSE(bots._cheeseFlyBotTransformList[0]->gameObject().ActiveSelf());
    // Taken after the stop, one second into the sinking, and compared exactly later, so even a
    // small movement of the first bot after the restart would fail the test.
    const engine::Vector3 stopped = BotAt(bots, 0);
    bots.SetIsActive(true);
    EXPECT_TRUE(bots._cheeseFlyBotTransformList[4]->gameObject().ActiveSelf());
    StepSeconds(6.0f);
    EXPECT_EQ(BotAt(bots, 0), stopped) << "the first three stay where they were stopped";
    // Spawn points lie at height 0, so any other height shows that the fifth bot's loop is running
    // again.
    EXPECT_NE(BotAt(bots, 4).y, 0.0f);
}

}  // namespace
