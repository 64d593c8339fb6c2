/*
 * Runs a panel of four booster slots from one table, whose order is also the index into every
 * scene list and state array. Showing the panel empties the report list, starts the routine that
 * opens the slots, and marks the boosters that are already chosen. A press runs through
 * SelectBooster to setChosen, which moves the stock through BoosterChoice, and then to showChosen,
 * which updates the tick and the report list. On each update a ticked slot whose booster is no
 * longer held is freed. Hiding the panel sends the report list and settles what a running level
 * took.
 */
#include "frontend/boosters/BoostersControl.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "frontend/boosters/BoosterChoice.h"
#include "frontend/boosters/BoostersInfoScript.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/map/ResSceneControler.h"
#include "level/MainGameController.h"
#include "level/PauseManager.h"
#include "services/analytics/TrackAnalytics.h"
#include "services/shop/StoreManager.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

// A row's position is its slot, so reordering the rows means reordering the panel's scene lists
// too. The digits in a name are not the slot: "Booster04" is slot 0 and "Booster01" is slot 3.
struct Slot {
    std::string_view name;
    Booster kind;
    std::string_view reportedAs;
    int opensAtLevel;
    std::string_view ordinalInLog;
};

// clang-format off
constexpr std::array<Slot, BoostersControl::slotCount> slots{{
    {"Booster04", Booster::AutoServe,    "AutoServe",    GameData::ASUnlockLevel,        "1st"},
    {"Booster03", Booster::DoubleCredit, "DoubleCredit", GameData::DCUnlockLevel,        "3rd"},
    {"Booster02", Booster::FastCook,     "FastCook",     GameData::FCUnlockLevel,        "2st"},
    {"Booster01", Booster::BurnProof,    "BurnProof",    GameData::BPBoosterUnlockLevel, "1st"},
}};
// clang-format on

bool isUnlocked(const Slot& slot) {
    // The bound is inclusive: a booster that opens at level 5 is open with hUL at 5 and shut at 4.
    return NewLevelPopup::hUL >= slot.opensAtLevel;
}

bool isChosen(const Slot& slot) {
    return prefs().isSet(BoosterChoice::flagOf(slot.kind));
}

bool isLevelRunning() {
    return MainGameController::Instance && !MainGameController::gameIsFinished;
}

/// Auto-serve chosen before the level no longer has a flag once the level runs it.
bool servesAlready(const Slot& slot) {
    // isLevelRunning has to come before the read of AutoServe, because it also proves that
    // Instance is set.
    return slot.kind == Booster::AutoServe && isLevelRunning() &&
           MainGameController::Instance->AutoServe;
}

// Without a PauseManager the shop opens through the map's controller, and on a paused level
// through the game's own. On a level that is not paused, nothing opens.
void openBoosterShop() {
    if (!PauseManager::Instance) {
        ResSceneControler::Instance->OpenSpecificStore(StoreManager::boostersTab);
    } else if (PauseManager::Instance->isPaused) {
        MainGameController::Instance->OpenStore();
        StoreManager::Instance->OpenSelectedStore(StoreManager::boostersTab);
    }
}

} // namespace

void BoostersControl::describe(Fields& fields) {
    FIELD(isPause);
    FIELD(LevelNumber);
    REQUIRED(tick);
    REQUIRED(locks);
    REQUIRED(bNums);
    REQUIRED(bImgs);
    REQUIRED(bButtons);
    REQUIRED(infoPopup);
    OPERATION(SelectBooster);
    OPERATION(ShowInfo);
}

void BoostersControl::check() const {
    for (const std::size_t size :
         {tick.size(), locks.size(), bNums.size(), bImgs.size(), bButtons.size()}) {
        // The loops over the slots index these lists without a bounds check, so a short list has
        // to be refused here.
        if (size != slotCount) throw ValueError("each list of a booster panel needs four entries");
    }
}

void BoostersControl::onEnable() {
    usedBoosters.clear();
    // LevelNumber is an optional field, hence the test. The level counts from zero, so 0 reads
    // "Level: 1".
    if (isPause && LevelNumber)
        LevelNumber->text = fmt::format("Level: {}", NewLevelPopup::resLevel + 1);
    start(openSlots());
    markCommitted();
}

void BoostersControl::onUpdate() {
    // Leaving the game drops a choice that waits for its level, and gives the booster back: the
    // slot is then free to be chosen again, whichever showing chose it.
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        // Releasing also takes the booster off the report list, so a dropped choice is not
        // reported when the panel hides.
        if (tick[slot]->isActive() && !isHeld(slot)) release(slot);
    }
}

void BoostersControl::onDisable() {
    // The list holds this showing's choices alone, so boosters that were fixed from the start are
    // not reported a second time.
    if (usedBoosters.empty()) return;
    TrackAnalytics::MetricaAnalyticsBooster(usedBoosters);
    // What the pause panel took can no longer be undone, so the running level has used it.
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        // Both tests are needed. forNextLevel is also false for a slot that was never chosen, and
        // a choice that waits for its level counts as used only in BoosterChoice::levelStarts.
        if (!forNextLevel.at(slot) && std::ranges::count(usedBoosters, slots.at(slot).reportedAs))
            BoosterChoice::keptByLevel();
    }
}

// The unlocked level may still be 0, meaning unknown, when the panel appears. The slots are then
// opened later, after markCommitted has run, and `fixed` keeps the buttons it hid from coming
// back.
Routine BoostersControl::openSlots() {
    if (NewLevelPopup::hUL == 0) AWAIT(Wait::until([] { return NewLevelPopup::hUL != 0; }));
    Log::info("hul boosters is {}", NewLevelPopup::hUL);
    // The count starts at the second row, so auto-serve is left out and the logged number is 3 at
    // most.
    Log::info("boosters amount is {}", std::count_if(slots.begin() + 1, slots.end(), isUnlocked));
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const bool isOpen = isUnlocked(slots.at(slot));
        locks[slot]->setActive(!isOpen);
        bNums[slot]->setActive(isOpen);
        bImgs[slot]->setActive(isOpen);
        bButtons[slot]->object()->setActive(isOpen && !fixed.at(slot));
    }
}

void BoostersControl::markCommitted() {
    const bool levelRuns = isLevelRunning();
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const bool isAutoServe = slots.at(slot).kind == Booster::AutoServe;
        // A panel that is shown again may find its earlier choice used up or dropped.
        const bool isCommitted = isChosen(slots.at(slot)) || servesAlready(slots.at(slot));
        if (!isCommitted) chosen.at(slot) = false;
        // While a level runs, each chosen booster is committed. Between levels, auto-serve is the
        // exception. SelectBooster refuses to undo a committed slot.
        committed.at(slot) = isCommitted && (levelRuns || !isAutoServe);
        fixed.at(slot) = isCommitted;
        tick[slot]->setActive(isCommitted);
        bButtons[slot]->interactable = !isCommitted;
        if (!isCommitted) continue;
        bButtons[slot]->object()->setActive(false);
        Log::error("{} Booster is Deselected", slots.at(slot).ordinalInLog);
    }
}

void BoostersControl::SelectBooster(std::string_view buttonName) {
    AudioController::click(object());
    const auto* row = std::ranges::find(slots, buttonName, &Slot::name);
    if (row == slots.end()) return;
    // The distance from the first row is the slot: "Booster02" is found in the third row and gives
    // 2.
    const auto slot = static_cast<std::size_t>(row - slots.begin());

    const int count = prefs().getInt(Keys::booster(row->kind));
    // An earlier choice is looked at before the stock, so a second press undoes it even when it
    // took the last booster. The flag test below keeps a second one from being paid for while the
    // first is still set.
    if (chosen.at(slot)) {
        if (!committed.at(slot)) setChosen(slot, false);
    } else if (count > 0 && !isChosen(*row)) {
        if (row->kind == Booster::BurnProof) Log::info("booster cont is {}", count);
        setChosen(slot, true);
    } else {
        openBoosterShop();
        if (row->kind == Booster::FastCook) Log::info("Dont Have Booster");
    }
}

void BoostersControl::setChosen(std::size_t slot, bool choose) {
    const Slot& row = slots.at(slot);
    if (choose) {
        // Noted at the moment of choosing, because the undo has to know which kind of choice it
        // was. With 3 in stock, choosing leaves 2 and undoing brings back 3.
        forNextLevel.at(slot) = !isLevelRunning();
        BoosterChoice::take(row.kind, forNextLevel.at(slot));
    } else if (!forNextLevel.at(slot) || BoosterChoice::isWaiting(row.kind)) {
        // A waiting choice that was dropped meanwhile has been given back already.
        BoosterChoice::giveBack(row.kind);
    }
    showChosen(slot, choose);
    if (row.kind == Booster::AutoServe && !choose && PauseManager::Instance)
        MainGameController::Instance->AutoServeCheckInverse();
}

bool BoostersControl::isHeld(std::size_t slot) const {
    const Slot& row = slots.at(slot);
    // One chosen on the pause panel is the running level's, flag or not.
    return isChosen(row) || servesAlready(row) || (chosen.at(slot) && !forNextLevel.at(slot));
}

// Moves no stock. It resets only what the panel shows and remembers, so the slot can be chosen
// again.
void BoostersControl::release(std::size_t slot) {
    showChosen(slot, false);
    committed.at(slot) = false;
    fixed.at(slot) = false;
    bButtons[slot]->interactable = true;
    // Until the level is known, the slots wait to be opened.
    if (NewLevelPopup::hUL != 0) bButtons[slot]->object()->setActive(isUnlocked(slots.at(slot)));
}

void BoostersControl::showChosen(std::size_t slot, bool choose) {
    const Slot& row = slots.at(slot);
    chosen.at(slot) = choose;
    tick[slot]->setActive(choose);
    if (choose) {
        usedBoosters.emplace_back(row.reportedAs);
    } else {
        // Erasing a name that is not in the list does nothing, so release can also free a slot
        // chosen in an earlier showing.
        std::erase(usedBoosters, row.reportedAs);
    }
    if (row.kind == Booster::AutoServe) B4Selected = choose;
}

void BoostersControl::ShowInfo(int boosterId) {
    AudioController::click(object());
    Scene::instantiate(infoPopup)->get<BoostersInfoScript>()->ShowBoosterInfo(boosterId);
}

} // namespace skillet
