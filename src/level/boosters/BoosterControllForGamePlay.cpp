/*
 * Runs the two in-level booster buttons from one table, whose rows tie a button to its stock,
 * unlock level, in-use flag and effect. Creation walks the table in step with the panel's
 * children, and each update redraws the buttons and stocks from the saved preferences. A press
 * finds its row by name, raises the flag and starts the effect on the level. The next update then
 * sees the flag and disables the button.
 */
#include "level/boosters/BoosterControllForGamePlay.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "frontend/levels/NewLevelPopup.h"
#include "level/MainGameController.h"
#include "services/analytics/TrackAnalytics.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

struct LevelBooster {
    std::string_view button;
    Booster kind;
    int unlockLevel;
    Keys::Key inUse;
    std::string_view reportedAs;
    // Called on the running level without arguments, so a new effect has to be a member of this
    // exact shape.
    void (MainGameController::*effect)();
};

/// In the order of the panel's children.
constexpr std::array<LevelBooster, 2> levelBoosters{{
    {"sB1", Booster::Candy, GameData::CandyBoosterUnlockLevel, Keys::isCandiesSelected, "Candies",
     &MainGameController::FreezeCustomerPatience},
    {"sB2", Booster::Cupcake, GameData::CCBoosterUnlockLevel, Keys::isCupCakeSelected, "Cupcakes",
     &MainGameController::FillCustomerPatience},
}};

} // namespace

void BoosterControllForGamePlay::describe(Fields& fields) {
    FIELD(gameplayBoosterPanel);
    REQUIRED(candyClock);
    OPERATION(SelectBooster);
}

void BoosterControllForGamePlay::check() const {
    // Falls back to this object just as onCreate does, so the check looks at the children that
    // will really be used.
    const SceneObject* panel = gameplayBoosterPanel ? gameplayBoosterPanel.get() : object();
    for (int place = 0; place < std::ssize(levelBoosters); ++place) {
        const Ref<SceneObject> button = panel->child(place);
        if (!button || !button->get<Button>() || !button->getInChildren<Text>())
            throw ValueError(
                "the panel's first two children must be buttons with a text for the stock");
    }
}

void BoosterControllForGamePlay::onCreate() {
    instance = this;
    if (!gameplayBoosterPanel) gameplayBoosterPanel = object();
    for (const LevelBooster& booster : levelBoosters) {
        // The number of buttons stored so far is the index of the next child: 0 for "sB1", then 1
        // for "sB2". It has to be read before the push below.
        const Ref<SceneObject> button =
            gameplayBoosterPanel->child(static_cast<int>(buttons.size()));
        // Reaching the unlock level exactly is enough. A locked button is hidden but still stored,
        // so that the lists keep the same indexes as the table.
        button->setActive(NewLevelPopup::hUL >= booster.unlockLevel);
        buttons.push_back(button->get<Button>());
        stocks.push_back(button->getInChildren<Text>());
    }
}

void BoosterControllForGamePlay::onUpdate() {
    candyClock->setActive(prefs().isSet(Keys::isCandiesSelected));
    for (std::size_t place = 0; place < levelBoosters.size(); ++place) {
        const LevelBooster& booster = levelBoosters.at(place);
        // Only the in-use flag disables a button. With a stock of 0 it can still be pressed, and
        // SelectBooster turns the press down.
        buttons.at(place)->interactable = !prefs().isSet(booster.inUse);
        stocks.at(place)->setNumber(prefs().getInt(Keys::booster(booster.kind)));
    }
}

void BoosterControllForGamePlay::SelectBooster(std::string_view buttonName) {
    AudioController::click();
    const auto* booster = std::ranges::find(levelBoosters, buttonName, &LevelBooster::button);
    // An unknown name gives end(), which must be ruled out before the row is read below.
    if (booster == levelBoosters.end() || !MainGameController::isInPlay()) return;
    // A press can arrive before onUpdate has disabled the button, so the flag is tested here as
    // well.
    if (prefs().getInt(Keys::booster(booster->kind)) <= 0 || prefs().isSet(booster->inUse)) return;
    // Raised before the effect runs, so the effect already finds its booster marked as in use.
    prefs().setFlag(booster->inUse);
    std::invoke(booster->effect, *MainGameController::Instance);
    prefs().increment(Keys::C_UseBooster);
    TrackAnalytics::MetricaAnalyticsBooster({std::string(booster->reportedAs)});
}

} // namespace skillet
