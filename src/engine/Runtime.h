/// The inner state of the application. Only the engine includes this.
#pragma once

#include "engine/RandomSource.h"
#include "engine/content/ContentError.h"
#include "engine/input/PointerRouter.h"
#include "engine/network/PacedHttp.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenPlayer.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <map>

namespace skillet {

class Camera;
class ComponentRegistry;
class Content;

struct FrameClock {
    std::int64_t frame = 0;
    double time = 0;
    double realTime = 0;
    double sceneStart = 0;
    double fixedTime = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
};

struct Runtime {
    Runtime(const Platform& platform, Content& content, const ComponentRegistry& registry,
            std::uint64_t seed);
    ~Runtime();

    void reportFault(const Component& where, const std::exception& error);

    FrameClock clock;
    /// Stands between the game and the platform's network.
    PacedHttp http;
    Platform platform;
    Content& content;
    const ComponentRegistry& registry;
    Preferences preferences;
    RandomSource random;
    /// For looks alone, so that adding a sparkle never changes how a level plays.
    RandomSource decorationRandom;
    World world;
    Scheduler routines;
    TweenPlayer tweens;
    PointerRouter pointers;
    Ref<Camera> camera;
    float masterVolume = 1;
    std::vector<std::string> captures;
    /// By name, whether its last capture was written whole.
    std::map<std::string, bool, std::less<>> captured;
    std::vector<std::string> faults;
};

Runtime& runtime();

/// Runs game code. A fault in it ends that one callback, not the game; broken content ends both.
template <class Callback> void guarded(const Component& owner, const Callback& callback) {
    try {
        callback();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        runtime().reportFault(owner, error);
    }
}

} // namespace skillet
