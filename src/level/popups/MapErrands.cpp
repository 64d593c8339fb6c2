/*
 * Decides after a win whether the player has to return to the map. Saved flags for pending map
 * events are checked first, then the end of a restaurant, and last a table of tutorials tied to
 * single levels. Levels count from zero.
 */
#include "level/popups/MapErrands.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

/// A tutorial that follows a global level. It is due while its flag reads `dueWhen`.
struct Errand {
    int level;
    Keys::Key flag;
    bool dueWhen = false;
    // What the flag counts as when it was never saved. The challenge tutorial after level 4 is
    // thus due by default, until its flag is saved as false.
    bool whenMissing = false;
};

// Levels 12 and 24 share a flag, so the second is due only if the first left it unset.
constexpr Errand errands[] = {
    {1, Keys::TutLevelScreen[8]},
    {2, Keys::isUpgradeTutCompleted},
    {4, Keys::CanShowChallengeTut, true, true},
    {5, Keys::TutLevelScreen[5]},
    {8, Keys::TutLevelScreen[27]},
    {11, Keys::TutLevelScreen[4]},
    {12, Keys::TutLevelScreen[6]},
    {13, Keys::TutLevelScreen[18]},
    {15, Keys::TutLevelScreen[7]},
    {22, Keys::TutLevelScreen[17]},
    {24, Keys::TutLevelScreen[6]},
    {34, Keys::TutLevelScreen[16]},
};

} // namespace

bool GetCanReturn(int wonLevel) {
    Log::error("level num gamewin is {}", wonLevel);
    if (wonLevel == 0 || prefs().isSet(Keys::NewResUnlocked) ||
        prefs().isSet(Keys::CanShowFirstMedalMissingTutorial) ||
        prefs().isSet(Keys::canShowMedalTutorial))
        return true;
    if (prefs().isSet(Keys::HasGameEnded) && !prefs().isSet(Keys::EndGamePopupDisplayed))
        return true;

    const int levelsSoFar = GameData::LevelsNumByRes.at(GameData::positionOfGlobalLevel(wonLevel));
    // The counts add up over restaurants: with 40 levels so far, level 39 is the last, and going
    // on takes 40 keys. This answer is final, so the table below is not consulted for such a
    // level.
    if (wonLevel + 1 == levelsSoFar)
        return prefs().getInt(Keys::Keys) < levelsSoFar || levelsSoFar == GameData::totalLevels;

    return std::ranges::any_of(errands, [&](const Errand& errand) {
        return errand.level == wonLevel &&
               prefs().isSet(errand.flag, errand.whenMissing) == errand.dueWhen;
    });
}

} // namespace skillet
