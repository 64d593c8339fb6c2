/// The rewarded video on screen: it counts down, tells the ad service how it was closed and
/// destroys itself. The game stands still behind it.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
class Text;

class AdClip : public Component {
public:
    static constexpr int lengthSeconds = 5;

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;

    Routine play();
    void Click();
    void Close();

    Ref<Text> countdown;
    Ref<Image> progress;

    float earlierTimeScale_ = 1;
    bool watched_ = false;
};

} // namespace skillet
