/// Pays the reward of a challenge that is collected on the map, and shows what it was. Each booster
/// in it is of a kind drawn at random.
#pragma once

#include "core/Booster.h"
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
    static void AddGems(int gems);
    /// The kind that was drawn last.
    static Booster AddBooster(int amount);
    static void AddLife(double hours);

    Ref<Text> chalngTitle;
    std::vector<Ref<RewardSlot>> slots;
};

} // namespace skillet
