// Contact callbacks: enter, stay and exit rounds, their recipients, and what callbacks may do.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/LogCapture.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

// Writes "<object> <callback> <other object>" lines into a shared log; a hook may act on them.
class ContactLog : public Component {
    HOPLIN_COMPONENT(ContactLog)
public:
    std::vector<std::string>* log = nullptr;
    std::string label;  // written instead of the object's name when set
    std::function<void(const std::string& what, Collider2D& other)> hook;
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& other) override { Note("trigger-enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("trigger-stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("trigger-exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { NoteCollision("collision-enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { NoteCollision("collision-stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { NoteCollision("collision-exit", c); }

private:
    void NoteCollision(const char* what, const Collision2D& c) {
        lastCollision = c;
        Note(what, *c.collider);
    }
    void Note(const char* what, Collider2D& other) {
        log->push_back((label.empty() ? gameObject().Name() : label) + " " + what + " " +
                       other.gameObject().Name());
        if (hook)
            hook(what, other);
    }
};

// Counts only the stays of triggers: the other contact callbacks stay Component's own.
class StayCounter : public Component {
    HOPLIN_COMPONENT(StayCounter)
public:
    int stays = 0;
    void OnTriggerStay2D(Collider2D& /*other*/) override { ++stays; }
};

// Adds an enter without describing itself with the macro, so its base's answer is not its own.
class StayAndEnterCounter : public StayCounter {
public:
    int enters = 0;
    void OnTriggerEnter2D(Collider2D& /*other*/) override { ++enters; }
};

class PhysicsContacts : public test::WorldFixture {
protected:
    // One frame of exactly one physics step.
    void Step(int steps = 1) { StepFrames(steps, Time::kFixedDeltaTime); }

    ContactLog* Listen(GameObject* object) {
        auto* listener = object->AddComponent<ContactLog>();
        listener->log = &log;
        return listener;
    }

    // A static trigger square of side 40 centred at the origin.
    GameObject* Zone(const char* name = "Zone") {
        GameObject* zone = GameObject::Create(name);
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->SetSize({40, 40});
        box->SetIsTrigger(true);
        Listen(zone);
        return zone;
    }

    // A dynamic ball of radius 5.
    GameObject* Ball(Vector2 position, Vector2 velocity = {}, const char* name = "Ball") {
        GameObject* ball = GameObject::Create(name);
        ball->transform().SetPosition(position);
        auto* body = ball->AddComponent<Rigidbody2D>();
        body->SetVelocity(velocity);
        ball->AddComponent<CircleCollider2D>()->SetRadius(5);
        Listen(ball);
        return ball;
    }

    // A static solid wall 20 wide and 200 tall, its left face at x = 40.
    GameObject* Wall() {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform().SetPosition({50, 0});
        wall->AddComponent<BoxCollider2D>()->SetSize({20, 200});
        Listen(wall);
        return wall;
    }

    // The entries of one object, in order.
    std::vector<std::string> Of(const std::string& name) const {
        std::vector<std::string> own;
        for (const std::string& line : log) {
            if (line.rfind(name + " ", 0) == 0)
                own.push_back(line);
        }
        return own;
    }

    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(PhysicsContacts, TriggerEnterStaysEveryStepThenExits) {
    Zone();
    Ball({-40, 0}, {300, 0});  // 6 units a step: touching from x = -25 to x = 25
    for (int i = 0; i < 20; ++i)
        Step();
    const Lines zone = Of("Zone");
    const Lines ball = Of("Ball");
    ASSERT_GE(zone.size(), 3u);
    EXPECT_EQ(zone.front(), "Zone trigger-enter Ball");
    EXPECT_EQ(zone.back(), "Zone trigger-exit Ball");
    for (std::size_t i = 1; i + 1 < zone.size(); ++i)
        EXPECT_EQ(zone[i], "Zone trigger-stay Ball");
    // Inside at x = -22, -16, ..., 20 (eight positions): one enter, seven stays, then the exit.
    EXPECT_EQ(zone.size(), 9u);
    ASSERT_EQ(ball.size(), zone.size());
    EXPECT_EQ(ball.front(), "Ball trigger-enter Zone");
    EXPECT_EQ(ball.back(), "Ball trigger-exit Zone");
}

TEST_F(PhysicsContacts, AThrowingRecipientIsLoggedAndTheOthersStillHear) {
    GameObject* zone = Zone();
    // A second listener on the zone, after the first: it must hear the contact too.
    auto* second = zone->AddComponent<ContactLog>();
    std::vector<std::string> secondLog;
    second->log = &secondLog;
    zone->GetComponent<ContactLog>()->hook = [](const std::string&, Collider2D&) {
        throw std::runtime_error("zone broke");
    };
    Ball({0, 0});
    const LogCapture capture;
    Step();
    EXPECT_EQ(secondLog, (Lines{"Zone trigger-enter Ball"}));
    EXPECT_EQ(Of("Ball"), (Lines{"Ball trigger-enter Zone"}));
    EXPECT_TRUE(
        capture.Contains(LogType::Exception, "OnTriggerEnter2D of ContactLog on 'Zone' failed: zone broke"));
}

TEST_F(PhysicsContacts, RecipientsAreTheComponentsWhoseTypeOverridesTheCallback) {
    GameObject* zone = Zone();
    const Component* logger = zone->GetComponent<ContactLog>();
    const Component* stays = zone->AddComponent<StayCounter>();
    const Component* undescribed = zone->AddComponent<StayAndEnterCounter>();
    const struct Case {
        Component::ContactCallback callback;
        std::vector<const Component*> recipients;
    } cases[] = {
        {Component::kTriggerEnterCallback, {logger, undescribed}},
        {Component::kTriggerStayCallback, {logger, stays, undescribed}},
        {Component::kTriggerExitCallback, {logger, undescribed}},
        {Component::kCollisionEnterCallback, {logger, undescribed}},
        {Component::kCollisionStayCallback, {logger, undescribed}},
        {Component::kCollisionExitCallback, {logger, undescribed}},
    };
    std::vector<Ref<Component>> recipients;
    for (const Case& c : cases) {
        recipients.clear();
        CollectContactRecipients(*zone->GetComponent<BoxCollider2D>(), c.callback, recipients);
        std::vector<const Component*> got;
        for (const Ref<Component>& r : recipients)
            got.push_back(r.Get());
        EXPECT_EQ(got, c.recipients) << "callback bit " << int{c.callback};
    }
}

// Recipients come from the components as they are now: ones added later join in their place,
// destroyed ones drop out at once and stay out once their memory is gone, and those of the
// rigid body's object follow the collider's own.
TEST_F(PhysicsContacts, RecipientsFollowComponentsAsTheyComeAndGo) {
    GameObject* zone = Zone();
    const Component* logger = zone->GetComponent<ContactLog>();
    auto* first = zone->AddComponent<StayCounter>();
    zone->AddComponent<Rigidbody2D>();  // hears nothing
    const Component* second = zone->AddComponent<StayCounter>();
    GameObject* part = GameObject::Create("Part", &zone->transform());
    const Collider2D& partCollider = *part->AddComponent<CircleCollider2D>();
    const Component* partStays = part->AddComponent<StayCounter>();
    const Collider2D& zoneCollider = *zone->GetComponent<BoxCollider2D>();
    const auto stayRecipients = [](const Collider2D& collider) {
        std::vector<Ref<Component>> recipients;
        CollectContactRecipients(collider, Component::kTriggerStayCallback, recipients);
        std::vector<const Component*> got;
        for (const Ref<Component>& r : recipients)
            got.push_back(r.Get());
        return got;
    };
    using Got = std::vector<const Component*>;
    EXPECT_EQ(stayRecipients(zoneCollider), (Got{logger, first, second}));
    EXPECT_EQ(stayRecipients(partCollider), (Got{partStays, logger, first, second}));

    world().Destroy(first);
    EXPECT_EQ(stayRecipients(zoneCollider), (Got{logger, second}));
    Step();  // its memory goes
    EXPECT_EQ(stayRecipients(zoneCollider), (Got{logger, second}));
    const Component* third = zone->AddComponent<StayCounter>();
    EXPECT_EQ(stayRecipients(zoneCollider), (Got{logger, second, third}));
    EXPECT_EQ(stayRecipients(partCollider), (Got{partStays, logger, second, third}));
}

TEST_F(PhysicsContacts, PartialListenersHearTheCallbacksTheyOverride) {
    GameObject* zone = Zone();
    const auto* stays = zone->AddComponent<StayCounter>();
    const auto* undescribed = zone->AddComponent<StayAndEnterCounter>();
    Ball({-40, 0}, {300, 0});  // inside for eight steps: one enter, seven stays
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(Of("Zone").size(), 9u);
    EXPECT_EQ(stays->stays, 7);
    EXPECT_EQ(undescribed->stays, 7);
    EXPECT_EQ(undescribed->enters, 1);
}

TEST_F(PhysicsContacts, TriggerStaysOncePerStepAtRest) {
    Zone();
    Ball({0, 0});
    StepFrames(1, 0.1f);  // one frame of five physics steps
    EXPECT_EQ(Of("Zone"),
              (Lines{"Zone trigger-enter Ball", "Zone trigger-stay Ball", "Zone trigger-stay Ball",
                     "Zone trigger-stay Ball", "Zone trigger-stay Ball"}));
    log.clear();
    StepSeconds(1.0f);  // 50 more steps in frames of 1/60 s, long past any sleeping time
    EXPECT_EQ(Of("Zone").size(), 50u);
    EXPECT_EQ(Of("Ball").size(), 50u);
}

TEST_F(PhysicsContacts, CollisionCarriesBothSidesAndFacingNormals) {
    GameObject* wall = Wall();
    GameObject* ball = Ball({20, 0}, {600, 0});
    Step(4);
    const Lines ballLines = Of("Ball");
    ASSERT_FALSE(ballLines.empty());
    EXPECT_EQ(ballLines.front(), "Ball collision-enter Wall");
    EXPECT_EQ(Of("Wall").front(), "Wall collision-enter Ball");

    const Collision2D& seenByBall = ball->GetComponent<ContactLog>()->lastCollision;
    EXPECT_EQ(seenByBall.collider, wall->GetComponent<BoxCollider2D>());
    EXPECT_EQ(seenByBall.otherCollider, ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(seenByBall.gameObject, wall);
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    ASSERT_GE(seenByBall.contactCount, 1);
    EXPECT_NEAR(seenByBall.contacts[0].normal.x, -1.0f, 1e-4f);  // from the wall towards the ball
    EXPECT_NEAR(seenByBall.contacts[0].point.x, 40.0f, 0.5f);

    const Collision2D& seenByWall = wall->GetComponent<ContactLog>()->lastCollision;
    EXPECT_EQ(seenByWall.gameObject, ball);
    ASSERT_GE(seenByWall.contactCount, 1);
    EXPECT_NEAR(seenByWall.contacts[0].normal.x, 1.0f, 1e-4f);
}

TEST_F(PhysicsContacts, CallbacksReachTheRigidBodysObject) {
    Zone();
    GameObject* player = GameObject::Create("Player");
    player->AddComponent<Rigidbody2D>();
    Listen(player);
    GameObject* feet = GameObject::Create("Feet", &player->transform());
    feet->AddComponent<CircleCollider2D>()->SetRadius(5);
    Listen(feet);
    Step();
    EXPECT_EQ(Of("Feet"), (Lines{"Feet trigger-enter Zone"}));
    EXPECT_EQ(Of("Player"), (Lines{"Player trigger-enter Zone"}));
    EXPECT_EQ(Of("Zone"), (Lines{"Zone trigger-enter Feet"}));
    EXPECT_EQ(feet->GetComponent<CircleCollider2D>()->AttachedRigidbodyObject(), player);
}

// The components hearing one side of a contact hear it in turn, those on the collider's object
// before those on its rigid body's, each one only if it still listens when its turn comes.
TEST_F(PhysicsContacts, TheRecipientsOfASideHearInTurnWhileTheyStillListen) {
    struct Listeners {
        ContactLog* first;
        ContactLog* second;
        ContactLog* body;
    };
    const struct Case {
        const char* firstDoes;
        std::function<void(Listeners&)> act;
        Lines heard;
    } cases[] = {
        {"nothing", [](Listeners&) {}, {"first", "second", "body"}},
        {"disables the second", [](Listeners& l) { l.second->SetEnabled(false); }, {"first", "body"}},
        {"destroys the second", [this](Listeners& l) { world().Destroy(l.second); }, {"first", "body"}},
        {"disables the body's", [](Listeners& l) { l.body->SetEnabled(false); }, {"first", "second"}},
        {"destroys itself", [this](Listeners& l) { world().Destroy(l.first); }, {"first", "second", "body"}},
    };
    for (const Case& c : cases) {
        RestartWorld();
        log.clear();
        Zone();
        GameObject* player = GameObject::Create("Player");
        player->AddComponent<Rigidbody2D>();
        GameObject* feet = GameObject::Create("Feet", &player->transform());
        feet->AddComponent<CircleCollider2D>()->SetRadius(5);
        Listeners listeners{Listen(feet), Listen(feet), Listen(player)};
        listeners.first->label = "first";
        listeners.second->label = "second";
        listeners.body->label = "body";
        listeners.first->hook = [&](const std::string& what, Collider2D&) {
            if (what == "trigger-enter")
                c.act(listeners);
        };
        Step();
        Lines heard;
        for (const std::string& line : log) {
            if (line.ends_with(" trigger-enter Zone"))
                heard.push_back(line.substr(0, line.find(' ')));
        }
        EXPECT_EQ(heard, c.heard) << "the first " << c.firstDoes;
    }
}

TEST_F(PhysicsContacts, LeavingTheSimulationDeliversExit) {
    struct Case {
        const char* name;
        std::function<void(GameObject& ball)> leave;
        bool exitAtOnce;
        Lines ballHears;
    };
    const Case cases[] = {
        {"collider disabled: its object still listens",
         [](GameObject& b) { b.GetComponent<CircleCollider2D>()->SetEnabled(false); },
         true,
         {"Ball trigger-exit Zone"}},
        {"object deactivated: its side hears nothing", [](GameObject& b) { b.SetActive(false); }, true, {}},
        {"body disabled: the collider turns static, and static never meets static",
         [](GameObject& b) { b.GetComponent<Rigidbody2D>()->SetEnabled(false); },
         false,
         {"Ball trigger-exit Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWorld();
        Zone();
        GameObject* ball = Ball({0, 0});
        Step();
        log.clear();
        c.leave(*ball);
        if (!c.exitAtOnce) {
            EXPECT_TRUE(log.empty());  // the next step decides
            Step();
        }
        EXPECT_EQ(Of("Zone"), (Lines{"Zone trigger-exit Ball"}));
        EXPECT_EQ(Of("Ball"), c.ballHears);
        Step(3);
        EXPECT_EQ(log.size(), c.ballHears.size() + 1);  // nothing more
        log.clear();
    }
}

TEST_F(PhysicsContacts, DestroyedOnesExitAndHearNothingMore) {
    GameObject* zone = Zone();
    Ball({0, 0});
    Step();
    log.clear();
    world().Destroy(zone);
    Step(2);  // the first frame's end carries out the destruction
    EXPECT_EQ(log, (Lines{"Ball trigger-exit Zone"}));
}

TEST_F(PhysicsContacts, CallbacksMayDestroyAndCreate) {
    const Ref<GameObject> zone = Zone();
    GameObject* ball = Ball({0, 0});
    GameObject* spawned = nullptr;
    ball->GetComponent<ContactLog>()->hook = [&](const std::string& what, Collider2D& other) {
        if (what != "trigger-enter" || spawned)
            return;
        world().Destroy(&other.gameObject());
        spawned = Zone("Spawned");  // created while the round is being delivered
    };
    Step(3);
    ASSERT_NE(spawned, nullptr);
    EXPECT_FALSE(zone);
    const Lines ballLines = Of("Ball");
    ASSERT_GE(ballLines.size(), 3u);
    EXPECT_EQ(ballLines[0], "Ball trigger-enter Zone");
    EXPECT_EQ(ballLines[1], "Ball trigger-exit Zone");
    EXPECT_EQ(ballLines[2], "Ball trigger-enter Spawned");  // the new trigger works from the next step
    for (const std::string& line : log)
        EXPECT_EQ(line.find("Zone trigger-stay"), std::string::npos) << line;
}

// A frame of two steps: what the first step's callbacks destroy has left before the second.
TEST_F(PhysicsContacts, DestroyedBetweenTwoStepsOfAFrameLeavesBeforeTheSecond) {
    Zone();
    GameObject* ball = Ball({0, 0});
    ball->GetComponent<ContactLog>()->hook = [&](const std::string& what, Collider2D& other) {
        if (what == "trigger-enter")
            world().Destroy(&other.gameObject());
    };
    StepFrames(1, 2 * Time::kFixedDeltaTime);
    EXPECT_EQ(Of("Ball"), (Lines{"Ball trigger-enter Zone", "Ball trigger-exit Zone"}));
    log.clear();
    Step(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsContacts, DisablingInsideACallbackDeliversTheExitWithinTheRound) {
    GameObject* zone = Zone();
    GameObject* ball = Ball({0, 0});
    ball->GetComponent<ContactLog>()->hook = [&](const std::string& what, Collider2D&) {
        if (what == "trigger-stay")
            zone->GetComponent<BoxCollider2D>()->SetEnabled(false);
    };
    Step(2);
    EXPECT_EQ(Of("Ball"),
              (Lines{"Ball trigger-enter Zone", "Ball trigger-stay Zone", "Ball trigger-exit Zone"}));
    // The zone's collider is off, but its other components still hear their own exit.
    const Lines zoneLines = Of("Zone");
    ASSERT_FALSE(zoneLines.empty());
    EXPECT_EQ(zoneLines.back(), "Zone trigger-exit Ball");
    log.clear();
    Step(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsContacts, SwitchingIsTriggerChangesTheKindOfContact) {
    GameObject* wall = Wall();
    Ball({35, 0});  // resting against the wall's face at x = 40
    Step(2);
    EXPECT_EQ(Of("Ball"), (Lines{"Ball collision-enter Wall", "Ball collision-stay Wall"}));
    log.clear();
    wall->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    EXPECT_EQ(Of("Ball"), (Lines{"Ball collision-exit Wall"}));
    Step();
    EXPECT_EQ(Of("Ball"), (Lines{"Ball collision-exit Wall", "Ball trigger-enter Wall"}));
}

TEST_F(PhysicsContacts, ShapeAndScaleChangesKeepTheContact) {
    GameObject* zone = Zone();
    Ball({0, 0});
    Step();
    for (int i = 1; i <= 5; ++i) {
        zone->transform().SetLocalScale({1.0f + 0.1f * i, 1.0f, 1.0f});
        zone->GetComponent<BoxCollider2D>()->SetSize({40.0f + i, 40.0f});
        Step();
    }
    const Lines zoneLines = Of("Zone");
    ASSERT_EQ(zoneLines.size(), 6u);
    for (std::size_t i = 1; i < zoneLines.size(); ++i)
        EXPECT_EQ(zoneLines[i], "Zone trigger-stay Ball");
}

TEST_F(PhysicsContacts, LayerMatrixDecidesWhoTouches) {
    GameObject* zone = Zone();
    GameObject* ball = Ball({0, 0});
    zone->SetLayer(3);
    ball->SetLayer(5);
    Physics2D::SetLayerCollision(5, 3, false);
    EXPECT_FALSE(Physics2D::GetLayerCollision(3, 5));
    EXPECT_TRUE(Physics2D::GetLayerCollision(3, 4));
    Step(3);
    EXPECT_TRUE(log.empty());

    Physics2D::SetLayerCollision(3, 5, true);
    Step();
    EXPECT_EQ(Of("Ball"), (Lines{"Ball trigger-enter Zone"}));
    log.clear();
    ball->SetLayer(4);  // a layer change is noticed at the next step
    Physics2D::SetLayerCollision(3, 4, false);
    Step();
    EXPECT_EQ(Of("Ball"), (Lines{"Ball trigger-exit Zone"}));
}

// A body at rest sleeps; whatever would have touched it while awake still does.
TEST_F(PhysicsContacts, ARestingBallHearsWhatAppearsMovesAndRunsIntoIt) {
    GameObject* ball = Ball({0, 0});
    Step(2);
    auto* body = ball->GetComponent<Rigidbody2D>();
    EXPECT_FALSE(body->IsAwake());

    GameObject* zone = Zone();  // appears over the sleeping ball
    Step(3);
    EXPECT_EQ(Of("Ball"),
              (Lines{"Ball trigger-enter Zone", "Ball trigger-stay Zone", "Ball trigger-stay Zone"}));
    log.clear();
    zone->transform().SetPosition({200, 0});  // a static trigger moved away
    Step();
    EXPECT_EQ(Of("Ball"), (Lines{"Ball trigger-exit Zone"}));
    log.clear();

    GameObject* wall = Wall();
    wall->transform().SetPosition({8, 0});  // a solid wall built onto it pushes it out
    Step(10);
    EXPECT_EQ(Of("Ball").front(), "Ball collision-enter Wall");
    EXPECT_LT(ball->transform().Position().x, -6.0f);
    log.clear();

    GameObject* other = Ball({-300, 0}, {600, 0}, "Runner");  // a moving ball wakes it by contact
    Step(40);
    ASSERT_FALSE(Of("Runner").empty());
    EXPECT_EQ(Of("Runner").front(), "Runner collision-enter Ball");
    EXPECT_LT(ball->transform().Position().x, -6.0f);
    EXPECT_NE(ball->GetComponent<Rigidbody2D>()->Velocity(), Vector2::Zero());
    EXPECT_LT(other->transform().Position().x, -10.0f);
}

TEST_F(PhysicsContacts, AReplacedWorldStartsFromNoContacts) {
    Zone();
    Ball({0, 0});
    Step(2);
    RestartWorld();  // destroys everything without delivering to the dead
    log.clear();
    Zone();
    Ball({0, 0});
    Step();
    EXPECT_EQ(Of("Zone"), (Lines{"Zone trigger-enter Ball"}));
}

}  // namespace
}  // namespace engine
