/// A ladder of rewards for watching videos. Each video pays the next of five rungs through the
/// claim popup; past the top the rungs repeat backwards. It starts again on each new day.
#pragma once

#include "engine/Engine.h"
#include "services/rewards/Reward.h"

namespace skillet {

class CompletedChallengeHandler;
class Image;
class RewardSlot;

class RelaxCorner : public Component {
public:
    void WatchVideo();
    void ClosePopupNow();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onEnable() override;

    Reward rewardAt(int rung) const;
    void onVideoWatched();

    Ref<Image> progressImage;
    /// The fill at the second to the fifth rung.
    std::vector<float> progressFill;
    /// By rung. The last slot shows what comes next past the top.
    std::vector<Ref<RewardSlot>> slots;
    std::vector<Ref<SceneObject>> blackOut;
    /// Moves to the slot that the next video pays.
    Ref<SceneObject> marker;
    Ref<CompletedChallengeHandler> CCH;

    /// Videos watched past the top since the map was loaded.
    int videosPastTop_ = 0;
};

} // namespace skillet
