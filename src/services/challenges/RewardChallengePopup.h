/// Pays the reward of a challenge that is collected on the map, and shows what it was. Each booster
/// in it is of a kind drawn at random.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class RewardSlot;
class Text;

class RewardChallengePopup : public Component {
public:
    void GetChalReward(int challDay, int chalngnumber);
    void OkBtnPressed();

    void describe(Fields& fields) override;

private:
    Ref<Text> chalngTitle;
    std::vector<Ref<RewardSlot>> slots;
};

} // namespace skillet
