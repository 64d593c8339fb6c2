/*
 * Turns saved progress into rows of level slots when enabled and tears them down when disabled.
 * The key count, the tutorial hand and the scrolling read the slots that buildRows collects, so
 * the build comes before them. Two routines then wait on flags: one answers the saved
 * FindKeyPressed flag by scrolling to a slot whose key is missing, the other starts the key
 * animation once ispopupLoaded is set. Choosing a level stores it in the class-wide fields and
 * opens the description popup if a life is available.
 */
#include "frontend/levels/NewLevelPopup.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "frontend/keys/MedalAnimator.h"
#include "frontend/levels/LevelButtonConfig.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/lives/InitScript.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "frontend/widgets/PopupReferences.h"
#include "tutorials/map/SlabHandTut.h"
#include "tutorials/map/TutorialLevelScreen.h"

#include <algorithm>

namespace skillet {
namespace {

using Pref = SharedPreferences;

constexpr int levelsPerRow = 4;
enum Icon { lockedIcon, openIcon, currentIcon, iconCount };

constexpr float secondsBeforePositioning = 0.1f;
constexpr float secondsBeforeKeyFlight = 0.2f;
constexpr float secondsBeforeFirstTip = 0.7f;

int firstRestaurantState(int level) {
    return LevelProgress::state(GameData::FirstRestaurantIndex, level);
}

// Runs its body once per save, because lockAllLevels sets the preference tested here. That pass
// also closes the second level, so a player who has already won the first gets it opened again.
void lockLevelsOnce() {
    if (prefs().getInt(Pref::RestLevelsInitiallyLocked) != 0) return;
    LevelProgress::lockAllLevels();
    if (firstRestaurantState(0) > 0 && prefs().isSet(Pref::firstLevelWon)) {
        LevelProgress::setState(GameData::FirstRestaurantIndex, 1, LevelProgress::open);
    }
}

} // namespace

void NewLevelPopup::describe(Fields& fields) {
    REQUIRED(levelSlabBarPref);
    REQUIRED(levelDescpPopup);
    REQUIRED(levelStateIcons);
    REQUIRED(restuName);
    REQUIRED(findBtnTxt);
    REQUIRED(progressBar);
    REQUIRED(scrollerView);
    OPERATION(FindBtnPressed);
    OPERATION(CloseThisPopup);
    OPERATION(PlayBtnSound);
}

void NewLevelPopup::check() const {
    if (levelStateIcons.size() != iconCount)
        throw ValueError("levelStateIcons needs three pictures");
    // Child 0 is the background and slots are children 1 to 4, so a row needs at least five
    // children.
    if (levelSlabBarPref->childCount() <= levelsPerRow)
        throw ValueError("a row needs a background and four slots");
}

void NewLevelPopup::onEnable() {
    ispopupLoaded = false;
    uLSN = -1;
    restId = ResSceneControler::resID;
    resindex = ResSceneControler::resIndex;
    levelsinRes = GameData::LevelsInRestaurants.at(resindex);
    restuName->text = prefs().getString(Pref::restaurantName.at(restId));
    levelNum = hUL = prefs().getInt(Pref::HighestLevelUnlocked);
    // The locks and hUL have to be settled before buildRows, since fillSlot reads both to pick
    // each slot's look.
    lockLevelsOnce();

    buildRows();
    showKeyCount();
    // Searches from the end, so the hand goes to the row of the last slot with a missing key,
    // whereas findMissingKeys takes the first.
    const auto lastMissing = std::find_if(levelBtns.rbegin(), levelBtns.rend(),
                                          [](const auto& slot) { return slot->isKeyMissing; });
    if (lastMissing != levelBtns.rend())
        slabsAreas.at((*lastMissing)->slabNumber)->get<SlabHandTut>()->activateTut = true;

    scrollToMarkedRow();
    start(findMissingKeys());
    start(animateNewKey());
    after(Wait::seconds(secondsBeforeFirstTip), [this] { offerFirstTip(); });
}

void NewLevelPopup::onDisable() {
    for (const auto& row : slabsAreas) {
        if (row) row->destroy();
    }
    slabsAreas.clear();
    levelBtns.clear();
    ResSceneControler::isResSelected = false;
}

// The row count rounds up: ten levels give rows starting at 0, 4 and 8, and the third row fills
// two slots and hides the other two.
void NewLevelPopup::buildRows() {
    for (int first = 0; first < levelsinRes; first += levelsPerRow) {
        const Ref<SceneObject> row =
            Scene::instantiate(levelSlabBarPref.get(), levelSlabBarPref->parent());
        slabsAreas.push_back(row);
        row->setActive(true);
        for (int column = 0; column < levelsPerRow; ++column) {
            const Ref<SceneObject> slot = row->child(column + 1);
            if (first + column < levelsinRes) {
                fillSlot(*slot->get<LevelButtonConfig>(), first + column);
            } else {
                slot->setActive(false);
            }
        }
    }
}

// `level` counts from 0 within the restaurant: level 5 is named "Level6", lies in row 1 and gets
// levelIndex2 6.
void NewLevelPopup::fillSlot(LevelButtonConfig& slot, int level) {
    const int global = GameData::globalLevel(resindex, level);
    slot.object()->name = "Level" + std::to_string(level + 1);
    slot.slabNumber = level / levelsPerRow;
    slot.m_anim = object()->get<MedalAnimator>();
    slot.levelIndex = global;
    slot.levelIndex2 = level + 1;
    slot.levelBtn->onClick.listen(this, [this, global] { SelectedLevel(global); });
    levelBtns.emplace_back(&slot);

    const int state = LevelProgress::state(restId, level);
    if (state < LevelProgress::open) {
        slot.LockThisBtn(levelStateIcons[lockedIcon]);
        return;
    }
    // An open level without wins is current only if it is also the highest unlocked one. Its row
    // becomes the scroll target; without a current level uLSN stays -1 and the list scrolls to its
    // last row.
    const bool isCurrent = state == LevelProgress::open && global == hUL;
    slot.UnlockThisBtn(levelStateIcons[isCurrent ? currentIcon : openIcon], level + 1, state);
    if (isCurrent) {
        slot.popThisBtn();
        uLSN = slot.slabNumber;
    }
}

void NewLevelPopup::showKeyCount() {
    const auto keysHave = std::ranges::count_if(
        levelBtns, [](const auto& slot) { return LevelProgress::hasKey(slot->levelIndex); });
    findBtnTxt->text = fmt::format("{}/{}", keysHave, levelsinRes);
    // Without the casts this would be an integer division, and the bar would stay empty until the
    // last key: 3 of 10 has to give 0.3.
    progressBar->setFillAmount(static_cast<float>(keysHave) / static_cast<float>(levelsinRes));
}

void NewLevelPopup::scrollToMarkedRow() {
    scrollerView->centreOn(uLSN < 0 ? *slabsAreas.back() : *slabsAreas.at(uLSN));
}

void NewLevelPopup::ScrollNow() {
    // While a key search is pending the scroll is left to findMissingKeys, which clears the flag
    // before it calls this again.
    if (!prefs().isSet(Pref::FindKeyPressed)) scrollToMarkedRow();
    // Exactly one win on the replayed level and none yet on the open one after it.
    const bool wonWithoutKey =
        firstRestaurantState(MapTip::replayedLevel) == 1 &&
        firstRestaurantState(MapTip::replayedLevel + 1) == LevelProgress::open;
    if (wonWithoutKey && prefs().getInt(Pref::replayTipShown) != 1) {
        prefs().setInt(Pref::replayTipShown, 1);
        TutorialLevelScreen::Instance->ShowThisTutorial(MapTip::ReplayForKey);
    }
}

Routine NewLevelPopup::findMissingKeys() {
    AWAIT(Wait::seconds(secondsBeforePositioning));
    ispopupLoaded = true;
    ScrollNow();
    while (true) {
        AWAIT(Wait::until([] { return prefs().isSet(Pref::FindKeyPressed); }));
        // Cleared before the search, so that one press causes one search even if no key is
        // missing; left set, it would end the next wait at once.
        prefs().setFlag(Pref::FindKeyPressed, false);
        const auto missing =
            std::ranges::find_if(levelBtns, [](const auto& slot) { return slot->isKeyMissing; });
        if (missing == levelBtns.end()) continue;
        uLSN = (*missing)->slabNumber;
        (*missing)->popThisBtn();
        ScrollNow();
    }
}

Routine NewLevelPopup::animateNewKey() {
    const Ref<MedalAnimator> animator = object()->get<MedalAnimator>();
    // findMissingKeys sets this after its first delay. onEnable resets it, so the value from an
    // earlier opening does not count.
    AWAIT(Wait::until([] { return ispopupLoaded; }));
    AWAIT(Wait::realSeconds(secondsBeforeKeyFlight));
    if (animator->isMovementAvailable()) animator->moveTobar();
}

void NewLevelPopup::offerFirstTip() {
    if (!TutorialLevelScreen::isDone(MapTip::SecondLevel) &&
        firstRestaurantState(1) == LevelProgress::open && !levelDescpPopup->isActive() &&
        !TutorialLevelScreen::isTutorialActive) {
        TutorialLevelScreen::Instance->ShowThisTutorial(MapTip::SecondLevel);
    }
}

Ref<SceneObject> NewLevelPopup::buttonOf(int global) const {
    for (const auto& slot : levelBtns) {
        if (slot->levelIndex == global) return slot->levelBtn->object();
    }
    return {};
}

// With a first global level of 10, global level 12 gives 2. The result is also stored class-wide,
// although the method is const.
int NewLevelPopup::GetLevelIndex(int global) const {
    return resLevel = global - GameData::firstGlobalLevel(resindex);
}

void NewLevelPopup::SelectedLevel(int currentLevel) {
    PlayBtnSound();
    Log::info("the selected currunt level is: {}", currentLevel);
    if (prefs().getInt(Pref::LastWonLevel) != currentLevel)
        prefs().setInt(Pref::C_LevelPlayCount, 0);
    // The keys popup may have named another restaurant since the list opened.
    ResSceneControler::chooseRestaurant(restId);
    levelNum = currentLevel;
    // GetLevelIndex also sets resLevel, which the description popup shows in its title, so this
    // has to run before that popup is activated.
    if (LevelProgress::state(restId, GetLevelIndex(currentLevel), LevelProgress::open) ==
        LevelProgress::locked) {
        Log::info("level is locked");
    } else if (requireLife(object()->parent())) {
        levelDescpPopup->setActive(true);
    }
}

bool NewLevelPopup::requireLife(SceneObject* popupParent) {
    if (InitScript::Instance->GetLife() > 0 || prefs().isSet(Pref::isUnlimitedLifeActive))
        return true;
    Scene::instantiate(PopupReferences::instance->NoLifePopup, popupParent);
    return false;
}

void NewLevelPopup::FindBtnPressed() {
    PlayBtnSound();
    // Only raises the flag; the waiting findMissingKeys routine does the search and the scrolling.
    prefs().setFlag(Pref::FindKeyPressed);
}

void NewLevelPopup::CloseThisPopup() {
    PlayBtnSound();
    object()->get<PopupOpenClose>()->HandlePopup();
}

void NewLevelPopup::PlayBtnSound() {
    AudioController::click(object());
}

} // namespace skillet
