/// Something that can hold a finished side order. A tap or the auto-serve booster hands it to the
/// earliest customer who wants one, which gives the cooker its share of the capacity back. A dish
/// that nobody takes stays where it is.
#pragma once

#include "engine/Engine.h"
#include "level/AutoServer.h"

namespace skillet {

class CustomerController;

class SideDish : public Component, public Tappable, public AutoServer {
public:
    virtual bool isServeable() const = 0;

    void onTap() override;
    void AutoServe() override;

    void check() const override;

private:
    /// After a serve.
    virtual void vacate() = 0;

    void checkCorrectOrderPlacement();
    void MoveSideOrderToCustomer(CustomerController& customer);
};

} // namespace skillet
