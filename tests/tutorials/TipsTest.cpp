// The tips in the kitchens, followed by taps on whatever the hand shows.
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "level/DirectedTutorial.h"
#include "level/TextTutorial.h"
#include "level/popups/GameOverPopup.h"
#include "support/CookingTest.h"
#include "tutorials/Spotlight.h"
#include "tutorials/tips/TutorialRes06.h"

#include <random>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr Vec2 phone{1334, 750};
constexpr Vec2 tablet{1024, 768};
// A place for taps that are meant for the tip alone and should reach no station or button.
constexpr Vec2 emptyCorner{5, 400};

// A lesson, with the preference key that marks it as seen, the steps it must go through in order,
// and the dish that is ordered meanwhile.
struct DishLesson {
    LevelChoice level;
    std::string key;
    std::vector<int> steps;
    std::string order;
};

// The lessons of restaurant 7 begin one step later than the others, at 2 and 7 instead of 1 and 6.
// The rows with order "S" have a single step and sell nothing.
const std::vector<DishLesson> lessons{
    {{2, 0}, "isResTutorialCompleted2", {1, 2, 3, 4, 5}, "M"},
    {{4, 0}, "isResTutorialCompleted4", {1, 2, 3, 4, 5}, "M"},
    {{7, 0}, "isResTutorialCompleted7", {2, 3, 4, 5}, "M"},
    {{2, 2}, "TutRes02_10", {6, 7, 8, 9, 10}, "A"},
    {{4, 2}, "TutRes04_10", {6, 7, 8, 9, 10}, "A"},
    {{7, 2}, "TutRes07_10", {7, 8, 9, 10}, "A"},
    {{2, 19}, "TutRes02_11", {11}, "S"},
    {{4, 19}, "TutRes04_11", {11}, "S"},
    {{7, 19}, "TutRes07_11", {11}, "S"},
};

class Tips : public CookingTest {
protected:
    // Launches a new game each time. The keys are cleared after the progress is written and before
    // the level starts, so that the level finds them unseen.
    void enter(const LevelChoice& choice, const std::vector<std::string>& unseen,
               Vec2 size = phone) {
        Simulation::Options options;
        options.size = size;
        launch(options);
        writeProgress(choice);
        for (const std::string& key : unseen) prefs().setFlag(keyNamed(key), false);
        startLevel(*game, choice);
    }

    /// Taps under the hand until that step or no tip shows, and returns the steps that came before.
    std::vector<int> followTheHand(int until = 0) {
        std::vector<int> steps;
        // The limit of 60 turns lets a lesson that hangs fail at the expectation below instead of
        // looping forever.
        for (int turn = 0; turn < 60 && TextTutorial::isActive(); ++turn) {
            const int step = TextTutorial::step();
            if (step == until) return steps;
            // A step that lasts several turns is listed once: 1, 1, 2 becomes {1, 2}. A step that
            // comes back after another one is listed again.
            if (steps.empty() || steps.back() != step) steps.push_back(step);
            game->run(0.6f);
            const auto thing = Spotlight::thingToTap();
            // The tip may have moved on while time ran. A tap meant for the old step could then do
            // the new one unseen, so it is left out and the next turn looks again.
            if (thing && step == TextTutorial::step()) press(thing);
        }
        // Reached only when the loop ends without finding the wanted step. That is right for the
        // default 0, if the tip has closed, and a failure for every other value.
        EXPECT_TRUE(until == 0 && !TextTutorial::isActive());
        return steps;
    }

    void awaitText(std::string_view text) {
        // Text and hand must be there at the same moment, so that the caller can tap straight
        // away.
        ASSERT_TRUE(game->runUntil([&] {
            return Spotlight::thingToTap() && game->showsText(text);
        })) << text;
    }
    // The cast to a reference throws if the tips numbered 6 are of another type, so a wrong setup
    // ends the test at once.
    static TutorialRes06& firstTips() { return dynamic_cast<TutorialRes06&>(*TextTutorial::of(6)); }
    // Either flag counts as holding the level, so expecting false demands that both are clear.
    static bool isLevelHeld() {
        return prefs().isSet(Keys::isPatienceFreezed) || prefs().isSet(Keys::isTimerStopped);
    }
};

TEST_F(Tips, TheHandLeadsThroughEveryLessonOnPhoneAndTablet) {
    for (const Vec2 size : {phone, tablet}) {
        for (const DishLesson& lesson : lessons) {
            SCOPED_TRACE(lesson.key);
            enter(lesson.level, {lesson.key}, size);
            takeOver({lesson.order});
            awaitOrder(lesson.order);
            EXPECT_EQ(followTheHand(), lesson.steps);
            EXPECT_TRUE(prefs().isSet(keyNamed(lesson.key)));
            // The lessons for "M" and "A" lead as far as one sold dish, while those for "S" end
            // before a sale.
            EXPECT_EQ(prefs().getInt(Keys::SoldDishes), lesson.order == "S" ? 0 : 1);
        }
    }
}

TEST_F(Tips, WhenNobodyWantsThePlainDishTheBoxEndsItsOwnLessonAndNoOther) {
    for (const DishLesson& lesson : lessons) {
        // The "S" lessons are left out because their own key is the side order key used here. For
        // restaurant 2 both would be TutRes02_11.
        if (lesson.order == "S") continue;
        SCOPED_TRACE(lesson.key);
        const std::string sideOrderKey = fmt::format("TutRes0{}_11", lesson.level.restaurant);
        enter(lesson.level, {lesson.key, sideOrderKey});
        // With only "D" ordered, the dish that the lesson makes has no taker.
        takeOver({"D"});
        // A tap on the box at the start must not skip anything: the list of steps below still
        // begins with the first one.
        game->tap("TipOverlay/Message");
        EXPECT_EQ(followTheHand(), lesson.steps);
        EXPECT_TRUE(prefs().isSet(keyNamed(lesson.key)));
        EXPECT_FALSE(prefs().isSet(keyNamed(sideOrderKey)));
    }
}

TEST_F(Tips, TheOtherCoursesSupplyDoesNotMoveALessonOn) {
    enter({4, 2}, {"TutRes04_10"});
    game->run(3);
    // This supply belongs to the other course, so the lesson has to stay at its first step, 6.
    press(supply(MainBase));
    EXPECT_EQ(TextTutorial::step(), 6);
    press(supply(EntreeBase));
    press(supply(MainItem));
    EXPECT_EQ(TextTutorial::step(), 7);
    // Step 7 has to come without anything lying on the main course's stove.
    EXPECT_FALSE(stove(Course::Main)->item());
}

TEST_F(Tips, AfterQuittingAtAnyStepAndTapsAtRandomTheHandStillLeadsOut) {
    // The fixed seed repeats the same sequence in each run. The generator is shared, so the taps
    // in one lesson depend on the lessons before it.
    std::mt19937 random(7);
    // Gives values from 0 up to 1, so the taps below fall between 0.15 * 750 = 112.5 and 750 in
    // height.
    std::uniform_real_distribution<float> share;
    for (const DishLesson& lesson : lessons) {
        SCOPED_TRACE(lesson.key);
        enter(lesson.level, {lesson.key});
        game->step(2);
        for (const int step : lesson.steps) {
            // Plays up to this step and then quits by starting the level again. A lesson left at
            // step 3 must begin at its first step, not go on at 3.
            followTheHand(step);
            startLevel(*game, lesson.level);
            game->step(2);
            ASSERT_EQ(TextTutorial::step(), lesson.steps.front());
        }
        // Below the top bar, whose buttons open popups.
        for (int tap = 0; tap < 300; ++tap)
            game->tapAt(phone * Vec2{share(random), 0.15f + 0.85f * share(random)});
        // The returned steps are not compared, since the random taps may already have done some of
        // them, or even the whole lesson.
        followTheHand();
        EXPECT_TRUE(prefs().isSet(keyNamed(lesson.key)));
    }
}

TEST_F(Tips, ALessonLeavesThePauseMenuUsableAndGoesWithTheLevel) {
    enter({4, 0}, {"isResTutorialCompleted4"});
    game->tap("TopBar/Pause");
    game->tap("PausePopup/Resume");
    game->run(1);
    // Ends the level in the middle of the lesson. The box has to go with it, but the key stays
    // unset because the lesson was not completed.
    finish();
    EXPECT_FALSE(game->see("TipOverlay/Message"));
    EXPECT_FALSE(prefs().isSet(SharedPreferences::isResTutorialCompleted.at(4)));
}

TEST_F(Tips, OnlyTheRanchsStepsRestartTimeAndAnUnknownStepBlocksNoKitchen) {
    for (const int restaurant : {2, 4, 6}) {
        enter({restaurant, 1}, {});
        TextTutorial::show(40);
        EXPECT_FALSE(TextTutorial::isActive());
        // Stops time first, so that a step which restarts it can be told from one which leaves it
        // alone. Only restaurant 4 may bring it back to 1.
        Time::setScale(0);
        TextTutorial::show(2);
        EXPECT_EQ(Time::scale(), restaurant == 4 ? 1 : 0);
    }
}

TEST_F(Tips, AHintIsNotKeptWaitingByThePauseLevelsUnseenTip) {
    enter({1, 20}, {"isPauseTutCompleted", "TutRes01_4"});
    game->step(2);
    // Makes sure that the other tip really is pending, as the test would prove nothing without it.
    ASSERT_TRUE(firstTips().isTutorialActive);
    TextTutorial::checkOrder({"AD2"});
    // No time runs after the order is checked, so the hint has to be there at once.
    EXPECT_TRUE(Spotlight::thingToTap());
}

TEST_F(Tips, AnOrderCallsUpOneUnseenDirectedStepAtATime) {
    // Stands in for the tutorial of the level and only notes which steps are asked for, without
    // showing them or marking them as seen itself.
    struct Recorder : DirectedTutorial {
        void HandleTutorial(int id, bool, bool, float, std::function<void()>) override {
            shown.push_back(id);
        }
        std::vector<int> shown;
    };
    enter({0, 12}, {"TutRes00_2", "TutRes00_3", "TutRes00_5"});
    Recorder recorder;
    DirectedTutorial::instance = &recorder;
    for (int customer = 0; customer < 3; ++customer)
        TextTutorial::checkOrder({"MD2", "A", "D", "AD1D2D3"});
    // Three calls with the same orders ask for 6 and then 5, once each, although three keys were
    // cleared.
    EXPECT_EQ(recorder.shown, (std::vector{6, 5}));
}

TEST_F(Tips, TheDragonsChilliIsExplainedAlthoughItIsNeverOrderedAlone) {
    enter({5, 15}, {"TutRes05_3"});
    takeOver({"MD1D2"});
    ASSERT_TRUE(game->runUntil([] { return Spotlight::thingToTap() != nullptr; }));
    press(Spotlight::thingToTap());
    EXPECT_FALSE(Spotlight::thingToTap());
}

TEST_F(Tips, ATargetTipStopsTimeUntilATapAndShowsOnce) {
    for (const auto& [index, key] : {std::pair{5, "TutRes06_012"}, {6, "TutRes06_015"}}) {
        enter({6, index}, {key, "isLikesTutCompleted"});
        game->step(3);
        // This tap comes too early and must not count. The next one, three seconds later, closes
        // the tip.
        game->tapAt(emptyCorner);
        game->run(3);
        EXPECT_EQ(Time::scale(), 0) << "a tap while the box grows is ignored";
        game->tapAt(emptyCorner);
        EXPECT_EQ(Time::scale(), 1);
        // The key was cleared for both levels, but only the tip of level index 6 may set it.
        EXPECT_EQ(prefs().isSet(Keys::isLikesTutCompleted), index == 6);
        // Starts the level again without clearing the key, so the tip must stay away this time.
        startLevel(*game, {6, index});
        game->run(1);
        EXPECT_FALSE(TextTutorial::isActive());
    }
}

TEST_F(Tips, ABoosterTipGivesTwoAndHoldsTheLevelOnlyWhileItShows) {
    struct Case {
        LevelChoice level;
        const char* key;
        Booster gift;
    };
    for (const Case& tip : {Case{{6, 11}, "TutRes06_016", Booster::Candy},
                            Case{{1, 4}, "TutRes06_022", Booster::Cupcake}}) {
        enter(tip.level, {tip.key});
        awaitText("ustomers");
        game->run(10);
        EXPECT_TRUE(isLevelHeld());
        // Asking for a step that was already seen must not disturb the tip on show, which is
        // tapped next.
        TextTutorial::of(6)->ShowThisTutorial(11); // seen before
        press(Spotlight::thingToTap());
        EXPECT_FALSE(isLevelHeld());
        EXPECT_FALSE(Spotlight::thingToTap());
        // Read after the first gift, so that only what comes from the two starts below is counted.
        const int stock = prefs().getInt(Keys::booster(tip.gift));

        prefs().setFlag(keyNamed(tip.key), false);
        startLevel(*game, tip.level);
        // Leaves the level again after half a second. The second start must not give the boosters
        // twice, so a stock of 2 ends at 4 and not at 6, and no hold on the level may be left
        // over.
        game->run(0.5f);
        startLevel(*game, tip.level);
        game->run(2);
        EXPECT_FALSE(isLevelHeld());
        EXPECT_EQ(prefs().getInt(Keys::booster(tip.gift)), stock + 2);
    }
}

TEST_F(Tips, ANewToppingIsExplainedWhenItIsOrderedWithoutStoppingTime) {
    for (const auto& [order, key, word] : {std::tuple{"MD3", "TutRes06_011", "strawberry paste"},
                                           {"MD1D2", "TutRes06_013", "Choco"},
                                           {"MD3D4", "TutRes06_014", "fruits"}}) {
        enter({6, 10}, {key});
        takeOver({order});
        awaitText(word);
        game->run(2);
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_EQ(followTheHand().size(), 1U);
        // The explained topping may still be on order, but its tip must not come back.
        game->run(15);
        EXPECT_FALSE(TextTutorial::isActive());
    }
}

TEST_F(Tips, AToppingTipWaitsForAnOrderWithoutStrawberryAndForTheTipOnShow) {
    enter({6, 10}, {"TutRes06_013", "TutRes06_014"});
    // Keeps topping orders out of the kitchen, so that the calls to checkOrder() below alone
    // decide which tip is due.
    takeOver({"D"});
    // MD3 is the order with strawberry paste. Its presence must hold back the tip that MD1D2 would
    // bring on its own.
    TextTutorial::checkOrder({"MD1D2", "MD3"});
    game->run(1);
    EXPECT_FALSE(TextTutorial::isActive());

    TextTutorial::checkOrder({"MD1D2"});
    game->run(1);
    // The second tip falls due while step 13 is on show. It must neither replace that step nor get
    // lost, and appears after the tap.
    TextTutorial::checkOrder({"MD3D4"});
    game->run(1);
    EXPECT_EQ(TextTutorial::step(), 13);
    game->tapAt(emptyCorner);
    awaitText("fruits");
}

TEST_F(Tips, TouchCanBeSwitchedOffAndOnAgain) {
    open({6, 10}, {"D"});
    game->run(2);
    for (const bool allowed : {false, true}) {
        // The switch has to work on the kitchen and the top bar alike, and switching on must undo
        // switching off completely.
        allowed ? firstTips().EnableTouch() : firstTips().DisableTouch();
        game->step(1);
        EXPECT_EQ(game->canTap("Cooking/MainSupply"), allowed);
        EXPECT_EQ(game->canTap("TopBar/Pause"), allowed);
    }
}

TEST_F(Tips, EachClosingOperationEndsOnlyItsOwnTipsAndRestartsTime) {
    enter({6, 5}, {"TutRes06_012", "TutRes06_013", "TutRes06_015"});
    game->run(2);
    // This one closes a different tip, so the one that has stopped time must stay.
    firstTips().DisableGameWinMsg();
    EXPECT_EQ(Time::scale(), 0);
    firstTips().HideLastMessageOnLevelComplete();
    EXPECT_EQ(Time::scale(), 1);
    // Time runs again but a tip is still active, and it takes the operation for toppings to end
    // that one.
    EXPECT_TRUE(TextTutorial::isActive());
    firstTips().HideBlackImgOfToppings();
    EXPECT_FALSE(TextTutorial::isActive());

    // Here each step is shown alone and closed by one operation: 13 by the first and 15 by the
    // second.
    for (const auto& [tip, close] : {std::pair{13, &TutorialRes06::HideLastMessageOnLevelComplete},
                                     {15, &TutorialRes06::DisableGameWinMsg}}) {
        firstTips().ShowThisTutorialWP(tip);
        game->run(2);
        EXPECT_EQ(Time::scale(), 0);
        (firstTips().*close)();
        EXPECT_FALSE(TextTutorial::isActive());
        EXPECT_EQ(Time::scale(), 1);
    }
}

TEST_F(Tips, TheFirstBurnIsExplainedOnlyOnceTheSaveMessageHasClosed) {
    enter(noBurning, {"FirstDishBurned"});
    // A booster in stock lets the save message be answered by using it below.
    prefs().setInt(Keys::booster(Booster::SecondChance), 1);
    game->run(1);
    awaitState(startCooking(Course::Main), State::Burned);
    game->run(2);
    game->tapAt(emptyCorner);
    // The dish has burned, but the save message comes first. Time stands still because of that
    // message and not because of a tip.
    EXPECT_FALSE(TextTutorial::isActive());
    EXPECT_EQ(Time::scale(), 0);

    game->tap("SaveMessage/Booster");
    awaitText("Burned Something?");
    EXPECT_TRUE(
        game->see("TipOverlay/Hole")
            ->rect.contains(Screen::worldToScreen(stove(Course::Main)->object()->worldPosition())));
    game->run(2);
    // Time must stay stopped when the save message hands over to the tip, and run again only after
    // the tip has been followed.
    EXPECT_EQ(Time::scale(), 0);
    followTheHand();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(prefs().isSet(Keys::FirstDishBurned));
}

TEST_F(Tips, TheFirstLossThatCanUseTheUpgradesPointsThemOutOnceAndLetsTheTapThrough) {
    constexpr std::string_view hint = "Upgrade Your Kitchen Equipment";
    enter(coinsInTime, {"TutRes06_018"});
    game->run(1);
    finish();
    game->run(0.3f);
    EXPECT_FALSE(game->showsText(hint)) << "the popup is still opening";
    ASSERT_TRUE(game->runUntil([&] { return game->showsText(hint); }, 1));
    // The hint counts as seen as soon as it shows, before any tap.
    EXPECT_TRUE(prefs().isSet(SharedPreferences::TutRes06.at(18)));
    // One tap does two things: it takes the hint away and still reaches the button beneath, which
    // fills the upgrades canvas.
    game->tap("GameOverPopup/Upgrade");
    EXPECT_FALSE(game->showsText(hint));
    EXPECT_GT(Scene::find("CanvasKU")->childCount(), 0);

    startLevel(*game, coinsInTime);
    game->run(1);
    finish();
    game->run(2);
    EXPECT_FALSE(TextTutorial::isActive());
}

TEST_F(Tips, NoUpgradeHintWithoutTheUpgradesElsewhereOrForAQuickTap) {
    struct Case {
        LevelChoice level;
        bool tapsUpgradesAtOnce;
    };
    // The cases follow the name of the test: a loss that upgrades cannot help, a level elsewhere,
    // and a tap that comes before the hint.
    for (const auto& [level, tapsUpgradesAtOnce] :
         {Case{coinsFromCustomers, false}, {{1, 3}, false}, {coinsInTime, true}}) {
        enter(level, {"TutRes06_018"});
        game->run(1);
        finish();
        // A single step lets the popup appear but leaves the hint no time to show.
        game->step();
        if (tapsUpgradesAtOnce) {
            ASSERT_TRUE(game->tryTap(GameOverPopup::Instance->upgradeButton()));
        }
        game->run(2);
        EXPECT_FALSE(game->showsText("Upgrade Your Kitchen")) << level.restaurant << level.level;
        // A hint that was never shown must stay unseen, so that a later loss can still bring it.
        EXPECT_FALSE(prefs().isSet(SharedPreferences::TutRes06.at(18)));
        if (!tapsUpgradesAtOnce) continue;
        // Coming back to the popup must not bring the hint late, even after two more seconds.
        game->tap("KitchenUpgrades/Header/Close");
        game->run(2);
        EXPECT_FALSE(game->showsText("Upgrade Your Kitchen")) << "back from the upgrades";
    }
}

} // namespace
} // namespace skillet
