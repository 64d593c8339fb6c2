/*
 * Plays the guided lessons by tapping where the hand points, and checks that they show the right
 * steps, hand the kitchen back and leave the level winnable. A test usually calls begin, which
 * plants the preferences that make a lesson due and waits for its first step, then follow, then
 * expectNormalPlay. Others interrupt the lesson, tap at random or leave it waiting. The last test
 * runs the messages in a small scene with no kitchen.
 */
#include "autoplayer/Autoplayer.h"
#include "core/SharedPreferences.h"
#include "support/EngineTest.h"
#include "support/LevelTest.h"
#include "tutorials/Spotlight.h"
#include "tutorials/directed/CustomTutorialManager.h"

#include <random>

namespace skillet {
namespace {

using Steps = std::vector<int>;

constexpr Vec2 phone{1334, 750};
constexpr Vec2 tablet{1024, 768};

// What a lesson should do: the level it belongs to, the preferences that mark it unseen, its step
// numbers in the order shown, the dishes sold by its end, and whether it starts afresh after the
// game is quit halfway.
struct Lesson {
    LevelChoice where;
    PreferenceEntries unseen;
    Steps steps;
    int itemsSold;
    bool returnsIfBrokenOff;
};

const Lesson bakery{{6, 0}, {{"DirectedGamePlay", "false"}}, {0, 1, 2, 3, 4, 5, 6}, 2, true};
const Lesson clock{{6, 4}, {{"tt", 0}}, {7}, 0, false};
const Lesson combo{{6, 7}, {{"comobotut", 0}}, {8, 9, 10, 11, 12}, 3, true};
const Lesson cakes{{1, 0}, {{"TutRes01_1", "false"}}, {0, 1, 7, 2, 3}, 2, false};
const Lesson waffles{{8, 0}, {{"TutRes08_1", "false"}}, {0, 1, 2, 3, 10}, 2, true};
const Lesson burgers{{0, 0}, {{"TutRes00_1", "false"}}, {0, 1, 2, 3, 4, 10}, 2, false};
const Lesson pork{{5, 0}, {{"TutRes05_1", "false"}}, {0, 1, 2, 3, 4, 10}, 2, false};
const std::array everyLesson{&bakery, &clock, &combo, &cakes, &waffles, &burgers, &pork};

class Lessons : public LevelTest {
protected:
    // Empty when no step is showing. The cast to a reference throws if another kind of tutorial is
    // installed.
    static std::optional<int> stepOnShow() {
        return dynamic_cast<CustomTutorialManager&>(*DirectedTutorial::instance).stepOnShow();
    }
    static std::string nameOf(const Lesson& lesson) { return lesson.unseen.begin()->first; }

    // Returns false if no step appears in that time, which some tests expect.
    bool awaitStep(float seconds = 10) {
        return game->runUntil([] { return stepOnShow().has_value(); }, seconds);
    }

    // The preferences go in after the progress and before the level starts, so that the level
    // finds the lesson due. `more` is planted last and wins over the lesson's own entries.
    void begin(const Lesson& lesson, Vec2 size = phone, const PreferenceEntries& more = {}) {
        Simulation::Options options;
        options.size = size;
        launch(options);
        writeProgress(lesson.where);
        for (const auto* entries : {&lesson.unseen, &more}) {
            plant(*entries);
        }
        startLevel(*game, lesson.where);
        ASSERT_TRUE(awaitStep());
    }

    void tapUnderHand() {
        // Gives the spotlight time to settle before its places are read.
        game->run(0.5f);
        const auto hole = game->see("LessonSpotlight/Hole");
        const auto message = game->see("LessonSpotlight/Message");
        ASSERT_TRUE(hole && message);
        // The message must not cover the middle of the thing to be tapped.
        EXPECT_FALSE(message->rect.contains(hole->rect.centre()));
        EXPECT_EQ(Spotlight::thingToTap(), hole->object);
        // Taps where the hand points and not at the hole itself, so a hand in the wrong place
        // makes the lesson stall.
        game->tapAt(Screen::worldToScreen(Scene::find("LessonSpotlight/Hand")->worldPosition()));
    }

    /// Until the kitchen is the player's, or that many steps are done.
    Steps follow(std::size_t most = 20) {
        Steps steps;
        // Also ends when no step appears within awaitStep's ten seconds, so a stalled lesson gives
        // a short list and not an endless loop.
        while (steps.size() < most && !level().isNewTutFinished && awaitStep()) {
            steps.push_back(*stepOnShow());
            tapUnderHand();
        }
        return steps;
    }

    void expectNormalPlay() {
        EXPECT_TRUE(level().isNewTutFinished);
        // Lets the game take a little time to restore the time scale and hide the spotlight.
        game->step(2);
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_FALSE(prefs().isSet(SharedPreferences::isPatienceFreezed));
        EXPECT_FALSE(Scene::find("LessonSpotlight")->isActive());
    }

    void expectWin() {
        EXPECT_EQ(Autoplayer(*game, Skill::steady()).play().result, LevelReport::Result::Win);
    }
};

TEST_F(Lessons, ANewPlayerIsLedFromTheTitleToAWin) {
    for (const Vec2 size : {phone, tablet}) {
        Simulation::Options options;
        options.size = size;
        launch(options);
        game->tap("Accept");
        game->tap("Play");
        ASSERT_TRUE(game->runUntil([] { return bool(MainGameController::Instance); }));
        // The first lesson is not planted here: it has to come by itself for a new player.
        ASSERT_TRUE(game->runUntil([&] { return game->canTap("LessonSpotlight/Hole"); }));
        EXPECT_EQ(follow(), bakery.steps);
        EXPECT_TRUE(prefs().isSet(SharedPreferences::DirectedGamePlay));
        expectWin();
    }
}

TEST_F(Lessons, EachRunsToItsEndServesItsCustomersAndComesOnlyOnce) {
    for (const Vec2 size : {phone, tablet}) {
        for (const Lesson* lesson : everyLesson) {
            SCOPED_TRACE(nameOf(*lesson));
            begin(*lesson, size);
            EXPECT_EQ(follow(), lesson->steps);
            EXPECT_EQ(prefs().getInt(SharedPreferences::SoldDishes), lesson->itemsSold);
            expectNormalPlay();
            expectWin();

            // The same game goes on with its preferences, so the lesson now counts as seen and
            // must stay away.
            startLevel(*game, lesson->where);
            EXPECT_FALSE(awaitStep(3));
            expectNormalPlay();
        }
    }
}

TEST_F(Lessons, ASlowReaderLosesNoCustomerNoComboAndNoTime) {
    begin(cakes);
    // Stops with the last step still to do, then waits two minutes over it. Both dishes must still
    // be sold.
    follow(cakes.steps.size() - 1);
    game->run(120);
    follow();
    EXPECT_EQ(prefs().getInt(SharedPreferences::SoldDishes), 2);

    begin(combo);
    while (!follow(1).empty()) game->run(5);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_tipCollect), 1);

    begin(clock);
    const std::string shown = game->textOf("Clock/Label");
    // The clock must show the same text after 70 seconds of the lesson, and must run down once it
    // is over.
    game->run(70);
    EXPECT_EQ(game->textOf("Clock/Label"), shown);
    follow();
    game->run(2);
    EXPECT_LT(std::stoi(game->textOf("Clock/Label")), std::stoi(shown));
}

TEST_F(Lessons, QuittingAtAnyStepLeavesAKitchenThatWorks) {
    for (const Lesson* lesson : everyLesson) {
        // Quits with each step on show in turn: after none are done, after one, and so on up to
        // the last.
        for (std::size_t done = 0; done < lesson->steps.size(); ++done) {
            SCOPED_TRACE(nameOf(*lesson) + " after " + std::to_string(done));
            begin(*lesson);
            follow(done);
            ASSERT_TRUE(awaitStep());
            game->relaunch();
            startLevel(*game, lesson->where);
            // A lesson that returns must begin again from its first step, not from the one it was
            // broken off at. The others must show nothing.
            EXPECT_EQ(follow(), lesson->returnsIfBrokenOff ? lesson->steps : Steps{});
            expectNormalPlay();
        }
    }
}

TEST_F(Lessons, RandomTapsAndBoostersCannotDerailThem) {
    const PreferenceEntries boosters{
        {std::string(SharedPreferences::isAutoServeSelected.name()), "true"},
        {std::string(SharedPreferences::isFastCookingSelected.name()), "true"}};
    // A fixed seed, so a failure can be repeated with the same taps.
    std::mt19937 random(7);
    const auto below = [&](float limit) {
        return std::uniform_real_distribution(0.f, limit)(random);
    };
    for (const Lesson* lesson : everyLesson) {
        for (const PreferenceEntries& extras : {PreferenceEntries{}, boosters}) {
            SCOPED_TRACE(nameOf(*lesson));
            begin(*lesson, phone, extras);
            // The top bar opens popups, which only a deliberate tap closes again.
            constexpr float topBar = 100;
            // On the phone's height of 750, taps fall between 100 and 750. The limit of 5000 turns
            // a lesson that cannot be finished into a failure.
            for (int taps = 0; taps < 5000 && !level().isNewTutFinished; ++taps)
                game->tapAt({below(phone.x), topBar + below(phone.y - topBar)});
            expectNormalPlay();
        }
    }
}

TEST_F(Lessons, ATimedLevelDoesNotOpenWithTheFirstOrder) {
    play(coinsInTime, bakery.unseen);
    EXPECT_FALSE(awaitStep(3));
    expectNormalPlay();
}

TEST_F(Lessons, FollowingTheHandWinsEveryEarlyLevelWithAllTipsAndLessonsUnseen) {
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(number);
        PreferenceEntries unseen{{"tt", 0}, {"comobotut", 0}};
        for (int tip = 1; tip <= 25; ++tip)
            unseen.emplace_back(fmt::format("TutRes06_0{}", tip), "false");
        play({6, number}, unseen);
        Autoplayer player(*game, Skill::steady());
        // The limit keeps a level that never ends from hanging the test.
        for (int turn = 0; turn < 20000 && MainGameController::isInPlay(); ++turn) {
            if (const Ref<SceneObject> thing = Spotlight::thingToTap()) {
                // Whenever something is pointed at, the hand has priority, after a pause as if to
                // read. The automatic player acts only when nothing is.
                game->run(1.5f);
                game->tryTap(thing);
            } else {
                player.step();
            }
        }
        EXPECT_TRUE(MainGameController::gameIsFinished && MainGameController::isTargetAchieved());
    }
}

TEST_F(Lessons, HintsTakeTurnsAndMakeWayForTheResult) {
    play({0, 30});
    // Three requests, but 6 is asked for twice and must be shown once: after 6 and 9 the kitchen
    // is free again.
    for (const int hint : {6, 9, 6}) DirectedTutorial::show(hint);
    game->tapAt({5, 300});
    // A tap elsewhere just after the hint appears does not dismiss it. The same tap a second later
    // does, and 9 takes its turn.
    EXPECT_EQ(stepOnShow(), 6);
    game->run(1);
    game->tapAt({5, 300});
    EXPECT_EQ(stepOnShow(), 9);
    tapUnderHand();
    expectNormalPlay();

    DirectedTutorial::show(5);
    win();
    // Winning must clear the hint that was still on show.
    EXPECT_FALSE(Spotlight::thingToTap());
}

TEST_F(Lessons, TheSecondCakesHintReleasesTheKitchenButNotATipsHoldOnPatience) {
    play({1, 10});
    game->step(2);
    // Stands for a hold that something else has put on patience. The kitchen is already released
    // here, so finishing the hint must leave the hold in place.
    prefs().setFlag(SharedPreferences::isPatienceFreezed);
    DirectedTutorial::show(4);
    tapUnderHand();
    EXPECT_TRUE(prefs().isSet(SharedPreferences::isPatienceFreezed));

    // Now the kitchen counts as still held by a lesson, and the same hint must release it and
    // patience too.
    level().isNewTutFinished = false;
    DirectedTutorial::show(4);
    tapUnderHand();
    expectNormalPlay();
}

using MapLesson = EngineTest;

TEST_F(MapLesson, ChainsItsMessagesWithoutAKitchen) {
    hasGameComponents = true;
    // The smallest scene the messages need: a spotlight with its parts, and nine overlays, each of
    // which targets its own object.
    open(R"(<object name="Lessons"><CustomTutorialManager_LS spotlight="Light"/>
              <object name="Light" active="false"><Canvas/>
                <Spotlight hole="Hole" hand="Hand" messageBox="Box" messageText="Box"/>
                <object name="Hole" size="9 9"><Image/><Button onClick="CustomTutorialManager_LS.onTapUnderHand"/></object>
                <object name="Hand"/><object name="Box"><Text/></object>
              </object>
              <each id="0, 1, 2, 3, 4, 5, 6, 7, 8">
                <object name="Step" size="1 1"><LessonOverlay id="${id}" target="." message="Tap"/></object>
              </each>
            </object>)");
    const auto lesson = Scene::findComponent<CustomTutorialManager>();
    game->run(1);
    ASSERT_FALSE(lesson->stepOnShow());
    // Showing the first step of a chain must lead through the rest, one tap each, and then stop.
    // Step 6 comes last because finishing it is what marks the whole tutorial as seen, and the
    // flag is checked to be unset before every chain.
    for (const Steps& chain : {Steps{0, 1, 2}, {3, 4, 5}, {7, 8}, {6}}) {
        EXPECT_FALSE(prefs().isSet(SharedPreferences::DirectedGamePlay));
        DirectedTutorial::show(chain.front());
        for (const int step : chain) {
            EXPECT_EQ(lesson->stepOnShow(), step);
            game->tap("Light/Hole");
            game->run(0.5f);
        }
        EXPECT_FALSE(lesson->stepOnShow());
    }
    EXPECT_TRUE(prefs().isSet(SharedPreferences::DirectedGamePlay));
}

} // namespace
} // namespace skillet
