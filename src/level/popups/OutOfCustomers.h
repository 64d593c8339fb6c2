/// Offers three more customers, once in a level, when the last has left short of the target.
/// Declining ends the level.
#pragma once

#include "core/SharedPreferences.h"
#include "level/popups/ContinuePopup.h"

namespace skillet {

class OutOfCustomers : public FirstFreeContinuePopup {
public:
    /// Customers now order from `GameData::outOfCustomersOrder`.
    static inline bool& canUseExtraCustomersOrder = perRun(false);

    OutOfCustomers()
        : FirstFreeContinuePopup(Booster::ExtraCustomers, SharedPreferences::freeExtraCustomers) {}

    void onCloseBtn();

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void carryOn(Payment payment) override;

    /// Tells the level controller what was decided, and closes.
    void ClosingPopup();

    RoutineHandle EnableBlackBG;
};

} // namespace skillet
