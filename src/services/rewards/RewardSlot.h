/// Shows one thing of a reward: its picture and how much of it.
#pragma once

#include "engine/Engine.h"
#include "services/rewards/Reward.h"

#include <span>

namespace skillet {

class Image;
class Text;
struct Picture;

class RewardSlot : public Component {
public:
    /// Gives each part of the reward a slot, and hides the slots that are left over.
    static void showAll(const Reward& reward, std::span<const Ref<RewardSlot>> slots);

    /// Of several things it shows the last. It hides itself for an empty reward.
    void show(const Reward& reward);

    void describe(Fields& fields) override;
    void check() const override;

private:
    Ref<Image> icon;
    Ref<Text> amount;
    /// The boosters, then gems, unlimited lives and coins.
    std::vector<const Picture*> RewardSprites;
};

} // namespace skillet
