/// Class-wide state that outlives scenes but not the application:
///
///     static inline int& resID = perRun(-1);
///     static inline Ref<TopBar>& Instance = perRun<Ref<TopBar>>();
///
/// Each new application puts every such value back to what it started as.
#pragma once

#include <list>
#include <utility>

namespace skillet {

void onEveryRun(void (*reset)());
void resetPerRunState();

/// Only for initialising a static variable: each call makes a value that is never freed.
template <class T> T& perRun(T initial = T{}) {
    static std::list<std::pair<T, T>> values;
    if (values.empty()) {
        onEveryRun([] {
            for (auto& [current, original] : values) current = original;
        });
    }
    return values.emplace_back(initial, initial).first;
}

} // namespace skillet
