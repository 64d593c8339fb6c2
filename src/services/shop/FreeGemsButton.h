/// The map's free-gems button. It opens the returner reward while one is waiting, and otherwise
/// offers a video for gems.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class FreeGemsButton : public Component {
public:
    void describe(Fields& fields) override;

private:
    void FreeGemsBtnClicked();
    void Watch();
    void Close();

    Ref<SceneObject> returnerRewardPopup;
    Ref<SceneObject> WVTGGpopup;
};

} // namespace skillet
