/*
 * Puts small decorative components into scenes written as markup and checks where they stand after
 * a given time or number of steps. EngineTest opens the markup, and showAgain hides and shows an
 * object to see what a component restores or starts over when it is enabled. The last test instead
 * plays a whole level, because its counters belong to the pause panel.
 */
#include "engine/draw/Text.h"
#include "frontend/boosters/BoostersControl.h"
#include "frontend/lives/InitScript.h"
#include "frontend/widgets/Decorations.h"
#include "support/EngineTest.h"
#include "support/LevelTest.h"

namespace skillet {
namespace {

class WidgetsTest : public EngineTest {
protected:
    // Set in the constructor, which googletest runs before SetUp and the test body, so it holds
    // before any scene is opened.
    WidgetsTest() { hasGameComponents = true; }
    static SceneObject& at(std::string_view path) { return *Scene::find(path); }
    static void showAgain(std::string_view path) {
        at(path).setActive(false);
        at(path).setActive(true);
    }
};

TEST_F(WidgetsTest, RaysStopWithTheGameWhileRotatorsGoOnAndAnUprightChildStaysSo) {
    open(R"(<object name="Rays"><RaysAnimation RotateSpeed="30"/>
              <object name="Upright"><LinentRotate/></object>
            </object>
            <object name="Rotator"><RotateSample/></object>)");
    game->run(1);
    // Only the first of the two seconds counts for the rays: 30 degrees a second make -30. The
    // upright child turns +30 against its parent. The rotator ignores the time scale and reaches
    // 120 in both seconds.
    Time::setScale(0);
    game->run(1);
    EXPECT_NEAR(at("Rays").rotation, -30, 1);
    EXPECT_NEAR(at("Upright").rotation, 30, 1);
    EXPECT_NEAR(at("Rotator").rotation, 120, 1.5);
}

TEST_F(WidgetsTest, AButtonHiddenOnItsSmallBeatDoesNotShrinkForGood) {
    open(R"(<object name="Buy" scale="2.2"><BuyButtonAnimate/></object>)");
    // The button is hidden while its scale is 2. Had it taken that for its resting size on the
    // next showing, the later beats would start from 2 and never return to 2.2.
    for (int showing = 0; showing < 2; ++showing) {
        game->run(0.4f);
        EXPECT_FLOAT_EQ(at("Buy").scale.x, 2);
        showAgain("Buy");
    }
    game->run(0.8f);
    EXPECT_FLOAT_EQ(at("Buy").scale.x, 2.2f);
}

TEST_F(WidgetsTest, MovedThingsEndWhereTheyBelong) {
    open(R"(<object name="Hopper"><BleBleBle bleh="."/></object>
            <object name="Spark" position="1 1"><ParticlePath duration="0.5"/></object>
            <object name="Words"/><object name="WordsSpot" position="3 0"/>
            <object name="Box"/><object name="BoxSpot" position="0 4"/>
            <object name="Placer"><juggadGenuine TargetText="/Words" TargetTextTarget="/WordsSpot"
                                                 Holder="/Box" HolderTarget="/BoxSpot"/></object>)");
    EXPECT_EQ(at("Words").position, Vec2(3, 0));
    EXPECT_EQ(at("Box").position, Vec2(0, 4));

    at("Hopper").get<BleBleBle>()->Bleh();
    at("Spark").get<ParticlePath>()->waypoints = {{2, 5}, {6, 1}};
    at("Spark").get<ParticlePath>()->MoveNow();
    // Two steps in, the hop must be under way; after the 1.1 seconds that follow, both the hop and
    // the half-second path are over.
    game->step(2);
    EXPECT_GT(at("Hopper").flourish.offset.y, 0);
    game->run(1.1f);
    EXPECT_NEAR(at("Hopper").flourish.offset.y, 0, 0.001);
    EXPECT_NEAR(at("Spark").position.x, 6, 0.001);
    // Showing it again puts the spark back where the scene placed it, not at its last waypoint.
    showAgain("Spark");
    EXPECT_EQ(at("Spark").position, Vec2(1, 1));
}

TEST_F(WidgetsTest, AChalkStrokeIsDrawnAfreshAtEachShowing) {
    open(R"(<object name="Stroke"><Image/><ChalkFiller/></object>)");
    game->run(1);
    showAgain("Stroke");
    // Four steps fill half of the stroke, counted from the new showing; a stroke that kept its
    // earlier fill would already stand at 1.
    game->step(4);
    EXPECT_EQ(at("Stroke").get<Image>()->fillAmount(), 0.5f);
    game->step(10);
    EXPECT_EQ(at("Stroke").get<Image>()->fillAmount(), 1);
}

TEST_F(WidgetsTest, ALifeCounterShowsTheLivesAsTheyWereWhenItAppeared) {
    open(R"(<object name="Store"><InitScript/></object>
            <object name="Lives"><Text/><Counter_/></object>)");
    InitScript::SpendLife(1);
    game->step();
    EXPECT_EQ(at("Lives").get<Text>()->text, "5");
    showAgain("Lives");
    EXPECT_EQ(at("Lives").get<Text>()->text, "4");
}

using SideBoostersTest = LevelTest;

TEST_F(SideBoostersTest, TheirCountersStandForTheBoostersUsedDuringPlay) {
    // Four different counts tell which entry each counter reads: FastCook shows the 3 of
    // CandyCount, not the 2 of FastCookCount, and AutoServe shows the 4 of CupCakeCount.
    play({.restaurant = 1, .level = 20},
         {{"BurnProofCount", 1}, {"FastCookCount", 2}, {"CandyCount", 3}, {"CupCakeCount", 4}});
    // The pause panel's counters are created when it first opens.
    Scene::find("PausePopup")->getInChildren<BoostersControl>()->object()->name = "SideBoosters";
    game->tap("Pause");
    game->run(0.5f);
    EXPECT_EQ(game->textOf("BurnProof/Count"), "1");
    EXPECT_EQ(game->textOf("FastCook/Count"), "3");
    EXPECT_EQ(game->textOf("AutoServe/Count"), "4");
}

} // namespace
} // namespace skillet
