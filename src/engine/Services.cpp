/*
 * Gives game code access to the running application without exposing the engine's inner state.
 * Each function looks up runtime() when it is called and reads, writes or forwards from there, so
 * nothing is kept here. Screen geometry and the wall clock are passed on to the platform or to the
 * camera's current view.
 */
#include "engine/Services.h"

#include "engine/Runtime.h"
#include "engine/draw/Camera.h"
#include "platform/Audio.h"
#include "platform/Display.h"

namespace skillet {

Preferences& prefs() {
    return runtime().preferences;
}
const Platform& platform() {
    return runtime().platform;
}
Content& content() {
    return runtime().content;
}

float Time::delta() {
    return runtime().clock.delta;
}
float Time::realDelta() {
    return runtime().clock.realDelta;
}
float Time::now() {
    return static_cast<float>(runtime().clock.time);
}
float Time::realNow() {
    return static_cast<float>(runtime().clock.realTime);
}
float Time::sinceSceneLoad() {
    // The difference is taken in double and narrowed afterwards, so that a short time since
    // loading stays fine-grained after hours of running.
    return static_cast<float>(runtime().clock.time - runtime().clock.sceneStart);
}
std::int64_t Time::frameNumber() {
    return runtime().clock.frame;
}
float Time::scale() {
    return runtime().clock.scale;
}
void Time::setScale(float scale) {
    runtime().clock.scale = scale;
}
DateTime Time::wallClock() {
    return platform().clock.now();
}

int Random::range(int low, int high) {
    return runtime().random.range(low, high);
}
float Random::range(float low, float high) {
    return runtime().random.range(low, high);
}

Vec2 Screen::size() {
    return platform().display.size();
}
Rect Screen::visibleWorld() {
    return Camera::currentView().world;
}
Vec2 Screen::worldToScreen(Vec2 point) {
    return Camera::currentView().toScreen().apply(point);
}
void Screen::capture(std::string name) {
    // Only queues the name; nothing is written during this call.
    runtime().captures.push_back(std::move(name));
}
bool Screen::wasCaptured(std::string_view name) {
    const auto& captured = runtime().captured;
    const auto found = captured.find(name);
    return found != captured.end() && found->second;
}

float MasterVolume::get() {
    return runtime().masterVolume;
}
void MasterVolume::set(float volume) {
    // Kept in the runtime as well, because get() answers from there and not from the platform's
    // audio.
    runtime().masterVolume = volume;
    platform().audio.setMasterVolume(volume);
}

} // namespace skillet
