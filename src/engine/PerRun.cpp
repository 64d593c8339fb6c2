/*
 * Collects reset functions and runs them in the order they were registered.
 */
#include "engine/PerRun.h"

#include <vector>

namespace skillet {
namespace {

// A local static exists from its first use, so initialisers of static variables elsewhere can
// register at any time.
std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void onEveryRun(void (*reset)()) {
    resets().push_back(reset);
}

void resetPerRunState() {
    for (auto* reset : resets()) reset();
}

} // namespace skillet
