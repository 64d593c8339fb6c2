/// What a player would see and could tap right now, for tools and tests.
#pragma once

#include "engine/scene/SceneObject.h"

namespace skillet {

struct Sighting {
    Ref<SceneObject> object;
    std::string sprite; ///< the path of its picture
    std::string text;
    /// In screen pixels, cut to what is on screen. For an object that takes taps, where it does.
    Rect rect;
    /// Whether a tap at the centre of `rect` would reach it and be acted on.
    bool tappable = false;
};

/// Every object on screen that shows a picture or a text or takes taps, in painting order.
std::vector<Sighting> lookAtScreen();
/// Only those that `wanted` accepts, which is quicker than sifting them afterwards.
std::vector<Sighting> lookAtScreen(const std::function<bool(const SceneObject&)>& wanted);
/// The same for one object; nothing when it is not on screen.
std::optional<Sighting> lookAt(const SceneObject* object);

} // namespace skillet
