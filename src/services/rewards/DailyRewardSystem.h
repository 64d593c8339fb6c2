/// The calendar of seven daily rewards. `GameTimeManager` says which day it is and whether its
/// reward waits; the calendar records the claim and hands the reward to the claim popup.
#pragma once

#include "core/audio/SoundsNames.h"
#include "engine/Engine.h"

namespace skillet {

class Animator;
class Button;
class CompletedChallengeHandler;

class DailyRewardSystem : public Component {
public:
    /// Does nothing unless that day's reward waits.
    void ClamButtonPressed(int day);
    /// `force` is the player's own close, which moves the new day's popups on.
    void OnCloseBtnPressed(bool force);
    void CloseDailyRewardInfo();
    void PlaySfx(Sound name);
    /// Congratulates the player for a moment, and then closes the calendar.
    Routine ShowCongImg();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onEnable() override;

    void showDay(int day, bool rewardWaits);
    void GiveRewardOfTheDay(int day);

    /// Each holds a reward slot and the children "Today", "Taken" and "Cover".
    std::vector<Ref<Button>> days;
    Ref<Button> claimNow;
    Ref<SceneObject> warningBtn;
    Ref<Animator> dailyRewardInfo;
    Ref<Animator> congText;
    Ref<CompletedChallengeHandler> CCH;

    int dayCount = 0;
    bool wasClosed_ = false;
};

} // namespace skillet
