/// The claim popup, on whose panel it sits. It shows a reward and pays it exactly once: as shown,
/// doubled after a video, or plainly when the player quits or leaves the scene first. The waiting
/// reward is part of the saved game, so one that a killed run leaves behind is paid on the next
/// map. The two welcome gifts bring their own reward and come again until they are claimed.
#pragma once

#include "engine/Engine.h"
#include "services/rewards/Reward.h"

namespace skillet {

class RewardSlot;

class CompletedChallengeHandler : public Component {
public:
    /// Pays the reward that was offered and never claimed, if there is one.
    static void payUnclaimed();

    /// Fills as many slots as the reward needs, and shows the popup.
    void offer(const Reward& reward);
    /// Replaces the waiting reward; coins are shown only in a single slot, and not for the corner.
    /// The caller then shows this object's parent.
    void SetCompletedInterface(int rewardCount, int gemss, int boosters, double hours,
                               bool isRelaxCorner, int bNum, int coins);
    void GiveRewardNow(bool isDouble);

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { abandon(); }
    void onApplicationQuit() override { abandon(); }

    bool isWelcomeGift() const { return test || test2; }
    void fill(const Reward& reward);
    void claim(bool isDouble);
    void finishWelcomeGift() const;
    void abandon();

    Ref<RewardSlot> OneReward;
    std::vector<Ref<RewardSlot>> TwoReward;
    /// The first and the second welcome gift.
    bool test = false;
    bool test2 = false;

    std::optional<Reward> pending_;
};

} // namespace skillet
