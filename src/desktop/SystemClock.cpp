#include "desktop/SystemClock.h"

#include <ctime>

namespace skillet {

DateTime SystemClock::now() const {
    return toLocal(DateTime::fromUnixTime(std::time(nullptr)));
}

DateTime SystemClock::toLocal(DateTime universal) const {
    const std::time_t moment = universal.unixTime();
    std::tm local{};
    tzset(); // the player may have changed the zone since the last call
    localtime_r(&moment, &local);
    return universal.inZone(static_cast<int>(local.tm_gmtoff));
}

} // namespace skillet
