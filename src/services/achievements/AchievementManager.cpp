/*
 * Runs one waiting routine per achievement, started on the first frame. Each waits until the saved
 * counter reaches the running tier's target, marks the reward, raises the popup's count and ends.
 * The popup calls `watch` again after a reward is collected, which starts the wait for the next
 * tier.
 */
#include "services/achievements/AchievementManager.h"

#include "engine/draw/Text.h"
#include "services/achievements/AchievementPopup.h"

namespace skillet {
namespace {

constexpr float bannerSeconds = 2;

} // namespace

SavedKey AchievementManager::GetStringById(int id) {
    return Achievement::withId(id).counter;
}

void AchievementManager::describe(Fields& fields) {
    REQUIRED(achivBaner);
    REQUIRED(bannerTitle);
}

void AchievementManager::onCreate() {
    if (instance) {
        setEnabled(false);
        object()->destroy();
        return;
    }
    instance = this;
    Scene::keepAcrossScenes(object());
}

void AchievementManager::onFirstFrame() {
    for (int id = 1; id <= Achievement::count; ++id) watch(id, false);
}

void AchievementManager::watch(int achivId, bool updateUI) {
    start(CheckMyStatus(achivId, updateUI));
}

Routine AchievementManager::CheckMyStatus(int achivId, bool updateUI) {
    AWAIT(Wait::endOfFrame());
    const Achievement& achievement = Achievement::withId(achivId);
    Log::info("Achievement Level is: {}", achievement.tiersCollected());
    if (achievement.isFinished()) co_return;
    const SavedKey counter = GetStringById(achivId);
    const int target = achievement.target();
    // Ends without a long wait if the counter is already there. A reward left over from an earlier
    // run is thus counted again, which rebuilds `CollectableAchievements` from the 0 it starts
    // each run with.
    AWAIT(Wait::until([counter, target] { return prefs().getInt(counter) >= target; }));
    achievement.markReached();
    ++AchievementPopup::CollectableAchievements;
    announce(achievement);
    if (updateUI && AchievementPopup::Instance)
        AchievementPopup::Instance->SetAchievemntUI(achivId);
}

void AchievementManager::announce(const Achievement& achievement) {
    bannerTitle->text = achievement.title;
    achivBaner->setActive(true);
    start(HideBanner());
}

Routine AchievementManager::HideBanner() {
    AWAIT(Wait::seconds(bannerSeconds));
    achivBaner->setActive(false);
}

} // namespace skillet
