/*
 * Shows the accepted challenge that is furthest along and offers the reward for one that stands at
 * 100 percent. CheckChallenges scans today's list, calls show whenever it finds a higher
 * percentage, and ends early through giveReward. A challenge's position in that list identifies
 * it, both for the collected mark and for its reward.
 */
#include "level/popups/ChallengeProgress.h"

#include "engine/content/Template.h"
#include "engine/draw/Text.h"
#include "services/challenges/ChallengeDays.h"
#include "services/challenges/ChallengeKinds.h"
#include "services/challenges/DailyChallengeSystem.h"
#include "services/rewards/CompletedChallengeHandler.h"

namespace skillet {
namespace {

constexpr int complete = 100;

int progressOf(const Challenges& challenge) {
    return DailyChallengeSystem::GetProgressAmount(challenge.PrefId);
}

} // namespace

void ChallengeProgress::describe(Fields& fields) {
    REQUIRED(cahllengeProgress);
    REQUIRED(ChallengeName);
    REQUIRED(ChallengeProgressText);
    REQUIRED(ProgressFill);
    REQUIRED(claimPopup);
    OPERATION(CheckChallenges);
}

void ChallengeProgress::CheckChallenges() {
    if (!DailyChallengeSystem::instance) return;
    const std::vector<Challenges>& today = DailyChallengeSystem::instance->activeChal;
    // Below 0, so that an accepted challenge without progress is shown too.
    int bestPercent = -1;
    for (int position = 0; position < std::ssize(today); ++position) {
        const Challenges& challenge = today[position];
        if (!ChallengeKind::withId(challenge.PrefId).isAccepted()) continue;
        // Multiplying first keeps the integer division useful: 3 of 4 gives 300 / 4 = 75, where 3
        // / 4 would give 0. A needed amount of 0 is taken as 1.
        const int percent = complete * progressOf(challenge) / std::max(challenge.AmountNeeded, 1);
        // On a tie the earlier challenge stays on show.
        if (percent > bestPercent) {
            bestPercent = percent;
            show(challenge);
        }
        // One that has overshot its goal is collected on the map.
        if (percent == complete && !DailyChallengeSystem::isCollected(position)) {
            // Marked before the popup appears, so the next check does not offer the reward again.
            // The return limits a call to one reward; another finished challenge waits for the
            // next call.
            DailyChallengeSystem::setCollected(position);
            return giveReward(position);
        }
    }
    if (bestPercent < 0 && !today.empty())
        Log::error("None of the challenges availible is Accepted");
}

void ChallengeProgress::show(const Challenges& challenge) {
    const int progress = progressOf(challenge);
    ChallengeName->text = challenge.ChalTitle;
    ChallengeProgressText->text = fmt::format("{}/{}", progress, challenge.AmountNeeded);
    ProgressFill->setFillAmount(static_cast<float>(progress) /
                                static_cast<float>(challenge.AmountNeeded));
    cahllengeProgress->setActive(true);
}

void ChallengeProgress::giveReward(int position) {
    const ChallengeDay& day = ChallengeDay::numbered(DailyChallengeSystem::instance->chalDay);
    Scene::instantiate(claimPopup)
        ->getInChildren<CompletedChallengeHandler>()
        ->offer(day.rewardAfterWin(position));
}

} // namespace skillet
