/// Tells the player what a video has just paid, and offers one more that pays twice as much.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Button;
class Text;

class DoubleMyReward : public Component {
public:
    /// `rewardType` says which of the amounts were paid: "coin", "gems", "addlife", or "win" for
    /// coins and gems.
    void SetDiscriptioTxt(std::string_view rewardType, int coin, int gem, int life);
    void ShowVideoAd();
    void ClosePopup();

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;

    void PlaySfx();

    Ref<SceneObject> coinRewardObj;
    Ref<SceneObject> gemRewardObj;
    Ref<SceneObject> lifeRewardObj;
    Ref<Text> TopDiscriptionTxt;
    Ref<Text> coinAmount;
    Ref<Text> gemAmount;
    Ref<Text> lifeAmount;
    Ref<Button> dRbtn;
};

} // namespace skillet
