/// A slot of an order bubble. It is open from the moment it shows an item until that has arrived or
/// the customer has given up.
#pragma once

#include "engine/Engine.h"

namespace skillet {

struct Picture;

class DeliveryPlateTarget : public Component {
public:
    void open(const Picture* item);
    void close();

    void check() const override;

    /// The order code that it shows; empty while it is closed.
    std::string TargetName;
    /// An item is on its way, or has arrived.
    bool Initiated = false;
    bool Done = true;
};

} // namespace skillet
