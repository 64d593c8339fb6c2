/*
 * Presents a won level: its targets, stars and rewards, and the ways onward. Creation fills in the
 * texts and asks `GetCanReturn` once whether the map must come next; if so, `returnforce` leaves a
 * single button that leads there. Otherwise the player may go on, replay or leave. Later
 * announcements, such as a new recipe or the request for a rating, wait in `whenInFront` until
 * nothing covers that button and the scene is not being left.
 */
#include "level/popups/WinPopup.h"

#include "core/GameData.h"
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Stage.h"
#include "engine/draw/Text.h"
#include "engine/input/PointerRouter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/recipes/RecipeSystem.h"
#include "frontend/title/GameStartController.h"
#include "frontend/widgets/PopupReferences.h"
#include "level/MainGameController.h"
#include "level/popups/MapErrands.h"
#include "platform/GameServices.h"
#include "services/ads/AdsHandler.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

/// In the order of `targetIcons`.
constexpr std::array<std::string_view, 6> targetCodes{"coins", "likes", "dishes",
                                                      "nlc",   "trash", "burn"};
/// By the number of stars, from one.
constexpr std::array<std::string_view, 3> praises{"Tasty!", "Scrumptious!", "Delicious!"};

constexpr float secondsBetweenStars = 0.45f;
constexpr float secondsBeforeKeyHint = 1.3f;
constexpr float secondsBeforeRecipe = 2;

std::string_view spelled(bool value) {
    return value ? "True" : "False";
}

const MainGameController& level() {
    return *MainGameController::Instance;
}

} // namespace

void WinPopup::describe(Fields& fields) {
    REQUIRED(animator);
    REQUIRED(levelNumber);
    REQUIRED(praise);
    REQUIRED(starText);
    REQUIRED(CoinsCount);
    REQUIRED(MedalCount);
    REQUIRED(recipeText);
    REQUIRED(stars);
    REQUIRED(targets);
    REQUIRED(targetIcons);
    REQUIRED(continueLabel);
    REQUIRED(MainMenuBtn);
    REQUIRED(ReplayBtn);
    REQUIRED(DoubleGemsBtn);
    REQUIRED(gemFlight);
    REQUIRED(tutorialKey);
    OPERATION(OnNextBtn);
    OPERATION(ReplayPressed);
    OPERATION(OnCrossBtn);
    OPERATION(DoubleGems);
    OPERATION(ShowLeaderBoards);
    OPERATION(OnChalk);
    OPERATION(KeyTut);
    OPERATION(ShowNewRecipePopup);
}

void WinPopup::check() const {
    // `OnCrossBtn` plays this animation, so a missing one is reported by the check and not at the
    // moment of closing.
    animator->require({"PopUpClose"});
    if (stars.size() != praises.size()) throw ValueError("stars must name three objects");
    if (targetIcons.size() != targetCodes.size())
        throw ValueError("targetIcons must name six pictures");
}

void WinPopup::onCreate() {
    instance = this;
    prefs().setFlag(Keys::isGameCompleted);
    // Levels count from zero inside and from one on screen: level 0 reads "Level 1".
    levelNumber->text = fmt::format("Level {}", level().currentResLevel + 1);
    SetTarget();
    SetRewardsCount();
    // The answer is taken once, at creation; flags that change while the popup is open do not
    // alter the buttons.
    if (GetCanReturn(level().currentLevelNum)) closeWayForward();
}

void WinPopup::onUpdate() {
    if (returnforce) Tween::punchScale(continueLabel->object(), Vec2{0.1f}, 1);
}

void WinPopup::onDisable() {
    if (AdsHandler::Instance) AdsHandler::Instance->R = false;
}

void WinPopup::SetTarget() {
    std::size_t filled = 0;
    for (const std::string& code : GameData::TargetType) {
        const auto* known = std::ranges::find(targetCodes, code);
        // An unknown code is skipped without using up a slot, so the icons stay without gaps.
        if (known == targetCodes.end()) continue;
        // Surplus targets share the last slot, where the latest icon wins: three known codes on
        // two slots go to 0, 1 and 1.
        SceneObject& slot = *targets.at(std::min(filled++, targets.size() - 1));
        slot.child(0)->get<Image>()->picture = targetIcons.at(known - targetCodes.begin());
        slot.setActive(true);
    }
}

Routine WinPopup::SetStarsEarned() {
    const int wins = prefs().getInt(Keys::levelState(level().selectdRes, level().currentResLevel));
    Log::error("Earned stars : {}", wins);
    // A win shows at least one star and at most three, whatever is saved: 0 gives one star and
    // "Tasty!", 5 gives three and "Delicious!". The clamp also keeps the index into `praises`
    // valid.
    const int earned = std::clamp(wins, 1, static_cast<int>(stars.size()));
    praise->text = praises.at(earned - 1);
    for (int star = 0; star < earned; ++star) {
        // Real seconds keep the stars coming even if the game's time stands still. With three
        // stars the praise follows after four waits, 1.8 seconds in all.
        AWAIT(Wait::realSeconds(secondsBetweenStars));
        stars.at(star)->setActive(true);
    }
    AWAIT(Wait::realSeconds(secondsBetweenStars));
    // Activating the praise also marks the end of the sequence, and `showRating` waits for exactly
    // that.
    praise->object()->setActive(true);
}

void WinPopup::SetRewardsCount() {
    const bool wonKey = MainGameController::isMedalCollected;
    Log::error("isMedalCollected is {}", spelled(wonKey));
    CoinsCount->setNumber(MainGameController::totalMoneyMade);
    starText->setNumber(level().GemsGained);
    MedalCount->setNumber(wonKey ? 1 : 0);
    // Doubling zero gems would give the player nothing for the video.
    DoubleGemsBtn->interactable = level().GemsGained > 0;
    if (wonKey && RecipeSystem::instance)
        recipeText->text = RecipeSystem::instance->GetUnlockRecipyTxt();
}

void WinPopup::closeWayForward() {
    // Besides choosing the path in `OnNextBtn`, this makes `onUpdate` pulse the remaining label.
    returnforce = true;
    MainMenuBtn->setActive(false);
    ReplayBtn->setActive(false);
    continueLabel->text = "Next";
    // The only button left moves to the middle of the panel.
    continueLabel->object()->parent()->position.x = 0;
}

void WinPopup::OnNextBtn() {
    if (returnforce) {
        Log::error("returning");
        // `OnCrossBtn` plays the click itself, so this path leaves before the click below.
        return OnCrossBtn();
    }
    AudioController::click(object());
    Log::error("not returning to level screen");
    // The last level in zero-based numbering, used for the log: a restaurant of 40 levels gives
    // 39.
    const int lastLevel = GameData::LevelsInRestaurants.at(level().resIndex) - 1;
    Log::error("Reslevel is: {} and level in this restaurant is: {}", level().currentResLevel,
               lastLevel);
    if (level().currentResLevel != lastLevel) Log::error("Reaching her");
    // The next global level may belong to the next restaurant. When that one is not open yet,
    // `GetCanReturn` has already turned the player back to the map above.
    description.show(level().currentLevelNum + 1, object()->parent());
}

void WinPopup::ReplayPressed() {
    description.show(level().currentLevelNum, object()->parent());
}

void WinPopup::OnCrossBtn() {
    AudioController::click(object());
    // Loading is requested at once, without waiting for the animation. From then on
    // `isLeavingScene` is meant to hold back the announcements of `whenInFront`.
    LoadingScript::load(ResSceneControler::sceneName);
    animator->play("PopUpClose");
}

void WinPopup::DoubleGems() {
    AdsHandler::Instance->R = true;
    // The amount is copied into the callback, because the popup may be gone when the video ends.
    AdsHandler::Instance->ShowRewardedAds([self = Ref<WinPopup>(this), gems = level().GemsGained] {
        // The reward is saved before the popup is looked for, so closing it early does not lose
        // the gems. The count grows by the gained amount once more: 5 gems add 5 and the text
        // shows 10.
        prefs().increment(Keys::diamondsCount, gems);
        if (!self) return;
        // One win can be doubled once; the button stays off after the reward.
        self->DoubleGemsBtn->interactable = false;
        self->starText->setNumber(2 * gems);
        self->gemFlight->setActive(true);
    });
}

void WinPopup::ShowLeaderBoards() {
    if (GameTimeManager::instance->isGameCentreLoggedIn)
        return platform().gameServices.showLeaderboards();
    // Without a login this press only asks for one, and does not go on to the leaderboards.
    GameStartController::LoginGC();
}

/// Only the player's first key needs explaining.
void WinPopup::KeyTut() {
    if (!MainGameController::isMedalCollected || prefs().getInt(Keys::Keys) > 1) return;
    after(Wait::seconds(secondsBeforeKeyHint), [this] { tutorialKey->setActive(true); });
}

void WinPopup::OnChalk() {
    tutorialKey->setActive(false);
}

void WinPopup::ShowNewRecipePopup() {
    if (!MainGameController::isMedalCollected) return;
    // Two waits follow each other: a fixed delay in real time, then however long it takes until
    // this popup is in front.
    after(Wait::realSeconds(secondsBeforeRecipe), [this] {
        whenInFront([] {
            if (RecipeSystem::instance) RecipeSystem::instance->ShowRecipyUnlockPopup();
        });
    });
}

void WinPopup::showRating() {
    Log::error("mgc ru is {}", spelled(level().Rateus));
    if (!level().Rateus) return;
    // The praise follows the last star; asking sooner would cover the stars as they land.
    after(Wait::until([this] { return praise->object()->isActive(); }), [this] {
        // Being in front is a second condition, so the request does not open on top of another
        // popup that covers the button.
        whenInFront(
            [] { Scene::instantiate(PopupReferences::instance->RateUsPopup, level().canvas); });
    });
}

void WinPopup::whenInFront(std::function<void()> announce) {
    // Asks what a touch at the continue button's place would hit. If that is the button itself,
    // nothing lies over it there; another object, or no target at all, means waiting on.
    const auto isInFront = [this] {
        const SceneObject* button = continueLabel->object()->parent();
        const PointerTarget* touched = PointerRouter::targetAt(
            Stage::current(), Screen::worldToScreen(button->worldPosition()));
        return touched && touched->object() == button && !LoadingScript::isLeavingScene();
    };
    // The condition is polled with no time limit, so an announcement may come long after it was
    // asked for, or not at all if the player leaves first.
    after(Wait::until(isInFront), std::move(announce));
}

} // namespace skillet
