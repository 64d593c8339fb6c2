/*
 * Runs routines, tweens and animator states frame by frame and compares what they leave behind.
 * Most checks read the journal, where a Probe notes its events; reading it also empties it, so
 * each comparison covers only what came since the last one. The expected moments count on a step
 * being a sixtieth of a second.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace skillet {
namespace {

class MotionTest : public EngineTest {
protected:
    void openOneProbe() {
        open(R"(<object name="A"><Probe/></object>)");
        a = probe("A");
        journal();
    }
    RoutineHandle noteAfter(Wait wait, const std::string& what) {
        return a->after(std::move(wait), [this, what] { a->note(what); });
    }

    Ref<Probe> a;
};

// Takes the probe by value, so that the routine holds a reference of its own while it waits.
Routine inner(Ref<Probe> probe) {
    probe->note("inner");
    AWAIT(Wait::seconds(1));
}

// Gets past its first line only when inner has ended, a second later. Hiding its own object then
// stops it at the next wait, before the last note.
Routine outer(Ref<Probe> probe) {
    AWAIT(inner(probe));
    probe->note("outer");
    probe->object()->setActive(false);
    AWAIT(Wait::nextFrame());
    probe->note("never");
}

// The scale of 0 holds back only the scaled wait. The real one ends on frame 30, which is 1 + 28 +
// 1 steps, and the scaled one 30 frames after the scale returns to 1. The end of the frame comes
// last in its frame although it was asked for first.
TEST_F(MotionTest, WaitsResumeOnTheirOwnClocksInStartOrder) {
    openOneProbe();
    Time::setScale(0);
    noteAfter(Wait::endOfFrame(), "end");
    noteAfter(Wait::seconds(0.5f), "scaled");
    noteAfter(Wait::realSeconds(0.5f), "real");
    noteAfter(Wait::until([] { return true; }), "condition");
    noteAfter(Wait::seconds(0), "zero");
    EXPECT_EQ(journal(), "");
    game->step();
    EXPECT_EQ(journal(), "A:condition A:zero A:end");
    game->step(28);
    EXPECT_EQ(journal(), "");
    game->step();
    EXPECT_EQ(journal(), "A:real");
    Time::setScale(1);
    game->step(30);
    EXPECT_EQ(journal(), "A:scaled");
}

// Inner's note stands before the disabling, so start runs a routine at once up to its first wait.
// Showing the object again brings back neither the stopped routine nor the one asked for while it
// was hidden.
TEST_F(MotionTest, ARoutineSurvivesDisablingButNotHiding) {
    openOneProbe();
    a->start(outer(a));
    noteAfter(Wait::seconds(0.5f), "stopped").stop();
    a->setEnabled(false);
    game->run(1);
    EXPECT_EQ(journal(), "A:inner A:disable A:outer");

    EXPECT_FALSE(noteAfter(Wait::nextFrame(), "hidden").isRunning());
    a->object()->setActive(true);
    game->run(1);
    EXPECT_EQ(journal(), "");
}

TEST_F(MotionTest, ALongFrameCountsAsAThirdOfASecond) {
    openOneProbe();
    game->application().frame(10);
    EXPECT_FLOAT_EQ(Time::delta(), 1.f / 3);
}

TEST_F(MotionTest, TweensStartAfterTheirDelayEndExactlyAndDieWithTheirTarget) {
    open(
        R"(<object name="A"><Probe/></object><object name="P" scale="2"><object name="B"/></object>)");
    a = probe("A");
    journal();
    const Ref<SceneObject> b = Scene::find("B");
    Tween::move(b, {4, 0}, 1).ease(Ease::Linear).delay(1).onComplete(a, [this] {
        a->note("moved");
    });
    Tween::scale(b, Vec2{1}, 0.1f).relative().ease(Ease::OutBack);
    // Moved during the delay, B stands at world x 2, because its parent doubles its position. The
    // tween starts from there, so half way to 4 it is at 3.
    b->position = {1, 0};
    game->run(1.5f);
    EXPECT_NEAR(b->worldPosition().x, 3, 0.01f);
    EXPECT_EQ(b->scale, Vec2{2});
    game->run(0.5f);
    EXPECT_EQ(b->worldPosition(), Vec2(4, 0));
    EXPECT_EQ(journal(), "A:moved");

    Tween::path(b, {{5, 5}, {9, 0}}, 1, PathType::CatmullRom).onComplete(a, [this] {
        a->note("never");
    });
    b->destroy();
    game->run(2);
    EXPECT_EQ(journal(), "");
}

// Each punch starts while earlier ones still run. If they added up, the widest value would pass
// the 0.2 of a single punch. The wobble is kept apart from the object's own scale, which stays 1.
TEST_F(MotionTest, APunchEveryFrameWobblesWithoutPilingUp) {
    openOneProbe();
    float widest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Tween::punchScale(a->object(), Vec2{0.2f}, 1);
        game->step();
        widest = std::max(widest, a->object()->flourish.extraScale.x);
    }
    EXPECT_GT(widest, 0.1f);
    EXPECT_LE(widest, 0.2f);
    game->run(1);
    EXPECT_EQ(a->object()->flourish.extraScale, Vec2{0});
    EXPECT_EQ(a->object()->scale, Vec2{1});
}

TEST_F(MotionTest, StatesFireTheirEventsOnceAndPutBackWhatTheyChanged) {
    write("animations/hop.xml", R"xml(<animations start="Idle">
        <state name="Idle" loop="true" length="1"><event time="1" call="Probe.note(lap)"/></state>
        <state name="Hop" trigger="Go" next="Idle">
          <track property="offset" ease="Linear" keys="0: 0 0; 1: 0 2"/>
          <track path="Smile" property="active" keys="true"/>
          <event time="0" call="Probe.note(off)"/>
        </state></animations>)xml");
    open(R"(<object name="A" position="3 1"><Probe/><Animator animations="hop"/>
              <object name="Smile" active="false"/></object>)");
    const Ref<Animator> animator = Scene::findComponent<Animator>();
    journal();
    game->run(2.5f);
    EXPECT_EQ(journal(), "A:lap A:lap");

    animator->setTrigger("Go");
    game->run(0.25f);
    // Playing the state that already runs must not restart it. After 0.25 + 0.25 seconds the
    // offset is 1, which puts y at 1 + 1 = 2; a restart would leave it at 1.5 and note "off"
    // twice.
    animator->play("Hop");
    game->run(0.25f);
    EXPECT_NEAR(animator->object()->position.y, 2, 0.01f);
    EXPECT_TRUE(Scene::find("Smile")->isActive());
    game->run(0.6f);
    EXPECT_EQ(journal(), "A:off");
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->object()->position, Vec2(3, 1));
    EXPECT_FALSE(Scene::find("Smile")->isActive());
    EXPECT_THROW(animator->require({"Idle", "Go", "Fly"}), ValueError);
}

} // namespace
} // namespace skillet
