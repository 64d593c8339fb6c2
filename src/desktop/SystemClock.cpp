#include "desktop/SystemClock.h"

#include <ctime>

namespace skillet {
namespace {

DateTime unixEpoch() {
    return DateTime::of(1970, 1, 1);
}

} // namespace

DateTime SystemClock::now() const {
    return toLocal(unixEpoch().plusSeconds(std::time(nullptr)));
}

DateTime SystemClock::toLocal(DateTime universal) const {
    const std::time_t moment = universal.secondsSince(unixEpoch());
    std::tm local{};
    tzset(); // the player may have changed the zone since the last call
    localtime_r(&moment, &local);
    return universal.plusSeconds(local.tm_gmtoff);
}

} // namespace skillet
