/// Asks the player to rate the game. Rating ends the asking for good, opens the store page and pays
/// coins where the remote configuration says so.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class VNTPopup : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onEnable() override;

    void OnRateUsPressed();
    void LaterBtnClicked();
    void CloseThis();

    bool isrewarded = false;
};

} // namespace skillet
