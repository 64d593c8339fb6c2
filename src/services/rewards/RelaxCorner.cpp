/*
 * Maps the saved rung to a reward and pays it out through the claim popup. `onEnable` draws the
 * whole ladder from that rung; `onVideoWatched` reads it again, offers its reward and only then
 * moves it up. The saved rung stops at 5, and from there `videosPastTop_`, which is kept in memory
 * only, picks the reward.
 */
#include "services/rewards/RelaxCorner.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "core/data/RewardFigures.h"
#include "engine/draw/Image.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/ads/AdsHandler.h"
#include "services/rewards/CompletedChallengeHandler.h"
#include "services/rewards/RewardSlot.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr int top = RewardFigures::relaxCornerRungs;
constexpr std::array<Reward, top> ladder{{
    {.gems = 10},
    {.boosters = 1, .booster = Booster::AutoServe},
    {.gems = 15},
    {.gems = 20},
    {.hours = 0.25},
}};
// `offer` puts a rung's reward in the save, and `fromSaved` would cut anything above these limits.
static_assert(std::ranges::all_of(ladder, [](const Reward& reward) {
    return reward.gems <= RewardFigures::largestGems &&
           reward.boosters <= RewardFigures::largestBoosters &&
           reward.hours <= RewardFigures::largestHours;
}));

int nextRung() {
    // 0 to 4 name the rung to be paid next, and 5 means that all are climbed.
    return std::clamp(prefs().getInt(SharedPreferences::relaxCornerRung), 0, top);
}

} // namespace

void RelaxCorner::describe(Fields& fields) {
    REQUIRED(progressImage);
    REQUIRED(progressFill);
    REQUIRED(slots);
    REQUIRED(blackOut);
    REQUIRED(marker);
    REQUIRED(CCH);
    OPERATION(WatchVideo);
    OPERATION(ClosePopupNow);
}

void RelaxCorner::check() const {
    if (progressFill.size() != top - 1 || blackOut.size() != top || slots.size() != top + 1) {
        throw ValueError("the ladder needs four fills, five covers and six slots");
    }
}

void RelaxCorner::onEnable() {
    // The reset has to come before `nextRung`, or the old rung would be drawn once more.
    if (prefs().isSet(SharedPreferences::resetRelaxCornerCounter)) {
        prefs().setFlag(SharedPreferences::resetRelaxCornerCounter, false);
        prefs().setInt(SharedPreferences::relaxCornerRung, 0);
    }
    const int next = nextRung();
    for (int rung = 0; rung <= top; ++rung) slots[rung]->show(rewardAt(rung));
    for (int rung = 0; rung < top; ++rung) blackOut[rung]->setActive(rung < next);
    // With `next` at 3 the bar takes `progressFill[2]`; the empty and the full bar need no entry,
    // hence four fills for five rungs.
    progressImage->setFillAmount(next == 0 ? 0 : next == top ? 1 : progressFill[next - 1]);
    marker->position.x = slots[next]->object()->position.x;
}

Reward RelaxCorner::rewardAt(int rung) const {
    // Past the top the index runs 4, 3, 2, 1, 0 and then 4 again, so the first extra video pays
    // the quarter hour once more and the second 20 gems.
    return ladder.at(rung < top ? rung : top - 1 - videosPastTop_ % top);
}

// The standard reward is switched off only now, because the corner may have opened by itself below
// a claim popup, which switches it on as it closes. It stays off until the claim or the close.
void RelaxCorner::WatchVideo() {
    AudioController::click(object());
    AdsHandler::Instance->R = true;
    AdsHandler::Instance->ShowRewardedAds([self = Ref(this)] {
        if (self) self->onVideoWatched();
    });
}

void RelaxCorner::onVideoWatched() {
    const int rung = nextRung();
    object()->get<PopupOpenClose>()->HandlePopup();
    // `rewardAt` depends on `videosPastTop_`, so the offer must precede the count below.
    CCH->offer(rewardAt(rung));
    if (rung < top) {
        prefs().setInt(SharedPreferences::relaxCornerRung, rung + 1);
    } else {
        ++videosPastTop_;
    }
}

void RelaxCorner::ClosePopupNow() {
    AudioController::click(object());
    AdsHandler::Instance->R = false;
    object()->get<PopupOpenClose>()->HandlePopup();
}

} // namespace skillet
