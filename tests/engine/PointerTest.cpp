/*
 * Posts presses, releases and drags to a running game and checks which object answers. The scenes
 * put probes on stations, buttons, toggles and rows, whose taps and clicks end up in the journal;
 * the slider and the list are asked for their values instead. Positions are screen pixels, mostly
 * measured from the middle, where an object without a position of its own appears.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace skillet {
namespace {

using PointerTest = EngineTest;
using Kind = PointerEvent::Kind;
constexpr Vec2 middle = defaultScreenSize / 2.f;

// Time stands still throughout, so input has to work while the game is paused.
TEST_F(PointerTest, AStationActsOnThePressAndAButtonOverItOnTheRelease) {
    open(R"xml(<object name="UI" active="false"><Canvas/><CanvasGroup/>
                 <object name="Ok" size="100"><Probe/><Button onClick="Probe.note(click)"/></object></object>
               <object name="Stove"><Probe/><TapArea/></object>)xml");
    // Empties the journal before posting, so that the result holds only what this one event caused
    // in its frame.
    const auto send = [&](Kind kind, Vec2 pixel = middle) {
        journal();
        game->application().post({kind, pixel});
        game->step();
        return journal();
    };
    Time::setScale(0);
    EXPECT_EQ(send(Kind::Press), "Stove:tap");
    EXPECT_EQ(send(Kind::Release), "");

    Scene::find("UI")->setActive(true);
    game->step();
    EXPECT_FALSE(game->canTap("Stove"));
    EXPECT_EQ(send(Kind::Press), "");
    EXPECT_EQ(send(Kind::Release), "Ok:click");
    // The release is 200 pixels off on both axes, far outside a button that reaches 50 from its
    // centre, so the press comes to nothing.
    send(Kind::Press);
    EXPECT_EQ(send(Kind::Release, middle + 200.f), "");

    const Ref<CanvasGroup> group = Scene::findComponent<CanvasGroup>();
    // A group that is not interactable still stands in the way: its button does not click and the
    // station below gets no tap. Only when it stops blocking taps does the press reach the
    // station.
    group->interactable = false;
    EXPECT_EQ(send(Kind::Press) + send(Kind::Release), "");
    group->blocksTaps = false;
    EXPECT_EQ(send(Kind::Press), "Stove:tap");
    probe("Stove")->setEnabled(false);
    EXPECT_EQ(send(Kind::Press), "");
}

// The shapes run from taller than wide to five times as wide as high. A square station near the
// play area's edge must stay square and tappable, and the anchored corner must lie at the visible
// world's top left, 5 pixels inside which the tap lands.
TEST_F(PointerTest, AnchorsAndThePlayAreaHoldOnEveryShapeOfScreen) {
    for (const Vec2 size : {Vec2{1334, 750}, {1024, 768}, {2400, 1080}, {700, 900}, {3000, 600}}) {
        startAfresh();
        open(R"xml(<object name="Edge" position="7.7 -4.5"><Probe/><TapArea size="1"/></object>
                   <object name="UI"><Canvas/><object name="Corner" anchor="top-left" pivot="top-left" size="80">
                     <Probe/><Toggle onClick="Probe.note(click)"/></object></object>)xml",
             size);
        journal();
        const Rect edge = game->see("Edge")->rect;
        EXPECT_NEAR(edge.size().x, edge.size().y, 0.1f) << "cropped or stretched at " << size.x;
        const Rect view = Screen::visibleWorld();
        const Vec2 corner = Screen::worldToScreen({view.min.x, view.max.y});
        game->tapAt(corner + 5.f);
        game->tapAt(edge.centre());
        EXPECT_EQ(journal(), "Corner:click Edge:tap") << size.x;
        EXPECT_TRUE(Scene::findComponent<Toggle>()->isOn());
    }
}

TEST_F(PointerTest, ADragScrollsAListInsteadOfPressingItsButtons) {
    open(R"xml(<object name="UI"><Canvas/>
      <object name="List" size="300 300"><ScrollView content="Rows"/>
        <object name="Rows"><Layout/>
          <each n="1, 2, 3, 4, 5, 6"><object name="Row${n}" size="300 100"><Probe/><Button onClick="Probe.note(click)"/></object></each>
        </object></object></object>)xml");
    const Ref<ScrollView> list = Scene::findComponent<ScrollView>();
    // A position of 1 is the top and 0 the end. Six rows of 100 in a window of 300 leave Row5 out
    // of sight.
    list->setVerticalPosition(1);
    EXPECT_TRUE(game->canTap("Row1"));
    EXPECT_FALSE(game->see("Row5"));
    journal();

    game->drag(middle + Vec2{0, 100}, middle - Vec2{0, 100});
    // Gives the list time to coast after the finger lifts.
    game->run(2);
    EXPECT_EQ(journal(), "");
    EXPECT_NEAR(list->normalizedPosition().y, 0, 0.001f) << "it coasts to the end and no further";
    game->tap("Row6");
    EXPECT_EQ(journal(), "Row6:click");

    list->centreOn(*Scene::find("Row3"));
    EXPECT_NEAR(game->see("Row3")->rect.centre().y, middle.y, 0.1f);
}

TEST_F(PointerTest, ASliderFollowsTheFingerBeyondItsEnds) {
    open(
        R"(<object name="UI"><Canvas/><object name="S" size="200 40"><Slider/></object></object>)");
    // The slider is 200 wide, so 50 left of its middle is a quarter of the way along. The drag
    // ends 200 past its right end, where the value stays at 1.
    game->tapAt(middle - Vec2{50, 0});
    EXPECT_NEAR(Scene::findComponent<Slider>()->value(), 0.25f, 0.001f);
    game->drag(middle, middle + 300.f);
    EXPECT_EQ(Scene::findComponent<Slider>()->value(), 1);
}

} // namespace
} // namespace skillet
