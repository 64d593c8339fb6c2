/// Offers thirty more seconds when the clock runs out short of the target. Declining ends the
/// level.
#pragma once

#include "core/SharedPreferences.h"
#include "level/popups/ContinuePopup.h"

namespace skillet {

class MoreTimePopup : public FirstFreeContinuePopup {
public:
    MoreTimePopup()
        : FirstFreeContinuePopup(Booster::ExtraTime, SharedPreferences::freeExtraTime) {}

    void onCloseBtn();

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void carryOn(Payment payment) override;

    void CloseAddTimePOpup(bool finish);
};

} // namespace skillet
