/*
 * Opens small scenes written as XML and checks how objects live, load, copy and fail. The order of
 * events is read from the journal, which probes fill and each reading empties. The failing cases
 * go by where the error surfaces: broken content throws from the opening, a file that code asks
 * for throws out of the frame, and a missing object ends only the routine that used it.
 */
#include "core/SharedPreferences.h"
#include "engine/content/Picture.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace skillet {
namespace {

using SceneTest = EngineTest;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Under an active object even a disabled component is created, as B shows, but under a hidden one,
// like C, it waits. The first note comes once, in a frame after the enabling. Switching A off and
// on later repeats only disable and enable, for its child too, and activating what is already
// active notes nothing.
TEST_F(SceneTest, ComponentsAreCreatedAtFirstActivationAndRunOnlyWhileEnabled) {
    open(R"(<object name="A"><Probe/><object name="B"><Probe enabled="false"/></object></object>
            <object name="C" active="false"><Probe/></object>)");
    EXPECT_EQ(journal(), "A:create A:enable B:create A:first");

    Scene::find("A")->setActive(true);
    Scene::find("C")->setActive(true);
    probe("B")->setEnabled(true);
    EXPECT_EQ(journal(), "C:create C:enable B:enable");
    game->step();
    EXPECT_EQ(journal(), "C:first B:first");

    Scene::find("A")->setActive(false);
    Scene::find("A")->setActive(true);
    game->step();
    EXPECT_EQ(journal(), "A:disable B:disable A:enable B:enable");
}

// Destroying the parent takes the child along. Until the frame ends, references to it still hold,
// so code later in the same frame can go on using it.
TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    open(R"(<object name="A" tag="t"><object name="B" tag="t"><Probe/></object></object>)");
    journal();
    const Ref<Probe> child = probe("B");
    Scene::find("A")->destroy();
    EXPECT_TRUE(child);
    game->step();
    EXPECT_FALSE(child);
    EXPECT_EQ(journal(), "B:disable B:destroy");
    EXPECT_TRUE(Scene::findAllWithTag("t").empty());
}

TEST_F(SceneTest, ALoadHoldsAtNinetyPercentAndUnloadsBeforeItCreates) {
    write("scenes/Next.xml", R"(<scene><object name="New"><Probe/></object></scene>)");
    open(R"(<object name="Old"><Probe/></object><object name="Kept"><Probe/></object>)");
    Scene::keepAcrossScenes(Scene::find("Kept"));
    journal();

    // Even with a whole second to load, progress stops at 0.9 and the old scene stays until
    // activation is allowed. The next frame then does the whole change, and the object kept across
    // scenes notes nothing.
    Scene::loadInBackground("Next");
    game->run(1);
    EXPECT_FLOAT_EQ(Scene::loadProgress(), 0.9f);
    EXPECT_EQ(Scene::name(), "Main");

    Scene::allowActivation();
    game->step();
    EXPECT_EQ(journal(), "Old:disable Old:destroy New:create New:enable New:first");
    EXPECT_TRUE(Scene::find("Kept"));
    EXPECT_EQ(Time::sinceSceneLoad(), 0);
}

TEST_F(SceneTest, ACopyRefersToItsOwnObjectsAndKeepsReferencesToOthers) {
    open(R"xml(<object name="Outside"/>
            <object name="Row" size="1">
              <Probe number="3" other="Cell"/><Button onClick="Probe.note(click)"/>
              <object name="Cell"><Probe other="/Outside"/></object>
            </object>)xml");
    // Changed after loading, so that a copy made from the file's value of 3 would be noticed. Cell
    // lies inside the copied tree, so the copy must refer to its own Cell, while Outside is
    // shared.
    probe("Row")->number = 7;
    const Ref<SceneObject> copy = Scene::instantiate(Scene::find("Row"));
    EXPECT_EQ(copy->get<Probe>()->number, 7);
    EXPECT_EQ(copy->get<Probe>()->other, copy->find("Cell"));
    EXPECT_EQ(copy->find("Cell")->get<Probe>()->other, Scene::find("Outside"));

    // Lets the copy's first notes pass and drops them. The copy lies exactly over the original,
    // and the tap goes to the copy alone.
    game->step();
    journal();
    game->tapAt(Screen::size() / 2.f);
    EXPECT_EQ(journal(), "Row(copy):click");
}

// Box2 gets the count 2 followed by 0, hence 20. Its Lid stands at (1, 2) inside a scale of 2,
// hence (2, 4), and holds Bow, which went into the slot. Label is removed from both boxes, so Box1
// keeps Lid and Extra, and Box2, whose extra is false, only Lid.
TEST_F(SceneTest, TemplatesTakeParametersOverridesAndExtraObjects) {
    write("templates/Box.xml", R"(<template count="?" extra="">
        <object name="Box" scale="2">
          <Probe number="${count}" other="Lid"/>
          <object name="Lid"><slot/></object><object name="Label"/><object name="Extra" when="${extra}"/>
        </object></template>)");
    open(R"(<each n="1, 2" extra="true, false">
              <use template="Box" name="Box${n}" count="${n}0" extra="${extra}">
                <Probe other="@Bow"/>
                <change path="Lid" position="1 ${n}"/>
                <remove path="Label"/>
                <object name="Bow"/>
              </use>
            </each>)");
    EXPECT_EQ(probe("Box2")->number, 20);
    EXPECT_EQ(probe("Box2")->other, Scene::find("Box2/Lid/Bow"));
    EXPECT_EQ(Scene::find("Box2/Lid")->worldPosition(), Vec2(2, 4));
    EXPECT_EQ(Scene::find("Box1")->childCount(), 2);
    EXPECT_EQ(Scene::find("Box2")->childCount(), 1);
}

TEST_F(SceneTest, BrokenContentIsReportedWithFileLineAndValue) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<object name="A"</object>)", "broken XML"},
        {R"(</scene><object/><scene>)", "<object> stands after the end"},
        {R"(<object>Probe number="1"/></object>)", R"(stray text Probe number="1")"},
        {R"(<object><Prove/></object>)", "<Prove>"},
        {R"(<object colour="red"/>)", R"(colour="red")"},
        {R"(<object position="1 up"/>)", R"(position="1 up")"},
        {R"(<object><Probe nombre="1"/></object>)", R"(nombre="1")"},
        {R"(<object><Probe other="Nobody"/></object>)", R"(other="Nobody")"},
        {R"(<object><Sprite picture="no/such"/></object>)", R"(picture="no/such")"},
        {R"(<object size="1"><Probe/><Button onClick="Probe.fly"/></object>)", "no operation fly"},
        {R"(<object><ScrollView/></object>)", "needs the field content"},
        {R"(<use template="Missing"/>)", R"(template="Missing")"},
        {R"(<object name="${who}"/>)", "unknown parameter"},
    };
    for (const auto& [objects, complaint] : cases) {
        startAfresh();
        EXPECT_THAT([&] { open("\n\n" + objects); },
                    ::testing::ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("Main.xml:3: "), HasSubstr(complaint))));
    }
}

TEST_F(SceneTest, AHalfWrittenPictureAndEndlessNestingAreBrokenContent) {
    // The text breaks off inside an attribute on its second line, the line that the message must
    // name.
    write("art/half.svg", "<svg width='9' height='9'>\n<path d='M0 0");
    EXPECT_THAT([&] { open(R"(<object><Sprite picture="half"/></object>)"); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr("half.svg:2: broken XML")));
    // A hundred thousand objects inside one another are well-formed XML, so only a limit on depth
    // can refuse them. Without one, a reader that calls itself for each level could run out of
    // stack.
    std::string nested;
    for (const char* tag : {"<object>", "</object>"}) {
        for (int depth = 0; depth < 100'000; ++depth) nested += tag;
    }
    startAfresh();
    EXPECT_THROW(open(nested), ContentError);
}

TEST_F(SceneTest, AMissingFileThatCodeAsksForEndsTheGame) {
    write("data/resources/names.xml",
          "<resources>\n<resource name='Pan' path='no/pan'/></resources>");
    open(R"(<object name="A"><Probe/></object>)");
    for (const auto& [name, complaint] :
         {std::pair{"Pan", R"(names.xml:2: path="no/pan")"}, std::pair{"pot", "art/pot.svg"}}) {
        // A tween of no length runs its function in the next step, so the missing picture is asked
        // for inside a frame. "Pan" is listed under a path that does not exist, so the list's line
        // is blamed; "pot" is not listed, so the picture file is.
        Tween::custom(probe("A"), 0, [name](float) { content().get<Picture>(name); });
        EXPECT_THAT([&] { game->step(); },
                    ::testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
        // Removes the tween that threw, so that it cannot run again in the next round.
        Tween::kill(Scene::find("A"));
    }
}

TEST_F(SceneTest, ATemplateThatUsesItselfIsAnErrorNotACrash) {
    // Expanding the template would go on without end unless the loading notices the repetition.
    write("templates/Loop.xml", R"(<template><use template="Loop"/></template>)");
    EXPECT_THROW(open(R"(<use template="Loop"/>)"), ContentError);
}

TEST_F(SceneTest, UsingAMissingObjectAbandonsOnlyThatRoutine) {
    open(R"(<object name="A"><Probe/></object>)");
    journal();
    // The probe has no other object, so the call fails inside this routine. The second routine,
    // due in the same frame, must still run, and the fault is recorded with the component and its
    // object.
    probe("A")->after(Wait::nextFrame(), [] { probe("A")->other->destroy(); });
    probe("A")->after(Wait::nextFrame(), [] { probe("A")->note("alive"); });
    game->step();
    EXPECT_EQ(journal(), "A:alive");
    EXPECT_THAT(game->faults(), ElementsAre(HasSubstr("Probe on A")));
    game.reset();
}

TEST_F(SceneTest, ARelaunchKeepsOnlyWhatWasFlushed) {
    // The reference stays good across the relaunch, while the value behind it returns to 5.
    static int& counter = perRun(5);
    open("");
    counter = 6;
    prefs().setInt(SharedPreferences::coinsCount, 1);
    prefs().flush();
    // Set after the flush, so the crash loses it and the count reads 0 again.
    prefs().setInt(SharedPreferences::diamondsCount, 1);
    Time::setScale(0);
    game->crashAndRelaunch();
    EXPECT_EQ(counter, 5);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::coinsCount), 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::diamondsCount), 0);
}

} // namespace
} // namespace skillet
