/*
 * Plays the intro panel by panel and then hands over to the loading of the first level.
 * ContinueStory sends the current panel out, the animator calls ChangeStory to bring in the next,
 * and Continue starts that panel's own animation. The index id moves only in ChangeStory, so
 * everything before that call still refers to the outgoing panel. The ending and the skip button
 * meet in PrepareForFirtTime, which lets only the first of them through.
 */
#include "tutorials/story/StoryHandler.h"

#include "core/SharedPreferences.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/title/FirstLevel.h"

#include <array>

namespace skillet {
namespace {

constexpr float openingSeconds = 1;
constexpr float slideInSeconds = 0.5f;
constexpr float finaleSeconds = 1.7f;
constexpr float farewellSeconds = 0.6f;
constexpr float secondsBeforeSkip = 22;

/// How the background changes as each panel goes out.
constexpr std::array<std::string_view, 6> backgroundChanges{"1=>2", "2=>3", "3=>4", "", "5=>6", ""};

void animate(const SceneObject& object) {
    object.get<Animator>()->setEnabled(true);
}

} // namespace

void StoryHandler::describe(Fields& fields) {
    REQUIRED(Stories);
    REQUIRED(BgChange);
    REQUIRED(LS);
    REQUIRED(LS2);
    REQUIRED(SkipBtn);
    OPERATION(ChangeStory);
    OPERATION(SkipEnable);
    OPERATION(SkipStoryNow);
}

void StoryHandler::check() const {
    // The panel count has to match the table, because id indexes both.
    if (Stories.size() != backgroundChanges.size()) throw ValueError("the story has six panels");
    if (!object()->get<Animator>()) throw ValueError("its object needs an Animator");
    object()->get<Animator>()->require({"S1", "S2", "EndStory"});
    for (const std::string_view change : backgroundChanges) {
        if (!change.empty()) BgChange->require({change});
    }
}

Routine StoryHandler::StartStory() {
    Stories.at(id)->setActive(true);
    AWAIT(Wait::seconds(openingSeconds));
    animate(*Stories.at(id)->child(0));
}

void StoryHandler::SkipEnable() {
    after(Wait::seconds(secondsBeforeSkip), [this] { SkipBtn->interactable = true; });
}

void StoryHandler::ContinueStory() {
    object()->get<Animator>()->play("S2");
    // Indexed by the panel that is leaving, as id has not moved yet: leaving the first panel (id
    // 0) plays "1=>2". An empty entry, as for id 3, keeps the background.
    if (!backgroundChanges.at(id).empty()) BgChange->play(backgroundChanges.at(id));
}

void StoryHandler::ChangeStory() {
    // Keeps ++id within Stories when the animator calls this again after the last panel.
    if (isLastPanel()) return;
    Stories.at(id)->setActive(false);
    Stories.at(++id)->setActive(true);
    object()->get<Animator>()->play("S1");
    start(Continue());
}

Routine StoryHandler::Continue() {
    AWAIT(Wait::seconds(slideInSeconds));
    if (!isLastPanel()) {
        animate(*Stories.at(id)->child(0));
        co_return;
    }
    // The last panel ends by itself: 0.5 seconds after it came in the finale starts, 1.7 seconds
    // later the panel's own animator, and 0.6 seconds after that the loading, 2.8 seconds in all.
    object()->get<Animator>()->play("EndStory");
    AWAIT(Wait::seconds(finaleSeconds));
    animate(*Stories.at(id));
    AWAIT(Wait::seconds(farewellSeconds));
    ContinueBtnPressed();
}

void StoryHandler::ContinueBtnPressed() {
    PrepareForFirtTime(*LS);
}

void StoryHandler::SkipStoryNow() {
    LS2->object()->setActive(true);
    PrepareForFirtTime(*LS2);
}

void StoryHandler::PrepareForFirtTime(LoadingScript& loadingScreen) {
    // The story runs on behind the loading screen of a skip, and may reach its ending there.
    if (LoadingScript::isLeavingScene()) return;
    prefs().setFlag(SharedPreferences::isStoryFinished);
    // The target scene is named before the loading screen is enabled, so the screen finds it set
    // from its first moment.
    LoadingScript::SceneToBeLoaded = "6-Drumstick-Restaurant";
    loadingScreen.setEnabled(true);
    start(prepareFirstLevel());
}

} // namespace skillet
