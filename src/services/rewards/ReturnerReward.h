/// Welcomes a player who is back on a new day. It pays as it opens: half an hour of unlimited
/// lives and, half of the time, a few gems.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Text;

class ReturnerReward : public Component {
public:
    void OkBtnPressed();

    void describe(Fields& fields) override;

private:
    void onFirstFrame() override { GetReturnersReward(); }

    void GetReturnersReward();
    void AddLife(double hours);
    void AddGems(int gems);

    Ref<SceneObject> gemObj;
    Ref<SceneObject> lifeObj;
    Ref<SceneObject> returnerRewardCollection;
    Ref<Text> gemTxt;
    Ref<Text> lifeTxt;
};

} // namespace skillet
