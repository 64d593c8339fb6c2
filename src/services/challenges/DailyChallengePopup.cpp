/*
 * Builds rows from today's list and passes the taps on them to the kind's saved state or to the
 * reward popup. The rows follow the order of `activeChal`, and a row's place in it is also what
 * its reward is paid and marked by. `shownUntil_` holds the end of the day the rows were built
 * for: a change of it rebuilds them, and accepting checks it first. A tap only refreshes the rows
 * in place.
 */
#include "services/challenges/DailyChallengePopup.h"

#include "core/audio/AudioController.h"
#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "services/achievements/AchievementPopup.h"
#include "services/challenges/ChallengeConfig.h"
#include "services/challenges/ChallengeKinds.h"
#include "services/challenges/DailyChallengeSystem.h"
#include "services/challenges/RewardChallengePopup.h"

#include <algorithm>

namespace skillet {
namespace {

const DailyChallengeSystem& today() {
    return *DailyChallengeSystem::instance;
}

bool isAccepted(const Challenges& challenge) {
    return ChallengeKind::withId(challenge.PrefId).isAccepted();
}

} // namespace

void DailyChallengePopup::describe(Fields& fields) {
    REQUIRED(achivScroll);
    REQUIRED(ChallengeScroll);
    REQUIRED(achivTab);
    REQUIRED(chalTab);
    REQUIRED(chalBtn);
    REQUIRED(rowHolder);
    REQUIRED(emptyNotice);
    REQUIRED(rowTemplate);
    REQUIRED(rewardPopup);
    OPERATION(ShowChallangePanel);
}

void DailyChallengePopup::onEnable() {
    chalBtn->interactable = DailyChallengeSystem::isUnlocked();
}

// The challenge tab must be hidden here, not just emptied: ShowChallangePanel returns early when
// the tab is already active, so the next request for it would find no rows and build none.
void DailyChallengePopup::onDisable() {
    clearRows();
    showTab(false);
}

// Yesterday's rows must not accept or collect today's challenges.
void DailyChallengePopup::onUpdate() {
    if (ChallengeScroll->isActive() && shownUntil_ != today().curChalEndDate)
        SetCurrentDailyChallanges();
}

void DailyChallengePopup::ShowChallangePanel(bool show) {
    if (show == ChallengeScroll->isActive()) return;
    showTab(show);
    if (show) SetCurrentDailyChallanges();
}

void DailyChallengePopup::showTab(bool challenges) {
    achivScroll->setActive(!challenges);
    achivTab->setActive(!challenges);
    ChallengeScroll->setActive(challenges);
    chalTab->setActive(challenges);
}

void DailyChallengePopup::SetCurrentDailyChallanges() {
    clearRows();
    shownUntil_ = today().curChalEndDate;
    emptyNotice->setActive(today().activeChal.empty());
    for (int position = 0; position < std::ssize(today().activeChal); ++position) {
        const auto row = Scene::instantiate(rowTemplate, rowHolder)->get<ChallengeConfig>();
        row->object()->name = "Challenge" + std::to_string(position + 1);
        // Acceptance is saved by kind, so the row needs no position for it, while a reward is
        // found by day and position. Both are captured by value and stay those of the day the row
        // was built on.
        row->SetAcceptBtnAction(
            [this, kind = today().activeChal[position].PrefId] { SetChalAcceptStatus(kind); });
        row->SetCollectBtnAction(
            [this, day = today().chalDay, position] { ShowRewardPopup(day, position); });
        myChallanges.push_back(row);
    }
    refreshRows();
}

void DailyChallengePopup::clearRows() {
    for (const auto& row : std::exchange(myChallanges, {})) {
        if (row) row->object()->destroy();
    }
}

void DailyChallengePopup::refreshRows() {
    for (int position = 0; position < std::ssize(myChallanges); ++position) {
        // Row and challenge are matched by position alone, so the rows have to come from the list
        // as it stands; `at` throws if the list has become shorter.
        myChallanges[position]->show(today().activeChal.at(position),
                                     DailyChallengeSystem::isCollected(position));
    }
}

void DailyChallengePopup::SetChalAcceptStatus(int kind) {
    if (shownUntil_ != today().curChalEndDate) return;
    PlaySound(Sound::ButtonClick);
    ChallengeKind::withId(kind).setAccepted(true);
    // With `true` this starts the progress again and reads nothing.
    DailyChallengeSystem::GetProgressAmount(kind, true);
    refreshRows();
    if (std::ranges::all_of(today().activeChal, isAccepted))
        object()->get<AchievementPopup>()->CloseAchivePopup();
}

void DailyChallengePopup::ShowRewardPopup(int chalngDay, int chalNumber) {
    // A row left from another day carries that day's number and pays nothing.
    if (chalngDay != today().chalDay) return;
    PlaySound(Sound::KUSucess);
    Log::info("Challenge day:- {} Challenge Number:- {}", chalngDay, chalNumber);
    rewardPopup->object()->setActive(true);
    // Payment comes before the mark, and the refresh last, because the rows read the mark.
    rewardPopup->GetChalReward(chalngDay, chalNumber);
    DailyChallengeSystem::setCollected(chalNumber);
    refreshRows();
}

void DailyChallengePopup::PlaySound(Sound name) {
    AudioController::play(name, object());
}

} // namespace skillet
