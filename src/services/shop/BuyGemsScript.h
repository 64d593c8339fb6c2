/// A level's popup for a player who is short of gems. It offers the shop or a video.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class BuyGemsScript : public Component {
public:
    void describe(Fields& fields) override;

private:
    void BuyGemsBtnClicked();
    void WatchAdsBtnClicked();
    void CloseBtnPressed();
};

} // namespace skillet
