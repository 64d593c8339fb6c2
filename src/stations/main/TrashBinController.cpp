/*
 * Plays the bin's sounds one at a time, and tints its sprite by its distance to the objects
 * gathered on the first frame.
 */
#include "stations/main/TrashBinController.h"

#include "engine/audio/AudioSource.h"
#include "engine/draw/Image.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr float nearDistance = 1; // world units
constexpr Color darkened{0.5f, 0.5f, 0.5f};

} // namespace

void TrashBinController::playSfx(const std::string& clip) {
    const Ref<AudioSource> source = object()->get<AudioSource>();
    // A sound still running wins: the new clip is dropped, not queued.
    if (source->isPlaying()) return;
    source->clip = content().get<AudioClip>(clip);
    source->play();
}

void TrashBinController::onFirstFrame() {
    if (!rules_.darkens) return;
    for (const std::string_view tag : {"servingPlate", "ingredient"})
        std::ranges::copy(Scene::findAllWithTag(tag), std::back_inserter(tracked_));
}

void TrashBinController::onUpdate() {
    // Also the way out for a kitchen whose bin does not darken, since its list is never filled.
    if (tracked_.empty()) return;
    const Vec2 here = object()->worldPosition();
    const bool isCloseEnoughToTrashbin = std::ranges::any_of(tracked_, [&](const auto& thing) {
        return thing && glm::distance(thing->worldPosition(), here) < nearDistance;
    });
    object()->get<Sprite>()->color = isCloseEnoughToTrashbin ? darkened : Color{};
}

} // namespace skillet
