/// The computer's own clock and time zone.
#pragma once

#include "platform/DateTime.h"

namespace skillet {

class SystemClock : public WallClock {
public:
    DateTime now() const override;
    DateTime toLocal(DateTime universal) const override;
};

} // namespace skillet
