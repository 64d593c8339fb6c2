/*
 * Logs the moment a start step was reached, as milliseconds since the steady clock's epoch.
 */
#include "desktop/StartPhases.h"

#include "platform/Log.h"

namespace skillet {

void logStartPhase(std::string_view phase, StartClock::time_point at) {
    const std::chrono::duration<double, std::milli> since = at.time_since_epoch();
    Log::info("Start phase {}: {:.3f} ms", phase, since.count());
}

} // namespace skillet
