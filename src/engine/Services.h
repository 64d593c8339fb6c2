/// What any component may ask of the running application.
#pragma once

#include "platform/Geometry.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <cstdint>
#include <string>

namespace skillet {

class Content;

Preferences& prefs();
const Platform& platform();
Content& content();

/// Scaled time drives the game and stands still while it is paused. Real time never does.
class Time {
public:
    static constexpr float fixedDelta = 0.02f;

    static float delta();
    static float realDelta();
    /// Scaled seconds since the application started.
    static float now();
    static float realNow();
    /// Scaled seconds since the running scene was loaded.
    static float sinceSceneLoad();
    static std::int64_t frameNumber();

    static float scale();
    /// Acts from the next frame.
    static void setScale(float scale);

    /// The device's local date and time.
    static DateTime wallClock();
};

/// The game's one seeded random source.
class Random {
public:
    /// From `low` up to but not including `high`; `low` when the range is empty.
    static int range(int low, int high);
    static float range(float low, float high);
    template <class List> static const auto& pick(const List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }
};

class Screen {
public:
    /// In pixels.
    static Vec2 size();
    /// The part of the world that is on screen.
    static Rect visibleWorld();
    /// To pixels from the top left corner, as in a pointer event.
    static Vec2 worldToScreen(Vec2 point);
    /// Writes this frame, once it is drawn, as a PNG file of that name into the data folder.
    static void capture(std::string name);
    /// Whether the last capture of that name was written whole; false before the first.
    static bool wasCaptured(std::string_view name);
};

/// The volume of everything that plays, from 0 to 1. It outlives scenes.
class MasterVolume {
public:
    static float get();
    static void set(float volume);
};

} // namespace skillet
