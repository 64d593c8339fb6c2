/*
 * Drives the restaurant map, its buttons and the level list the way a player does, and also
 * measures what is drawn on screen. The cases use openMap to start from a chosen save, press for
 * input, settle to let movement finish and revisit to enter the map again. Many of them concern
 * which popup may open by itself, which depends on saved flags and on whether another one is still
 * open. The layout cases repeat on several screen shapes and compare rectangles or paint order
 * instead of texts.
 */
#include "support/MapTest.h"

#include "core/GameData.h"
#include "core/GameTimeManager.h"
#include "engine/draw/Inspection.h"
#include "engine/draw/Stage.h"
#include "frontend/keys/MedilManger.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/widgets/Countdown.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "services/achievements/AchievementPopup.h"
#include "services/challenges/DailyChallengeSystem.h"

#include <gmock/gmock.h>

#include <set>

namespace skillet {
namespace {

using ::testing::IsEmpty;

TEST_F(MapTest, OpensOnTheLatestRestaurantAndADragOnlyScrolls) {
    openMap({.restaurant = 5, .level = 3});
    EXPECT_EQ(game->textOf("TopBar/Keys/Label"), "118/155");
    EXPECT_TRUE(game->see("Dragon/Pin"));
    EXPECT_TRUE(game->see("Sundae/New"));
    EXPECT_FALSE(game->see("Diner/Padlock"));

    // The drag begins on the latest restaurant itself, so a press mistaken for a tap would select
    // it.
    const Vec2 before = game->see("Land/Dragon")->rect.centre();
    game->drag(before, before - Vec2{200, 0});
    settle();
    // A shift of 150 out of 200 is enough, which leaves room for the map's own movement after the
    // finger lifts.
    EXPECT_LT(Screen::worldToScreen(Scene::find("Land/Dragon")->worldPosition()).x, before.x - 150);
    EXPECT_FALSE(ResSceneControler::isResSelected);

    press("Land/Sundae");
    EXPECT_TRUE(game->showsText("Play previous levels to unlock this Restaurant."));
}

/// Everything drawn over the land: the counters, the trays and the menu.
std::vector<Sighting> overlays() {
    const Ref<SceneObject> world = Scene::find("WorldView");
    // Whatever is not inside the scrolling world counts as an overlay, so a new button on the map
    // is included without a change here.
    return lookAtScreen([&](const SceneObject& object) { return !object.isWithin(world.get()); });
}

/// Not cut by an edge of the screen.
bool isWhollyOnScreen(const Rect& rect) {
    // The comparisons are strict, so a rectangle that just touches an edge counts as cut off.
    return rect.min.x > 0 && rect.min.y > 0 && rect.max.x < Screen::size().x &&
           rect.max.y < Screen::size().y;
}

TEST_F(MapTest, ShowsTheLatestRestaurantAndAnnouncesTheNextInTheClearOnEveryScreen) {
    // In the order in which they open.
    constexpr std::array<std::string_view, 8> names{"Bakery", "Cakeflix", "Moscow", "Diner",
                                                    "Dragon", "Sundae",   "Ranch",  "Caspian"};
    for (const Vec2 screen : {Vec2{1334, 750}, Vec2{1600, 720}, Vec2{1024, 768}}) {
        // Opens the map anew for each of the eight restaurants on each of the three screens, since
        // the scroll position depends on both.
        for (std::size_t latest = 0; latest < names.size(); ++latest) {
            openMap({.restaurant = GameData::restaurantUnlockOrder.at(latest)}, {},
                    {.size = screen});
            SCOPED_TRACE(fmt::format("{} on {}x{}", names.at(latest), screen.x, screen.y));
            const auto building = game->see(fmt::format("{}/Building/Open", names.at(latest)));
            ASSERT_TRUE(building);
            EXPECT_TRUE(isWhollyOnScreen(building->rect));

            std::vector<std::string> parts{fmt::format("{}/NamePlate", names.at(latest))};
            // The last restaurant has no successor to announce, so only its own name plate is
            // checked.
            if (latest + 1 < names.size()) {
                for (const std::string_view part : {"New", "NamePlate"})
                    parts.push_back(fmt::format("{}/{}", names.at(latest + 1), part));
            }
            // Through a whole beat of the marker's pulse.
            std::set<std::string> hidden;
            // Twelve samples, six frames apart, cover 72 frames, because a marker that grows as it
            // pulses may touch an overlay at its largest size only.
            for (int frame = 0; frame < 72; frame += 6) {
                game->step(6);
                const std::vector<Sighting> above = overlays();
                for (const std::string& part : parts) {
                    const auto seen = game->see(part);
                    // A part that is not visible at all is recorded as off screen too. The set
                    // keeps each message once, however many samples repeat it.
                    if (!seen || !isWhollyOnScreen(seen->rect)) hidden.insert(part + " off screen");
                    for (const Sighting& overlay : above) {
                        if (seen && !seen->rect.intersection(overlay.rect).isEmpty())
                            hidden.insert(part + " under " + overlay.object->path());
                    }
                }
            }
            EXPECT_THAT(hidden, IsEmpty());
        }
    }
}

TEST_F(MapTest, EachButtonLeadsToItsFeature) {
    const std::pair<std::string_view, std::string_view> doors[] = {
        {"TopBar/Coins", "Store/BG"},
        {"RightButtons/Shop", "Store/BG"},
        {"TopBar/Keys", "KeysPopup/BG"},
        {"LeftButtons/Daily", "DailyRewardPopup/BG"},
        {"LeftButtons/Relax", "RelaxCorner/BG"},
        {"LeftButtons/Challenge", "AchievementsPopup/BG"},
        {"Tray/Settings", "SettingPopup/BG"},
        {"Tray/Achievements", "AchievementsPopup/BG"},
        {"RightButtons/Recipes", "RecipeList/BG"},
        {"Tray/Leaderboards", "Records/Close"},
        {"Tray/Medals", "Records/Close"},
        {"Bakery/Info", "KeysPopup/BG"},
    };
    for (const auto& [button, popup] : doors) {
        // Starts from a fresh map for every button, so that the popup of the previous one cannot
        // cover the next.
        openMap({.level = 8});
        // The tray buttons can be tapped only while the menu is out; the other buttons are pressed
        // with it open as well.
        press("OptionsMenu/Menu");
        press(button);
        EXPECT_TRUE(game->see(popup)) << button;
    }
}

TEST_F(MapTest, TheMenuSlidesOutAndLeadsToTheStorePageTheSignInAndTheTitle) {
    const std::string page = "https://store.example/game";
    openMap({.level = 8}, {}, {.settings = {.storePageUrl = page}});
    // Three presses leave the menu out, which the tray buttons below rely on.
    for (const bool isOut : {true, false, true}) {
        press("OptionsMenu/Menu");
        EXPECT_EQ(game->canTap("Tray/Home"), isOut);
    }
    press("Tray/Rate");
    // A second request straight through the handler must open the page again, hence the same
    // address twice.
    ResSceneControler::Instance->RateBtnClick();
    EXPECT_EQ(game->opener.urls, (std::vector{page, page}));

    // While signed out, the first press opens no records. The second one does, so the first must
    // have changed the sign-in state.
    GameTimeManager::instance->isGameCentreLoggedIn = false;
    press("Tray/Medals");
    EXPECT_FALSE(game->see("Records/Close"));
    press("Tray/Medals");
    EXPECT_TRUE(game->showsText("first trophy"));
    press("Records/Close");

    press("Tray/Home");
    ASSERT_TRUE(game->runUntilScene(titleScene));
    game->tap("Play");
    ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
    // After the trip through the title the map must still work in full: the list opens, its help
    // closes again, and the current level, index 8 and so button 9, can be started.
    press("Land/Bakery");
    press("KeyCard/Help");
    press("LevelLocked/Ok");
    press("Level9/Button");
    EXPECT_TRUE(game->canTap("LevelPopup/Start"));
}

TEST_F(MapTest, ANewRecipeMarksTheBookUntilItIsOpened) {
    // The flag is what puts the marker on the book; closing the list again must leave it cleared.
    openMap({.level = 3}, {{"RecipeAwailableToView", "true"}});
    EXPECT_TRUE(game->see("Recipes/Marker"));
    press("RightButtons/Recipes");
    press("RecipeList/Close");
    EXPECT_FALSE(game->see("Recipes/Marker"));
}

TEST_F(MapTest, TheCalendarOpensByItselfFromTheThirdVisitOn) {
    for (const int visits : {2, 3}) {
        // The reward is due in both rounds, so the number of visits alone decides: nothing at 2,
        // the calendar at 3.
        openMap({.level = 4}, {{"qq", visits}, {"CanReciveDailyReward", "true"}, {"newday", 0}});
        settle();
        EXPECT_EQ(game->see("DailyRewardPopup/BG").has_value(), visits == 3);
    }
}

TEST_F(MapTest, TheCalendarWaitsUntilAFinishedGameHasBeenCelebrated) {
    // Both popups are due on this visit. The celebration comes first, and the calendar must follow
    // its answer without another visit.
    openMap({.restaurant = 2, .level = 24, .tier = 2},
            {{"qq", 3}, {"CanReciveDailyReward", "true"}, {"newday", 0}, {"HasGameEnded", "true"}});
    game->run(2);
    EXPECT_FALSE(game->see("DailyRewardPopup/BG"));
    press("GameEndPopup/NoThanks");
    EXPECT_TRUE(game->canTap("DailyRewardPopup/Claim"));
}

TEST_F(MapTest, TheCalendarWaitsForTheLevelListThatTheReturnFromALevelOpens) {
    openMap(
        {.level = 4},
        {{"FromMainMenu", "false"}, {"qq", 3}, {"CanReciveDailyReward", "true"}, {"newday", 0}});
    game->run(2);
    EXPECT_TRUE(game->canTap("Level5/Button"));
    EXPECT_FALSE(game->see("DailyRewardPopup/BG"));
    press("LevelList/Close");
    EXPECT_TRUE(game->canTap("DailyRewardPopup/Claim"));
}

TEST_F(MapTest, OnlyTheMostPressingPopupGreetsThePlayer) {
    openMap({.level = 4}, {{"FromMainMenu", "false"}});
    EXPECT_TRUE(game->canTap("Level5/Button"));
    // One level less than above and the list stays shut, so no restaurant is selected.
    openMap({.level = 3}, {{"FromMainMenu", "false"}});
    EXPECT_FALSE(ResSceneControler::isResSelected);

    // A restaurant waiting to be opened outranks the level list. Its popup has no close button,
    // and nothing may be selected behind it.
    openMap({.restaurant = 1}, {{"FromMainMenu", "false"}, {"canUnlockNewRes", "true"}});
    EXPECT_EQ(game->textOf("KeysPopup/Title"), "New Restaurant!");
    EXPECT_EQ(game->textOf("KeysPopup/Stage/Name"), "Cakeflix");
    EXPECT_FALSE(game->see("KeysPopup/Close"));
    EXPECT_FALSE(ResSceneControler::isResSelected);
}

TEST_F(MapTest, AWelcomeGiftComesAgainUntilItIsClaimedAndThenAsksForAReview) {
    openMap({.level = 2}, {{"gifted", 0}},
            {.settings = {.storePageUrl = "https://store.example/game"}});
    // Leaves without claiming. The gift must survive both a restart and another visit, and be paid
    // only on the claim.
    game->relaunch();
    revisit();
    // Read just before the claim, so the check holds for the 25 gems of the gift whatever the save
    // started with.
    const int gems = prefs().getInt(SharedPreferences::diamondsCount);
    press("WelcomeGift/Claim");
    EXPECT_EQ(prefs().getInt(SharedPreferences::diamondsCount), gems + 25);
    EXPECT_TRUE(game->canTap("Level3/Button"));
    // The store page opens only after things have come to rest, so the list of opened addresses is
    // read after this wait.
    settle();
    EXPECT_EQ(game->opener.urls, std::vector<std::string>{"https://store.example/game"});
    revisit();
    EXPECT_FALSE(game->see("WelcomeGift/BG"));
}

TEST_F(MapTest, TheChallengeButtonCountsTheDayDown) {
    openMap({.level = 4});
    // The button appears from level index 5 on, so 4 is the last save without it.
    EXPECT_FALSE(game->see("LeftButtons/Challenge"));
    openMap({.level = 5});
    const std::string before = game->textOf("Challenge/Label");
    game->run(2);
    // Compares texts, not numbers: clock texts of equal width sort in the order of the times they
    // show.
    EXPECT_LT(game->textOf("Challenge/Label"), before);

    // 3723 seconds are 1 h 2 min 3 s and 725 are 12 min 5 s; hours and then minutes vanish when
    // they are zero.
    EXPECT_EQ(countdownText(3723), "01:02:03");
    EXPECT_EQ(countdownText(725), "12:05");
    EXPECT_EQ(countdownText(5), "05");
}

TEST_F(MapTest, TheChallengeButtonComesBackWithTheDateButNeverFlashesWithoutChallenges) {
    openMap({.level = 5});
    const Ref<SceneObject> button = Scene::find("LeftButtons/Challenge");
    const auto isShown = [&] { return button->isActive(); };
    // An unconfirmed date hides the button on the next frame, and the game must bring it back
    // without help from the test.
    GameTimeManager::isTimeOk = false;
    game->step();
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(game->runUntil(isShown, 11));
    DailyChallengeSystem::instance->challengesAwailable = false;
    game->step();
    // Waits more than twice as long as the return above was allowed to take, so a button that
    // flashes up at a later date check would be caught.
    EXPECT_FALSE(game->runUntil(isShown, 25));
}

TEST_F(MapTest, TheDevelopersButtonsShowOnlyWhileTesting) {
    openMap({});
    EXPECT_FALSE(game->see("TestGems"));
    GameTimeManager::instance->testing = true;
    // The buttons are looked for after a new visit, because the flag was changed while the map was
    // already open.
    revisit();
    press("TestGems");
    press("TestCoins");
    EXPECT_EQ(game->textOf("TopBar/Gems/Label"), "20");
    EXPECT_EQ(game->textOf("TopBar/Coins/Label"), "1000");
    // Sets the level for the test handler first, since the call on the next line takes no argument
    // and has to find it in this field.
    MedilManger::instace->tesst = 7;
    MedilManger::instace->test();
    EXPECT_EQ(prefs().getInt(SharedPreferences::HighestLevelUnlocked), 7);
}

using LevelListTest = MapTest;

TEST_F(LevelListTest, ShowsTheCurrentLevelWhereverItLiesAndOpensNoLockedOne) {
    // Covers the start, the middle and the end of a list of 40. 38 is the last index that still
    // has a locked level after it, the one behind button 40.
    for (const int level : {0, 18, 38}) {
        openMap({.restaurant = 0, .level = level});
        press("Land/Diner");
        EXPECT_EQ(game->textOf("KeyCard/ProgressBar/Label"), fmt::format("{}/40", level));
        // Indexes start at 0 and buttons at 1, so the current level is at level + 1 and the first
        // locked one at level + 2.
        EXPECT_TRUE(game->see(fmt::format("Level{}/Hand/Glove", level + 1)));
        press(fmt::format("Level{}/Button", level + 2));
        EXPECT_FALSE(game->see("LevelPopup/BG"));
        press(fmt::format("Level{}/Button", level + 1));
        EXPECT_EQ(game->textOf("LevelPopup/Title"), fmt::format("Level: {}", level + 1));
    }
}

TEST_F(LevelListTest, ALevelIsBookedToItsOwnRestaurantAfterTheKeysPopupNamedAnother) {
    openMap({.restaurant = 1, .level = 2});
    // Selects restaurant 6 although the save has reached restaurant 1, so that two restaurants
    // compete for the level started below.
    ResSceneControler::Instance->SelectRestaurant(6, false);
    press("TopBar/Keys");
    press("KeysPopup/Main");
    press("Level14/Button");
    // Keeps the limit shown in the popup, to compare it with the one the kitchen really uses after
    // the scene change.
    const int limit = TargetHandler::time;
    EXPECT_EQ(game->textOf("LevelPopup/Limit/Amount"), std::to_string(limit));
    press("LevelPopup/Start");
    ASSERT_TRUE(game->runUntilScene("6-Hamburger-Restaurant"));
    // The same restaurant in two numberings: 6 is its id and 0 its place in the unlock order.
    // Button 14 stands for level 13.
    EXPECT_EQ(ResSceneControler::resID, 6);
    EXPECT_EQ(ResSceneControler::resIndex, 0);
    EXPECT_EQ(NewLevelPopup::resLevel, 13);
    EXPECT_EQ(MainGameController::Limit, limit);
}

TEST_F(LevelListTest, WithoutALifeALevelOffersLivesInstead) {
    // The launch mark is needed here, since a first launch would fill the lives up to five.
    openMap({}, {{"Lauched", 1}, {"Lifes", 0}});
    press("Land/Bakery");
    press("Level1/Button");
    EXPECT_TRUE(game->see("NoLifePopup/BG"));
    EXPECT_FALSE(game->see("LevelPopup/BG"));
}

TEST_F(LevelListTest, ThePopupHangsTheKeyOnItsStarUntilItIsWon) {
    // With one tier won, the first star is lit and the key still hangs on the second, the star
    // that earns it.
    openMap({.level = 10, .tier = 1});
    press("Land/Bakery");
    press("Level11/Button");
    EXPECT_TRUE(game->see("Star1/Lit"));
    EXPECT_TRUE(game->see("Star2/Key"));

    press("LevelPopup/Close");
    // The popup is closed before the state changes and opened again afterwards, so that it draws
    // its stars from the new value. State 4 lights the third star.
    prefs().setInt(SharedPreferences::levelState(6, 10), 4);
    press("Level11/Button");
    EXPECT_TRUE(game->see("LevelPopup/Star3/Lit"));
    EXPECT_FALSE(game->see("Star2/Key"));
}

TEST_F(LevelListTest, ANewKeyFliesToTheCounterOnce) {
    // Marks key 1 as won but not yet shown. The first opening of the list plays the flight and
    // must record it, or the second would repeat it.
    openMap({.level = 2}, {{"isKeyAnimated1", "false"}});
    press("Land/Bakery");
    EXPECT_TRUE(game->see("FlyingKey"));
    press("LevelList/Close");
    press("Land/Bakery");
    EXPECT_FALSE(game->see("FlyingKey"));
}

// The parameter is the screen size, which each case hands to openMap and later uses as the area
// the shade has to fill.
class MapUnderPopupsTest : public MapTest, public ::testing::WithParamInterface<Vec2> {};

/// The map's buttons and the badges on them lie under the shade of each popup, on each shape of
/// screen: none is painted after it, and it covers the whole screen.
TEST_P(MapUnderPopupsTest, EveryPopupDimsTheButtonsAndTheirBadges) {
    const std::pair<std::string_view, std::string_view> doors[] = {
        {"LeftButtons/Daily", "DailyRewardPopup"}, {"Land/Bakery", "LevelList"},
        {"Tray/Settings", "SettingPopup"},         {"RightButtons/Shop", "Store"},
        {"RightButtons/Recipes", "RecipeList"},
    };
    for (const auto& [button, popup] : doors) {
        SCOPED_TRACE(popup);
        openMap({.level = 8}, {{"RecipeAwailableToView", "true"}}, {.size = GetParam()});
        // Gives the achievements one reward to collect, so their marker shows. The recipe flag in
        // the save does the same for the book, and settle lets both appear.
        AchievementPopup::CollectableAchievements = 1;
        settle();
        press("OptionsMenu/Menu");
        // Collected before the popup opens, while the objects can still be seen. The pointers
        // serve to find the same objects again in the drawing order.
        std::vector<const SceneObject*> below;
        for (const char* path : {"OptionsMenu/Menu", "OptionsMenu/Menu/Marker",
                                 "RightButtons/Recipes/Marker", "Tray/Achievements/Marker"}) {
            const auto seen = game->see(path);
            ASSERT_TRUE(seen) << path;
            below.push_back(seen->object.get());
        }
        press(button);

        // One snapshot serves for both searches, because positions can be compared only within the
        // same list. An earlier place in it is painted earlier and so lies underneath.
        const Stage stage = Stage::current();
        const auto& places = stage.places();
        const auto isShade = [&](const Placed& place) {
            // Dimmers may belong to several windows, so the parent's name picks the one of the
            // popup just opened.
            return place.object->name == "Dimmer" && place.object->parent()->name == popup;
        };
        const auto shade = std::ranges::find_if(places, isShade);
        ASSERT_NE(shade, places.end());
        // The clip is applied after the transform to the screen, which leaves the part of the
        // shade that is really painted.
        const Rect shaded = shade->toScreen.bounds(shade->rect).intersection(shade->clip);
        const float pixel = 1;
        // Allows less than one pixel of rounding at each edge: on 1334x750 the shade must start
        // before 1 and reach beyond 1333 and 749.
        EXPECT_TRUE(glm::all(glm::lessThan(shaded.min, Vec2{pixel})) &&
                    glm::all(glm::greaterThan(shaded.max, GetParam() - pixel)));
        for (const SceneObject* object : below) {
            const auto found = std::ranges::find(places, object, &Placed::object);
            // Opening the recipes takes the badge off them.
            if (found == places.end()) continue;
            // Both are iterators into the same list, so less-than means painted before the shade
            // and hence dimmed by it.
            EXPECT_LT(found, shade) << object->name << " in " << object->parent()->name;
        }
    }
}

// Runs everything on a wide screen and on a 4:3 one, where a shade sized for the other shape would
// leave strips uncovered.
INSTANTIATE_TEST_SUITE_P(OnA, MapUnderPopupsTest,
                         ::testing::Values(Vec2{1334, 750}, Vec2{1024, 768}));

} // namespace
} // namespace skillet
