/*
 * Turns SDL's mouse and touch events into pointer events measured in pixels, and gives nothing for
 * the rest. Mouse positions arrive in points and touches as fractions of the window, so each has
 * its own scale from `setSizes`. A finger holds a small number from press to release.
 */
#include "desktop/PointerReader.h"

#include <SDL.h>

#include <algorithm>

namespace skillet {

using Kind = PointerEvent::Kind;

void PointerReader::setSizes(Vec2 points, Vec2 pixels) {
    pixels_ = pixels;
    // 800 points over 1600 pixels give 2, so a mouse at 100 lands on 200. The lower bound avoids
    // dividing by zero.
    density_ = pixels / glm::max(points, 1.f);
}

std::optional<PointerEvent> PointerReader::read(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return readMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                         event.button.which, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return readMouse(Kind::Move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
        auto turn =
            readMouse(Kind::Wheel, event.wheel.which, event.wheel.mouseX, event.wheel.mouseY);
        if (turn) turn->wheel = {event.wheel.preciseX, event.wheel.preciseY};
        return turn;
    }
    case SDL_FINGERDOWN: return readFinger(Kind::Press, event);
    case SDL_FINGERMOTION: return readFinger(Kind::Move, event);
    case SDL_FINGERUP: return readFinger(Kind::Release, event);
    default: return std::nullopt;
    }
}

std::optional<PointerEvent> PointerReader::readMouse(Kind kind, std::uint32_t device, int x,
                                                     int y) {
    // SDL also reports touches as mouse events, which would count twice beside the finger events.
    if (device == SDL_TOUCH_MOUSEID) return std::nullopt;
    return PointerEvent{kind, Vec2(x, y) * density_};
}

std::optional<PointerEvent> PointerReader::readFinger(Kind kind, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports fingers too, but they only move the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    // Touches that SDL makes from the mouse are dropped as well. A device of unknown type sorts
    // below the direct ones and is let through.
    if (touch.touchId == SDL_MOUSE_TOUCHID || device > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;

    const std::pair id{touch.touchId, touch.fingerId};
    if (kind == Kind::Press) {
        // Numbers are reused: with 0 and 2 held down, the next finger gets 1.
        int lowestFree = 0;
        const auto hasIt = [&](const auto& finger) { return finger.second == lowestFree; };
        while (std::ranges::any_of(fingers_, hasIt)) ++lowestFree;
        fingers_.emplace(id, lowestFree);
    }
    const auto finger = fingers_.find(id);
    // A move or release whose press was not taken has no number and is dropped.
    if (finger == fingers_.end()) return std::nullopt;
    // Built before the erasure, after which `finger` can no longer be read.
    const PointerEvent result{kind, Vec2{touch.x, touch.y} * pixels_, finger->second};
    if (kind == Kind::Release) fingers_.erase(finger);
    return result;
}

} // namespace skillet
